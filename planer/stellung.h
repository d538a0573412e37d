// What the mouse planners share: the engine pressing keys on a copy of a
// position, how two positions are compared, and the quiet area: the cells
// the figure reaches by keys that change nothing but where it stands.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/brett.h"
#include "board/kacheln.h"
#include "board/zustand.h"
#include "loeser/motor.h"

namespace kribbo::planer {

// A box, a ball or a star: what the figure pushes.
constexpr bool Schiebbar(int c) { return c == Kachel::Kiste || IstKugel(c) || c == Kachel::Stern; }

// The bytes of every field that decides how play goes on (PositionsFelder),
// but the figure's cell: equal bytes, equal positions but for the figure.
void OhneFigur(const Spielzustand& z, std::string& aus);

// Some box, ball or star stands elsewhere in b than in a, or is gone.
bool ObjekteVerschieden(const Spielzustand& a, const Spielzustand& b);

// The letter of key index t (0 up, 1 right, 2 down, 3 left).
inline char Buchstabe(int t) { return kPfeile[t].buchstabe; }

// The cells the figure reaches from its cell by a shortest string of keys
// that each change nothing but the figure's cell: plain steps, and a
// teleporter that sends it on. Every key whose outcome is not plain is
// pressed through the engine; where the solver's free steps say a step is
// plain, it is taken without asking the engine.
class RuhigesGebiet {
 public:
  // nurMotor: every key through the engine (to hold the shortcut to it).
  explicit RuhigesGebiet(bool nurMotor = false) : nurMotor_(nurMotor) {}

  void Suchen(const Spielzustand& z);

  // Cells the figure stands on, the own cell first, in order of distance.
  const std::vector<int>& Erreicht() const { return zellen_; }
  bool Drin(int zelle) const { return zelle >= 1 && zelle <= kribbo::Zellen && abstand_[zelle] >= 0; }
  int Abstand(int zelle) const { return Drin(zelle) ? abstand_[zelle] : -1; }
  // The keys from the figure's cell to zelle (Drin(zelle)); "" for its own cell.
  std::string Tasten(int zelle) const;
  // A cell the figure steps into but is sent on from (a teleporter): the
  // keys that step into it; nothing for any other cell.
  std::optional<std::string> TastenHinein(int zelle) const;
  // The goal solves the level when the figure steps onto it: that cell, or 0.
  int Siegzelle() const { return sieg_; }
  // Keys the engine was asked for (for the benchmark).
  long Motorfragen() const { return fragen_; }

 private:
  struct Herkunft {
    short von = 0;  // the cell the key was pressed on
    char taste = 0;
  };
  bool nurMotor_;
  loeser::Motor motor_;
  std::string basis_, puffer_;
  std::vector<int> zellen_;
  std::array<int, kribbo::Zellen + 1> abstand_{};
  std::array<Herkunft, kribbo::Zellen + 1> herkunft_{}, hinein_{};
  int sieg_ = 0;
  long fragen_ = 0;
};

}  // namespace kribbo::planer
