// Where the player's progress lies: one folder (Fortschritt/ in the player's
// data folder) with, per level set,
//
//   <Satz>.txt          the progress, a text (fortschritt.h)
//   <Satz>.spielstand   the game to continue: position and history (standdatei.h)
//
// and "zuletzt", naming the set played last. Everything is written through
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
#include "fortschritt/standdatei.h"

namespace kribbo {

// A set's name as a file name: '/' and control characters become '_', a
// leading '.' too; at most 100 bytes; "Levelsatz" for an empty name.
std::string SatzDateiname(const std::string& satz);

class Ablage {
 public:
  explicit Ablage(std::filesystem::path ordner) : ordner_(std::move(ordner)) {}
  const std::filesystem::path& ordner() const { return ordner_; }
  std::filesystem::path FortschrittPfad(const std::string& satz) const;
  std::filesystem::path StandPfad(const std::string& satz) const;
  std::filesystem::path ZuletztPfad() const { return ordner_ / "zuletzt"; }

  // What reading found. sichern says whether the file may be written over
  // (not when it is a newer game's, or could not be moved aside).
  struct FortschrittGeladen {
    Fortschritt fortschritt;
    bool sichern = true;
    std::string meldung;  // German; empty when all went well or there was no file
  };
  FortschrittGeladen FortschrittLaden(const std::string& satz) const;
  // Makes the folder when it is missing.
  bool FortschrittSichern(const std::string& satz, const Fortschritt& f, DateiFehler* fehler) const;

  struct StandGeladen {
    std::optional<GespeichertesSpiel> spiel;  // nothing: start as on a first start
    bool sichern = true;
    std::string meldung;
  };
  StandGeladen StandLaden(const std::string& satz) const;
  bool StandSichern(const GespeichertesSpiel& g, DateiFehler* fehler) const;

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
  std::filesystem::path ordner_;
};

}  // namespace kribbo
