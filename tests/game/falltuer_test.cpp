/*
 * Checks trapdoors and oil. An object on the last button in scan order opens every trapdoor, each
 * with a sound and seven animation frames, and freeing the button closes them in reverse. The
 * figure alone presses nothing, an object on the last trapdoor blocks both ways, and a plain step
 * runs no check. Oil colours a ball once and is used up, while boxes leave it as it was.
 */
#include "spiel_fixture.h"

namespace kribbo {
namespace {

using Falltuer = SpielTest;

// Builds the events expected for one trapdoor: the button sound, then seven frames, each followed
// by a 0.01 pause. Closing counts 8-i, so its frames run from img2(7) down to img2(1).
std::vector<std::string> Oeffnen(int zelle, bool auf) {
  std::vector<std::string> e = {"Klang Knopf.wav"};
  for (int i = 1; i <= 7; ++i) {
    const int k = auf ? i : 8 - i;
    e.push_back("Ani " + std::to_string(zelle) + " img2(" + std::to_string(k) + ")");
    e.push_back("Pause 0.01");
  }
  return e;
}

TEST_F(Falltuer, ObjectOnTheButtonOpensEveryTrapdoorInScanOrder) {
  // Trapdoors at (6,2), (6,3) and (4,4): scan order is (4,4), (6,2), (6,3).
  Starte(Raum({"@$K.F", "....F", "..F.."}));
  Tasten("R");
  EXPECT_EQ(spiel_->stand().FalltuerOffen, 1);
  std::vector<std::string> erwartet = {"Figur 22 imgBoing(2)", "Figur 23 imgBoing(2)"};
  // Cells 64, 26 and 46 are (4,4), (6,2) and (6,3) under 20*(y-1)+x. This is the column-first scan
  // order that the animations follow.
  for (int zelle : {64, 26, 46}) {
    const auto teil = Oeffnen(zelle, true);
    erwartet.insert(erwartet.end(), teil.begin(), teil.end());
  }
  EXPECT_EQ(fx_.ereignisse, erwartet);
  // An open trapdoor is empty in Feld and shows imgPlatte2, while Boden keeps Falltuer so that
  // closing can restore it.
  for (auto [x, y] : {std::pair{6, 2}, {6, 3}, {4, 4}}) {
    EXPECT_EQ(spiel_->stand().Feld[x][y], Kachel::Leer);
    EXPECT_EQ(BildAn(x, y), Bild::imgPlatte2);
    EXPECT_EQ(spiel_->stand().Boden[x][y], Kachel::Falltuer);
  }
  // Pushing the box on frees the button: they close again, frames in reverse.
  fx_.Leeren();
  Tasten("R");
  EXPECT_EQ(spiel_->stand().FalltuerOffen, 0);
  // Closing plays the button sound once per trapdoor, three times here. It starts at the first
  // cell in scan order with the last frame.
  EXPECT_EQ(Nur("Klang").size(), 3u);
  EXPECT_EQ(Nur("Ani").front(), "Ani 64 img2(7)");
  EXPECT_EQ(BildAn(4, 4), Bild::imgFalltuer);
  EXPECT_EQ(spiel_->stand().Feld[4][4], Kachel::Falltuer);
}

TEST_F(Falltuer, TheFigureAloneOnTheButtonOpensNothing) {
  Starte(Raum({"@K.F"}));
  Tasten("R");
  EXPECT_EQ(spiel_->stand().FalltuerOffen, 0);
  EXPECT_TRUE(fx_.klaenge.empty());
}

// (6,2) is the only trapdoor and therefore the last one. With a box on it, the pressed button
// neither opens it nor plays anything.
TEST_F(Falltuer, AnObjectOnTheLastTrapdoorBlocksOpeningAndClosing) {
  Starte(Raum({"@$K.F"}));
  Aendern([&](Spielstand& s) { s.Feld[6][2] = Kachel::Kiste; });  // a box stands on T
  Tasten("R");
  EXPECT_EQ(spiel_->stand().FalltuerOffen, 0);
  EXPECT_TRUE(fx_.klaenge.empty());
}

TEST_F(Falltuer, OpeningSwallowsAnObjectStandingOnATrapdoor) {
  Starte(Raum({"@$K.F", "..F"}));
  Aendern([&](Spielstand& s) { s.Feld[4][3] = Kachel::Stern; });  // a star on the first trapdoor in scan order, not on T
  Aendern([&](Spielstand& s) { s.BildAn(4, 3) = Bild::imgStern; });
  Tasten("R");
  EXPECT_EQ(spiel_->stand().Feld[4][3], Kachel::Leer);
  EXPECT_EQ(BildAn(4, 3), Bild::imgPlatte2);
}

// The figure lands on the only trapdoor after the push, which keeps it open. Only stepping off
// lets the free button close it.
TEST_F(Falltuer, FigurePushingABoxOffTStandsOnTAndNothingCloses) {
  Starte(Raum({"@.....", "......", ".F....", "......", "K....."}));
  Aendern([&](Spielstand& s) { s.FalltuerOffen = 1; });           // opened earlier by an object now gone
  Aendern([&](Spielstand& s) { s.Feld[3][4] = Kachel::Kiste; });  // a box stands on T = (3,4)
  Aendern([&](Spielstand& s) { s.SpielerX = 3; });
  Aendern([&](Spielstand& s) { s.SpielerY = 3; });
  Tasten("D");  // pushes the box off T onto (3,5); the figure stands on T
  EXPECT_EQ(Figur(), std::make_pair(3, 4));
  EXPECT_EQ(spiel_->stand().FalltuerOffen, 1);
  EXPECT_EQ(BildAn(3, 4), Bild::imgPlatte2);
  Tasten("R");  // off T: the free button lets them close
  EXPECT_EQ(spiel_->stand().FalltuerOffen, 0);
  EXPECT_EQ(BildAn(3, 4), Bild::imgFalltuer);
}

TEST_F(Falltuer, ClosingUnderTheFigureOnAnotherTrapdoor) {
  // Trapdoors (3,2) and T = (6,2); the figure stands on (3,2) and fails to push a box.
  Starte(Raum({".F..F", ".$...", ".#...", "@..K."}));
  Aendern([&](Spielstand& s) { s.FalltuerOffen = 1; });
  for (auto [x, y] : {std::pair{3, 2}, {6, 2}}) {
    Aendern([&](Spielstand& s) { s.Feld[x][y] = Kachel::Leer; });
    Aendern([&](Spielstand& s) { s.BildAn(x, y) = Bild::imgPlatte2; });
  }
  Aendern([&](Spielstand& s) { s.SpielerX = 3; });
  Aendern([&](Spielstand& s) { s.SpielerY = 2; });
  // The push down fails against the wall at (3,4), yet the move still runs the check. The button
  // at (5,5) is free, so both trapdoors close, including the one under the figure.
  Tasten("D");
  EXPECT_EQ(Figur(), std::make_pair(3, 2));
  EXPECT_EQ(spiel_->stand().Feld[3][2], Kachel::Falltuer) << "closed under the figure";
  Tasten("R");
  EXPECT_EQ(Figur(), std::make_pair(4, 2));
  Tasten("L");
  EXPECT_EQ(Figur(), std::make_pair(4, 2)) << "and cannot be entered again";
}

TEST_F(Falltuer, OnlyTheLastButtonInScanOrderWorks) {
  Starte(Raum({"@$K..", "......F", "....K"}));
  Tasten("R");  // box onto the first button (4,2); the last one is (6,4)
  EXPECT_EQ(spiel_->stand().FalltuerOffen, 0);
}

TEST_F(Falltuer, ButtonWithoutTrapdoorIsSilent) {
  Starte(Raum({"@$K"}));
  Tasten("R");
  EXPECT_EQ(spiel_->stand().FalltuerOffen, 0);
  EXPECT_TRUE(fx_.klaenge.empty());
}

TEST_F(Falltuer, PlainStepOntoAnOpenTrapdoorRunsNoCheck) {
  Starte(Raum({"@F", ".$K"}));
  Aendern([&](Spielstand& s) { s.FalltuerOffen = 1; });
  Aendern([&](Spielstand& s) { s.Feld[3][2] = Kachel::Leer; });
  Aendern([&](Spielstand& s) { s.BildAn(3, 2) = Bild::imgPlatte2; });
  Tasten("R");  // onto the open trapdoor with the button free: no check, stays open
  EXPECT_EQ(spiel_->stand().FalltuerOffen, 1);
  EXPECT_TRUE(fx_.klaenge.empty());
}

using Oel = SpielTest;

// Oil at (4,2) turns the red ball blue. Fleck.wav is expected even though sound is off. Two more
// pushes then sink the blue ball in the hole at (6,2), which stays in place.
TEST_F(Oel, BallTakesTheOilColourOnceAndSinksInTheOtherHole) {
  fx_.soundAn = false;
  Starte(Raum({"@r2.B"}));
  Tasten("R");
  EXPECT_EQ(spiel_->stand().Feld[4][2], Kachel::BlaueKugel);
  EXPECT_EQ(BildAn(4, 2), Bild::imgBlaueKugel);
  EXPECT_EQ(spiel_->stand().Boden[4][2], Kachel::Leer) << "the oil is used up";
  EXPECT_EQ(fx_.ereignisse.back(), "Klang Fleck.wav");
  EXPECT_EQ(fx_.ereignisse[fx_.ereignisse.size() - 2], "Zelle 24 imgBlaueKugel");
  Tasten("RR");
  EXPECT_EQ(BildAn(4, 2), Bild::imgPlatte) << "plain floor where the oil was";
  EXPECT_EQ(Innen(2, 5), "....B");
  EXPECT_EQ(fx_.klaenge.back(), "Kugel.wav");
}

TEST_F(Oel, SameColourUsesTheOilBoxesDoNot) {
  // Red oil under a red ball is used up as well, with the same sound.
  Starte(Raum({"@r1"}));
  Tasten("R");
  EXPECT_EQ(spiel_->stand().Feld[4][2], Kachel::RoteKugel);
  EXPECT_EQ(spiel_->stand().Boden[4][2], Kachel::Leer);
  EXPECT_EQ(fx_.klaenge, std::vector<std::string>{"Fleck.wav"});
}

TEST_F(Oel, ABoxOnOilLeavesItFresh) {
  Starte(Raum({"@$1.."}));
  Tasten("RR");
  // A box only passes over the oil: Boden keeps OelRot and the oil picture returns, with no sound.
  EXPECT_EQ(spiel_->stand().Boden[4][2], Kachel::OelRot);
  EXPECT_EQ(BildAn(4, 2), Bild::imgOelRot);
  EXPECT_TRUE(fx_.klaenge.empty());
}

}  // namespace
}  // namespace kribbo
