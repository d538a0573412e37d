// The adapter: the only place that touches the engine. Loads a position,
// presses an arrow key on it in place through the engine's fast arrow (no
// timeline, no sound, no copy of the game), and says whether the level was
// solved. One Motor serves the positions of one level.
#pragma once
#include <memory>
#include <string>

#include "board/leveldatei.h"
#include "board/zustand.h"
#include "game/effekte.h"
#include "game/spiel.h"

namespace kribbo::loeser {

class Motor {
 public:
  // The start position of a level given as codes.
  static Spielzustand Anfang(const LevelCodes& codes) {
    KeineEffekte still;
    Spiel s(still, std::make_unique<SpeicherQuelle>(codes));
    s.VerlaufFuehren(false);
    s.LevelStarten(1);
    return s.stand();
  }

  void Laden(const Spielzustand& z) {
    static_cast<Spielzustand&>(stand_) = z;
    stand_.erfolg.Frame1 = false;
    if (!festeDa_) {
      feste_ = Feste::Von(z);
      festeDa_ = true;
    }
  }
  // t: 0 up, 1 right, 2 down, 3 left. True when the key solves the level.
  bool Druecken(int t) {
    stand_.erfolg.Frame1 = false;  // a key after a solving one goes on from there
    return PfeilSchnell(stand_, t, feste_);
  }
  const Spielzustand& Zustand() const { return stand_; }
  // A position to change in place (to normalise it); the next key starts from it.
  Spielzustand& Zustand() { return stand_; }

 private:
  Spielstand stand_;  // the position after the last key, to read and change
  Feste feste_;
  bool festeDa_ = false;
};

// Key index t is the arrow kPfeile[t]: 0 up, 1 right, 2 down, 3 left.
inline constexpr char kBuchstabe[4] = {kPfeile[0].buchstabe, kPfeile[1].buchstabe, kPfeile[2].buchstabe,
                                       kPfeile[3].buchstabe};
inline constexpr int kDx[4] = {kPfeile[0].dx, kPfeile[1].dx, kPfeile[2].dx, kPfeile[3].dx};
inline constexpr int kDy[4] = {kPfeile[0].dy, kPfeile[1].dy, kPfeile[2].dy, kPfeile[3].dy};
int TastenIndex(char c);  // -1 for anything but U R D L

// Plays keys from a position; true when the last key solves the level and
// none before it does.
bool SpieltZumSieg(const Spielzustand& von, const std::string& tasten);

}  // namespace kribbo::loeser
