// Watching a solution: a level from its start and a key string, shown one
// key at a time with pause, a step forward and back, a jump to any step and
// a speed from slow to fast. A step forward plays its key through the rules
// with the window's effects, so sounds (as the sound setting says), pauses
// and pictures are the game's own; a step back or a jump shows the value at
// once. The player can take over at any step: the value shown becomes the
// game's, with the steps so far as its history.
#pragma once
#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/leveldatei.h"
#include "game/effekte.h"
#include "game/quelle.h"
#include "game/spiel.h"
#include "loeser/loeser.h"

namespace kribbo {

class Vorfuehrung {
 public:
  // Level nr of quelle, set up as the game sets it up, and the keys to show
  // (U R D L; any other character is left out). A level that cannot be read
  // is said through fx.Meldung, as the game says it.
  Vorfuehrung(Effekte& fx, std::unique_ptr<DatenQuelle> quelle, int nr, const std::string& tasten);
  ~Vorfuehrung();

  const std::string& Tasten() const { return tasten_; }
  size_t Laenge() const { return tasten_.size(); }
  // Keys shown so far: the value shown is the one after that many keys.
  size_t Stelle() const { return stelle_; }
  bool AmEnde() const { return stelle_ == tasten_.size(); }
  const Spielstand& stand() const { return spiel_->stand(); }
  // The value after k keys (k up to Laenge()), without showing it.
  const Spielstand& WertNach(size_t k) const { return werte_[std::min(k, werte_.size() - 1)]; }

  // The next key with its effects; false at the end.
  bool Vor();
  // One key back, at once and silent; false at the start.
  bool Zurueck();
  // To the value after k keys (at most Laenge()), at once and silent.
  void Springen(size_t k);

  // The timer's tick on the value shown (the rotating flag turns).
  void Timer();

  // Running or paused: the window's timer calls Vor() every
  // SchrittMillisekunden() while it runs, and it stops at the end.
  bool Laeuft() const { return laeuft_ && !AmEnde(); }
  void Laufen(bool an) { laeuft_ = an; }
  // Speeds 0 (slow) .. kTempi - 1 (fast).
  static constexpr int kTempi = 5;
  static constexpr int kSchrittMillisekunden[kTempi] = {1000, 500, 250, 120, 40};
  int Tempo() const { return tempo_; }
  void TempoSetzen(int t) { tempo_ = std::clamp(t, 0, kTempi - 1); }
  int SchrittMillisekunden() const { return kSchrittMillisekunden[tempo_]; }

  // Where the player takes over: the value shown (with its moves and
  // pushes counted) and the history that leads to it, one value before every
  // key that changed the position (oldest first), as the game would hold it
  // had the player pressed those keys. For Spiel::Fortsetzen(stand, verlauf, {}).
  struct Uebernahme {
    Spielstand stand;
    std::deque<Spielstand> verlauf;
  };
  Uebernahme Uebernehmen() const;

 private:
  class Schalter;  // the window's effects, on only while a step is shown

  std::unique_ptr<Schalter> schalter_;
  std::unique_ptr<Spiel> spiel_;
  std::string tasten_;
  std::vector<Spielstand> werte_;  // the value after 0, 1, ... keys
  size_t stelle_ = 0;
  bool laeuft_ = false;
  int tempo_ = 2;
};

// The keys to show for a level: the player's best solution when it still
// solves the level from its start, else the solver's (the shortest within
// the limits, else some). Searches: run it off the window's thread.
LoeserErgebnis LoesungZumZeigen(const LevelCodes& codes, const std::optional<std::string>& beste,
                                const LoeserGrenzen& grenzen);

}  // namespace kribbo
