// The puzzle of the day in the game window (key R): made in the background
// while the window goes on, then played in the set "Rätsel des Tages"; a
// second press the same day opens the same level at once, the next day
// brings the next level; its progress is written, read back and continued
// like any set's; a game without progress says why there is none.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "erfinder/tagesraetsel.h"
#include "fenster/kribbo1.h"
#include "fenster/sprache.h"
#include "fortschritt/ablage.h"
#include "fortschritt/fuehrung.h"
#include "qt_anwendung.h"
#include "spiel_fixture.h"

namespace kribbo {
namespace {

class TagesFenster : public SpielTest {
 protected:
  void SetUp() override {
    testhilfe::QtAnwendung();
    SpielTest::SetUp();
    Codes({"1111"});
    Level(1, Raum({"@Z"}));
    daten_ = ordner_ / "Daten";
  }
  void TearDown() override {
    f_.reset();
    SpracheEinsetzen(Sprache::Deutsch);
    SpielTest::TearDown();
  }
  // In the usual set, or in the one given (as the start takes the set played last).
  void Oeffne(std::optional<SatzOrt> satz = std::nullopt) {
    const SatzOrt haupt{kHauptsatzName, ordner_};
    f_ = std::make_unique<Kribbo1>(satz ? satz->ordner : ordner_, nullptr);
    f_->heute = [this] { return heute_; };
    f_->FortschrittEinrichten(Ablage(daten_), satz.value_or(haupt), {haupt});
    f_->show();
    QCoreApplication::processEvents();
  }
  void Schliesse() {
    f_->close();
    f_.reset();
  }
  void Taste(int key) {
    QTest::keyClick(f_.get(), Qt::Key(key));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f_->Beschaeftigt(); }, 10000));
  }
  void Fertig() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f_->MachtTagesraetsel(); }, 120000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f_->Beschaeftigt(); }, 10000));
    f_->Timer1->stop();  // the flags turn only when the test says so
  }
  void Spiele(const std::string& tasten) {
    for (char c : tasten) {
      const int key = c == 'U' ? Qt::Key_Up : c == 'R' ? Qt::Key_Right : c == 'D' ? Qt::Key_Down : Qt::Key_Left;
      Taste(key);
    }
  }
  fs::path TagesOrdner() const { return ordner_ / "Levelsaetze" / kTagesraetselName; }
  std::string Meldung() const { return f_->lblMeldung->isVisible() ? f_->lblMeldung->text().toStdString() : ""; }
  std::string Titel() const { return f_->windowTitle().toStdString(); }
  // The board's cells (x 1..20, y 1..12).
  static LevelCodes Zellen(LevelCodes c) {
    for (auto& spalte : c) spalte[0] = 0;
    c[0] = {};
    return c;
  }
  LevelCodes Brett(int nr) const {
    return Zellen(LevelLesen(TagesOrdner() / "Level" / (std::to_string(nr) + ".lev"), nullptr).value_or(LevelCodes{}));
  }
  static LevelCodes Erwartet(const char* tag) {
    return Zellen(TagesraetselErfinden(*DatumLesen(tag), nullptr, nullptr)->level.codes);
  }

  fs::path daten_;
  std::string heute_ = "2026-12-13";
  std::unique_ptr<Kribbo1> f_;
};

// Tage.txt cannot be written (a folder in its place): each R says so once,
// in one line, and leaves no level behind; the game stays where it was.
TEST_F(TagesFenster, WhenTheDaysCannotBeWrittenREachTimeSaysSoAndLeavesNoLevel) {
  fs::create_directories(TagesOrdner() / kTageDatei);
  Oeffne();
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    QTest::keyClick(f_.get(), Qt::Key_R);
    Fertig();
    EXPECT_EQ(Meldung().rfind("Das Rätsel des Tages ließ sich nicht ablegen: ", 0), 0u) << Meldung();
    EXPECT_NE(Meldung().find(kTageDatei), std::string::npos) << Meldung();
    EXPECT_EQ(Titel(), "Kribbo – Level 1");
  }
  int levels = 0;
  for (const auto& e : fs::directory_iterator(TagesOrdner() / "Level")) levels += e.path().extension() == ".lev";
  EXPECT_EQ(levels, 0) << "no copies piled up";
}

