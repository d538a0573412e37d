// The state of a game in play besides the board: the figure's cell, the
// empty box targets, flags, trapdoors and trail mode. Each
// fits in 16 bits, signed; anything not set yet reads 0. The board
// layers Feld and Boden (with the picture of each cell) come from Brett.
#pragma once
#include <array>
#include <cstdint>

#include "brett.h"

namespace kribbo {

using Wert = std::int16_t;

struct Spielzustand : Brett {
  // Feld: object layer, x 0..20, y 0..12                        (Brett)
  Wert SpielerX = 0;          // 1..20  the figure's column, also the working cell's
  Wert SpielerY = 0;          // 1..12  the figure's row, also the working cell's
  Wert FreieParkplaetze = 0;  // 0..    box targets without a box
  Wert StartGefunden = 0;     // 0, 1   the level file supplied a start marker
  Wert FahnenZahl = 0;        // 0..    flag activations in this level
  Wert FahneX = 0;            // 0..20  column of the first activated flag, 0 for none
  Wert FahneY = 0;            // 0..12  row of the first activated flag, 0 for none
  Wert LevelNr = 0;           // 1..    number of the current level
  // Boden: floor layer, x 0..20, y 0..12                        (Brett)
  Wert FalltuerOffen = 0;     // 0, 1   the trapdoors stand open
  Wert SpurModus = 0;         // 0, 1   trail mode is on
  Wert DrehBild = 0;          // 0..8   frame of the rotating flag last shown
};

}  // namespace kribbo
