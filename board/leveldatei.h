// Level files: 240 records, one tagged integer (tag 2) per cell, in scan order
// (columns outer, rows inner): record 12 * (x - 1) + y holds cell (x, y).
#pragma once
#include <array>
#include <filesystem>
#include <optional>

#include "kacheln.h"
#include "satzdatei.h"

namespace kribbo {

inline constexpr int LevelSaetze = 240;
inline constexpr std::size_t LevelBytes = LevelSaetze * SatzLaenge;  // 30,720

inline constexpr int SatzNummer(int x, int y) { return 12 * (x - 1) + y; }

// codes[x][y] for x 1..20, y 1..12 (index 0 unused), as the file holds them.
using LevelCodes = std::array<std::array<Code, 13>, 21>;

// A tag-3 value that does not fit 16 bits becomes this code, which no rule knows.
inline constexpr Code UngueltigerCode = -1;

LevelCodes LevelAusSaetzen(const SatzDatei& datei);

// Reads a level; a missing file is created empty and reads as 240 zeros.
std::optional<LevelCodes> LevelLesen(const std::filesystem::path& pfad, DateiFehler* fehler);

// Writes the 240 records over the file, keeping any bytes beyond record 240 of
// a longer file, through a temporary file and a rename.
bool LevelSchreiben(const std::filesystem::path& pfad, const LevelCodes& codes, DateiFehler* fehler);

}  // namespace kribbo
