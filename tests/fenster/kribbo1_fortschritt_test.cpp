// The game window with the player's progress: it continues where the player
// stopped, writes a solved level with its counts, shows the counters and the
// level list (L), says when a code was wrong, and writes nothing without a
// progress folder.
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QTest>

#include <signal.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "fenster/einstellungen.h"
#include "fenster/kribbo1.h"
#include "fenster/signale.h"
#include "fenster/levelliste.h"
#include "fenster/sprache.h"
#include "fortschritt/ablage.h"
#include "fortschritt/fuehrung.h"
#include "media/bilder.h"
#include "planer/loesungsdatei.h"
#include "qt_anwendung.h"
#include "spiel_fixture.h"

namespace kribbo {
namespace {

// Level 1: the goal right of the figure (one move); level 2: two moves to
// the right; level 3 a room without a goal. The progress lies in a folder
// of its own beside the set.
class Fortschreiben : public SpielTest {
 protected:
  void SetUp() override {
    testhilfe::QtAnwendung();
    SpielTest::SetUp();
    Codes({"1111", "2222", "3333"});
    Level(1, Raum({"@Z", "."}));
    Level(2, Raum({"@.Z"}));
    Level(3, Raum({"..@"}));
    daten_ = ordner_ / "Daten";
  }
  void TearDown() override {
    f_.reset();
    SpielTest::TearDown();
  }
  SatzOrt Satz() const { return {kHauptsatzName, ordner_}; }
  void Oeffne(std::vector<SatzOrt> saetze = {}) {
    f_ = std::make_unique<Kribbo1>(ordner_, nullptr);
    if (saetze.empty()) saetze = {Satz()};
    f_->FortschrittEinrichten(Ablage(daten_), Satz(), saetze);
    f_->show();
    QCoreApplication::processEvents();
  }
  void Schliesse() {
    f_->close();
    f_.reset();
  }
  Spiel& S() { return f_->spiel(); }
  // Each key is followed by its timeline to the end (the victory tune and spin).
  void Taste(int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(f_.get(), Qt::Key(key), mod);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f_->Beschaeftigt(); }, 10000));
  }
  // What is on the disk once the window's writer has finished.
  Fortschritt Gespeichert(const SatzOrt& satz) {
    if (f_ && f_->fuehrung()) f_->fuehrung()->Abwarten();
    return Ablage(daten_).FortschrittLaden(satz).fortschritt;
  }
  Fortschritt Gespeichert() { return Gespeichert(Satz()); }
  std::string Meldung() const { return f_->lblMeldung->isVisible() ? f_->lblMeldung->text().toStdString() : ""; }

  fs::path daten_;
  std::unique_ptr<Kribbo1> f_;
};

TEST_F(Fortschreiben, ASolvedLevelIsWrittenAndTheNextStartContinuesWithTheHistory) {
  Oeffne();
  EXPECT_EQ(S().stand().LevelNr, 1);
  EXPECT_EQ(Meldung(), "");  // the first start says nothing
  Taste(Qt::Key_Right);
  ASSERT_TRUE(S().stand().erfolg.Frame1);
  EXPECT_EQ(f_->lblRekord->text().toStdString(), "1 Zug, 0 Schübe");
  // Written at once, before the game ends.
  const LevelFortschritt eins = Gespeichert().Level(1);
  EXPECT_TRUE(eins.geloest);
  EXPECT_EQ(eins.zuege.anzahl, 1);
  EXPECT_EQ(eins.zuege.tasten, "R");

  Taste(Qt::Key_Return);  // on to level 2
  ASSERT_EQ(S().stand().LevelNr, 2);
  EXPECT_EQ(f_->windowTitle().toStdString(), "Kribbo – Level 2");
  Taste(Qt::Key_Right);
  const auto figur = std::make_pair(S().stand().SpielerX, S().stand().SpielerY);
  Schliesse();

  Oeffne();
  EXPECT_EQ(S().stand().LevelNr, 2);
  EXPECT_EQ(std::make_pair(S().stand().SpielerX, S().stand().SpielerY), figur);
  EXPECT_EQ(Meldung(), Texte::Weiter(2));
  EXPECT_EQ(f_->lblZaehler->text().toStdString(), Texte::Zaehler(1, 0));
  Taste(Qt::Key_Backspace);  // the history came back with the game
  EXPECT_EQ(S().stand().SpielerX, figur.first - 1);
  EXPECT_EQ(f_->lblZaehler->text().toStdString(), Texte::Zaehler(0, 0));
}

