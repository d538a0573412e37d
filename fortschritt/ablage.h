// Where the player's progress lies: one folder (Fortschritt/ in the player's
// data folder) with, per level set,
//
//   <Satz>-<Kennung>.txt          the progress, a text (fortschritt.h)
//   <Satz>-<Kennung>.spielstand   the game to continue: position and history (standdatei.h)
//
// and "zuletzt", naming the set played last. <Kennung> tells sets of the same
// name apart: 16 hex digits of a hash over the set's folder, taken relative
// to the player's data folder when the set lies in it (so moving the whole
// data folder keeps every set's progress), else its full path. The main set
// keeps "Kribbo.txt", and so does a set given by name alone (no folder). A
// file of the older naming (the name alone, cut to 100 bytes) is moved over
// when its set is played first, if the set's name inside it is this set's.
//
// Several windows may play the same set: the progress is written under a
// lock (flock on the folder), merged with what the file holds at that
// moment (solved levels and typed codes joined, the best counts kept), so no
// window loses another's facts; the saved game is the last writer's. Everything is written through
// the game's safe writer (a temporary file and a rename: a kill at any moment
// leaves the old file or the new one). A file that is damaged, foreign or
// cannot be read is moved aside under a new name, never overwritten or
// deleted, and the caller gets a German message for the player; a file of a
// newer game is left as it is, and nothing is saved over it.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "board/fehler.h"
#include "fortschritt/fortschritt.h"
#include "fortschritt/saetze.h"
#include "fortschritt/standdatei.h"

namespace kribbo {

// A set's name as a file name: '/' and control characters become '_', a
// leading '.' too; at most hoechstens bytes (never inside a letter);
// "Levelsatz" for an empty name.
std::string SatzDateiname(const std::string& satz, size_t hoechstens = 100);

class Ablage {
 public:
  explicit Ablage(std::filesystem::path ordner) : ordner_(std::move(ordner)) {}
  const std::filesystem::path& ordner() const { return ordner_; }
  // What tells the set apart from every other: "" for the main set and a set
  // without a folder (known by its name alone), "daten:<relative path>" for a
  // set in the player's data folder (the parent of ordner()), else the full
  // path of its folder.
  std::string Kennung(const SatzOrt& ort) const;
  // The file name without its ending: the name (cut to 64 bytes) and 16 hex
  // digits of the Kennung; the name alone when the Kennung is "".
  std::string Dateistamm(const SatzOrt& ort) const;
  std::filesystem::path FortschrittPfad(const SatzOrt& ort) const;
  std::filesystem::path StandPfad(const SatzOrt& ort) const;
  // A set known by its name alone (tests, the main set).
  std::filesystem::path FortschrittPfad(const std::string& satz) const { return FortschrittPfad(SatzOrt{satz, {}}); }
  std::filesystem::path StandPfad(const std::string& satz) const { return StandPfad(SatzOrt{satz, {}}); }
  std::filesystem::path ZuletztPfad() const { return ordner_ / "zuletzt"; }

  // What reading found. sichern says whether the file may be written over
  // (not when it is a newer game's, or could not be moved aside).
  struct FortschrittGeladen {
    Fortschritt fortschritt;
    bool sichern = true;
    std::string meldung;  // German; empty when all went well or there was no file
  };
  // Moves a file of the older naming over first (see above).
  FortschrittGeladen FortschrittLaden(const SatzOrt& ort) const;
  // Makes the folder when it is missing. Under the folder's lock: reads what
  // the file holds now, merges f into it (Vereinigt) and writes the result.
  // A newer game's file is not written over (false with the reason); a
  // damaged one is moved aside first.
  bool FortschrittSichern(const SatzOrt& ort, const Fortschritt& f, DateiFehler* fehler) const;
  // For the level list: what the set's file says, read without changing
  // anything (the older naming too); nothing when there is no good file.
  std::optional<Fortschritt> FortschrittLesen(const SatzOrt& ort) const;

  struct StandGeladen {
    std::optional<GespeichertesSpiel> spiel;  // nothing: start as on a first start
    bool sichern = true;
    std::string meldung;
  };
  StandGeladen StandLaden(const SatzOrt& ort) const;
  bool StandSichern(const SatzOrt& ort, const GespeichertesSpiel& g, DateiFehler* fehler) const;

  // By name alone, as above.
  FortschrittGeladen FortschrittLaden(const std::string& satz) const { return FortschrittLaden(SatzOrt{satz, {}}); }
  bool FortschrittSichern(const std::string& satz, const Fortschritt& f, DateiFehler* fehler) const {
    return FortschrittSichern(SatzOrt{satz, {}}, f, fehler);
  }
  StandGeladen StandLaden(const std::string& satz) const { return StandLaden(SatzOrt{satz, {}}); }
  bool StandSichern(const GespeichertesSpiel& g, DateiFehler* fehler) const { return StandSichern(SatzOrt{g.satz, {}}, g, fehler); }

  // The set played last: its name and its folder. Nothing without a file
  // (or with a file that is not ours: it is only a pointer, it is ignored).
  struct Zuletzt {
    std::string satz;
    std::filesystem::path ordner;
  };
  std::optional<Zuletzt> ZuletztLesen() const;
  bool ZuletztSchreiben(const Zuletzt& z, DateiFehler* fehler) const;

  // Moves pfad aside to "<name>.beschaedigt" (or ".beschaedigt-2", ... so no
  // file is ever replaced); returns the new path, or nothing with the reason.
  static std::optional<std::filesystem::path> Beiseitelegen(const std::filesystem::path& pfad, DateiFehler* fehler);

 private:
  bool Schreiben(const std::filesystem::path& pfad, const std::vector<std::uint8_t>& bytes, DateiFehler* fehler) const;
  bool OrdnerAnlegen(DateiFehler* fehler) const;
  // The file of the older naming (the name alone) moved to pfad, when it
  // is this set's (welcherSatz reads the set's name from its bytes).
  void Umziehen(const SatzOrt& ort, const std::string& endung, const std::filesystem::path& pfad,
                std::optional<std::string> (*welcherSatz)(const std::string&)) const;
  std::filesystem::path ordner_;
};

}  // namespace kribbo
