// Playing the small levels of the tool tests (written with Ring) through.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brett_text.h"
#include "game/aufnahme.h"
#include "game/spiel.h"
#include "werkzeuge/replay.h"

namespace kribbo {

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
