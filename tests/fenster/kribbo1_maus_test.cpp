// The game window's mouse, offscreen: a click walks the figure as the arrow
// keys would, a box is pushed by two clicks or a drag, the right button and
// the wheel go through the history, a key stops a walk.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWheelEvent>

#include "fenster/hilfe.h"
#include "fenster/kribbo1.h"
#include "media/massstab.h"
#include "qt_anwendung.h"
#include "spiel_fixture.h"

namespace kribbo {
namespace {

class Maus : public SpielTest {
 protected:
  void SetUp() override {
    testhilfe::QtAnwendung();
    SpielTest::SetUp();
  }
  void TearDown() override {
    f_.reset();
    SpielTest::TearDown();
  }
  // Level 1 from rows placed at (2, 2) on; a goal far off keeps it unsolved.
  void Oeffne(std::vector<std::string> zeilen, int faktor = 1) {
    zeilen.resize(9);
    zeilen[8] = ".................Z";
    Level(1, Raum(zeilen));
    f_ = std::make_unique<Kribbo1>(ordner_, nullptr);
    f_->FaktorSetzen(faktor);
    f_->Aktivieren();
    f_->show();
    QCoreApplication::processEvents();
  }
  const Spielstand& St() { return f_->spiel().stand(); }
  std::pair<int, int> Wo() { return {St().SpielerX, St().SpielerY}; }
  char FeldAn(int x, int y) { return ZeichenFuerCode(St().Feld[x][y]); }
  // The middle of cell (x, y) in the window, at its factor.
  QPoint Mitte(int x, int y) {
    return f_->massstab().NachGeraet(Kribbo1::ZellRechteck(ZellIndex(x, y))).center();
  }
  void Klick(int x, int y, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mouseClick(f_.get(), knopf, {}, Mitte(x, y));
  }
  // Until the walk has ended (at most a few seconds).
  void GangAbwarten() {
    QElapsedTimer uhr;
    uhr.start();
    while (f_->Geht() && uhr.elapsed() < 10000) QTest::qWait(10);
    ASSERT_FALSE(f_->Geht());
  }
  void Rad(int schritte) {
    const QPoint p = Mitte(10, 6);
    QWheelEvent e(p, f_->mapToGlobal(p), {}, QPoint(0, 120 * schritte), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f_.get(), &e);
  }

  std::unique_ptr<Kribbo1> f_;
};

TEST_F(Maus, AClickWalksTheFigureAroundWallsAtEveryFactor) {
  for (int faktor : {1, 2}) {
    SCOPED_TRACE(faktor);
    Oeffne({"@#..", ".#..", "...."}, faktor);
    Klick(4, 2);  // behind the wall: down, across, up
    GangAbwarten();
    EXPECT_EQ(Wo(), std::make_pair(4, 2));
    EXPECT_EQ(St().zaehler.zuege, 6) << "every step counts as a move, as under the arrow keys";
  }
}

TEST_F(Maus, ClicksThatGoNowhereDoNothing) {
  Oeffne({"@#.", "##."});
  struct Fall {
    int x, y;
    const char* was;
  };
  for (const Fall& f : {Fall{3, 2, "a wall"}, Fall{4, 2, "shut off by walls"}, Fall{2, 2, "the figure's own cell"}}) {
    Klick(f.x, f.y);
    EXPECT_FALSE(f_->Geht()) << f.was;
    EXPECT_EQ(Wo(), std::make_pair(2, 2)) << f.was;
  }
}

TEST_F(Maus, AKeyOrAClickDuringAWalkOnlyStopsIt) {
  Oeffne({"@................"});
  Klick(18, 2);
  ASSERT_TRUE(f_->Geht());
  const auto wo = Wo();
  QTest::keyClick(f_.get(), Qt::Key_Left);
  EXPECT_FALSE(f_->Geht());
  QTest::qWait(300);
  EXPECT_EQ(Wo(), wo) << "neither the walk nor the arrow key moved it";

  Klick(18, 2);
  ASSERT_TRUE(f_->Geht());
  const auto wo2 = Wo();
  Klick(2, 2, Qt::RightButton);
  EXPECT_FALSE(f_->Geht());
  EXPECT_EQ(Wo(), wo2) << "the right button stopped the walk and took nothing back";
}

TEST_F(Maus, RightButtonAndWheelGoThroughTheHistory) {
  Oeffne({"@..."});
  Klick(5, 2);
  GangAbwarten();
  ASSERT_EQ(Wo(), std::make_pair(5, 2));
  Klick(9, 9, Qt::RightButton);
  EXPECT_EQ(Wo(), std::make_pair(4, 2));
  Rad(-2);  // towards the player: back
  EXPECT_EQ(Wo(), std::make_pair(2, 2));
  Rad(1);  // away: again
  EXPECT_EQ(Wo(), std::make_pair(3, 2));
}

TEST_F(Maus, ABoxIsPushedByTwoClicksWithTheFigureWalkingRoundIt) {
  Oeffne({"@....", ".$...", "....."});
  Klick(3, 3);
  const std::vector<int>& ziele = f_->SchubZiele();
  ASSERT_FALSE(ziele.empty());
  EXPECT_TRUE(std::find(ziele.begin(), ziele.end(), ZellIndex(6, 4)) != ziele.end());
  Klick(6, 4);  // right and down: the figure goes round between the pushes
  GangAbwarten();
  EXPECT_EQ(FeldAn(6, 4), '$');
  EXPECT_EQ(FeldAn(3, 3), '.');
  EXPECT_TRUE(f_->SchubZiele().empty()) << "the marks go with the position they were made for";
}

TEST_F(Maus, MarksAreDroppedByEscapeOrAClickBesideThemWithoutAMove) {
  Oeffne({"@$.."});
  struct Fall {
    const char* was;
    std::function<void()> los;
  };
  const Fall faelle[] = {
      {"Escape", [&] { QTest::keyClick(f_.get(), Qt::Key_Escape); }},
      {"a click on a cell not marked", [&] { Klick(2, 5); }},
  };
  for (const Fall& f : faelle) {
    Klick(3, 2);
    ASSERT_FALSE(f_->SchubZiele().empty()) << f.was;
    f.los();
    EXPECT_TRUE(f_->SchubZiele().empty()) << f.was;
    EXPECT_FALSE(f_->Geht()) << f.was;
    EXPECT_EQ(Wo(), std::make_pair(2, 2)) << f.was;
  }
}

TEST_F(Maus, DraggingTheBoxOntoAMarkedCellPushesIt) {
  Oeffne({"@$.."});
  QTest::mousePress(f_.get(), Qt::LeftButton, {}, Mitte(3, 2));
  QTest::mouseMove(f_.get(), Mitte(4, 2));
  QTest::mouseRelease(f_.get(), Qt::LeftButton, {}, Mitte(5, 2));
  GangAbwarten();
  EXPECT_EQ(FeldAn(5, 2), '$');
  EXPECT_EQ(Wo(), std::make_pair(4, 2));
}

TEST_F(Maus, ABoxThatCannotMoveMarksNothingAndSaysSo) {
  Oeffne({"$@"});  // in the ring's corner
  Klick(2, 2);
  EXPECT_TRUE(f_->SchubZiele().empty());
  EXPECT_TRUE(f_->lblNotiz->isVisible());
  EXPECT_EQ(f_->lblNotiz->text().toStdString(), "Von hier aus lässt sich das nicht schieben.");
}

}  // namespace
}  // namespace kribbo

