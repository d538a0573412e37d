// Small levels for the tool tests, written as text inside a wall ring.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/leveltext.h"
#include "game/aufnahme.h"
#include "game/spiel.h"
#include "tools/replay.h"

namespace kribbo {

// The rows are placed from cell (2, 2) on; the rest of the board is wall.
inline LevelCodes Ring(const std::vector<std::string>& innen) {
  std::string text;
  for (int y = 1; y <= 12; ++y) {
    std::string zeile(20, '#');
    const int i = y - 2;
    if (i >= 0 && i < static_cast<int>(innen.size()))
      for (size_t k = 0; k < innen[static_cast<size_t>(i)].size() && k < 18; ++k)
        zeile[k + 1] = innen[static_cast<size_t>(i)][k];
    text += zeile + "\n";
  }
  DateiFehler fehler;
  auto codes = TextZuLevel(text, &fehler);
  EXPECT_TRUE(codes) << fehler.Text();
  return codes ? *codes : LevelCodes{};
}

// Plays keys on the level as the game would; true when the success panel shows.
inline bool Loest(const LevelCodes& codes, const std::string& tasten) {
  Aufnahme fx;
  fx.soundAn = false;
  Spiel spiel(fx, std::make_unique<SpeicherQuelle>(codes));
  spiel.LevelStarten(1);
  DateiFehler fehler;
  EXPECT_TRUE(TastenFuettern(spiel, tasten, &fehler)) << fehler.Text();
  return spiel.Geloest();
}

}  // namespace kribbo
