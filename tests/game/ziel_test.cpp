/*
 * Checks when stepping onto the goal solves a level and what follows: the success panel's texts,
 * the victory tune, the move to the next level or back to level 1, and the code keypad that jumps
 * to levels by secret code. Each case writes levels as text through the SpielTest fixture, starts
 * level 1, feeds keys or button clicks, and then reads the game's value and the recorded effects.
 * Tastenfeld writes levels 1 to 9 before each test, each a figure beside a goal, so any level a
 * code leads to can be set up.
 */
#include <set>

#include "spiel_fixture.h"

namespace kribbo {
namespace {

using Ziel = SpielTest;

TEST_F(Ziel, WhatKeepsALevelFromBeingSolved) {
  struct Fall {
    const char* was;
    std::string zeile;
    bool geloest;
  };
  const Fall faelle[] = {
      {"empty board", "@Z", true},
      {"a ball left", "@Z..r", false},
      {"a star left", "@Z..*", false},
      {"an apple left", "@Z..a", false},
      {"an unvisited flag", "@Z..f", false},
      {"an uncovered box target", "@Z..x", false},
      {"boxes, holes, circles and oil may stay", "@Z$RoT1K", true},
  };
  // Level 2 must exist because a solved level moves on to it; LevelNr 2 after the step is how each
  // case sees that the solve took effect.
  Level(2, Raum({"@."}));
  for (const Fall& f : faelle) {
    Starte(Raum({f.zeile}));
    // The figure starts at (2, 2) with the goal at (3, 2), so one R lands on the goal in every
    // case.
    Tasten("R");
    EXPECT_EQ(spiel_->stand().erfolg.Frame1, f.geloest) << f.was;
    EXPECT_EQ(spiel_->stand().LevelNr, f.geloest ? 2 : 1) << f.was;
    // An unsolved arrival plays no sound at all, while a solved one plays the victory tune.
    EXPECT_EQ(fx_.klaenge.empty(), !f.geloest) << f.was;
  }
}

TEST_F(Ziel, ARotatingFlagOrAFlagUnderABoxDoesNotBlock) {
  Starte(Raum({"@fZ"}));
  Tasten("RR");  // activate the only flag while stepping onto the goal
  EXPECT_TRUE(spiel_->stand().erfolg.Frame1);
  Starte(Raum({"@Z..", "..$f"}));
  // The figure is put by hand at (3, 3), left of the box at (4, 3), so the next R pushes the box
  // onto the flag at (5, 3).
  Aendern([&](Spielstand& s) { s.SpielerX = 3; });
  Aendern([&](Spielstand& s) { s.SpielerY = 3; });
  Tasten("R");  // box onto the flag: it shows the box
  // Back to (2, 2) so that the next R reaches the goal at (3, 2).
  Aendern([&](Spielstand& s) { s.SpielerX = 2; });
  Aendern([&](Spielstand& s) { s.SpielerY = 2; });
  Tasten("R");
  EXPECT_TRUE(spiel_->stand().erfolg.Frame1);
}

TEST_F(Ziel, WalkingOffAndOnChecksAgain) {
  Starte(Raum({"@Z.a"}));
  Tasten("R");
  EXPECT_FALSE(spiel_->stand().erfolg.Frame1);
  // The second R eats the apple at (5, 2); two steps left return to the goal, and arriving again
  // checks the board anew.
  Tasten("RRLL");  // eat the apple, back onto the goal
  EXPECT_TRUE(spiel_->stand().erfolg.Frame1);
}

TEST_F(Ziel, PanelTextsForLevelThreeAndTheNextLevel) {
  Codes({"111", "222", "333", "4711", "555"});
  Level(3, Raum({"@Z"}));
  Level(4, Raum({".@"}));
  Aendern([&](Spielstand& s) { s.LevelNr = 3; });
  // LevelNr is set to 3 by hand before the set-up, and the recording is cleared so that only the
  // solving step's effects are counted.
  spiel_->StartAufstellung();
  fx_.Leeren();
  Tasten("R");
  EXPECT_TRUE(spiel_->stand().erfolg.Frame1);
  EXPECT_EQ(spiel_->stand().erfolg.Label1_2, "3");
  EXPECT_EQ(spiel_->stand().erfolg.Label3, "Der Geheimcode für Level 4 ist:");
  // The fourth code record, 4711, is the code of the level that comes next.
  EXPECT_EQ(spiel_->stand().erfolg.Label5, "4711");
  EXPECT_EQ(spiel_->stand().LevelNr, 4);
  EXPECT_EQ(spiel_->stand().figur.Boing, imgBoing(4));
  // Victory tune, 16 spin frames, then the panel lines.
  EXPECT_EQ(Nur("Klang").size(), 1u);
  // Four turns of four frames each give the 16 pauses.
  EXPECT_EQ(Nur("Pause").size(), 16u);
  EXPECT_EQ(fx_.ereignisse.back(), "Panel");
  Tasten("L");
  // Level 4 is already set up behind the panel with its figure at (3, 2); a real step left would
  // have taken it to (2, 2).
  EXPECT_EQ(Figur(), std::make_pair(3, 2)) << "arrow keys only turn the figure behind the panel";
  fx_.Leeren();
  spiel_->cmdOK_Click();
  EXPECT_EQ(fx_.klaenge.front(), "Linie.wav");
  EXPECT_FALSE(spiel_->stand().erfolg.Frame1);
  EXPECT_EQ(spiel_->stand().LblPuzzle, "Level 4");
  EXPECT_EQ(Figur(), std::make_pair(3, 2));
}

TEST_F(Ziel, EveryOneOfTheTenTunesCanCome) {
  std::set<std::string> gehoert;
  for (int i = 0; i < 200 && gehoert.size() < 10; ++i) {
    Starte(Raum({"@Z"}));
    // Each attempt sets a different clock value; the loop stops once ten distinct tunes are heard,
    // or after 200 attempts.
    fx_.uhr = 1000.0 + i * 0.37;
    Tasten("R");
    gehoert.insert(fx_.klaenge.at(0));
  }
  EXPECT_EQ(gehoert.size(), 10u);
  for (const auto& k : gehoert) EXPECT_TRUE(k.rfind("Kribbo", 0) == 0) << k;
  // Kribbo10.wav shows that the choice reaches the two-digit tune.
  EXPECT_TRUE(gehoert.count("Kribbo10.wav"));
}

TEST_F(Ziel, NoCodeForTheNextLevelLeavesTheLineEmpty) {
  // With a single code record there is no code for level 2, so Label5 stays empty while Label3
  // still names the level.
  Codes({"1"});
  Level(2, Raum({"@."}));
  Starte(Raum({"@Z"}));
  Tasten("R");
  EXPECT_EQ(spiel_->stand().erfolg.Label3, "Der Geheimcode für Level 2 ist:");
  EXPECT_EQ(spiel_->stand().erfolg.Label5, "");
}

// After the last level of the set the panel says so, OK starts level 1 again,
// and no level file is made for a level that is not there.
TEST_F(Ziel, TheLastLevelOfTheSetLeadsBackToLevelOne) {
  Codes({"111", "222"});
  Level(2, Raum({"@Z"}));
  Starte(Raum({"@.Z"}));
  // Level 2 is the last of this set of two codes and two levels.
  spiel_->LevelStarten(2);
  Tasten("R");
  const Erfolgsfeld& e = spiel_->stand().erfolg;
  EXPECT_TRUE(e.Frame1);
  EXPECT_EQ(e.Label1_2, "2");
  EXPECT_EQ(e.Label3, "Du hast alle Level gelöst!");
  EXPECT_EQ(e.Label5, "OK beginnt wieder bei Level 1.");
  spiel_->cmdOK_Click();
  EXPECT_EQ(spiel_->stand().LblPuzzle, "Level 1");
  EXPECT_EQ(spiel_->stand().SpielerX, 2);
  EXPECT_FALSE(fs::exists(ordner_ / "Level" / "3.lev"));
}

class Tastenfeld : public SpielTest {
 protected:
  // The recording is cleared just before OK, so the first recorded sound is the one OK makes.
  void Tippe(const std::string& ziffern) {
    spiel_->Label4_Click();
    for (char c : ziffern) spiel_->cmdPass_Click(c - '0');
    fx_.Leeren();
    spiel_->cmdPassOK_Click();
  }
  void SetUp() override {
    SpielTest::SetUp();
    for (int n = 1; n <= 9; ++n) Level(n, Raum({"@Z"}));
  }
};

TEST_F(Tastenfeld, DigitsUpToSixEachWithItsSound) {
  Starte(Raum({"@Z"}));
  spiel_->Label4_Click();
  EXPECT_TRUE(spiel_->stand().tastenfeld.frmPasswort);
  EXPECT_EQ(spiel_->stand().tastenfeld.lblPass, "");
  fx_.Leeren();
  // Seven digits are pressed, but only six are taken, each with its own sound.
  for (int d : {1, 2, 3, 4, 5, 6, 7}) spiel_->cmdPass_Click(d);
  EXPECT_EQ(spiel_->stand().tastenfeld.lblPass, "123456");
  EXPECT_EQ(fx_.klaenge, std::vector<std::string>(6, "linie.wav"));
}

TEST_F(Tastenfeld, CodesLeadToTheirLevels) {
  struct Fall {
    const char* was;
    int vorher;
    std::string eingabe;
    int nachher;
    const char* klang;
  };
  const Fall faelle[] = {
      {"a later level", 3, "777", 7, "richtig.wav"},
      {"the current level", 7, "777", 7, "falsch.wav"},
      {"level 1", 5, "111", 1, "falsch.wav"},
      {"an earlier level", 9, "222", 2, "richtig.wav"},
      {"a code in two records: the lower wins", 1, "333", 3, "richtig.wav"},
      {"no match restarts the level", 4, "999999", 4, "falsch.wav"},
      {"an empty entry is no code, not even the empty record past the end", 2, "", 2, "falsch.wav"},
  };
  for (const Fall& f : faelle) {
    // Record n holds the code of level n, and 333 appears in both record 3 and record 8; level 1
    // and the current level answer with falsch.wav even when their code matches.
    Codes({"111", "222", "333", "444", "555", "666", "777", "333"});
    Starte(Raum({"@Z"}));
    Aendern([&](Spielstand& s) { s.LevelNr = static_cast<Wert>(f.vorher); });
    Tippe(f.eingabe);
    EXPECT_EQ(spiel_->stand().LevelNr, f.nachher) << f.was;
    EXPECT_EQ(fx_.klaenge.at(0), f.klang) << f.was;
    EXPECT_FALSE(spiel_->stand().tastenfeld.frmPasswort) << f.was;
    EXPECT_EQ(spiel_->stand().LblPuzzle, "Level " + std::to_string(f.nachher)) << f.was;
  }
}

// The keypad reads every record of the code file, not the first hundred only.
TEST_F(Tastenfeld, TheCodeOfLevel101InA121LevelSetOpensLevel101) {
  std::vector<std::string> codes;
  // Record n holds 100000 + n, so level 101 has the code 100101.
  for (int n = 1; n <= 121; ++n) codes.push_back(std::to_string(100000 + n));
  Codes(codes);
  Level(101, Raum({".@Z"}));
  Level(121, Raum({"..@Z"}));
  Starte(Raum({"@Z"}));
  for (const auto& [code, level] : {std::pair{"100101", 101}, std::pair{"100121", 121}}) {
    Tippe(code);
    EXPECT_EQ(spiel_->stand().LevelNr, level);
    EXPECT_EQ(spiel_->CodeTreffer(), level);
    EXPECT_EQ(fx_.klaenge.at(0), "richtig.wav");
    EXPECT_EQ(spiel_->stand().SpielerX, level == 101 ? 3 : 4) << "level " << level << " is set up";
  }
  // A code that matches no record leaves level 121 in place and reports 0 as the hit.
  Tippe("999999");
  EXPECT_EQ(spiel_->CodeTreffer(), 0);
  EXPECT_EQ(spiel_->stand().LevelNr, 121);
}

TEST_F(Tastenfeld, MissingCodeFileIsCreatedEmptyAndNothingMatches) {
  Starte(Raum({"@Z"}));
  Aendern([&](Spielstand& s) { s.LevelNr = 5; });
  // No code file exists before this entry, and entering digits creates it.
  Tippe("12");
  EXPECT_TRUE(fs::exists(ordner_ / "Level" / "puzzle.pas"));
  EXPECT_EQ(spiel_->stand().LevelNr, 5);
  EXPECT_EQ(fx_.klaenge.at(0), "falsch.wav");
}

TEST_F(Tastenfeld, AnEmptyEntryMakesNoFile) {
  Starte(Raum({"@Z"}));
  Tippe("");
  EXPECT_FALSE(fs::exists(ordner_ / "Level" / "puzzle.pas"));
  EXPECT_EQ(spiel_->stand().LblPuzzle, "Level 1");
  EXPECT_EQ(fx_.klaenge.at(0), "falsch.wav");
}

TEST_F(Tastenfeld, NeuKeepsTheKeypadOpen) {
  Starte(Raum({"@Z"}));
  spiel_->Label4_Click();
  spiel_->cmdPass_Click(4);
  // Neu during code entry neither closes the keypad nor clears the digits typed so far.
  spiel_->lblNeu_Click();
  EXPECT_TRUE(spiel_->stand().tastenfeld.frmPasswort);
  EXPECT_EQ(spiel_->stand().tastenfeld.lblPass, "4");
}

}  // namespace
}  // namespace kribbo