TEST_F(TagesFenster, RMakesTodaysLevelInTheBackgroundAndASecondPressThatDayOpensTheSame) {
  Oeffne();
  QTest::keyClick(f_.get(), Qt::Key_R);
  // The key came back at once: the level is being made meanwhile.
  EXPECT_TRUE(f_->MachtTagesraetsel());
  EXPECT_EQ(Meldung(), "Das Rätsel des Tages vom 13.12.2026 wird erfunden …");
  EXPECT_EQ(f_->spiel().stand().LevelNr, 1);
  Fertig();
  EXPECT_EQ(Titel(), "Kribbo – Rätsel des Tages – Level 1: Rätsel vom 13.12.2026");
  EXPECT_EQ(Meldung(), "Rätsel des Tages vom 13.12.2026.");
  EXPECT_EQ(Brett(1), Erwartet("2026-12-13"));
  Spiel neu(fx_, TagesOrdner());
  neu.LevelStarten(1);
  EXPECT_EQ(f_->spiel().stand().Feld, neu.stand().Feld) << "the board is set up";

  Taste(Qt::Key_R);  // already on it: nothing starts again
  EXPECT_FALSE(f_->MachtTagesraetsel());
  EXPECT_EQ(Meldung(), "Rätsel des Tages vom 13.12.2026: Du bist schon dabei.");

  // Another start in the usual set: R opens the day's level at once.
  Schliesse();
  Oeffne();
  EXPECT_EQ(Titel(), "Kribbo – Level 1");
  Taste(Qt::Key_R);
  EXPECT_FALSE(f_->MachtTagesraetsel());
  EXPECT_EQ(Titel(), "Kribbo – Rätsel des Tages – Level 1: Rätsel vom 13.12.2026");

  // The next day brings the next level.
  heute_ = "2026-12-14";
  Taste(Qt::Key_R);
  EXPECT_TRUE(f_->MachtTagesraetsel());
  Fertig();
  EXPECT_EQ(Titel(), "Kribbo – Rätsel des Tages – Level 2: Rätsel vom 14.12.2026");
  EXPECT_EQ(Brett(2), Erwartet("2026-12-14"));
  EXPECT_NE(Brett(2), Brett(1));
}

// In English the lines, the set's name and the day's title say the date the
// English way; the files keep the German title.
TEST_F(TagesFenster, InEnglishTheLinesAndTitlesAreEnglish) {
  ASSERT_TRUE(SpracheEinsetzen(Sprache::Englisch));
  Oeffne();
  QTest::keyClick(f_.get(), Qt::Key_R);
  EXPECT_EQ(Meldung(), "The puzzle of the day for 13 December 2026 is being made …");
  Fertig();
  EXPECT_EQ(Titel(), "Kribbo – Puzzle of the day – Level 1: Puzzle of 13 December 2026");
  EXPECT_EQ(Meldung(), "Puzzle of the day for 13 December 2026.");
  Taste(Qt::Key_R);
  EXPECT_EQ(Meldung(), "Puzzle of the day for 13 December 2026: you're already at it.");
  EXPECT_EQ(SatzTitel(TagesOrdner()).at(1), "Rätsel vom 13.12.2026");
}

