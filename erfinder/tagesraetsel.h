// The puzzle of the day: one generated level per date, the same on every
// machine, kept as a level set of its own ("Rätsel des Tages") in the
// player's Levelsaetze/ folder, one level per day played:
//
//   Level/1.lev, 2.lev, …   the days' levels in the order they were first played
//   Level/puzzle.pas        their codes (each the day's own, from its seed)
//   Level/Titel.txt         "3 Rätsel vom 13.12.2026", for the level list and the title
//   Tage.txt                "3 2026-12-13": which level is which day
//
// So the progress of each day's puzzle is kept like that of any set's level
// (solved, best moves and pushes, continuing), and a day already made opens
// at once. The level of a date is level 1 of
// `kribbo --generate DIR --count 1 --seed JJJJ-MM-TT --stufe mittel`, or of
// the same with `--stufe leicht` on the few days where "mittel" would need
// more than kTagesVersuche candidates (see below).
// No Qt: making it takes up to a second or two and runs on a window's
// background thread; storing it is quick and runs on the window's.
#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "board/fehler.h"
#include "erfinder/erfinder.h"

namespace kribbo {

inline constexpr const char* kTagesraetselName = "Rätsel des Tages";  // the set and its folder
inline constexpr const char* kTageDatei = "Tage.txt";
// "mittel": two mechanisms that work together. Most days one of its first
// few candidates passes (a tenth of a second); a few need a hundred and more
// and seconds. So the day tries the first kTagesVersuche candidates of
// "mittel" (at most 1.7 s on two cores over a year of days) and otherwise
// takes the day's "leicht" level (one day in fifteen): a count of
// candidates, never a time, so every machine makes the same choice.
// bench/tagesraetsel_messung measures it.
inline constexpr Stufe kTagesStufe = Stufe::Mittel;
inline constexpr std::uint64_t kTagesVersuche = 32;

struct Datum {
  int jahr = 0, monat = 0, tag = 0;
  bool operator==(const Datum&) const = default;
  auto operator<=>(const Datum&) const = default;
};
// "2026-12-13" (as HeuteText gives it); nothing for anything else or a date
// that does not exist.
std::optional<Datum> DatumLesen(std::string_view text);
std::string DatumText(const Datum& d);       // "2026-12-13"
std::string DatumDeutsch(const Datum& d);    // "13.12.2026"

struct Tagesraetsel {
  Datum datum;
  Stufe stufe = kTagesStufe;  // Leicht on a day that fell back
  ErfundenesLevel level;
  std::string code;  // its six-digit code
};

// Makes the puzzle of a date: the same on every machine and every run.
// Nothing when the cancel flag was set, the date does not exist or no
// candidate fitted (fehler: a German reason, "abgebrochen" when cancelled).
// faeden: candidates tried side by side (0: one per core); the same level
// whatever the number.
std::optional<Tagesraetsel> TagesraetselErfinden(const Datum& d, const std::atomic<bool>* abbruch, std::string* fehler,
                                                 int faeden = 0);

// The set's folder with the days' levels.
class TagesraetselSatz {
 public:
  explicit TagesraetselSatz(std::filesystem::path ordner) : ordner_(std::move(ordner)) {}
  const std::filesystem::path& ordner() const { return ordner_; }

  // Which level holds which day (Tage.txt); empty without the file.
  std::map<Datum, int> Tage() const;
  // The level of a day already made, nothing otherwise (or when its level
  // file has gone).
  std::optional<int> LevelVom(const Datum& d) const;

  // Puts a day's puzzle in as a new level after every level there is (no
  // level file is ever written over) and returns its number; a day already
  // there keeps its level. Each file is written safely, Tage.txt last: a
  // write cut short leaves at most a level without a day, never a day
  // without its level. Nothing, with the reason, when a file cannot be
  // written: every file is checked first, and a level written before a
  // later file failed is removed again, so no level is left behind.
  std::optional<int> Ablegen(const Tagesraetsel& r, DateiFehler* fehler) const;

 private:
  std::filesystem::path ordner_;
};

}  // namespace kribbo
