// The level check for designers: what keeps a level from being playable.
#pragma once
#include <string>
#include <vector>

#include "board/leveldatei.h"
#include "loeser/loeser.h"

namespace kribbo {

struct PruefErgebnis {
  std::vector<std::string> fehler;    // each keeps the level from being playable
  std::vector<std::string> hinweise;  // worth knowing, not fatal
  LoeserErgebnis loesung;             // filled when the level passed the other checks
  bool Spielbar() const { return fehler.empty(); }
};

// zuGross: cells whose file value does not fit 16 bits (they read as
// UngueltigerCode); the check then names the value the file holds.
PruefErgebnis LevelPruefen(const LevelCodes& codes, const LoeserGrenzen& grenzen, bool loesen = true,
                           const std::vector<GrosserWert>& zuGross = {});

}  // namespace kribbo
