// The two tiles of two layers from level files: a box that starts on its
// target (X, code 25) and the start on a target (+, code 26). The set-up lays
// them as a player finds a box pushed onto a target, or the figure stepped
// onto one: the box's target counts as filled, the start's as free.
#include "spiel_fixture.h"

namespace kribbo {
namespace {

using Parkplatz = SpielTest;

TEST_F(Parkplatz, SetUpLaysBothLayersAndCountsOnlyEmptyTargets) {
  struct Fall {
    const char* was;
    const char* zeile;  // row 2 of the room
    int frei;           // FreieParkplaetze after the set-up
    std::pair<int, int> figur;
  };
  const Fall faelle[] = {
      {"box on its target", "X@$x", 1, {3, 2}},
      {"start on a target", "+$.x", 2, {2, 2}},
      {"both, and a plain start later wins", "+X.@$x", 2, {5, 2}},
      {"every target filled", "XXX@", 0, {5, 2}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Starte(Raum({f.zeile}));
    EXPECT_EQ(spiel_->stand().FreieParkplaetze, f.frei);
    EXPECT_EQ(Figur(), f.figur);
    for (int x = 2; x < 2 + static_cast<int>(std::string(f.zeile).size()); ++x) {
      const char c = f.zeile[x - 2];
      if (c == 'X') {
        EXPECT_EQ(spiel_->stand().Feld[x][2], Kachel::Kiste) << x;
        EXPECT_EQ(spiel_->stand().Boden[x][2], Kachel::Parkplatz) << x;
        EXPECT_EQ(BildAn(x, 2), Bild::imgKiste) << x;  // as a box pushed onto its target looks
      } else if (c == '+') {
        EXPECT_EQ(spiel_->stand().Feld[x][2], Kachel::Leer) << x;
        EXPECT_EQ(spiel_->stand().Boden[x][2], Kachel::Parkplatz) << x;
        EXPECT_EQ(BildAn(x, 2), Bild::imgKisteParken) << x;
      }
    }
  }
}

// A box that starts on its target, pushed off and back: the target is free
// while the box is away and filled again when it returns.
TEST_F(Parkplatz, BoxPushedOffItsTargetAndBack) {
  Starte(Raum({"....", ".X..", "@..."}));
  EXPECT_EQ(spiel_->stand().FreieParkplaetze, 0);
  Tasten("UR");  // up beside the box, push it off to the right
  EXPECT_EQ(spiel_->stand().FreieParkplaetze, 1);
  EXPECT_EQ(Figur(), std::make_pair(3, 3));
  EXPECT_EQ(spiel_->stand().Boden[3][3], Kachel::Parkplatz);
  EXPECT_EQ(spiel_->stand().Feld[4][3], Kachel::Kiste);
  Tasten("URRDL");  // round the box, push it back
  EXPECT_EQ(spiel_->stand().FreieParkplaetze, 0);
  EXPECT_EQ(spiel_->stand().Feld[3][3], Kachel::Kiste);
  EXPECT_EQ(BildAn(3, 3), Bild::imgKiste);
  EXPECT_EQ(BildAn(4, 3), Bild::imgPlatte);
}

// Every target filled at the start but one: one push and the way home
// solve it; the goal does not count while that target is empty.
TEST_F(Parkplatz, LevelWithEveryTargetFilledButOne) {
  Starte(Raum({"XXX@$x", "Z....."}));
  EXPECT_EQ(spiel_->stand().FreieParkplaetze, 1);
  Tasten("DLLL");  // onto the goal too early: the last target is empty
  EXPECT_FALSE(spiel_->stand().erfolg.Frame1);
  Tasten("RRRURDLLLL");
  EXPECT_EQ(spiel_->stand().FreieParkplaetze, 0);
  EXPECT_TRUE(spiel_->stand().erfolg.Frame1);
}

}  // namespace
}  // namespace kribbo