TEST_F(Fortschreiben, TheCountersFollowMovesUndoAndRedo) {
  Level(1, Raum({"@$.Z"}));
  Oeffne();
  struct Schritt {
    int key;
    Qt::KeyboardModifiers mod;
    int zuege, schuebe;
  };
  const Schritt schritte[] = {
      {Qt::Key_Down, Qt::NoModifier, 1, 0},  {Qt::Key_Up, Qt::NoModifier, 2, 0},
      {Qt::Key_Right, Qt::NoModifier, 3, 1}, {Qt::Key_Z, Qt::ControlModifier, 2, 0},
      {Qt::Key_Y, Qt::ControlModifier, 3, 1}, {Qt::Key_Backspace, Qt::NoModifier, 2, 0},
      {Qt::Key_N, Qt::ControlModifier, 0, 0},
  };
  EXPECT_EQ(f_->lblZaehler->text().toStdString(), Texte::Zaehler(0, 0));
  for (const Schritt& s : schritte) {
    Taste(s.key, s.mod);
    EXPECT_EQ(f_->lblZaehler->text().toStdString(), Texte::Zaehler(s.zuege, s.schuebe)) << s.key;
  }
}

// The counters lie where no panel, keypad, line or bar caption ever lies
// (they were drawn across the keypad and squeezed under the level's
// number), over the board's top row, and read at factor 1 in both languages.
TEST_F(Fortschreiben, TheCountersLieWhereNothingCoversThemAndReadAtFactorOne) {
  Oeffne();
  ASSERT_EQ(f_->Faktor(), 1);
  const QRect z = f_->lblZaehler->geometry();
  for (QWidget* w : std::initializer_list<QWidget*>{f_->frmPasswort, f_->Frame1, f_->lblNotiz, f_->lblMeldung, f_->lblStart,
                                                   f_->LblPuzzle, f_->lblNeu, f_->Label4, f_->lblEnd})
    EXPECT_FALSE(z.intersects(w->geometry())) << w->objectName().toStdString();
  EXPECT_LE(z.bottom(), ZellPixel - 1) << "over the top row of wall";
  const QFontMetrics m(f_->lblZaehler->font());
  EXPECT_GE(m.capHeight(), 8) << "capitals at least 8 pixels tall";
  for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch}) {
    ASSERT_TRUE(SpracheEinsetzen(sprache));
    EXPECT_LE(m.horizontalAdvance(QString::fromStdString(Texte::Zaehler(9999, 9999))), z.width() - 6);
  }
  SpracheEinsetzen(Sprache::Deutsch);
  Taste(Qt::Key_G, Qt::ControlModifier);  // the keypad open: the counters still show
  EXPECT_TRUE(f_->frmPasswort->isVisible());
  EXPECT_TRUE(f_->lblZaehler->isVisible());
}

// A newcomer reads at a level's start, over the board's top row, the level,
// its title and that F1 helps, for a few seconds; at every new level, until
// F1 has been pressed once. Nothing said it before.
TEST_F(Fortschreiben, ALevelsStartNamesItAndF1UntilF1WasPressed) {
  testhilfe::DateiSchreiben(ordner_ / "Level" / "Titel.txt", "1 Erste Schritte\n2 Apfelgarten\n");
  Oeffne();
  ASSERT_TRUE(f_->lblStart->isVisible());
  EXPECT_EQ(f_->lblStart->text().toStdString(), "Level 1: Erste Schritte   ·   F1: Hilfe und alle Tasten");
  Taste(Qt::Key_Right);  // solved: the panel, no line for level 2 yet
  Taste(Qt::Key_Return);
  ASSERT_TRUE(f_->lblStart->isVisible());
  EXPECT_EQ(f_->lblStart->text().toStdString(), "Level 2: Apfelgarten   ·   F1: Hilfe und alle Tasten");
  Taste(Qt::Key_F1);
  EXPECT_FALSE(f_->lblStart->isVisible());
  Taste(Qt::Key_Escape);
  Taste(Qt::Key_N, Qt::ControlModifier);
  Taste(Qt::Key_G, Qt::ControlModifier);
  for (int k : {Qt::Key_1, Qt::Key_1, Qt::Key_1, Qt::Key_1, Qt::Key_Return}) Taste(k);
  ASSERT_EQ(S().stand().LevelNr, 1);
  EXPECT_FALSE(f_->lblStart->isVisible()) << "F1 was pressed: the line has done its work";

  // In English, and it goes by itself.
  Schliesse();
  ASSERT_TRUE(SpracheEinsetzen(Sprache::Englisch));
  Oeffne();
  SpracheEinsetzen(Sprache::Deutsch);
  ASSERT_TRUE(f_->lblStart->isVisible());
  EXPECT_EQ(f_->lblStart->text().toStdString(), "Level 1: First Steps   ·   F1: help and all keys");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !f_->lblStart->isVisible(); }, Kribbo1::kStartMs + 3000));
}

