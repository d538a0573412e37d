// What went wrong with which file, and the one place that says it in German.
//
// A function that reads, writes or checks something reports a failure the
// same way everywhere: it returns nothing (an empty optional or false) and
// fills one DateiFehler* (which may be null). The error keeps the path, what
// was being done, the error number of the system where there is one, and the
// German reason. Callers put their own sentence around Text() or grund (the
// game its message box, the editor its dialog text, the command line its
// "kribbo: ..." line) and look at err or aktion when they must tell kinds
// apart; nobody compares the reason's words.
#pragma once
#include <filesystem>
#include <string>

namespace kribbo {

// What was being done to the file when it failed.
enum class Aktion {
  Lesen,       // open or read
  Schreiben,   // check before writing, write, flush
  Anlegen,     // create a file or a folder
  Umbenennen,  // put a finished file in place
  Auflisten,   // read a folder's entries
  Loeschen,    // remove
  Pruefen,     // check what was handed in: a level text, a key string
};

struct DateiFehler {
  std::filesystem::path pfad;
  Aktion aktion = Aktion::Lesen;
  int err = 0;        // the system's error number; 0 for a reason of our own
  std::string grund;  // in German, e.g. "Datei oder Ordner nicht gefunden"

  // The system refused with error number err.
  static DateiFehler System(const std::filesystem::path& pfad, Aktion aktion, int err);
  // A reason of Kribbo's own: the kind of file, a limit, the format. Without
  // a path (a text or keys handed over in memory) Text() is the reason alone.
  static DateiFehler Eigen(const std::filesystem::path& pfad, Aktion aktion, std::string grund);

  std::string Text() const;  // "<path>: <reason>", the reason alone without a path
};

// The reason the operating system gives for an error number, in German; a
// rare number keeps the system's own words.
std::string SystemGrund(int err);

}  // namespace kribbo
