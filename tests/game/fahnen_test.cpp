/*
 * Checks teleporters and flags. A teleporter sends the figure elsewhere with a sound and eight
 * pauses. A flag starts turning only on the key after the figure stepped onto it, and the timer
 * then turns it through eight pictures. A second activated flag turns both into a wall pair joined
 * by a line, a third flag is ignored, and New restores the flags.
 */
#include "spiel_fixture.h"

namespace kribbo {
namespace {

using Beamer = SpielTest;
using Fahnen = SpielTest;

TEST_F(Beamer, ThreeTeleportersLeadToTheFirstOrSecond) {
  // A (3,2), B (3,5), C (5,3) in scan order: A -> B, B -> A, C -> A.
  struct Fall {
    std::pair<int, int> von;
    char taste;
    std::pair<int, int> nach;
  };
  // Scan order runs down each column before moving to the next, so (3,2) and (3,5) come before
  // (5,3). Each case starts left of a teleporter and presses R.
  const Fall faelle[] = {{{2, 2}, 'R', {3, 5}}, {{2, 5}, 'R', {3, 2}}, {{4, 3}, 'R', {3, 2}}};
  for (const Fall& f : faelle) {
    Starte(Raum({"@T", "...T", "", ".T"}));
    // The position is set directly so that each case can start beside a different teleporter
    // without walking there.
    Aendern([&](Spielstand& s) { s.SpielerX = static_cast<Wert>(f.von.first); });
    Aendern([&](Spielstand& s) { s.SpielerY = static_cast<Wert>(f.von.second); });
    fx_.Leeren();
    Tasten(std::string(1, f.taste));
    EXPECT_EQ(Figur(), f.nach);
    EXPECT_EQ(spiel_->stand().figur.Boing, imgBoing(4)) << "left looking left";
    EXPECT_EQ(fx_.klaenge, std::vector<std::string>{"Beamer.wav"});
    EXPECT_EQ(Nur("Pause").size(), 8u);
  }
}

// With only one teleporter there is nowhere to go, so the figure stays on it at (3,2), and the
// pressed button still opens nothing.
TEST_F(Beamer, ASingleTeleporterKeepsTheFigureAndRunsNoTrapdoorCheck) {
  Starte(Raum({"@T", ".$K", "...F"}));
  Aendern([&](Spielstand& s) { s.Feld[4][3] = Kachel::Kiste; });  // the button is pressed, trapdoors still closed
  Tasten("R");
  EXPECT_EQ(Figur(), std::make_pair(3, 2));
  EXPECT_EQ(spiel_->stand().FalltuerOffen, 0);
}

TEST_F(Fahnen, SteppingOnDoesNotActivateTheNextKeyDoesEvenWhenBlocked) {
  Starte(Raum({"@f#"}));
  Tasten("R");
  EXPECT_EQ(spiel_->stand().FahnenZahl, 0);
  EXPECT_EQ(BildAn(3, 2), Bild::imgFahne);
  fx_.Leeren();
  Tasten("R");  // blocked by the wall, but the flag starts turning
  EXPECT_EQ(spiel_->stand().FahnenZahl, 1);
  EXPECT_EQ(spiel_->stand().Feld[3][2], Kachel::DrehFeld);
  EXPECT_EQ(spiel_->stand().Boden[3][2], Kachel::DrehFahne);
  EXPECT_EQ(BildAn(3, 2), Dreh(1));
  EXPECT_EQ(fx_.klaenge, std::vector<std::string>{"Linie.wav"});
  EXPECT_EQ(spiel_->stand().FahneX, 3);
  EXPECT_EQ(spiel_->stand().FahneY, 2);
}

TEST_F(Fahnen, TheTimerTurnsTheFirstFlagClockwise) {
  Starte(Raum({"@f."}));
  Tasten("t");
  EXPECT_EQ(spiel_->stand().DrehBild, 0) << "no flag turning yet";
  Tasten("RR");  // activate and step off to (4,2)
  // Ticks run the picture from 1 to 8 and then wrap back to 1; before any flag turns, a tick
  // leaves DrehBild at 0.
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 1}) {
    Tasten("t");
    EXPECT_EQ(spiel_->stand().DrehBild, k);
    EXPECT_EQ(BildAn(3, 2), Dreh(k));
  }
  EXPECT_EQ(fx_.ereignisse.back(), "Zelle 23 Dreh(1)");
  Tasten("L");  // the figure can cross it again, nothing happens
  EXPECT_EQ(Figur(), std::make_pair(3, 2));
  EXPECT_EQ(spiel_->stand().FahnenZahl, 1);
}

