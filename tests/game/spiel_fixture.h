// A game on small boards written as text, with recorded effects.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "board/leveltext.h"
#include "game/aufnahme.h"
#include "game/spiel.h"

namespace kribbo {

namespace fs = std::filesystem;

// A level inside a wall ring: the given rows are placed from cell (2, 2) on,
// everything else inside the ring is floor.
inline std::string Raum(const std::vector<std::string>& innen) {
  std::string text;
  for (int y = 1; y <= 12; ++y) {
    std::string zeile(20, '.');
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

class SpielTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    ordner_ = fs::temp_directory_path() / ("kribbo-spiel-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(ordner_);
    fs::create_directories(ordner_ / "Level");
    spiel_ = std::make_unique<Spiel>(fx_, ordner_);
    fx_.Beobachte(spiel_.get());
  }
  void TearDown() override { fs::remove_all(ordner_); }

  void Level(int nr, const std::string& text) {
    DateiFehler fehler;
    auto codes = TextZuLevel(text, &fehler);
    ASSERT_TRUE(codes) << fehler.Text();
    ASSERT_TRUE(LevelSchreiben(ordner_ / "Level" / (std::to_string(nr) + ".lev"), *codes, nullptr));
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

  // U R D L are the arrow keys, t a timer tick.
  void Tasten(const std::string& tasten) {
    for (char c : tasten) {
      switch (c) {
        case 'U': spiel_->Form_KeyDown(Taste::Hoch); break;
        case 'R': spiel_->Form_KeyDown(Taste::Rechts); break;
        case 'D': spiel_->Form_KeyDown(Taste::Runter); break;
        case 'L': spiel_->Form_KeyDown(Taste::Links); break;
        case 't': spiel_->Timer1_Timer(); break;
        default: FAIL() << "unknown key " << c;
      }
    }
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

  fs::path ordner_;
  Aufnahme fx_;
  std::unique_ptr<Spiel> spiel_;
};

}  // namespace kribbo
