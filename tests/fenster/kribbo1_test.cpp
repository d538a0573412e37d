// The game window, offscreen: layout of the bar, cells drawn with the
// pixmaps of their pictures, the figure, keys reaching the game from any child.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include "fenster/einstellungen.h"
#include "fenster/kribbo1.h"
#include "media/massstab.h"
#include "media/bilder.h"
#include "qt_anwendung.h"
#include "spiel_fixture.h"

namespace kribbo {
namespace {

class Fenster : public SpielTest {
 protected:
  void SetUp() override {
    testhilfe::QtAnwendung();
    SpielTest::SetUp();
  }
  void Oeffne(const std::string& level) {
    Level(1, level);
    fenster_ = std::make_unique<Kribbo1>(ordner_, nullptr);
    fenster_->Aktivieren();
    fenster_->show();
    QCoreApplication::processEvents();
  }
  QImage Zelle(int x, int y) {
    const QImage bild = fenster_->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    return bild.copy(32 * (x - 1), 32 * (y - 1), 32, 32);
  }
  static QImage Pixel(Bild b) { return BilderLager::Instanz().Pixmap(b).toImage().convertToFormat(QImage::Format_ARGB32); }

  std::unique_ptr<Kribbo1> fenster_;
};

TEST_F(Fenster, WindowAndBarAsLaidOut) {
  Oeffne(Raum({"@Z"}));
  EXPECT_EQ(fenster_->windowTitle(), "Kribbo");
  EXPECT_EQ(fenster_->size(), QSize(639, 444));
  EXPECT_EQ(fenster_->minimumSize(), fenster_->maximumSize());
  EXPECT_FALSE(fenster_->windowFlags() & Qt::WindowCloseButtonHint);
  struct Fall {
    QWidget* w;
    QRect r;
    QString text;
  };
  const Fall faelle[] = {
      {fenster_->lblNeu, {0, 385, 99, 57}, "Neu"},
      {fenster_->Label4, {112, 385, 134, 57}, "Geheimcode eingeben"},
      {fenster_->LblPuzzle, {259, 385, 267, 57}, "Level 1"},
      {fenster_->lblEnd, {539, 385, 99, 57}, "Ende"},
      {fenster_->Frame1, {161, 63, 320, 261}, ""},
      {fenster_->frmPasswort, {105, 385, 428, 57}, ""},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(f.w->geometry(), f.r) << f.w->objectName().toStdString();
    if (auto* l = qobject_cast<QLabel*>(f.w)) {
      EXPECT_EQ(l->text(), f.text);
    }
  }
  EXPECT_FALSE(fenster_->Frame1->isVisible());
  EXPECT_FALSE(fenster_->frmPasswort->isVisible());
  EXPECT_EQ(fenster_->cmdPass[9]->geometry(), QRect(7 + 28 * 9, 21, 29, 29));
  EXPECT_EQ(fenster_->Timer1->interval(), 100);
}

TEST_F(Fenster, CellsShowThePixmapsOfTheirPicturesAndTheFigureStandsOnItsCell) {
  // The red ball can still reach its hole: no dead-end frame comes when the
  // background check ends before the picture is taken.
  Oeffne(Raum({"@Z$", "r*K", "R"}));
  EXPECT_EQ(Zelle(3, 2), Pixel(Bild::imgZiel));
  EXPECT_EQ(Zelle(4, 2), Pixel(Bild::imgKiste));
  EXPECT_EQ(Zelle(2, 3), Pixel(Bild::imgRoteKugel));
  EXPECT_EQ(Zelle(4, 3), Pixel(Bild::imgKnopf));
  EXPECT_EQ(Zelle(1, 1), Pixel(Bild::imgMauer));
  // The figure over the floor.
  QImage erwartet = Pixel(Bild::imgPlatte);
  {
    QPainter p(&erwartet);
    p.drawImage(0, 0, Pixel(Bild::imgBoing1));
  }
  EXPECT_EQ(Zelle(2, 2), erwartet);
}

TEST_F(Fenster, ArrowKeysReachTheGameWhateverHasTheFocus) {
  Oeffne(Raum({"@...Z"}));
  QTest::keyClick(fenster_.get(), Qt::Key_Right);
  EXPECT_EQ(fenster_->spiel().stand().SpielerX, 3);
  QTest::mouseClick(fenster_->Label4, Qt::LeftButton);
  ASSERT_TRUE(fenster_->frmPasswort->isVisible());
  fenster_->cmdPass[3]->setFocus();
  QTest::keyClick(fenster_->cmdPass[3], Qt::Key_Right);
  EXPECT_EQ(fenster_->spiel().stand().SpielerX, 4);
  QTest::keyClick(fenster_->cmdPassOK, Qt::Key_Space);  // no button is pressed by the keyboard
  EXPECT_TRUE(fenster_->frmPasswort->isVisible());
  QTest::keyClick(fenster_->lblEnd, Qt::Key_Left);
  EXPECT_EQ(fenster_->spiel().stand().SpielerX, 3);
  EXPECT_EQ(fenster_->spiel().stand().figur.Boing, imgBoing(4));
}

TEST_F(Fenster, SolvingShowsThePanelAndOkStartsTheNextLevel) {
  Codes({"1111", "2222"});
  Level(2, Raum({".@"}));
  Oeffne(Raum({"@Z"}));
  QTest::keyClick(fenster_.get(), Qt::Key_Right);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster_->Beschaeftigt(); }, 10000)) << "the victory tune and spin";
  ASSERT_TRUE(fenster_->Frame1->isVisible());
  EXPECT_EQ(fenster_->Label1[0]->text(), "SUPER!");
  EXPECT_EQ(fenster_->Label1[2]->text(), "1");
  EXPECT_EQ(fenster_->Label1[3]->text(), QString::fromUtf8("gelöst."));
  EXPECT_EQ(fenster_->Label3->text(), QString::fromUtf8("Der Geheimcode für Level 2 ist:"));
  EXPECT_EQ(fenster_->Label5->text(), "2222");
  // The window with the panel saves as a picture of the window's size.
  const QString bild = QString::fromStdString((ordner_ / "panel.png").string());
  ASSERT_TRUE(fenster_->grab().save(bild));
  EXPECT_EQ(QImage(bild).size(), QSize(639, 444));
  QTest::mouseClick(fenster_->cmdOk, Qt::LeftButton);
  EXPECT_FALSE(fenster_->Frame1->isVisible());
  EXPECT_EQ(fenster_->LblPuzzle->text(), "Level 2");
  EXPECT_EQ(fenster_->spiel().stand().SpielerX, 3);
}

