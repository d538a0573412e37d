// A game on small boards written as text, with recorded effects.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/leveltext.h"
#include "brett_text.h"
#include "game/aufnahme.h"
#include "game/spiel.h"
#include "testordner.h"
#include "werkzeuge/replay.h"

namespace kribbo {

namespace fs = std::filesystem;

// The game on a folder of its own whose Level/ the test fills.
class SpielTest : public testhilfe::OrdnerTest {
 protected:
  void SetUp() override {
    OrdnerTest::SetUp();
    fs::create_directories(ordner_ / "Level");
    spiel_ = std::make_unique<Spiel>(fx_, ordner_);
  }

  void Level(int nr, const std::string& text) {
    LevelDateiAusText(ordner_ / "Level" / (std::to_string(nr) + ".lev"), text);
  }

  void Codes(const std::vector<std::string>& codes) {
    SatzDatei d;
    for (size_t i = 0; i < codes.size(); ++i) d.SchreibText(static_cast<int>(i + 1), codes[i]);
    ASSERT_TRUE(d.Sichern(ordner_ / "Level" / "puzzle.pas", nullptr));
  }

  // Level 1 from text, set up as at start; the recording starts empty.
  void Starte(const std::string& text) {
    Level(1, text);
    spiel_->Form_Activate();
    fx_.Leeren();
  }

  // Keys and clicks as the replay spells them: U R D L the arrow keys,
  // t a timer tick, ... (see TastenFuettern).
  void Tasten(const std::string& tasten) {
    DateiFehler fehler;
    ASSERT_TRUE(TastenFuettern(*spiel_, tasten, &fehler)) << fehler.Text();
  }

  // Row y of the object layer as level text.
  std::string FeldZeile(int y) const {
    std::string s;
    for (int x = 1; x <= 20; ++x) s += ZeichenFuerCode(spiel_->stand().Feld[x][y]);
    return s;
  }
  std::string BodenZeile(int y) const {
    std::string s;
    for (int x = 1; x <= 20; ++x) s += ZeichenFuerCode(spiel_->stand().Boden[x][y]);
    return s;
  }
  // Row y of the inside of the ring: columns 2.. up to n characters.
  std::string Innen(int y, size_t n) const { return FeldZeile(y).substr(1, n); }

  // Changes the game's value in place, as no key could (to set up a case).
  template <class F>
  void Aendern(F f) {
    Spielstand s = spiel_->stand();
    f(s);
    spiel_->Laden(s);
  }

  Bild BildAn(int x, int y) const { return spiel_->stand().BildAn(x, y); }
  std::pair<int, int> Figur() const { return {spiel_->stand().SpielerX, spiel_->stand().SpielerY}; }

  // The recorded effects that start with the given word.
  std::vector<std::string> Nur(const std::string& wort) const {
    std::vector<std::string> aus;
    for (const auto& e : fx_.ereignisse)
      if (e.rfind(wort, 0) == 0) aus.push_back(e);
    return aus;
  }

  Aufnahme fx_;
  std::unique_ptr<Spiel> spiel_;
};

}  // namespace kribbo