TEST_F(TagesFenster, TheDaysProgressIsWrittenReadBackAndContinued) {
  const std::string loesung = TagesraetselErfinden(*DatumLesen("2026-12-13"), nullptr, nullptr)->level.loesung;
  ASSERT_GT(loesung.size(), 3u);
  Oeffne();
  Taste(Qt::Key_R);
  Fertig();
  Spiele(loesung.substr(0, 3));
  const std::string zaehler = f_->lblZaehler->text().toStdString();
  Schliesse();

  // Back in the usual set; R goes on where the player stopped.
  Oeffne();
  Taste(Qt::Key_R);
  EXPECT_EQ(Meldung(), "Rätsel des Tages vom 13.12.2026: Weiter, wo du aufgehört hast.");
  EXPECT_EQ(f_->lblZaehler->text().toStdString(), zaehler);
  f_->Timer1->stop();
  Spiele(loesung.substr(3));
  ASSERT_TRUE(f_->spiel().Geloest());
  // Today's puzzle is the set's last level: the panel speaks of the day, not of "all levels".
  EXPECT_TRUE(f_->Frame1->isVisible());
  // It names the day, not "Level 1", and OK goes back to the set R was
  // pressed in instead of starting the day's set again.
  EXPECT_EQ(f_->Label3->text().toStdString(), "Das Rätsel des Tages ist gelöst!");
  EXPECT_EQ(f_->Label1[1]->text().toStdString(), "Du hast das Rätsel");
  EXPECT_EQ(f_->Label1[2]->text().toStdString(), "vom 13.12.2026");
  EXPECT_EQ(f_->Label5->text().toStdString(), "OK: zurück zu „Kribbo“.");
  f_->fuehrung()->Abwarten();  // written on its own thread
  const Fortschritt gespeichert = Ablage(daten_).FortschrittLaden(SatzOrt{kTagesraetselName, f_->tagesOrdner}).fortschritt;
  EXPECT_TRUE(gespeichert.Level(1).geloest);
  EXPECT_EQ(gespeichert.Level(1).zuege.anzahl, static_cast<int>(loesung.size()));
  EXPECT_EQ(gespeichert.Level(1).zuege.tasten, loesung);
  Schliesse();

  // The next start goes on in the set played last, and has read its progress.
  const auto zuletzt = Ablage(daten_).ZuletztLesen();
  ASSERT_TRUE(zuletzt);
  EXPECT_EQ(zuletzt->satz, kTagesraetselName);
  Oeffne(SatzOrt{zuletzt->satz, zuletzt->ordner});
  ASSERT_TRUE(f_->fuehrung());
  EXPECT_TRUE(f_->fuehrung()->fortschritt().Level(1).geloest);
}

// OK on the solved last puzzle goes back to the set and game the player
// left for it (it used to start the day's set again at level 1).
TEST_F(TagesFenster, OkAfterTheDaysPuzzleGoesBackToTheSetThePlayerCameFrom) {
  const std::string loesung = TagesraetselErfinden(*DatumLesen("2026-12-13"), nullptr, nullptr)->level.loesung;
  Level(1, Raum({"@..Z"}));
  Oeffne();
  f_->Timer1->stop();
  Taste(Qt::Key_Right);  // a game in the usual set to come back to
  Taste(Qt::Key_R);
  Fertig();
  Spiele(loesung);
  ASSERT_TRUE(f_->Frame1->isVisible());
  Taste(Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f_->Beschaeftigt(); }, 10000));
  EXPECT_EQ(f_->fuehrung()->satz().name, kHauptsatzName);
  EXPECT_FALSE(f_->Frame1->isVisible());
  EXPECT_EQ(f_->spiel().stand().LevelNr, 1);
  EXPECT_EQ(f_->spiel().stand().zaehler.zuege, 1) << "the game left there goes on";
}

TEST_F(TagesFenster, WithoutProgressRSaysWhyAndWritesNothing) {
  f_ = std::make_unique<Kribbo1>(ordner_, nullptr);
  f_->show();
  f_->Aktivieren();
  Taste(Qt::Key_R);
  EXPECT_FALSE(f_->MachtTagesraetsel());
  EXPECT_EQ(Meldung(), "Das Rätsel des Tages gibt es nur im Spiel mit Fortschritt, nicht hier.");
  EXPECT_FALSE(fs::exists(ordner_ / "Levelsaetze"));
}

}  // namespace
}  // namespace kribbo