TEST_F(Fenster, KeypadTypesAndLeadsToALevel) {
  Codes({"1111", "2222", "3333"});
  Level(3, Raum({"..@"}));
  Oeffne(Raum({"@Z"}));
  QTest::mouseClick(fenster_->Label4, Qt::LeftButton);
  for (int d : {3, 3, 3, 3}) QTest::mouseClick(fenster_->cmdPass[static_cast<size_t>(d)], Qt::LeftButton);
  EXPECT_EQ(fenster_->lblPass->text(), "3333");
  QTest::mouseClick(fenster_->cmdPassOK, Qt::LeftButton);
  EXPECT_FALSE(fenster_->frmPasswort->isVisible());
  EXPECT_EQ(fenster_->LblPuzzle->text(), "Level 3");
}

// Backspace and Ctrl+Z take the push back at once; Ctrl+Y and Ctrl+Shift+Z do it again.
TEST_F(Fenster, UndoAndRedoKeysRepaintAtOnce) {
  Oeffne(Raum({"@$x.Z"}));
  QTest::keyClick(fenster_.get(), Qt::Key_Right);
  ASSERT_EQ(Zelle(4, 2), Pixel(Bild::imgKiste));
  struct Fall {
    Qt::Key taste;
    Qt::KeyboardModifiers mods;
    int figurX;
  };
  for (const Fall& f : {Fall{Qt::Key_Backspace, Qt::NoModifier, 2}, Fall{Qt::Key_Y, Qt::ControlModifier, 3},
                        Fall{Qt::Key_Z, Qt::ControlModifier, 2}, Fall{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 3}}) {
    QTest::keyClick(fenster_.get(), f.taste, f.mods);
    EXPECT_EQ(fenster_->spiel().stand().SpielerX, f.figurX);
    const bool zurueck = f.figurX == 2;
    if (zurueck) {
      EXPECT_EQ(Zelle(3, 2), Pixel(Bild::imgKiste)) << "the box is back in its old cell";
    }
    EXPECT_EQ(Zelle(4, 2), Pixel(zurueck ? Bild::imgKisteParken : Bild::imgKiste));
  }
  // Z without Ctrl is no key of the game.
  QTest::keyClick(fenster_.get(), Qt::Key_Z);
  EXPECT_EQ(fenster_->spiel().stand().SpielerX, 3);
}

