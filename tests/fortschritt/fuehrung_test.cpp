// What the game window will do with the progress: a solved level entered
// and saved with keys that solve it, a typed code, the game continued where
// it stopped, and files that cannot be used.
#include "fortschritt/fuehrung.h"

#include "spiel_fixture.h"
#include "werkzeuge/replay.h"

namespace kribbo {
namespace {

class Fuehrung : public SpielTest {
 protected:
  void SetUp() override {
    SpielTest::SetUp();
    // Three level codes are set up, and levels 2 and 3 are added: the typed-code test enters 3, 3,
    // 3 on the keypad and expects level 3 marked as reached by code.
    Codes({"111", "222", "333"});
    Level(2, Raum({"@.Z"}));
    Level(3, Raum({"@Z"}));
  }
  // A new Ablage on the same folder the management writes to, so each check reads what is on the
  // disk, not what the management holds in memory.
  Ablage Ablage_() const { return Ablage(ordner_ / "Fortschritt"); }
  // Each call gives a fresh management for the set "Kribbo" that has nothing in memory, which is
  // how a later test stands in for a restarted game; the fixed date lets geloestAm be compared
  // exactly.
  std::unique_ptr<FortschrittFuehrung> Neu() {
    return std::make_unique<FortschrittFuehrung>(Ablage(ordner_ / "Fortschritt"), SatzOrt{"Kribbo", ordner_},
                                                 [] { return std::string("2025-04-01"); });
  }
  // Keys one by one, as the window hands events to the game, with the
  // progress told after each.
  std::optional<Geloest> Spiele(FortschrittFuehrung& f, const std::string& tasten) {
    // Keeps the last result that was not empty, so a solution met in the middle of the string is
    // not lost when later keys return nothing.
    std::optional<Geloest> g;
    for (char c : tasten) {
      Tasten(std::string(1, c));
      if (auto n = f.NachEreignis(*spiel_)) g = n;
    }
    return g;
  }
};

// On ".$x" over "@.Z", the four detour keys "DDZZ" leave no trace: the saved keys are only
// "DUURDR", and the move count 6 is their length.
TEST_F(Fuehrung, ASolvedLevelIsSavedWithKeysThatSolveIt) {
  const std::string brett = Raum({".$x", "@.Z"});
  Starte(brett);
  auto f = Neu();
  const auto g = Spiele(*f, "DDZZ" "DUURDR");  // a detour taken back first
  ASSERT_TRUE(g);
  EXPECT_EQ(g->loesung.level, 1);
  EXPECT_EQ(g->loesung.zuege, 6);
  EXPECT_EQ(g->loesung.schuebe, 1);
  EXPECT_EQ(g->loesung.tasten, "DUURDR");
  EXPECT_TRUE(g->rekord.ersteLoesung);
  EXPECT_EQ(Texte::Erfolg(*g), "6 Züge, 1 Schub");
  EXPECT_FALSE(f->NachEreignis(*spiel_)) << "the panel still showing is no new solution";

  const auto gelesen = Ablage_().FortschrittLaden("Kribbo");
  ASSERT_EQ(gelesen.meldung, "");
  const LevelFortschritt& l = gelesen.fortschritt.Level(1);
  EXPECT_TRUE(l.geloest);
  EXPECT_EQ(l.geloestAm, "2025-04-01");
  EXPECT_EQ(l.zuege, (Bestwert{6, "DUURDR"}));
  // After level 1 is solved the game has gone on to level 2, and that is what zuletzt holds.
  EXPECT_EQ(gelesen.fortschritt.zuletzt, 2) << "the next level is where the player is now";
  // The saved keys are replayed on level 1 from the folder, and the JSON result must report
  // success.
  const auto json = Replay(ordner_, 1, l.zuege.tasten, true, nullptr);
  ASSERT_TRUE(json);
  EXPECT_NE(json->find("\"Erfolg\":true"), std::string::npos) << "the saved keys solve the level";

  // Level 1 again, shorter: a new record for the moves, the pushes as before.
  spiel_->LevelStarten(1);
  // 4 moves beat the 6 saved before, so only the move record is new; the push count stays 1, so
  // there is no push record; and geloestAm keeps the date of the first solution.
  const auto zweite = Spiele(*f, "URDR");
  ASSERT_TRUE(zweite);
  EXPECT_FALSE(zweite->rekord.ersteLoesung);
  EXPECT_TRUE(zweite->rekord.zuege);
  EXPECT_FALSE(zweite->rekord.schuebe);
  EXPECT_EQ(Texte::Erfolg(*zweite), "4 Züge, 1 Schub – neuer Rekord!");
  EXPECT_EQ(Ablage_().FortschrittLaden("Kribbo").fortschritt.Level(1).zuege, (Bestwert{4, "URDR"}));
  EXPECT_EQ(Ablage_().FortschrittLaden("Kribbo").fortschritt.Level(1).geloestAm, "2025-04-01");
}

TEST_F(Fuehrung, ATypedCodeIsSaved) {
  Starte(Raum({"@Z"}));
  auto f = Neu();
  // The keypad is opened, 3 is pressed three times and confirmed; what the game matched is handed
  // to the management, which marks level 3 as reached by code without marking it solved.
  spiel_->Label4_Click();
  for (int d : {3, 3, 3}) spiel_->cmdPass_Click(d);
  spiel_->cmdPassOK_Click();
  f->CodeGetippt(spiel_->CodeTreffer());
  EXPECT_TRUE(Ablage_().FortschrittLaden("Kribbo").fortschritt.Level(3).code);
  EXPECT_FALSE(Ablage_().FortschrittLaden("Kribbo").fortschritt.Level(3).geloest);
}

// Level 2 gets a wider board before the game starts, so the keys played on it leave a position, a
// history to take back and a list of moves to redo.
TEST_F(Fuehrung, TheGameGoesOnWhereThePlayerStopped) {
  Level(2, Raum({"@$...", "....."}));
  Starte(Raum({"@Z"}));
  auto f = Neu();
  spiel_->LevelStarten(2);
  Spiele(*f, "RRDRZ");
  ASSERT_TRUE(f->Sichern(*spiel_));
  EXPECT_TRUE(f->MeldungenAbholen().empty());

  Aufnahme fx2;
  // A second game with its own Aufnahme and a fresh management play the part of a restart: the
  // position, both history lists and the saved set name must come back.
  Spiel weiter(fx2, ordner_);
  auto f2 = Neu();
  const auto zeile = f2->Fortsetzen(weiter);
  ASSERT_TRUE(zeile);
  EXPECT_EQ(*zeile, "Weiter bei Level 2, wo du aufgehört hast.");
  EXPECT_TRUE(weiter.stand() == spiel_->stand());
  EXPECT_TRUE(weiter.ZurueckListe() == spiel_->ZurueckListe());
  EXPECT_TRUE(weiter.VorListe() == spiel_->VorListe());
  EXPECT_TRUE(fx2.ereignisse.empty()) << "put in place with no effect";
  EXPECT_EQ(Ablage(ordner_ / "Fortschritt").ZuletztLesen()->satz, "Kribbo");
}

TEST_F(Fuehrung, WithoutASavedGameItStartsAsBefore) {
  Starte(Raum({"@Z"}));
  auto f = Neu();
  // With no saved game Fortsetzen gives nothing and adds no message, and the game stays on level
  // 1.
  EXPECT_FALSE(f->Fortsetzen(*spiel_));
  EXPECT_TRUE(f->MeldungenAbholen().empty());
  EXPECT_EQ(spiel_->stand().LevelNr, 1);
}

TEST_F(Fuehrung, ADamagedSavedGameIsMovedAsideAndTheGameStartsWithoutIt) {
  Starte(Raum({"@Z"}));
  struct Fall {
    const char* was;
    std::string inhalt;
  };
  // A well-formed saved game of another set ("Microban"): its bytes are valid, but they do not
  // belong to "Kribbo".
  GespeichertesSpiel fremd{"Microban", spiel_->stand(), {}, {}};
  const auto fremdBytes = StandBytes(fremd);
  const Fall faelle[] = {
      {"garbage", "kribbo-spielstand 1\n12345678"},
      {"another set's game", std::string(fremdBytes.begin(), fremdBytes.end())},
  };
  // For each case Fortsetzen refuses the file and leaves the position as it was; it adds exactly
  // one message naming the Spielstand, and the file is moved to ".beschaedigt" with its bytes
  // unchanged.
  for (const Fall& fall : faelle) {
    fs::create_directories(ordner_ / "Fortschritt");
    const fs::path pfad = Ablage_().StandPfad("Kribbo");
    testhilfe::DateiSchreiben(pfad, fall.inhalt);
    auto f = Neu();
    const Spielstand vorher = spiel_->stand();
    EXPECT_FALSE(f->Fortsetzen(*spiel_)) << fall.was;
    EXPECT_TRUE(spiel_->stand() == vorher) << fall.was;
    const auto meldungen = f->MeldungenAbholen();
    ASSERT_EQ(meldungen.size(), 1u) << fall.was;
    EXPECT_NE(meldungen[0].find("Spielstand"), std::string::npos) << meldungen[0];
    EXPECT_EQ(testhilfe::DateiText(fs::path(pfad.string() + ".beschaedigt")), fall.inhalt) << fall.was;
    EXPECT_TRUE(f->Sichern(*spiel_)) << "the next save writes a good one";
    // The folder is removed so the next case starts with no files at all.
    fs::remove_all(ordner_ / "Fortschritt");
  }
}

TEST_F(Fuehrung, ANewerGamesFilesAreNeverWrittenOver) {
  Starte(Raum({"@Z"}));
  fs::create_directories(ordner_ / "Fortschritt");
  // Both files claim version 5, so each one adds a message (2 in all); a solved level and Sichern
  // must still leave both files byte for byte as they were.
  testhilfe::DateiSchreiben(Ablage_().FortschrittPfad("Kribbo"), "kribbo-fortschritt 5\n");
  testhilfe::DateiSchreiben(Ablage_().StandPfad("Kribbo"), "kribbo-spielstand 5\n...");
  auto f = Neu();
  EXPECT_FALSE(f->Fortsetzen(*spiel_));
  EXPECT_EQ(f->MeldungenAbholen().size(), 2u);
  // On "@Z" a single "R" reaches the goal, so NachEreignis reports a solution.
  ASSERT_TRUE(Spiele(*f, "R")) << "solved";
  f->Sichern(*spiel_);
  EXPECT_EQ(testhilfe::DateiText(Ablage_().FortschrittPfad("Kribbo")), "kribbo-fortschritt 5\n");
  EXPECT_EQ(testhilfe::DateiText(Ablage_().StandPfad("Kribbo")), "kribbo-spielstand 5\n...");
}

TEST(FuehrungTexte, LinesForTheWindow) {
  EXPECT_EQ(Texte::Zaehler(1, 0), "Züge: 1   Schübe: 0");
  // A set's own levels put the level title after the number; another set's name goes in front, and
  // an empty title leaves out the colon.
  EXPECT_EQ(Texte::FensterTitel("Kribbo", 3, "Zum Ziel"), "Kribbo – Level 3: Zum Ziel");
  EXPECT_EQ(Texte::FensterTitel("Microban", 12, ""), "Kribbo – Microban – Level 12");
  // 10 characters, the length of a date written as "2025-04-01".
  EXPECT_EQ(HeuteText().size(), 10u);
}

}  // namespace
}  // namespace kribbo
