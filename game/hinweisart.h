// What the next run of a solution is about: the adviser plans a hint by it,
// the midend hands it to the front end, which words it.
#pragma once
#include <cstdint>

namespace kribbo {

enum class HinweisArt : std::uint8_t {
  Kiste,
  Kugel,
  Stern,
  Apfel,   // the figure eats it
  Fahne,   // the figure visits it
  Ziel,    // the figure steps into the goal and solves the level
  Kreis,   // the figure steps off a circle and its trail begins
  Spur,    // a step in trail mode: the cell left behind becomes a circle
  Feld,    // anything else the figure changes by stepping (a trapdoor, say)
};

}  // namespace kribbo
