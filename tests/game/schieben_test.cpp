#include "spiel_fixture.h"

namespace kribbo {
namespace {

using Schieben = SpielTest;

TEST_F(Schieben, BoxTargetCount) {
  struct Fall {
    const char* was;
    const char* zeile;
    int vorher, nachher;
  };
  // The box is on the target when the row has no x under it: spiel places the box and the floor from text.
  const Fall faelle[] = {
      {"plain to target", "@$x", 1, 0},
      {"plain to plain", "@$.", 0, 0},
      {"against a wall", "@$#", 0, 0},
      {"against a box", "@$$", 0, 0},
  };
  for (const Fall& f : faelle) {
    Starte(Raum({f.zeile}));
    EXPECT_EQ(spiel_->stand().FreieParkplaetze, f.vorher) << f.was;
    Tasten("R");
    EXPECT_EQ(spiel_->stand().FreieParkplaetze, f.nachher) << f.was;
  }
  // Boxes standing on targets: off a target, target to target, stuck on a target.
  Starte(Raum({"@xxx."}));
  Aendern([&](Spielstand& s) { for (int x : {3, 4}) s.Feld[x][2] = Kachel::Kiste; });
  Aendern([&](Spielstand& s) { s.FreieParkplaetze = 1; });
  Tasten("R");  // blocked by the box on the next target: nothing counts
  EXPECT_EQ(spiel_->stand().FreieParkplaetze, 1);
  Aendern([&](Spielstand& s) { s.Feld[4][2] = Kachel::Leer; });
  Aendern([&](Spielstand& s) { s.FreieParkplaetze = 2; });
  Tasten("R");  // target to target
  EXPECT_EQ(spiel_->stand().FreieParkplaetze, 2);
  EXPECT_EQ(BildAn(4, 2), Bild::imgKiste);
  EXPECT_EQ(BildAn(3, 2), Bild::imgKisteParken);
  Tasten("R");  // target to target again
  Tasten("R");  // last target to plain floor
  EXPECT_EQ(spiel_->stand().FreieParkplaetze, 3);
}

TEST_F(Schieben, BallSinksIntoItsOwnHoleWithTheBurst) {
  fx_.soundAn = false;  // the sinking sound plays all the same
  Starte(Raum({"@rR.r"}));
  Tasten("R");
  EXPECT_EQ(Figur(), std::make_pair(3, 2));
  EXPECT_EQ(Innen(2, 4), "..R.");
  EXPECT_EQ(BildAn(4, 2), Bild::imgRotesLoch);
  std::vector<std::string> erwartet = {"Figur 22 imgBoing(2)", "Figur 23 imgBoing(2)"};
  for (int i = 1; i <= 7; ++i) {
    erwartet.push_back("Ani 24 img1(" + std::to_string(i) + ")");
    erwartet.push_back("Pause 0.01");
  }
  erwartet.push_back("Klang Kugel.wav");
  EXPECT_EQ(fx_.ereignisse, erwartet);
  EXPECT_FALSE(spiel_->stand().imgAni.sichtbar);
}

TEST_F(Schieben, WhatABallCannotEnter) {
  for (const char* zeile : {"@rB", "@rG", "@r#", "@r$", "@ro", "@ra", "@rZ", "@rT", "@rF", "@rr"}) {
    Starte(Raum({zeile}));
    Tasten("R");
    EXPECT_EQ(Figur(), std::make_pair(2, 2)) << zeile;
    EXPECT_EQ(spiel_->stand().Feld[3][2], Kachel::RoteKugel) << zeile;
  }
}

TEST_F(Schieben, ObjectsLeaveFloorFeaturesBehindAsTheyWere) {
  struct Fall {
    char boden;
    Bild bild;
  };
  for (const Fall& f : {Fall{'K', Bild::imgKnopf}, Fall{'1', Bild::imgOelRot}, Fall{'x', Bild::imgKisteParken},
                        Fall{'f', Bild::imgFahne}}) {
    Starte(Raum({std::string("@") + f.boden + ".."}));
    Aendern([&](Spielstand& s) { s.Feld[3][2] = Kachel::Kiste; });
    Aendern([&](Spielstand& s) { s.BildAn(3, 2) = Bild::imgKiste; });
    Tasten("R");
    EXPECT_EQ(spiel_->stand().Feld[3][2], Kachel::Leer) << f.boden;
    EXPECT_EQ(BildAn(3, 2), f.bild) << f.boden;
    EXPECT_EQ(spiel_->stand().Feld[4][2], Kachel::Kiste) << f.boden;
  }
}

TEST_F(Schieben, ObjectPushedOffATrapdoorLeavesItOpenEvenWhileClosed) {
  Starte(Raum({"@.", "..", "..", ".F", "..", "K."}));
  Aendern([&](Spielstand& s) { s.Feld[3][5] = Kachel::Kiste; });  // a box stands on the (open) trapdoor
  Aendern([&](Spielstand& s) { s.BildAn(3, 5) = Bild::imgKiste; });
  Aendern([&](Spielstand& s) { s.SpielerX = 3; });
  Aendern([&](Spielstand& s) { s.SpielerY = 4; });
  Tasten("D");
  EXPECT_EQ(spiel_->stand().Feld[3][5], Kachel::Leer);
  EXPECT_EQ(BildAn(3, 5), Bild::imgPlatte2);
  EXPECT_EQ(spiel_->stand().FalltuerOffen, 0);
  Tasten("D");  // and the figure can walk across it
  EXPECT_EQ(Figur(), std::make_pair(3, 6));
}

TEST_F(Schieben, StarsMatchWithTheirDirectNeighbours) {
  Starte(Raum({"@*.*", "...", "........*"}));
  Tasten("R");
  EXPECT_EQ(Innen(2, 4), "....");
  const std::vector<std::string> erwartet = {"Figur 22 imgBoing(2)", "Figur 23 imgBoing(2)",
                                             "Zelle 25 imgSteine",   "Zelle 24 imgSteine",
                                             "Pause 0.2",            "Klang Stern.wav"};
  EXPECT_EQ(fx_.ereignisse, erwartet);
  EXPECT_EQ(BildAn(5, 2), Bild::imgPlatte);
  EXPECT_EQ(spiel_->stand().Feld[10][4], Kachel::Stern) << "far stars stay";
}

TEST_F(Schieben, StarPushedIntoAGapBetweenThreeStarsClearsAllFour) {
  Starte(Raum({"..*", "@*.*", "..*.*"}));
  Tasten("R");
  EXPECT_EQ(Innen(2, 3), "...");
  EXPECT_EQ(Innen(3, 4), "....");
  EXPECT_EQ(Innen(4, 5), "....*") << "the star two cells away from the pushed one stays";
}

TEST_F(Schieben, StarBlockedOrAloneDoesNothingMore) {
  Starte(Raum({"@*$", "...", ".*."}));
  Tasten("R");
  EXPECT_EQ(Figur(), std::make_pair(2, 2));
  EXPECT_EQ(fx_.ereignisse.size(), 1u) << "only the turn";
  Starte(Raum({"@*.$"}));
  Tasten("R");
  EXPECT_EQ(spiel_->stand().Feld[4][2], Kachel::Stern);
  EXPECT_TRUE(Nur("Pause").empty());
}

TEST_F(Schieben, MatchedStarOnAClosedTrapdoorShowsClosedButLetsThrough) {
  Starte(Raum({"@*.", "..F", "..*"}));
  // The star at (4,2) is pushed right onto the trapdoor? No: it moves to (4,2) next to nothing;
  // build the case directly: a star stands on the closed trapdoor cell as if it had been there.
  Aendern([&](Spielstand& s) { s.Feld[4][3] = Kachel::Stern; });
  Aendern([&](Spielstand& s) { s.BildAn(4, 3) = Bild::imgStern; });
  Tasten("R");  // the pushed star lands on (4,2) above the star on the trapdoor
  EXPECT_EQ(spiel_->stand().Feld[4][3], Kachel::Leer);
  EXPECT_EQ(BildAn(4, 3), Bild::imgFalltuer);
  EXPECT_EQ(spiel_->stand().Feld[4][4], Kachel::Stern);
  Tasten("RD");  // the figure walks over the "closed" trapdoor
  EXPECT_EQ(Figur(), std::make_pair(4, 3));
}

}  // namespace
}  // namespace kribbo