TEST_F(Fortschreiben, TheListShowsTheSolvedLevelAndOpensALevelWithAnEmptyHistory) {
  Oeffne();
  Taste(Qt::Key_L);
  EXPECT_TRUE(f_->liste->isVisible());
  Taste(Qt::Key_Escape);
  EXPECT_FALSE(f_->liste->isVisible());

  Taste(Qt::Key_Right);
  Taste(Qt::Key_L);  // not over the success panel
  EXPECT_FALSE(f_->liste->isVisible());
  Taste(Qt::Key_Return);
  Taste(Qt::Key_Right);
  Taste(Qt::Key_L);
  ASSERT_TRUE(f_->liste->isVisible());
  const auto& e = f_->liste->Eintraege();
  ASSERT_GE(e.size(), 3u);
  EXPECT_TRUE(e[0].geloest);
  EXPECT_EQ(e[0].zuege, 1);
  EXPECT_FALSE(e[1].geloest);
  EXPECT_TRUE(e[1].offen);
  EXPECT_FALSE(e[2].offen);
  // The list has the keys: an arrow moves the selection, not the figure.
  const int x = S().stand().SpielerX;
  Taste(Qt::Key_Left);
  EXPECT_EQ(S().stand().SpielerX, x);
  EXPECT_EQ(f_->liste->Auswahl(), 0);
  Taste(Qt::Key_Return);
  EXPECT_FALSE(f_->liste->isVisible());
  EXPECT_EQ(S().stand().LevelNr, 1);
  EXPECT_FALSE(S().Zurueck());  // a fresh start
}

TEST_F(Fortschreiben, NGoesToTheNextOpenUnsolvedLevelOrSaysThereIsNone) {
  Codes({"1111", "2222", "3333", "4444"});
  Level(4, Raum({"@Z"}));
  Oeffne();
  Taste(Qt::Key_N);
  EXPECT_EQ(S().stand().LevelNr, 1) << "level 2 is locked and no code was typed";
  EXPECT_EQ(Meldung(), "In diesem Levelsatz ist kein anderer Level offen und ungelöst.");

  // A code for level 4, then level 1 solved: from level 4, N goes round to level 2.
  Taste(Qt::Key_G, Qt::ControlModifier);
  for (int k : {Qt::Key_4, Qt::Key_4, Qt::Key_4, Qt::Key_4, Qt::Key_Return}) Taste(k);
  ASSERT_EQ(S().stand().LevelNr, 4);
  Taste(Qt::Key_N);
  EXPECT_EQ(S().stand().LevelNr, 1);
  Taste(Qt::Key_Right);
  Taste(Qt::Key_Return);  // OK: level 2
  ASSERT_EQ(S().stand().LevelNr, 2);
  Taste(Qt::Key_N);
  EXPECT_EQ(S().stand().LevelNr, 4);
  EXPECT_FALSE(S().Zurueck()) << "a fresh start";
  Taste(Qt::Key_N);
  EXPECT_EQ(S().stand().LevelNr, 2);
  // Not over the success panel: there N is no key of the panel.
  Taste(Qt::Key_Right);
  Taste(Qt::Key_Right);
  ASSERT_TRUE(S().stand().erfolg.Frame1);
  const int danach = S().stand().LevelNr;
  Taste(Qt::Key_N);
  EXPECT_TRUE(S().stand().erfolg.Frame1);
  EXPECT_EQ(S().stand().LevelNr, danach);
}

