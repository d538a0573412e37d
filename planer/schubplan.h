// Click to push: the cells a box, ball or star can be pushed to from here
// (by the figure, with the other objects where they stand), and for each the
// keys that push it there with the fewest pushes, the figure walking between
// the pushes. A ball pushed into its hole and a star pushed beside another
// vanish there; those cells count as places it can be pushed to.
//
// Searched over the game's own rules: breadth-first by pushes over the
// positions the engine gives, the figure walking between pushes only by keys
// that change nothing but its cell (see RuhigesGebiet). Two positions alike
// but for where the figure stands in one quiet area are searched once.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/stand.h"

namespace kribbo {

class Schubplan {
 public:
  // Positions a search looks at at most; a larger search stops and offers
  // what it found so far.
  static constexpr size_t kHoechstens = 20000;

  // The object on cell objekt (1..240) in this position. Nothing is offered
  // for a cell that holds no box, ball or star, nor while a panel shows.
  Schubplan(const Spielstand& stand, int objekt);

  // The cells the object can be pushed to, in cell order.
  const std::vector<int>& Ziele() const { return ziele_; }
  bool IstZiel(int zelle) const;
  // The keys (U R D L) that push the object to zelle, checked by playing
  // them through the engine; nothing when zelle is not offered.
  std::optional<std::string> Tasten(int zelle) const;
  // The pushes that takes (0 for a cell not offered).
  int Schuebe(int zelle) const;
  // The object vanishes there (a ball in its hole, a star with another).
  bool Verschwindet(int zelle) const;
  // Positions the search looked at (for the benchmark).
  size_t Stellungen() const { return knoten_.size(); }

 private:
  struct Knoten {
    Spielzustand stand;  // after the push, the figure where the push left it
    int objekt = 0;      // the object's cell; 0 when it is gone
    int vater = -1;
    int von = 0;         // the cell the figure pushed from
    char taste = 0;
    int schuebe = 0;
    int tasten = 0;      // keys from the start, walks included
  };
  std::string Kette(int k) const;

  Spielzustand start_;
  int objekt_ = 0;
  std::vector<Knoten> knoten_;
  std::vector<int> ziele_;
  std::vector<int> bester_;  // per cell: the node that brings the object there, -1 for none
};

}  // namespace kribbo