// H three times: the window draws the marks and shows the line the midend
// gives for each step (which marks each step has is tested in tests/mitte),
// turns the figure toward the next step at the third, and clears both with
// the next move.
TEST_F(Fenster, HintInThreeStepsMarksTheBoardAndAMoveClearsIt) {
  using M = Marken;
  Oeffne(Raum({"@$.x", "....Z"}));
  const QImage kiste = Zelle(3, 2), parkplatz = Zelle(5, 2);
  for (int stufe = 1; stufe <= 3; ++stufe) {
    SCOPED_TRACE(stufe);
    QTest::keyClick(fenster_.get(), Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster_->SuchtHinweis(); }, 20000));
    ASSERT_EQ(fenster_->rat().HinweisStufe(), stufe);
    EXPECT_EQ(fenster_->HinweisGemalt(), fenster_->rat().marken());
    EXPECT_EQ(fenster_->lblNotiz->text().toStdString(), ZeileText(fenster_->rat().zeile()));
    EXPECT_NE(Zelle(3, 2), kiste) << "the box is framed";
    EXPECT_EQ(Zelle(5, 2) != parkplatz, stufe >= 2) << "where it goes is tinted from the second step on";
  }
  EXPECT_EQ(fenster_->spiel().stand().figur.Boing, imgBoing(2));
  EXPECT_TRUE(fenster_->lblNotiz->text().contains("rechts")) << fenster_->lblNotiz->text().toStdString();
  QTest::keyClick(fenster_.get(), Qt::Key_Right);
  EXPECT_EQ(fenster_->HinweisGemalt(), M{}) << "the marks go with the move";
  EXPECT_EQ(Zelle(4, 2), Pixel(Bild::imgKiste));
  EXPECT_FALSE(fenster_->lblNotiz->isVisible());
}

// T shades the cells a red ball can no longer bring to its hole; again T
// hides them. Shown, they follow the position: with the ball sunk there is
// nothing left to shade.
TEST_F(Fenster, TShadesTheDeadCellsFollowsThePositionAndHidesThem) {
  Oeffne(Raum({"@r.R"}));
  const QImage ecke = Zelle(2, 11), mitte = Zelle(6, 6);
  EXPECT_FALSE(fenster_->ZeigtTote());
  QTest::keyClick(fenster_.get(), Qt::Key_T);
  ASSERT_TRUE(fenster_->ZeigtTote());
  EXPECT_EQ(fenster_->Tote(), fenster_->rat().Tote()) << "the window shades what the midend found";
  EXPECT_TRUE(fenster_->Tote().kugel[1][ZellIndex(2, 11)]);
  EXPECT_NE(Zelle(2, 11), ecke) << "the corner is shaded";
  EXPECT_EQ(Zelle(6, 6), mitte) << "a ball can still be pushed from the middle to the hole";
  QTest::keyClick(fenster_.get(), Qt::Key_T);
  EXPECT_FALSE(fenster_->ZeigtTote());
  EXPECT_EQ(Zelle(2, 11), ecke);
  QTest::keyClick(fenster_.get(), Qt::Key_T);
  QTest::keyClick(fenster_.get(), Qt::Key_Right);
  QTest::keyClick(fenster_.get(), Qt::Key_Right);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster_->Beschaeftigt(); }, 20000));
  EXPECT_TRUE(fenster_->Tote().Leer());
  EXPECT_EQ(Zelle(2, 11), ecke);
}

