// Random boards for holding the planners to the engine: every tile mixed,
// one start, the rest of the board wall.
#pragma once
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "brett_text.h"

namespace kribbo {

// breite x hoehe cells inside the ring, each a character of zeichen (a
// character that stands more often is more likely), the start on one of them.
inline LevelCodes Zufallsbrett(std::mt19937& zufall, int breite, int hoehe, std::string_view zeichen) {
  std::vector<std::string> innen(static_cast<size_t>(hoehe), std::string(static_cast<size_t>(breite), '.'));
  std::uniform_int_distribution<size_t> welches(0, zeichen.size() - 1);
  for (auto& zeile : innen)
    for (char& c : zeile) c = zeichen[welches(zufall)];
  innen[std::uniform_int_distribution<size_t>(0, innen.size() - 1)(zufall)]
       [std::uniform_int_distribution<size_t>(0, static_cast<size_t>(breite) - 1)(zufall)] = '@';
  return Ring(innen);
}

// Every tile a level file can hold, floor and walls more often.
inline constexpr std::string_view kAlleKacheln = "..........###$$rbgRBGZTTKF123xx*ffaaoo";

}  // namespace kribbo
