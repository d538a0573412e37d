// What a level's fixed features allow. Computed once from a position; walls,
// holes, the goal, teleporters and circles never go away, so what is called
// dead here stays dead.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/zustand.h"

namespace kribbo::loeser {

class Tafeln {
 public:
  explicit Tafeln(const Spielzustand& s);

  static constexpr int kWeit = 1 << 12;
  // The fast search's estimate of a position proved dead on the way.
  static constexpr int kTot = 1 << 30;

  // Pushes a box needs at least from a cell onto a box target; kWeit if none.
  int KisteWeg(int x, int y) const { return kiste_[x][y]; }
  // Pushes a ball of colour k (1..3) needs at least to vanish; kWeit if it can't.
  int KugelWeg(int x, int y, int k) const { return kugel_[x][y][k]; }
  // Key presses the figure needs at least from its cell to the goal. The
  // figure may stand on a wall (a flag that has just become one): then it
  // first steps off.
  int ZielWeg(const Spielzustand& z) const {
    const int x = z.SpielerX, y = z.SpielerY;
    if (z.Feld[x][y] != Kachel::Mauer) return ziel_[x][y];
    int w = kWeit;
    for (const auto& [dx, dy] : {std::pair{0, -1}, std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}})
      w = std::min(w, ziel_[x + dx][y + dy] + 1);
    return std::min(w, kWeit);
  }

  int Parkplaetze() const { return parkplaetze_; }
  bool Schlucken() const { return schlucken_; }  // a button can open trapdoors

  // Lower bound on the keys still needed to solve from z (admissible).
  int Schranke(const Spielzustand& z) const;
  // In a level of boxes alone with as many boxes as targets, Schranke from
  // its parts, for boxes given as bits by cell number: the pushes of each box
  // to its nearest target (Schuebe), the walk after the last push onto a
  // target to a goal (LetzterWeg) and the figure's walk to a goal from its
  // cell (ZielTeil). Schranke is max(Schuebe + LetzterWeg, ZielTeil), or
  // ZielTeil alone when Schuebe is 0. Schuebe and ZielTeil change by at
  // most one with a key, and so does Schranke.
  int Schuebe(const std::uint64_t* kisten) const;
  int LetzterWeg() const { return letzterWeg_; }
  bool TeileGelten() const { return nurKisten_ && !zuParkplatz_.empty(); }  // Schranke is made so
  int ZielTeil(int figur) const { return ziel_[IndexX(figur)][IndexY(figur)]; }
  // A guide for the fast search: smaller is closer to a solution; kTot
  // when no box can be given a target of its own (the position is dead).
  int Schaetzung(const Spielzustand& z) const;

  // Proves that z cannot be solved any more; the reason in German, or
  // nothing when no proof was found.
  std::optional<std::string> Tot(const Spielzustand& z) const;
  // The same proofs without the words, for the inner loop of a search; the
  // figure's reach is looked at only where teleporters or flags can cut it.
  bool SchnellTot(const Spielzustand& z) const;

  // The level holds nothing but walls, floor, boxes, box targets and goals
  // (no other tile can ever appear): what is left to do lies in the boxes.
  bool NurKisten() const { return nurKisten_; }
  // The object on cell (x, y) can never move again.
  bool Fest(const Spielzustand& z, int x, int y) const {
    std::uint32_t besucht[(Zellen + 32) / 32 + 1] = {};
    return Eingefroren(z, x, y, besucht);
  }
  // In such a level: a corral whose boxes must be pushed before anything
  // else counts (see korral.cpp). True when one was found; `schuebe` then
  // holds the pushes into it (figure's cell, key), empty when there is none
  // and the position is dead. `gebiet`: the figure's free area as bits.
  bool Korral(const Spielzustand& z, const std::uint32_t* gebiet, std::vector<std::pair<int, int>>& schuebe) const;

 private:
  bool Eingefroren(const Spielzustand& z, int x, int y, std::uint32_t* besucht) const;
  // Cells the figure could still ever stand on, as bits by cell index: every
  // cell but a wall is taken as open, teleporters lead where they lead.
  void Erreichbar(const Spielzustand& z, std::uint32_t* bits) const;
  bool Nachbar(const std::uint32_t* bits, int x, int y) const;
  bool ZielDa(const std::uint32_t* bits) const;  // some goal among the cells
  bool AchseBlockiert(const Spielzustand& z, int x, int y, int dx, int dy, std::uint32_t* besucht) const;

  int parkplaetze_ = 0;
  bool schlucken_ = false;
  bool nurKisten_ = false;
  int kisten_ = 0;  // boxes at the start; in a level of boxes alone they never vanish
  int offeneZellen_ = 0;  // cells that are no wall
  std::vector<std::pair<std::uint8_t, std::uint8_t>> objektZellen_;  // cells an object could ever stand on
  std::vector<std::pair<std::uint8_t, std::uint8_t>> fahnenZellen_;  // flags not yet activated
  std::vector<int> beamer_;                                          // teleporters in scan order
  std::vector<int> ziele_;                                           // goal cells
  bool keinSchub_[Spalten + 2][Zeilen + 2];  // the figure never pushes from here: walls and pockets
  int kiste_[Spalten + 2][Zeilen + 2];
  int knopf_[Spalten + 2][Zeilen + 2];  // pushes an object needs at least onto a button
  // Per box target: pushes a box needs at least from each cell onto it
  // (at most 60), kNie where it can never get there.
  static constexpr std::uint16_t kNie = 10000;
  std::vector<std::array<std::uint16_t, Zellen + 1>> zuParkplatz_;
  // Boxes matched to distinct targets, least pushes in all; kWeit when every
  // matching needs a pair that can never be made.
  int Zuordnung(const Spielzustand& z) const;
  int kugel_[Spalten + 2][Zeilen + 2][4];
  int ziel_[Spalten + 2][Zeilen + 2];
  int letzterWeg_ = kWeit;  // see the constructor: the walk after the last push
};

}  // namespace kribbo::loeser
