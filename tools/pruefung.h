// The level check for designers: what keeps a level from being playable.
#pragma once
#include <string>
#include <vector>

#include "board/leveldatei.h"
#include "tools/loeser.h"

namespace kribbo {

struct PruefErgebnis {
  std::vector<std::string> fehler;    // each keeps the level from being playable
  std::vector<std::string> hinweise;  // worth knowing, not fatal
  LoeserErgebnis loesung;             // filled when the level passed the other checks
  bool Spielbar() const { return fehler.empty(); }
};

PruefErgebnis LevelPruefen(const LevelCodes& codes, const LoeserGrenzen& grenzen, bool loesen = true);

}  // namespace kribbo