// A box pushed into a corner off every target: a notice says so and goes
// with undo.
TEST_F(Fenster, DeadEndNoticeComesAndGoesWithUndo) {
  Oeffne(Raum({"@$.#", "...x", "Z..."}));
  QTest::keyClick(fenster_.get(), Qt::Key_Right);
  EXPECT_FALSE(fenster_->ZeigtSackgasse());
  QTest::keyClick(fenster_.get(), Qt::Key_Right);  // into the corner
  ASSERT_TRUE(QTest::qWaitFor([&] { return fenster_->ZeigtSackgasse(); }, 20000));
  EXPECT_TRUE(fenster_->lblNotiz->isVisible());
  EXPECT_EQ(fenster_->lblNotiz->text().toStdString(),
            "Sackgasse: Die markierte Kiste kann keinen freien Parkplatz mehr erreichen. Rücktaste oder Strg+Z "
            "nimmt Züge zurück.");
  EXPECT_EQ(fenster_->HinweisGemalt().tot, ZellIndex(4, 2)) << "the box is marked on the board";
  EXPECT_EQ(fenster_->HinweisGemalt(), fenster_->rat().marken());
  QTest::keyClick(fenster_.get(), Qt::Key_Backspace);
  EXPECT_FALSE(fenster_->ZeigtSackgasse());
  EXPECT_FALSE(fenster_->lblNotiz->isVisible());
  EXPECT_EQ(fenster_->HinweisGemalt().tot, 0);
}

// Left alone the game paints nothing, whatever its factor (the timer ticks
// ten times a second); a turning flag repaints its own cell only.
TEST_F(Fenster, AnIdleGamePaintsNothingAndATurningFlagOnlyItsCell) {
  class Maler : public QObject {
   public:
    std::vector<QRect> flaechen;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) flaechen.push_back(static_cast<QPaintEvent*>(e)->rect());
      return false;
    }
  };
  Oeffne(Raum({"@f.f..Z"}));
  for (int k : {1, 2}) {
    SCOPED_TRACE(k);
    fenster_->FaktorSetzen(k);
    QTest::qWait(50);
    Maler maler;
    fenster_->installEventFilter(&maler);
    QTest::qWait(350);
    EXPECT_TRUE(maler.flaechen.empty()) << maler.flaechen.size() << " paints, the first " << maler.flaechen.front().width();
    fenster_->removeEventFilter(&maler);
  }
  QTest::keyClick(fenster_.get(), Qt::Key_Right);
  QTest::keyClick(fenster_.get(), Qt::Key_Right);  // leaving the flag sets it turning
  ASSERT_EQ(fenster_->spiel().stand().FahnenZahl, 1);
  QTest::qWait(50);
  Maler maler;
  fenster_->installEventFilter(&maler);
  QTest::qWait(350);
  fenster_->removeEventFilter(&maler);
  EXPECT_FALSE(maler.flaechen.empty());
  const QRect fahne = fenster_->massstab().NachGeraet(Kribbo1::ZellRechteck(ZellIndex(3, 2)));
  for (const QRect& r : maler.flaechen) EXPECT_TRUE(fahne.contains(r)) << r.x() << "," << r.y() << " " << r.width();
}

TEST_F(Fenster, NeuAndTheSettingsWindow) {
  Oeffne(Raum({"@.Z"}));
  QTest::keyClick(fenster_.get(), Qt::Key_Right);
  QTest::mouseClick(fenster_->lblNeu, Qt::LeftButton);
  EXPECT_EQ(fenster_->spiel().stand().SpielerX, 2);
  Einstellungen& e = fenster_->einstellungen();
  EXPECT_EQ(e.windowTitle(), "Einstellungen");
  EXPECT_TRUE(e.SoundAn());
  EXPECT_EQ(e.optSound[0]->text(), "Sound aus");
  EXPECT_EQ(e.optSound[1]->geometry(), QRect(56, 91, 92, 36));
  e.optSound[0]->click();
  EXPECT_FALSE(e.SoundAn());
  // Coming back to the game window does not start level 1 again.
  fenster_->spiel().LevelStarten(5);
  fenster_->Aktivieren();
  EXPECT_EQ(fenster_->spiel().stand().LevelNr, 5);
}

}  // namespace
}  // namespace kribbo