// A box on its parking place: marked in a box-pushing collection, not in the
// game's own set unless the setting says so. The same board in both sets:
// switching paints the marks on and off though no picture of a cell changes.
TEST_F(Fortschreiben, ABoxOnItsPlaceIsMarkedInTheCollectionsAndBySetting) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString((ordner_ / "konfig").string()));
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString((ordner_ / "konfig").string()));
  Level(1, Raum({"@X.Z", ".$x."}));
  testhilfe::Testordner zweiter("zweiter");
  fs::create_directories(zweiter / "Level");
  LevelDateiAusText(zweiter / "Level" / "1.lev", Raum({"@X.Z", ".$x."}));
  const SatzOrt sammlung{"Microban", zweiter.pfad()};
  Oeffne({Satz(), sammlung});

  const auto zelle = [&](int x, int y) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f_->Beschaeftigt(); }, 10000));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    return f_->screen()->grabWindow(f_->winId()).toImage().convertToFormat(QImage::Format_RGB32).copy(32 * (x - 1), 32 * (y - 1), 32, 32);
  };
  const auto bild = [](bool marke) {
    QImage b = BilderLager::Instanz().Pixmap(Bild::imgKiste).toImage().convertToFormat(QImage::Format_RGB32);
    if (marke) {
      QPainter p(&b);
      p.drawPixmap(0, 0, BilderLager::Instanz().Parkmarke());
    }
    return b;
  };
  EXPECT_EQ(zelle(3, 2), bild(false)) << "the game's own set keeps its picture";
  EXPECT_EQ(zelle(3, 3), bild(false)) << "a box off its place";

  Taste(Qt::Key_L);
  Taste(Qt::Key_Tab);
  Taste(Qt::Key_Return);
  ASSERT_EQ(f_->fuehrung()->satz(), sammlung);
  EXPECT_EQ(zelle(3, 2), bild(true)) << "in a collection the parked box carries the mark";
  EXPECT_EQ(zelle(3, 3), bild(false));
  EXPECT_EQ(zelle(3, 2), f_->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(64, 32, 32, 32));
  // Pushed onto its place, it gets the mark; pushed off, it loses it.
  Taste(Qt::Key_Down);
  Taste(Qt::Key_Right);
  EXPECT_EQ(zelle(4, 3), bild(true));
  Taste(Qt::Key_Backspace);
  EXPECT_EQ(zelle(3, 3), bild(false));

  // Back in the game's own set the setting turns the marks on there too.
  Taste(Qt::Key_L);
  Taste(Qt::Key_Tab);
  Taste(Qt::Key_Return);
  ASSERT_EQ(f_->fuehrung()->satz(), Satz());
  EXPECT_EQ(zelle(3, 2), bild(false));
  f_->einstellungen().chkParkmarken->click();
  EXPECT_TRUE(Einstellungen::Parkmarken());
  EXPECT_EQ(zelle(3, 2), bild(true));
  f_->einstellungen().chkParkmarken->click();
  EXPECT_EQ(zelle(3, 2), bild(false));
}

TEST_F(Fortschreiben, AnotherSetChosenInTheListIsPlayedAndTheFirstKeepsItsGame) {
  testhilfe::Testordner zweiter("zweiter");
  fs::create_directories(zweiter / "Level");
  LevelDateiAusText(zweiter / "Level" / "1.lev", Raum({".@Z"}));
  const SatzOrt anderer{"Zweiter", zweiter.pfad()};
  Oeffne({Satz(), anderer});
  Taste(Qt::Key_Down);
  Taste(Qt::Key_L);
  Taste(Qt::Key_Tab);
  ASSERT_EQ(f_->liste->Satz(), 1);
  Taste(Qt::Key_Return);
  EXPECT_EQ(f_->fuehrung()->satz(), anderer);
  EXPECT_EQ(S().stand().SpielerX, 3);
  EXPECT_EQ(f_->windowTitle().toStdString(), "Kribbo – Zweiter – Level 1");
  const auto stand = Ablage(daten_).StandLaden(kHauptsatzName);
  ASSERT_TRUE(stand.spiel);
  EXPECT_EQ(stand.spiel->stand.zaehler.zuege, 1);
  Taste(Qt::Key_Right);
  EXPECT_TRUE(Gespeichert(anderer).Level(1).geloest);
}

