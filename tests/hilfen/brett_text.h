// Small boards written as text for the rule, tool and program tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board/leveldatei.h"
#include "board/leveltext.h"

namespace kribbo {

// A level as level text inside a ring of wall: the given rows are placed
// from cell (2, 2) on (at most 18 characters each), everything else inside
// the ring is rest: floor ('.') unless told otherwise.
inline std::string Raum(const std::vector<std::string>& innen, char rest = '.') {
  std::string text;
  for (int y = 1; y <= 12; ++y) {
    std::string zeile(20, rest);
    if (y == 1 || y == 12) zeile = std::string(20, '#');
    zeile[0] = zeile[19] = '#';
    const int i = y - 2;
    if (i >= 0 && i < static_cast<int>(innen.size())) {
      for (size_t k = 0; k < innen[static_cast<size_t>(i)].size() && k < 18; ++k) zeile[k + 1] = innen[static_cast<size_t>(i)][k];
    }
    text += zeile + "\n";
  }
  return text;
}

// The rows as level codes, the rest of the board wall.
inline LevelCodes Ring(const std::vector<std::string>& innen) {
  DateiFehler fehler;
  auto codes = TextZuLevel(Raum(innen, '#'), &fehler);
  EXPECT_TRUE(codes) << fehler.Text();
  return codes ? *codes : LevelCodes{};
}

// Writes level text as the level file p; the test fails when the text is no
// level or the file cannot be written.
inline void LevelDateiAusText(const std::filesystem::path& p, const std::string& text) {
  DateiFehler fehler;
  auto codes = TextZuLevel(text, &fehler);
  ASSERT_TRUE(codes) << fehler.Text();
  ASSERT_TRUE(LevelSchreiben(p, *codes, nullptr)) << p;
}

}  // namespace kribbo
