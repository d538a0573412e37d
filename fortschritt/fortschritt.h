// What the player has reached in one level set: per level whether it is
// solved (and on which day first), whether its code was typed, and the
// fewest moves and the fewest pushes of a solution, each with its keys; and
// the level the player was last on.
//
// On disk it is one small text file per set that a player can read:
//
//   # Kribbo: Fortschritt im Levelsatz "Microban"
//   kribbo-fortschritt 1
//   satz Microban
//   zuletzt 5
//   level 1 geloest 2025-03-01 zuege 34 RRUULLDD... schuebe 12 RRUUR...
//   level 2 code
//
// Lines starting with '#' and empty lines are skipped, and so is a UTF-8
// byte-order mark at the start (some editors write one). A level line names
// what is reached, in any order: "geloest DATUM", "code", "zuege N TASTEN",
// "schuebe N TASTEN" (TASTEN: the arrow letters U R D L of the solution, as
// --replay reads them). Nothing here opens a file; ablage.h does.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kribbo {

// The version this game writes; a file with a higher one is a newer game's.
inline constexpr int FortschrittVersion = 1;

struct Bestwert {
  int anzahl = 0;
  std::string tasten;  // the solution's arrow letters; empty: no best yet
  bool Da() const { return !tasten.empty(); }
  bool operator==(const Bestwert&) const = default;
};

struct LevelFortschritt {
  bool geloest = false;
  std::string geloestAm;  // the day it was first solved, "JJJJ-MM-TT"
  bool code = false;      // its code was typed on the keypad
  Bestwert zuege;         // fewest moves
  Bestwert schuebe;       // fewest pushes
  bool Leer() const { return !geloest && !code && !zuege.Da() && !schuebe.Da(); }
  bool operator==(const LevelFortschritt&) const = default;
};

// A solution as the game reports it when a level is solved.
struct Loesung {
  int level = 0;
  int zuege = 0;
  int schuebe = 0;
  std::string tasten;  // zuege letters
};

// What a solution changed: for the success panel.
struct Rekord {
  bool ersteLoesung = false;  // the level was not solved before
  bool zuege = false;         // fewer moves than the best before
  bool schuebe = false;       // fewer pushes than the best before
};

class Fortschritt {
 public:
  std::string satz;  // the set's name, for the reader of the file
  int zuletzt = 0;   // the level the player was last on; 0 when not known

  // Level nr (1..32767); an untouched level reads empty.
  const LevelFortschritt& Level(int nr) const;
  LevelFortschritt& LevelAendern(int nr);
  // The highest level with anything recorded.
  int HoechstesLevel() const { return static_cast<int>(level_.size()); }

  // Notes a solution on day heute ("JJJJ-MM-TT") and says what it beat.
  Rekord Eintragen(const Loesung& l, const std::string& heute);
  void CodeGetippt(int nr);

  bool operator==(const Fortschritt&) const = default;

 private:
  std::vector<LevelFortschritt> level_;  // level_[nr - 1]
};

// What two writers of the same set hold together: f's progress laid over
// what the file holds (aufPlatte): a level is solved when either says so
// (on the earlier day), a code typed when either says so, and the fewer
// moves and the fewer pushes are kept, each with its keys. The name and the
// level last played are f's (aufPlatte's when f knows none).
Fortschritt Vereinigt(const Fortschritt& aufPlatte, const Fortschritt& f);

// The best solution by moves of every level that has one, by level number:
// what the game writes to a solution file for the player.
std::map<int, std::string> BesteLoesungen(const Fortschritt& f);

// The file's text.
std::string FortschrittText(const Fortschritt& f);

// How reading a text turned out.
enum class FortschrittLage {
  Gelesen,  // a file of this game
  Fremd,    // not a progress file, or damaged: the reason says where
  Neuer,    // written by a newer game: leave it alone
};

struct FortschrittGelesen {
  FortschrittLage lage = FortschrittLage::Gelesen;
  Fortschritt fortschritt;
  std::string grund;  // German, for Fremd: e.g. "Zeile 7: unbekanntes Wort „schnell“"
};
FortschrittGelesen FortschrittAusText(std::string_view text);

}  // namespace kribbo