// Two windows of the same set (started twice): A solves level 1, B level 2,
// both end. The file holds both, whichever ends last.
TEST_F(Fortschreiben, TwoWindowsOfTheSameSetKeepEachOthersSolvedLevels) {
  Oeffne();
  auto b = std::make_unique<Kribbo1>(ordner_, nullptr);
  b->FortschrittEinrichten(Ablage(daten_), Satz(), {Satz()});
  b->show();
  Taste(Qt::Key_Right);  // A: level 1
  ASSERT_TRUE(S().stand().erfolg.Frame1);
  b->spiel().LevelStarten(2);
  b->Abgleichen();
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(b.get(), Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !b->Beschaeftigt(); }, 10000));
  }
  ASSERT_TRUE(b->spiel().stand().erfolg.Frame1);
  Schliesse();
  b->close();
  b.reset();
  const Fortschritt f = Gespeichert();
  EXPECT_TRUE(f.Level(1).geloest) << "window A's level";
  EXPECT_TRUE(f.Level(2).geloest) << "window B's level";
  EXPECT_EQ(f.Level(2).zuege, (Bestwert{2, "RR"}));
}

// SIGTERM (SIGHUP, SIGINT) after some moves: saved as closing the window
// saves, then the loop ends with 128 + 15. More signals keep coming while it
// saves (from another thread, every 0.1 ms): they end nothing early and cut
// no file.
TEST_F(Fortschreiben, ASignalSavesAsClosingTheWindowAndMoreSignalsCutNothing) {
  Oeffne();
  Taste(Qt::Key_Right);
  Taste(Qt::Key_Return);  // on to level 2
  Taste(Qt::Key_Right);   // one move of two
  ASSERT_EQ(S().stand().LevelNr, 2);
  SignaleAbfangen([this] { f_->DurchSignalBeenden(); });
  std::atomic<bool> sturm{false}, aus{false};
  std::thread schuetze([&] {
    while (!aus) {
      if (sturm) ::kill(::getpid(), SIGTERM);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  });
  // The program's loop, ended by a signal or after ms with 1.
  auto schleife = [](int ms) {
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] { qApp->exit(1); });
    notbremse.start(ms);
    return qApp->exec();
  };
  QTimer::singleShot(0, [&] { sturm = true; });
  const int ende = schleife(20000);
  aus = true;
  schuetze.join();
  // The signals still in the pipe end one more loop (as they would end
  // nothing in the program, whose loop is over): none is left for the tests after.
  SignaleAbfangen();
  schleife(200);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &standard, nullptr);
  EXPECT_EQ(ende, 128 + SIGTERM);

  const Ablage ablage(daten_);
  const auto stand = ablage.StandLaden(Satz());
  EXPECT_EQ(stand.meldung, "");
  ASSERT_TRUE(stand.spiel) << "the saved game";
  EXPECT_EQ(stand.spiel->stand.LevelNr, 2);
  EXPECT_EQ(stand.spiel->stand.zaehler.zuege, 1);
  EXPECT_EQ(stand.spiel->zurueck.size(), 1u) << "with its history";
  const auto f = ablage.FortschrittLaden(Satz());
  EXPECT_EQ(f.meldung, "");
  EXPECT_TRUE(f.fortschritt.Level(1).geloest);
  EXPECT_EQ(f.fortschritt.zuletzt, 2);
  ASSERT_TRUE(ablage.ZuletztLesen());
  EXPECT_EQ(ablage.ZuletztLesen()->ordner, ordner_);
  f_.reset();
  Oeffne();
  EXPECT_EQ(S().stand().LevelNr, 2) << "the next start goes on there";
}

// The list shows another set at the level the player left it at (a set
// left at level 3 by its code selects 3, not its first unsolved level).
TEST_F(Fortschreiben, TheListShowsAnotherSetAtTheLevelThePlayerLeftItAt) {
  testhilfe::Testordner zweiter("zweiter");
  fs::create_directories(zweiter / "Level");
  LevelDateiAusText(zweiter / "Level" / "1.lev", Raum({".@Z"}));
  Oeffne({Satz(), SatzOrt{"Zweiter", zweiter.pfad()}});
  Taste(Qt::Key_G, Qt::ControlModifier);
  for (int k : {Qt::Key_3, Qt::Key_3, Qt::Key_3, Qt::Key_3, Qt::Key_Return}) Taste(k);
  ASSERT_EQ(S().stand().LevelNr, 3);
  Taste(Qt::Key_L);
  Taste(Qt::Key_Tab);
  Taste(Qt::Key_Return);  // into the second set: the first keeps its game at level 3
  ASSERT_EQ(f_->fuehrung()->satz().name, "Zweiter");
  Taste(Qt::Key_L);
  EXPECT_EQ(f_->liste->Auswahl(), 0);
  Taste(Qt::Key_Tab);
  ASSERT_EQ(f_->liste->Satz(), 0);
  EXPECT_EQ(f_->liste->Auswahl(), 2) << "level 3, where the player left the set";
  Taste(Qt::Key_Return);
  EXPECT_EQ(S().stand().LevelNr, 3);
}

