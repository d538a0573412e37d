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

struct LevelQuelle {
  int nummer = 0;               // from the file name: 07.txt is level 7
  std::filesystem::path pfad;
  std::string name;             // "; Name: ..."
  std::string code;             // "; Code: ..."
  std::string loesung;          // "; Loesung: ..."
  LevelCodes codes{};
};

std::optional<LevelQuelle> QuelleLesen(const std::filesystem::path& pfad, std::string* fehler);

// Every NN.txt of a folder, sorted by number; fails on the first broken file.
std::optional<std::vector<LevelQuelle>> LevelSatzLesen(const std::filesystem::path& ordner, std::string* fehler);

// Writes ziel/N.lev for every source and ziel/puzzle.pas (record n = code of level n).
bool LevelSatzBauen(const std::vector<LevelQuelle>& satz, const std::filesystem::path& ziel, std::string* fehler);

}  // namespace kribbo
