// The level sets a player can choose, how many levels each has, and the
// titles of their levels.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kribbo {

struct SatzOrt {
  std::string name;              // "Kribbo" for the main set, else its folder's name
  std::filesystem::path ordner;  // the folder holding Level/
  bool operator==(const SatzOrt&) const = default;
};

// The name the main set has in the progress files and the list.
inline constexpr const char* kHauptsatzName = "Kribbo";

// The main set first, then every folder with a Level/ inside the given
// collections (the Levelsaetze/ folders: in the game's folder, the player's,
// the installed one), sorted by name; a name found again is left out.
std::vector<SatzOrt> SaetzeFinden(const SatzOrt& haupt, const std::vector<std::filesystem::path>& sammlungen);

// The set's levels are 1..n: Level/1.lev to Level/n.lev are all there.
int LevelAnzahl(const std::filesystem::path& satzOrdner);

// The titles of a set's levels: Level/Titel.txt of a built set (the sources'
// names), else the index Inhalt.txt of a set read in by --import-sokoban.
std::map<int, std::string> SatzTitel(const std::filesystem::path& satzOrdner);

}  // namespace kribbo
