// The level list: which levels of a set it shows and which of them may be
// opened, and the small interface through which the list window gets what
// it shows (fenster/levelliste.h draws it; OrdnerListe reads it from the
// set folders and the progress files).
#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/brett.h"
#include "board/leveldatei.h"
#include "fortschritt/fortschritt.h"
#include "fortschritt/saetze.h"

namespace kribbo {

struct ListenLevel {
  int nr = 0;
  std::string titel;  // empty when the set names none
  bool geloest = false;
  bool code = false;   // its code was typed
  bool offen = false;  // may be opened
  std::optional<int> zuege, schuebe;  // the best, when there is one
  bool operator==(const ListenLevel&) const = default;
};

// Levels 1..anzahl. Open are: level 1, every solved level, every level right
// after a solved one, every level whose code was typed; with alleOffen (a
// setting) every level.
std::vector<ListenLevel> ListeBauen(int anzahl, const Fortschritt& f, const std::map<int, std::string>& titel,
                                    bool alleOffen);

// The index to select when the list opens: the first open, unsolved level
// from level ab on, else the first open unsolved one, else level ab (or the
// first when ab is not in the list). The list is in the order of the level
// numbers; it may leave levels out (only the unsolved ones, say).
int Vorwahl(const std::vector<ListenLevel>& liste, int ab);

// The level "next unsolved" goes to from level nach: the first open,
// unsolved level after it, else the first before it (the set wraps
// round); nothing when there is no other.
std::optional<int> NaechsterUngeloester(const std::vector<ListenLevel>& liste, int nach);

// Only the levels not yet solved, in their order.
std::vector<ListenLevel> NurUngeloeste(const std::vector<ListenLevel>& liste);

// What a level looks like when it starts: each cell's picture and the figure.
struct LevelAnsicht {
  std::array<Bild, Zellen + 1> img{};
  int figurZelle = 0;
  Bild figur = Bild::imgBoing1;
};
// Set up by the game's own rules (fallback board included), with no effect.
LevelAnsicht AnsichtVon(const LevelCodes& codes);

// What the list window asks. Sets are numbered from 0 in the order of Saetze().
class ListenDaten {
 public:
  virtual ~ListenDaten() = default;
  virtual std::vector<std::string> Saetze() = 0;
  virtual int AktuellerSatz() = 0;   // the set being played
  virtual int AktuellesLevel() = 0;  // the level being played in it
  // The level the player left set satz at (its saved game's), where the
  // list starts looking when it shows that set; 1 when none is known.
  virtual int GelassenesLevel(int satz) { return satz == AktuellerSatz() ? AktuellesLevel() : 1; }
  virtual std::vector<ListenLevel> Level(int satz) = 0;
  // The picture of level nr of set satz; nothing when it cannot be read.
  virtual std::optional<LevelAnsicht> Ansicht(int satz, int nr) = 0;
};

// The list over the set folders. The set being played shows the progress
// the game holds (laufend); the others show what their progress files say,
// read without changing anything (a damaged one reads as no progress: it is
// dealt with when that set is played).
class OrdnerListe : public ListenDaten {
 public:
  OrdnerListe(std::vector<SatzOrt> saetze, int aktuell, int aktuellesLevel, const Fortschritt* laufend,
              std::filesystem::path fortschrittOrdner, bool alleOffen);
  std::vector<std::string> Saetze() override;
  int AktuellerSatz() override { return aktuell_; }
  int AktuellesLevel() override { return level_; }
  int GelassenesLevel(int satz) override;
  std::vector<ListenLevel> Level(int satz) override;
  std::optional<LevelAnsicht> Ansicht(int satz, int nr) override;
  const SatzOrt& Ort(int satz) const { return saetze_.at(static_cast<size_t>(satz)); }

 private:
  std::vector<SatzOrt> saetze_;
  int aktuell_, level_;
  const Fortschritt* laufend_;
  std::filesystem::path fortschrittOrdner_;
  bool alleOffen_;
};

}  // namespace kribbo
