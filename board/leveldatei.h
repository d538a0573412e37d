// Level files: 240 records, one tagged integer (tag 2) per cell, in scan order
// (columns outer, rows inner): record 12 * (x - 1) + y holds cell (x, y).
#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "brett.h"
#include "kacheln.h"
#include "satzdatei.h"

namespace kribbo {

inline constexpr int LevelSaetze = Zellen;
inline constexpr std::size_t LevelBytes = LevelSaetze * SatzLaenge;  // 30,720

inline constexpr int SatzNummer(int x, int y) { return Zeilen * (x - 1) + y; }

// codes[x][y] for x 1..20, y 1..12 (index 0 unused), as the file holds them.
using LevelCodes = std::array<std::array<Code, Zeilen + 1>, Spalten + 1>;

// A tag-3 value that does not fit 16 bits becomes this code, which no rule knows.
inline constexpr Code UngueltigerCode = -1;

LevelCodes LevelAusSaetzen(const SatzDatei& datei);

// A cell whose tag-3 value does not fit 16 bits, with the value the file holds.
struct GrosserWert {
  int x = 0, y = 0;
  std::int32_t wert = 0;
};
std::vector<GrosserWert> ZuGrosseWerte(const SatzDatei& datei);

// Reads a level (its 240 records, nothing beyond); a missing file is created
// empty and reads as 240 zeros. zuGross, when given, gets the cells that
// read as UngueltigerCode because their value does not fit.
std::optional<LevelCodes> LevelLesen(const std::filesystem::path& pfad, DateiFehler* fehler,
                                     std::vector<GrosserWert>* zuGross = nullptr);

// Writes the 240 records over the file, keeping any bytes beyond record 240 of
// a longer file, through a temporary file and a rename.
bool LevelSchreiben(const std::filesystem::path& pfad, const LevelCodes& codes, DateiFehler* fehler);

}  // namespace kribbo
