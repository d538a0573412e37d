// The solver: breadth-first search over the game's own rules (no sounds, no
// pauses) for the shortest key string that solves a level.
#pragma once
#include <cstdint>
#include <string>

#include "board/leveldatei.h"

namespace kribbo {

struct LoeserGrenzen {
  double sekunden = 60.0;
  std::uint64_t zustaende = 30'000'000;
};

struct LoeserErgebnis {
  bool geloest = false;
  bool begrenzt = false;         // stopped by a limit before the search was complete
  std::string tasten;            // U R D L
  std::uint64_t besucht = 0;     // different states seen
  double sekunden = 0;
};

LoeserErgebnis Loesen(const LevelCodes& codes, const LoeserGrenzen& grenzen);

}  // namespace kribbo