TEST_F(Fortschreiben, AWrongCodeSaysSoARightOneIsNoted) {
  Oeffne();
  struct Fall {
    std::string ziffern;
    std::string meldung;
    int level;
  };
  const Fall faelle[] = {{"9999", Texte::FalscherCode(), 1}, {"", Texte::FalscherCode(), 1}, {"3333", "", 3}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.ziffern);
    Taste(Qt::Key_G, Qt::ControlModifier);
    for (char c : fall.ziffern) Taste(Qt::Key_0 + (c - '0'));
    Taste(Qt::Key_Return);
    EXPECT_EQ(Meldung(), fall.meldung);
    EXPECT_EQ(S().stand().LevelNr, fall.level);
  }
  EXPECT_TRUE(Gespeichert().Level(3).code);
}

TEST_F(Fortschreiben, ADamagedFileIsSaidAndPlayGoesOn) {
  fs::create_directories(daten_);
  {
    std::ofstream(daten_ / "Kribbo.txt") << "kein Fortschritt\n";
  }
  Oeffne();
  QCoreApplication::processEvents();
  QMessageBox* box = f_->findChild<QMessageBox*>("FortschrittMeldung");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(box->text().isEmpty());
  box->close();
  EXPECT_TRUE(fs::exists(daten_ / "Kribbo.txt.beschaedigt"));
  Taste(Qt::Key_Right);
  EXPECT_TRUE(Gespeichert().Level(1).geloest);
}

// The replay, the screenshot, the editor's test-play: a window without
// progress writes nothing and has no list.
TEST_F(Fortschreiben, WithoutProgressNothingIsWritten) {
  f_ = std::make_unique<Kribbo1>(ordner_, nullptr);
  f_->Aktivieren();
  f_->show();
  Taste(Qt::Key_Right);
  Taste(Qt::Key_Return);
  Taste(Qt::Key_L);
  EXPECT_FALSE(f_->liste->isVisible());
  EXPECT_EQ(f_->windowTitle(), "Kribbo");
  Schliesse();
  EXPECT_FALSE(fs::exists(daten_));
}

// V shows the player's best solution (fewest moves) when the progress has
// one that still solves the level, else the solver's; the line says whose.
TEST_F(Fortschreiben, PlaybackShowsThePlayersBestElseTheSolvers) {
  struct Fall {
    const char* was;
    std::string beste;  // level 1's best by moves in the progress; empty: none
    std::string zeile;  // how the playback's line begins
    size_t laenge;
  };
  const Fall faelle[] = {
      {"the player's best, a detour", "DUR", "Deine beste Lösung: Schritt 0 von 3", 3},
      {"no best yet", "", "Lösung des Rechners: Schritt 0 von 1", 1},
      {"a best that no longer solves the level", "LLL", "Lösung des Rechners: Schritt 0 von 1", 1},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    fs::remove_all(daten_);
    Fortschritt fortschritt;
    fortschritt.satz = kHauptsatzName;
    if (!fall.beste.empty()) fortschritt.Eintragen({1, 3, 0, fall.beste}, "2025-04-01");
    ASSERT_TRUE(Ablage(daten_).FortschrittSichern(kHauptsatzName, fortschritt, nullptr));
    Oeffne();
    ASSERT_EQ(S().stand().LevelNr, 1);
    QTest::keyClick(f_.get(), Qt::Key_V);
    QElapsedTimer uhr;
    uhr.start();
    while (!f_->Vorfuehrt() && uhr.elapsed() < 15000) QTest::qWait(10);
    ASSERT_TRUE(f_->Vorfuehrt());
    QTest::keyClick(f_.get(), Qt::Key_Home);  // back to its start, whatever played meanwhile
    const std::string zeile = f_->lblNotiz->text().toStdString();
    EXPECT_EQ(zeile.rfind(fall.zeile, 0), 0u) << zeile;
    // Taken over at its end: the level solved with the keys shown.
    QTest::keyClick(f_.get(), Qt::Key_End);
    QTest::keyClick(f_.get(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f_->Beschaeftigt(); }, 10000));
    EXPECT_EQ(S().stand().zaehler.zuege, static_cast<int>(fall.laenge));
    Schliesse();
  }
}

