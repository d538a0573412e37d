#include "spiel_fixture.h"

namespace kribbo {
namespace {

using Zug = SpielTest;

TEST_F(Zug, OtherKeysChangeNothingArrowsTurnTheFigure) {
  Starte(Raum({"@."}));
  spiel_->Form_KeyDown(65);
  EXPECT_EQ(spiel_->stand().figur.Boing, Bild::imgBoing1);
  EXPECT_TRUE(fx_.ereignisse.empty());
  struct Fall {
    char taste;
    Bild bild;
  };
  for (const Fall& f : {Fall{'U', imgBoing(1)}, Fall{'R', imgBoing(2)}, Fall{'D', imgBoing(3)}, Fall{'L', imgBoing(4)}}) {
    Tasten(std::string(1, f.taste));
    EXPECT_EQ(spiel_->stand().figur.Boing, f.bild);
  }
}

TEST_F(Zug, WallsAndClosedTrapdoorsBlock) {
  Starte(Raum({"@F"}));
  Tasten("RUL");
  EXPECT_EQ(Figur(), std::make_pair(2, 2));
  EXPECT_EQ(spiel_->stand().figur.Boing, imgBoing(4));
}

TEST_F(Zug, SuccessPanelLetsTheFigureTurnOnly) {
  Starte(Raum({"o@."}));
  Tasten("L");  // onto the circle
  Aendern([&](Spielstand& s) { s.erfolg.Frame1 = true; });
  fx_.Leeren();
  Tasten("R");
  EXPECT_EQ(Figur(), std::make_pair(2, 2));
  EXPECT_EQ(spiel_->stand().figur.Boing, imgBoing(2));
  EXPECT_EQ(spiel_->stand().SpurModus, 0) << "trail mode is not switched on behind the panel";
}

TEST_F(Zug, AppleIsEatenWithItsSoundAndNoTrapdoorCheck) {
  // A box on the button would open the trapdoor at the next check.
  Starte(Raum({"@a.", "...", "F.K"}));
  Aendern([&](Spielstand& s) { s.Feld[4][4] = Kachel::Kiste; });  // already pressed, trapdoors still shut
  Tasten("R");
  EXPECT_EQ(Figur(), std::make_pair(3, 2));
  EXPECT_EQ(Innen(2, 2), "..");
  EXPECT_EQ(BildAn(3, 2), Bild::imgPlatte);
  EXPECT_EQ(fx_.klaenge, std::vector<std::string>{"Apfel2.wav"});
  EXPECT_EQ(spiel_->stand().FalltuerOffen, 0);
  Tasten("R");  // a plain step runs the check
  EXPECT_EQ(spiel_->stand().FalltuerOffen, 1);
}

TEST_F(Zug, TrailOfCircles) {
  Starte(Raum({"@o..x.a.", "........"}));
  Tasten("R");
  EXPECT_EQ(fx_.klaenge, std::vector<std::string>{"Spur.wav"});
  EXPECT_EQ(spiel_->stand().SpurModus, 0);
  fx_.Leeren();
  Tasten("R");  // trail mode on: the plain cell ahead becomes a circle first
  EXPECT_EQ(spiel_->stand().SpurModus, 1);
  EXPECT_EQ(Figur(), std::make_pair(4, 2));
  EXPECT_EQ(Innen(2, 3), ".oo");
  EXPECT_EQ(BildAn(4, 2), Bild::imgKreis);
  EXPECT_TRUE(fx_.klaenge.empty()) << "Spur.wav plays only while trail mode is off";
  Tasten("RR");  // the box target stays unmarked
  EXPECT_EQ(Innen(2, 5), ".ooo.");
  EXPECT_EQ(BildAn(6, 2), Bild::imgKisteParken);
  Tasten("RR");  // the apple ahead becomes a circle with the figure drawn on it
  EXPECT_EQ(Figur(), std::make_pair(8, 2));
  EXPECT_EQ(Innen(2, 7), ".ooo.oo");
  EXPECT_EQ(fx_.klaenge, std::vector<std::string>{"Apfel2.wav"});
  Tasten("D");
  EXPECT_EQ(spiel_->stand().Feld[8][3], Kachel::Kreis);
}

TEST_F(Zug, TrailAppleShowsTheFigureOnTheAppleBeforeItsSound) {
  Starte(Raum({"@oa"}));
  Tasten("R");
  fx_.Leeren();
  Tasten("R");
  const std::vector<std::string> erwartet = {"Figur 23 imgBoing(2)", "Figur 24 imgBoing(2)", "Klang Apfel2.wav",
                                             "Figur 24 imgBoing(2)"};
  EXPECT_EQ(fx_.ereignisse, erwartet);
}

TEST_F(Zug, GatedSoundsAreSilentWithSoundOff) {
  fx_.soundAn = false;
  Starte(Raum({"@oa"}));
  Tasten("RR");
  EXPECT_TRUE(fx_.klaenge.empty());
}

TEST_F(Zug, TrailMarksTheFigureCellAfterAPushButNotAFloorFeature) {
  Starte(Raum({"o@.$..", "...K..", "...$..", "...#.."}));
  Tasten("LRRR");  // back onto the circle, trail mode on, two marked steps, then push the box right
  EXPECT_EQ(spiel_->stand().SpurModus, 1);
  EXPECT_EQ(Figur(), std::make_pair(5, 2));
  EXPECT_EQ(Innen(2, 6), "oooo$.");
  EXPECT_EQ(BildAn(5, 2), Bild::imgKreis);
  Tasten("DD");  // onto the button, then a push that fails: the button stays unmarked
  EXPECT_EQ(Figur(), std::make_pair(5, 3));
  EXPECT_EQ(spiel_->stand().Feld[5][3], Kachel::Leer);
  EXPECT_EQ(BildAn(5, 3), Bild::imgKnopf);
  EXPECT_EQ(spiel_->stand().Feld[5][4], Kachel::Kiste);
}

TEST_F(Zug, LevelWithoutBorderWallsNeverLeavesTheBoard) {
  std::string text;
  for (int y = 1; y <= 12; ++y) text += std::string(20, '.') + "\n";
  text[0] = '#';         // (1,1) must not be 0
  text[21 * 11 + 0] = '@';  // (1,12)
  text[21 * 11 + 1] = '$';  // a box at (2,12)
  Starte(text);
  ASSERT_EQ(Figur(), std::make_pair(1, 12));
  Tasten("LD");
  EXPECT_EQ(Figur(), std::make_pair(1, 12));
  EXPECT_EQ(spiel_->stand().figur.Boing, imgBoing(3));
  Tasten("RRRRRRRRRRRRRRRRRRRRRR");  // the box reaches the edge and stops there
  EXPECT_EQ(spiel_->stand().Feld[20][12], Kachel::Kiste);
  EXPECT_EQ(Figur(), std::make_pair(19, 12));
}

}  // namespace
}  // namespace kribbo