namespace kribbo {
namespace {

// Key V: the solver's way from the level's start, shown on the board while
// the game's own position waits.
class Vorfuehren : public Maus {
 protected:
  void Starte() {
    Oeffne({"@..."});
    QTest::keyClick(f_.get(), Qt::Key_Down);  // the game's own position: one step down
    QTest::keyClick(f_.get(), Qt::Key_V);
    QElapsedTimer uhr;
    uhr.start();
    while (!f_->Vorfuehrt() && uhr.elapsed() < 15000) QTest::qWait(10);
    ASSERT_TRUE(f_->Vorfuehrt());
    QTest::keyClick(f_.get(), Qt::Key_Space);  // paused at its start
  }
  std::pair<int, int> Gezeigt() { return {f_->Gezeigt().SpielerX, f_->Gezeigt().SpielerY}; }
};

TEST_F(Vorfuehren, StepsForwardAndBackAndEscapeLeavesTheGameAsItWas) {
  Starte();
  const auto start = Gezeigt();
  EXPECT_EQ(start, std::make_pair(2, 2)) << "from the level's start";
  QTest::keyClick(f_.get(), Qt::Key_Right);
  QTest::keyClick(f_.get(), Qt::Key_Right);
  EXPECT_NE(Gezeigt(), start);
  QTest::keyClick(f_.get(), Qt::Key_Left);
  QTest::keyClick(f_.get(), Qt::Key_Left);
  EXPECT_EQ(Gezeigt(), start);
  EXPECT_EQ(Wo(), std::make_pair(2, 3)) << "the game's position is untouched";
  QTest::keyClick(f_.get(), Qt::Key_Escape);
  EXPECT_FALSE(f_->Vorfuehrt());
  EXPECT_EQ(Wo(), std::make_pair(2, 3));
}

TEST_F(Vorfuehren, EnterTakesOverWithTheStepsAsHistory) {
  Starte();
  QTest::keyClick(f_.get(), Qt::Key_Right);
  QTest::keyClick(f_.get(), Qt::Key_Right);
  const auto gezeigt = Gezeigt();
  QTest::keyClick(f_.get(), Qt::Key_Return);
  EXPECT_FALSE(f_->Vorfuehrt());
  EXPECT_EQ(Wo(), gezeigt);
  EXPECT_EQ(St().zaehler.zuege, 2);
  QTest::keyClick(f_.get(), Qt::Key_Backspace);
  QTest::keyClick(f_.get(), Qt::Key_Backspace);
  EXPECT_EQ(Wo(), std::make_pair(2, 2)) << "back to the level's start, not to the game's old position";
}

// The window's own keys still work while a solution is shown: the help
// opens over it and closes, the playback goes on where it was; the game's
// keys do nothing meanwhile.
TEST_F(Vorfuehren, TheWindowsKeysStillWorkMeanwhile) {
  Starte();
  QTest::keyClick(f_.get(), Qt::Key_Right);
  const auto gezeigt = Gezeigt();
  QTest::keyClick(f_.get(), Qt::Key_F1);
  EXPECT_TRUE(f_->hilfe->isVisible());
  QTest::keyClick(f_.get(), Qt::Key_Escape);  // closes the help only
  EXPECT_FALSE(f_->hilfe->isVisible());
  EXPECT_TRUE(f_->Vorfuehrt());
  QTest::keyClick(f_.get(), Qt::Key_Up);  // nothing of the game's
  QTest::keyClick(f_.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(f_->Vorfuehrt());
  EXPECT_EQ(Gezeigt(), gezeigt);
  EXPECT_EQ(Wo(), std::make_pair(2, 3));
}

}  // namespace
}  // namespace kribbo