TEST_F(Fahnen, SecondFlagMakesTheWallPairAndTheLine) {
  Starte(Raum({"@f...", ".....", "....f"}));
  Tasten("RR");  // first flag turns
  Tasten("tt");
  Tasten("RRDD");  // over (5,2) and (6,2) down onto the second flag
  ASSERT_EQ(Figur(), std::make_pair(6, 4));
  fx_.Leeren();
  Tasten("U");
  EXPECT_EQ(spiel_->stand().FahnenZahl, 2);
  for (auto [x, y] : {std::pair{3, 2}, {6, 4}}) {
    EXPECT_EQ(spiel_->stand().Feld[x][y], Kachel::Mauer);
    EXPECT_EQ(spiel_->stand().Boden[x][y], Kachel::FahnePaar);
    EXPECT_EQ(BildAn(x, y), Bild::Fahne2);
  }
  EXPECT_TRUE(spiel_->stand().linie.sichtbar);
  // The expected ends fit 32*(c-1)+16.5 for column or row c. Cell (3,2) gives 80.5 and 48.5, and
  // (6,4) gives 176.5 and 112.5: the centres of the two flag cells.
  EXPECT_DOUBLE_EQ(spiel_->stand().linie.X1(), 80.5);
  EXPECT_DOUBLE_EQ(spiel_->stand().linie.Y1(), 48.5);
  EXPECT_DOUBLE_EQ(spiel_->stand().linie.X2(), 176.5);
  EXPECT_DOUBLE_EQ(spiel_->stand().linie.Y2(), 112.5);
  // Cell 66 is (6,4) and 46 is (6,3). The figure turns up first, the line and its sound follow,
  // and only then does it step off the flag.
  const std::vector<std::string> erwartet = {"Figur 66 imgBoing(1)", "Linie", "Klang Linie.wav", "Figur 46 imgBoing(1)"};
  EXPECT_EQ(fx_.ereignisse, erwartet);
  Tasten("t");
  EXPECT_EQ(BildAn(3, 2), Bild::Fahne2) << "the timer has stopped";
  ASSERT_EQ(Figur(), std::make_pair(6, 3));
  Tasten("D");
  EXPECT_EQ(Figur(), std::make_pair(6, 3)) << "never back onto the wall";
}

TEST_F(Fahnen, FlagsSideBySideBlockInTheSameKeyPress) {
  Starte(Raum({"@ff"}));
  Tasten("RRL");  // activate the first stepping onto the second, then turn back to the first
  ASSERT_EQ(Figur(), std::make_pair(4, 2));
  EXPECT_EQ(spiel_->stand().FahnenZahl, 2) << "activated (4,2) and the turning (3,2) became a wall";
  EXPECT_EQ(spiel_->stand().Feld[3][2], Kachel::Mauer);
}

TEST_F(Fahnen, AThirdFlagIsIgnored) {
  Starte(Raum({"@f.f.f"}));
  Tasten("RRRRRRR");  // the first two pair up; the figure cannot pass the wall pair
  Tasten("");
  // The figure is placed on the third flag directly. The following up keys are blocked by the top
  // wall, which still counts as the next key for a flag under the figure.
  Aendern([&](Spielstand& s) { s.SpielerX = 7; });
  Aendern([&](Spielstand& s) { s.SpielerY = 2; });
  fx_.Leeren();
  Tasten("UUU");
  EXPECT_GE(spiel_->stand().FahnenZahl, 3);
  EXPECT_EQ(BildAn(7, 2), Bild::imgFahne);
  EXPECT_TRUE(fx_.klaenge.empty());
}

// The keys pair both flags first, so New has a wall pair and the line to undo.
TEST_F(Fahnen, NeuHidesTheLineAndRestoresTheFlags) {
  Starte(Raum({"@ff"}));
  Tasten("RRRL");
  spiel_->lblNeu_Click();
  EXPECT_FALSE(spiel_->stand().linie.sichtbar);
  EXPECT_EQ(BildAn(3, 2), Bild::imgFahne);
  EXPECT_EQ(BildAn(4, 2), Bild::imgFahne);
  EXPECT_EQ(spiel_->stand().FahnenZahl, 0);
}

}  // namespace
}  // namespace kribbo
