// Level sources as text (data/levels/NN.txt): comment lines start with ';'
// and may name the level's code ("; Code: 4711") and its recorded solution
// ("; Loesung: RRUL..."); then 12 lines of 20 tile characters.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/leveldatei.h"

namespace kribbo {

// The largest level number: the game counts levels in 16 bits, signed, and
// the code file holds one record per level (32767 records are 4 MiB).
inline constexpr int HoechsteLevelNummer = 32767;

// The level number a source name stands for: only a plain number of digits
// (leading zeros allowed: 07 is 7) from 1 to HoechsteLevelNummer.
std::optional<int> NummerAusName(const std::string& stamm);

struct LevelQuelle {
  int nummer = 0;               // from the file name: 07.txt is level 7; 0 when it is no number
  std::filesystem::path pfad;
  std::string name;             // "; Name: ..."
  std::string code;             // "; Code: ..."
  std::string loesung;          // "; Loesung: ..."
  LevelCodes codes{};
};

std::optional<LevelQuelle> QuelleLesen(const std::filesystem::path& pfad, DateiFehler* fehler);

// Every NN.txt of a folder, sorted by number. Fails on the first broken file,
// on a .txt whose name is no level number, on two files for one number and
// on a folder without any source.
std::optional<std::vector<LevelQuelle>> LevelSatzLesen(const std::filesystem::path& ordner, DateiFehler* fehler);

// Builds the set in ziel: N.lev for every source, puzzle.pas (record n =
// code of level n) and, when a source has a name, Titel.txt. The set is written into a new folder beside ziel and
// then swapped with it in one step, so ziel always holds the old set or the
// new one, never a mix; a failure leaves the old set as it was. An existing
// ziel may hold nothing but level files (digits.lev), puzzle.pas and Titel.txt.
bool LevelSatzBauen(const std::vector<LevelQuelle>& satz, const std::filesystem::path& ziel, DateiFehler* fehler);

}  // namespace kribbo
