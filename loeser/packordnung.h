// A tunnel of targets (packordnung.cpp), for levels of boxes alone with as
// many boxes as targets: a one-wide dead end of targets, the longest of at
// least three, and the order it fills in (the far end first).
#pragma once
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "board/zustand.h"
#include "loeser/freie_schritte.h"
#include "loeser/loeser.h"
#include "loeser/motor.h"
#include "loeser/tafeln.h"

namespace kribbo::loeser {

class Packordnung {
 public:
  static std::optional<Packordnung> Finden(const Spielzustand& z, const Tafeln& tafeln);
  bool ImRaum(int c) const { return raum_[static_cast<size_t>(c)]; }
  // The place in the order of the next target to fill, not counting a box
  // on cell `ohne`; -1 when the tunnel's other boxes are not the deepest or
  // the tunnel is full.
  int Naechster(const Spielzustand& z, int ohne) const;
  int Ziel(int i) const { return reihe_[static_cast<size_t>(i)]; }
  int Laenge() const { return static_cast<int>(reihe_.size()); }
  // The pushes that take the box on cell b within the tunnel onto cell ziel
  // (figure's cell, key) with the position after each; false: there is no
  // such way.
  bool Einraeumen(const Spielzustand& z, int b, int ziel, const FreieSchritte& frei, Motor& m,
                  std::vector<Spielzustand>& stellungen, std::vector<std::pair<int, int>>& schuebe) const;
  // The tunnel is not full and can never be filled any more: a box that
  // can never move stands where the figure must stand to push into it.
  bool Versperrt(const Spielzustand& z, const Tafeln& tafeln) const;
  // For the fast search's estimate: boxes on the targets beside the mouth
  // while the tunnel is not full stand in the way (one on the cell before
  // the mouth is on its way in).
  int Strafe(const Spielzustand& z) const;
  static constexpr int kStrafe = 24;  // six pushes' worth

 private:
  std::array<bool, Zellen + 1> raum_{};
  std::vector<int> reihe_;  // the tunnel's targets, the far end first
  int vor_ = 0, dahinter_ = 0;  // the cells before its mouth: a box enters from the first
  std::vector<int> vorraum_;    // the targets beside the mouth, but vor_
};

// The fast search's turn that fills the tunnel (schnellsuche.cpp), on its
// own: every push into the tunnel goes to its deepest empty target.
LoeserErgebnis TunnelLoesen(const Spielzustand& stellung, const Packordnung& tunnel, const LoeserGrenzen& grenzen);

}  // namespace kribbo::loeser
