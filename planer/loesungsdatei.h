// Solutions as text: one line per solution, the level number, a space and
// the keys as the replay spells them (U R D L), e.g. "3 RRDLLU". Blank lines
// and lines that start with '#' are left out. --verify-solutions plays such
// a file against a level set; the game writes the player's best solutions
// of a set in it.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/fehler.h"
#include "board/leveldatei.h"

namespace kribbo {

// A solution file is read up to this size.
inline constexpr std::size_t kLoesungsdateiGrenze = 16u << 20;

struct Loesungszeile {
  int zeile = 0;  // 1-based line number in the file
  int level = 0;
  std::string tasten;
};

// A line that is no solution, with its number and the German reason.
struct Zeilenfehler {
  int zeile = 0;
  std::string grund;
};

struct Loesungen {
  std::vector<Loesungszeile> zeilen;
  std::vector<Zeilenfehler> fehler;
};

// Reads the lines of a solution file; every line that is no solution gets its
// reason, and the others are read all the same.
Loesungen LoesungenLesen(std::string_view text);

// The file through the game's reader (a regular file, at most
// kLoesungsdateiGrenze bytes); nothing, with the reason, when it cannot be read.
std::optional<Loesungen> LoesungsdateiLesen(const std::filesystem::path& pfad, DateiFehler* fehler);

// The solutions as a file's text, by level number.
std::string LoesungenAlsText(const std::map<int, std::string>& loesungen);

// Writes them to a new file; a file of that name that is there already is
// left alone and reported.
bool LoesungenSchreiben(const std::filesystem::path& pfad, const std::map<int, std::string>& loesungen,
                        DateiFehler* fehler);

// What playing a solution from the level's start gives.
struct Nachpruefung {
  bool geloest = false;
  int zuege = 0;       // moves as the game counts them: keys that changed the position
  int schuebe = 0;     // the pushes among them: moves onto a box, ball or star
  int ungenutzt = 0;   // keys left over after the level was solved
};
Nachpruefung LoesungNachpruefen(const LevelCodes& codes, const std::string& tasten);

// One line of --verify-solutions' report, in German:
// "Level 3: gelöst, 34 Züge, 7 Schübe".
std::string PruefZeile(int level, const Nachpruefung& n);

// --verify-solutions' report on the set in folder satz (which holds
// Level/): a line per line of the file that is a solution or broken, in the
// file's order, then the sum. A level file that is missing or cannot be read
// is said on the lines that need it; nothing in the set is made or changed.
struct Pruefbericht {
  std::vector<std::string> zeilen;
  bool allesGeloest = false;  // at least one solution, each solves its level, no broken line
};
Pruefbericht SatzNachpruefen(const std::filesystem::path& satz, const Loesungen& loesungen,
                             const std::string& dateiname);
// The same as it goes, from a solution file's text: each line of the report
// is handed to zeile as soon as it is known (in the file's order), the sum
// last; nothing is held but the levels read, whatever the file's length.
// Returns what allesGeloest says.
bool SatzNachpruefenLaufend(const std::filesystem::path& satz, std::string_view text, const std::string& dateiname,
                            const std::function<void(const std::string&)>& zeile);

}  // namespace kribbo