// V in the level list opens the level chosen and shows its solution; Escape
// leaves the level at its start.
TEST_F(Fortschreiben, VInTheListOpensTheLevelAndShowsItsSolution) {
  Oeffne();
  Taste(Qt::Key_Right);   // level 1 solved with one move
  Taste(Qt::Key_Return);  // on to level 2
  Taste(Qt::Key_Right);
  Taste(Qt::Key_L);
  ASSERT_TRUE(f_->liste->isVisible());
  Taste(Qt::Key_Home);
  Taste(Qt::Key_V);
  EXPECT_FALSE(f_->liste->isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return f_->Vorfuehrt(); }, 15000));
  EXPECT_EQ(S().stand().LevelNr, 1);
  QTest::keyClick(f_.get(), Qt::Key_Home);
  EXPECT_EQ(f_->lblNotiz->text().toStdString().rfind("Deine beste Lösung: Schritt 0 von 1", 0), 0u)
      << f_->lblNotiz->text().toStdString();
  QTest::keyClick(f_.get(), Qt::Key_Escape);
  EXPECT_FALSE(f_->Vorfuehrt());
  EXPECT_EQ(S().stand().LevelNr, 1);
  EXPECT_FALSE(S().Zurueck()) << "the level from its start";
}

// Ctrl+E: the best solutions of the set into a file the player names; it
// reads back and every line solves its level. An existing file is replaced
// only when the player says so; a cancelled dialog writes nothing.
class LoesungenSpeichern : public Fortschreiben {
 protected:
  void SetUp() override {
    Fortschreiben::SetUp();
    Fortschritt fortschritt;
    fortschritt.satz = kHauptsatzName;
    fortschritt.Eintragen({1, 3, 0, "DUR"}, "2025-04-01");
    fortschritt.Eintragen({1, 1, 0, "R"}, "2025-04-02");  // the best by moves
    fortschritt.Eintragen({2, 2, 0, "RR"}, "2025-04-02");
    fortschritt.CodeGetippt(3);  // a code, no solution: no line
    ASSERT_TRUE(Ablage(daten_).FortschrittSichern(kHauptsatzName, fortschritt, nullptr));
    Oeffne();
    ziel_ = ordner_ / "Export" / "beste.txt";
    fs::create_directories(ziel_.parent_path());
    f_->dateiWaehlen = [this](const fs::path& vorschlag) -> std::optional<fs::path> {
      vorschlaege_.push_back(vorschlag);
      return waehlen_;
    };
    f_->ersetzenFragen = [this](const fs::path&) {
      ++gefragt_;
      return ersetzen_;
    };
    waehlen_ = ziel_;
  }
  void Speichern() { Taste(Qt::Key_E, Qt::ControlModifier); }
  fs::path ziel_;
  std::optional<fs::path> waehlen_;
  std::vector<fs::path> vorschlaege_;
  bool ersetzen_ = false;
  int gefragt_ = 0;
};

TEST_F(LoesungenSpeichern, TheFileReadsBackAndEverySolutionSolvesItsLevel) {
  Speichern();
  ASSERT_EQ(vorschlaege_.size(), 1u);
  EXPECT_EQ(vorschlaege_[0].filename(), "Kribbo-Loesungen-Kribbo.txt");
  EXPECT_EQ(gefragt_, 0);
  DateiFehler fehler;
  const auto gelesen = LoesungsdateiLesen(ziel_, &fehler);
  ASSERT_TRUE(gelesen) << fehler.Text();
  EXPECT_TRUE(gelesen->fehler.empty());
  ASSERT_EQ(gelesen->zeilen.size(), 2u);
  EXPECT_EQ(gelesen->zeilen[0].level, 1);
  EXPECT_EQ(gelesen->zeilen[0].tasten, "R");
  EXPECT_EQ(gelesen->zeilen[1].level, 2);
  EXPECT_EQ(gelesen->zeilen[1].tasten, "RR");
  const Pruefbericht bericht = SatzNachpruefen(ordner_, *gelesen, ziel_.string());
  EXPECT_TRUE(bericht.allesGeloest);
  EXPECT_EQ(Meldung(), "2 Lösungen gespeichert in " + ziel_.string());
  EXPECT_FALSE(S().Zurueck()) << "the game is untouched";
}

