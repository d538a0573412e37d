// Steps that change nothing but the figure's cell, in both directions.
#pragma once
#include <string>
#include <vector>

#include "board/zustand.h"

namespace kribbo::loeser {

class FreieSchritte {
 public:
  explicit FreieSchritte(const Spielzustand& s);
  // The cells the figure reaches from its cell by such steps (its own cell
  // first), as cell indices; with distances for the way back.
  void Gebiet(const Spielzustand& z, std::vector<int>& zellen, int* abstand) const;
  // Keys that lead the figure from its cell to cell ziel over free steps.
  std::string Weg(const Spielzustand& z, int ziel) const;
  // zielFrei: the goal does not solve the level yet (see SiegBereit), so
  // stepping onto it changes nothing either.
  bool Frei(const Spielzustand& z, int x, int y, bool zielFrei) const;
  // Nothing is left that keeps the goal from solving the level.
  static bool SiegBereit(const Spielzustand& z);

 private:
  bool Aendert(const Spielzustand& z, int x, int y) const;  // the trapdoor check would change something
  // Frei with the trapdoor check already answered for the trapdoor's cell
  // and for every other cell.
  bool FreiMit(const Spielzustand& z, int x, int y, bool zielFrei, bool aendertSonst, bool aendertT) const;
  // Gebiet in a level of boxes alone: a cell is free when it is empty, or
  // the goal while it does not solve the level yet.
  void GebietNurKisten(const Spielzustand& z, std::vector<int>& zellen, int* abstand) const;
  int knopfX_ = 0, knopfY_ = 0, tuerX_ = 0, tuerY_ = 0;
  bool nurKisten_ = false;
};

}  // namespace kribbo::loeser
