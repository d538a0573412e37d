/*
 * Checks how activating the form and the New and End labels lay out a level: an empty level file
 * created when none exists, the fallback board (a walled room with the figure at (2,2)), where
 * start markers put the figure, how unknown codes are drawn, and what New resets and keeps. Event
 * strings name cells by number, and the tests fit 20*(y-1)+x, so (2,2) is 22.
 */
#include "spiel_fixture.h"

namespace kribbo {
namespace {

using Aufstellung = SpielTest;

// An absent file is created with zero bytes, and that empty level still gives the walled fallback
// room.
TEST_F(Aufstellung, NoLevelFileCreatesItEmptyAndBuildsTheFallbackBoard) {
  spiel_->Form_Activate();
  EXPECT_TRUE(fs::exists(ordner_ / "Level" / "1.lev"));
  EXPECT_EQ(fs::file_size(ordner_ / "Level" / "1.lev"), 0u);
  EXPECT_EQ(spiel_->stand().LblPuzzle, "Level 1");
  EXPECT_EQ(Figur(), std::make_pair(2, 2));
  EXPECT_EQ(FeldZeile(1), "####################");
  EXPECT_EQ(FeldZeile(6), "#..................#");
  EXPECT_EQ(BildAn(1, 1), Bild::imgMauer);
  EXPECT_EQ(BildAn(5, 5), Bild::imgPlatte);
  EXPECT_EQ(spiel_->stand().figur.BoingZelle, ZellIndex(2, 2));
}

TEST_F(Aufstellung, FallbackCases) {
  struct Fall {
    const char* was;
    std::string text;
    std::pair<int, int> figur;
  };
  std::string ohneStart = Raum({"..Z"});
  std::string startObenLinks = Raum({"..Z", "...@"});
  startObenLinks[0] = '@';
  std::string knopfObenLinks = Raum({"@.Z"});
  knopfObenLinks[0] = 'K';  // a button there leaves 0 in Feld (1,1)
  // Markers are found column by column. In the last case they lie at (2,2), (5,3) and (4,4), which
  // are scanned as (2,2), (4,4), (5,3), so (5,3) wins even though it is not in the lowest row.
  // Every case reports StartGefunden as 1.
  const std::vector<Fall> faelle = {
      {"no start marker", ohneStart, {2, 2}},
      {"start marker in (1,1)", startObenLinks, {2, 2}},
      {"Feld (1,1) is 0 after drawing", knopfObenLinks, {2, 2}},
      {"last of several start markers wins", Raum({"@...", "...@", "..@."}), {5, 3}},
  };
  for (const Fall& f : faelle) {
    Level(1, f.text);
    spiel_->Form_Activate();
    EXPECT_EQ(Figur(), f.figur) << f.was;
    EXPECT_EQ(spiel_->stand().StartGefunden, 1) << f.was;
  }
  // With the fallback, nothing of the file stays.
  Level(1, ohneStart);
  spiel_->Form_Activate();
  EXPECT_EQ(FeldZeile(2), "#..................#");
}

// Targets at (4,2), (5,2) and (3,3) give the count of 3. They live only in Boden, so the Feld rows
// show floor there, and both start markers become floor too.
TEST_F(Aufstellung, StartMarkersBecomeFloorAndTargetsAreCounted) {
  Starte(Raum({"@.xx", "$x.@"}));
  EXPECT_EQ(spiel_->stand().FreieParkplaetze, 3);
  EXPECT_EQ(Innen(2, 4), "....");
  EXPECT_EQ(Innen(3, 4), "$...");
  EXPECT_EQ(BodenZeile(2).substr(1, 4), "..xx");
  EXPECT_EQ(BildAn(2, 2), Bild::imgPlatte);
}

// Codes that no picture rule knows stay in Feld unchanged. Their picture is whatever the cleared
// board had: floor inside, wall on the border.
TEST_F(Aufstellung, UnknownCodesKeepThePictureOfTheClearedBoard) {
  LevelCodes codes = *TextZuLevel(Raum({"@.Z"}), nullptr);
  codes[5][5] = Kachel::DrehFeld;
  codes[6][5] = 99;
  codes[20][6] = -7;  // on the border: keeps the wall picture, but lets the figure in
  ASSERT_TRUE(LevelSchreiben(ordner_ / "Level" / "1.lev", codes, nullptr));
  spiel_->Form_Activate();
  EXPECT_EQ(spiel_->stand().Feld[5][5], Kachel::DrehFeld);
  EXPECT_EQ(BildAn(5, 5), Bild::imgPlatte);
  EXPECT_EQ(spiel_->stand().Feld[6][5], 99);
  EXPECT_EQ(BildAn(6, 5), Bild::imgPlatte);
  EXPECT_EQ(spiel_->stand().Feld[20][6], -7);
  EXPECT_EQ(BildAn(20, 6), Bild::imgMauer);
}

TEST_F(Aufstellung, MissingLevelFolderIsReportedAndGivesTheFallback) {
  fs::remove_all(ordner_ / "Level");
  spiel_->Form_Activate();
  ASSERT_EQ(fx_.meldungen.size(), 1u);
  EXPECT_NE(fx_.meldungen[0].find("Level/1.lev"), std::string::npos) << fx_.meldungen[0];
  EXPECT_EQ(Figur(), std::make_pair(2, 2));
}

// The push fills the only target, so New has to put the box back on (3,2) and count the target as
// free again.
TEST_F(Aufstellung, NeuPlaysItsSoundThenSetsUpTheSameLevelAgain) {
  Starte(Raum({"@$x", "..Z"}));
  Tasten("R");
  EXPECT_EQ(spiel_->stand().FreieParkplaetze, 0);
  fx_.Leeren();
  spiel_->lblNeu_Click();
  ASSERT_GE(fx_.ereignisse.size(), 2u);
  EXPECT_EQ(fx_.ereignisse.front(), "Klang Linie.wav");
  EXPECT_EQ(fx_.ereignisse.back(), "Figur 22 imgBoing(2)") << "figure placed last, still facing right";
  EXPECT_EQ(Innen(2, 3), ".$.");
  EXPECT_EQ(spiel_->stand().FreieParkplaetze, 1);
}

TEST_F(Aufstellung, EndePlaysItsSoundAndEnds) {
  Starte(Raum({"@"}));
  spiel_->lblEnd_Click();
  EXPECT_EQ(fx_.ereignisse, (std::vector<std::string>{"Klang Linie.wav", "Ende"}));
}

TEST_F(Aufstellung, ResetsLevelStateButKeepsLevelNrAndKeypad) {
  Starte(Raum({"@of"}));
  Tasten("RRR");  // onto the circle, trail mode on, onto the flag, which starts to turn
  ASSERT_EQ(spiel_->stand().SpurModus, 1);
  ASSERT_EQ(spiel_->stand().FahnenZahl, 1);
  // The keypad is opened before New so the test can see that New leaves it open, along with
  // LevelNr.
  spiel_->Label4_Click();
  spiel_->lblNeu_Click();
  EXPECT_EQ(spiel_->stand().SpurModus, 0);
  EXPECT_EQ(spiel_->stand().FahnenZahl, 0);
  EXPECT_FALSE(spiel_->stand().linie.sichtbar);
  EXPECT_TRUE(spiel_->stand().tastenfeld.frmPasswort);
  EXPECT_EQ(spiel_->stand().LevelNr, 1);
}

}  // namespace
}  // namespace kribbo