// In English the suggested name and the header lines are English; the file
// reads back as the German one does.
TEST_F(LoesungenSpeichern, InEnglishTheNameAndHeaderAreEnglishAndTheFileReadsBack) {
  ASSERT_TRUE(SpracheEinsetzen(Sprache::Englisch));
  Speichern();
  SpracheEinsetzen(Sprache::Deutsch);
  ASSERT_EQ(vorschlaege_.size(), 1u);
  EXPECT_EQ(vorschlaege_[0].filename(), "Kribbo-Solutions-Kribbo.txt");
  const std::string text = testhilfe::DateiText(ziel_);
  EXPECT_EQ(text.rfind("# Kribbo: your best solutions (fewest moves) in the level set “Kribbo”\n# one per line: level, "
                       "space, keys (kribbo --verify-solutions checks them)\n",
                       0),
            0u)
      << text;
  const auto gelesen = LoesungsdateiLesen(ziel_, nullptr);
  ASSERT_TRUE(gelesen);
  EXPECT_TRUE(gelesen->fehler.empty());
  EXPECT_EQ(gelesen->zeilen.size(), 2u);
}

TEST_F(LoesungenSpeichern, AnExistingFileIsReplacedOnlyWhenThePlayerSaysSo) {
  testhilfe::DateiSchreiben(ziel_, "meine Notizen\n");
  Speichern();
  EXPECT_EQ(gefragt_, 1);
  EXPECT_EQ(testhilfe::DateiText(ziel_), "meine Notizen\n");
  EXPECT_EQ(Meldung(), "Nichts gespeichert: die Datei bleibt, wie sie ist.");

  ersetzen_ = true;
  Speichern();
  EXPECT_EQ(gefragt_, 2);
  const auto gelesen = LoesungsdateiLesen(ziel_, nullptr);
  ASSERT_TRUE(gelesen);
  EXPECT_EQ(gelesen->zeilen.size(), 2u);

  waehlen_.reset();  // the dialog cancelled
  fs::remove(ziel_);
  Speichern();
  EXPECT_FALSE(fs::exists(ziel_));
  EXPECT_EQ(gefragt_, 2);
}

// The question itself: its buttons are the game's own words, and the one
// Enter presses leaves the file alone.
TEST_F(LoesungenSpeichern, TheQuestionsButtonsSpeakGerman) {
  f_->ersetzenFragen = nullptr;
  testhilfe::DateiSchreiben(ziel_, "meine Notizen\n");
  QStringList knoepfe;
  QString standard;
  QTimer::singleShot(0, [&] {
    auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(frage, nullptr);
    for (QAbstractButton* b : frage->buttons()) knoepfe << b->text();
    standard = frage->defaultButton() ? frage->defaultButton()->text() : QString();
    QTest::keyClick(frage, Qt::Key_Return);
  });
  Speichern();
  knoepfe.sort();
  EXPECT_EQ(knoepfe, (QStringList{"Abbrechen", "Ersetzen"}));
  EXPECT_EQ(standard, "Abbrechen");
  EXPECT_EQ(testhilfe::DateiText(ziel_), "meine Notizen\n");
  EXPECT_EQ(Meldung(), "Nichts gespeichert: die Datei bleibt, wie sie ist.");
}

TEST_F(LoesungenSpeichern, NothingToWriteOrNoWayToWriteIsSaid) {
  // A folder that is not there: the reason, and nothing made.
  waehlen_ = ordner_ / "fehlt" / "beste.txt";
  Speichern();
  EXPECT_EQ(Meldung().rfind("Die Lösungen lassen sich nicht speichern: ", 0), 0u) << Meldung();
  EXPECT_FALSE(fs::exists(ordner_ / "fehlt"));
  Schliesse();

  fs::remove_all(daten_);  // no level solved yet: no dialog
  Oeffne();
  f_->dateiWaehlen = [this](const fs::path& v) -> std::optional<fs::path> {
    vorschlaege_.push_back(v);
    return ziel_;
  };
  vorschlaege_.clear();
  Speichern();
  EXPECT_TRUE(vorschlaege_.empty());
  EXPECT_EQ(Meldung(), "In diesem Levelsatz ist noch kein Level gelöst – es gibt keine Lösung zu speichern.");
}

}  // namespace
}  // namespace kribbo
