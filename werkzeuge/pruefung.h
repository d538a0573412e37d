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

// The check's result as the designer reads it, in the same words in the
// editor (F6) and from --check. wer names the level ("Die Zeichnung",
// "Level 4", the file's path); the shortest solution is spelt in letters
// (U R D L, as --replay takes them) or in arrows, five to a group.
std::string PruefBericht(const PruefErgebnis& e, const std::string& wer, bool pfeile);

}  // namespace kribbo
