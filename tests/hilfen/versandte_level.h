// The shipped levels (data/levels, KRIBBO_LEVELS) read and built as level
// files into a test's own folder, for the window tests that play them.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "formate/levelsatz.h"

namespace kribbo::testhilfe {

// Fills *satz with the shipped set and writes its level files into ziel;
// the test fails (fatally) when either cannot be done.
inline void VersandteLevelBauen(const std::filesystem::path& ziel, std::vector<LevelQuelle>* satz) {
  DateiFehler fehler;
  auto gelesen = LevelSatzLesen(KRIBBO_LEVELS, &fehler);
  ASSERT_TRUE(gelesen) << fehler.Text();
  *satz = *gelesen;
  ASSERT_TRUE(LevelSatzBauen(*satz, ziel, &fehler)) << fehler.Text();
}

}  // namespace kribbo::testhilfe
