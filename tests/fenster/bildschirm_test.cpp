// What the screen holds after the whole board changes: the window's backing
// store (as QScreen::grabWindow reads it) against the same window painted
// afresh (QWidget::grab, which draws everything from the game's value). A
// repaint that was never scheduled leaves the old picture in the first and
// not in the second, so the two differ.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "fenster/kribbo1.h"
#include "formate/levelsatz.h"
#include "qt_anwendung.h"
#include "testordner.h"
#include "versandte_level.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

class Bildschirm : public testhilfe::OrdnerTest {
 protected:
  void SetUp() override {
    testhilfe::QtAnwendung();
    OrdnerTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(testhilfe::VersandteLevelBauen(ordner_ / "Level", &satz_));
    f_ = std::make_unique<Kribbo1>(ordner_, nullptr);
    f_->Aktivieren();
    f_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f_.get()));
    Ruhe();
  }

  // Waits until the timeline has played and every scheduled paint is done.
  void Ruhe() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f_->Beschaeftigt(); }, 20000));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  void Tasten(const std::string& tasten) {
    for (char t : tasten) {
      const Qt::Key k = t == 'U' ? Qt::Key_Up : t == 'D' ? Qt::Key_Down : t == 'L' ? Qt::Key_Left : Qt::Key_Right;
      QTest::keyClick(f_.get(), k);
      Ruhe();
    }
  }

  void Klick(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    Ruhe();
  }

  void CodeTippen(const std::string& code) {
    Klick(f_->Label4);
    ASSERT_TRUE(f_->frmPasswort->isVisible());
    for (char z : code) Klick(f_->cmdPass[static_cast<size_t>(z - '0')]);
    Klick(f_->cmdPassOK);
  }

  // The screen equals the value drawn afresh; names the cells that differ.
  void BildschirmWieWert(const std::string& wann) {
    Ruhe();
    const QImage schirm =
        f_->screen()->grabWindow(f_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage frisch = f_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(schirm.size(), frisch.size()) << wann;
    std::string zellen;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 20; ++x)
        if (schirm.copy(32 * x, 32 * y, 32, 32) != frisch.copy(32 * x, 32 * y, 32, 32))
          zellen += " (" + std::to_string(x + 1) + "," + std::to_string(y + 1) + ")";
    if (schirm != frisch) {
      schirm.save(QString::fromStdString((ordner_ / "schirm.png").string()));
      frisch.save(QString::fromStdString((ordner_ / "frisch.png").string()));
    }
    EXPECT_TRUE(schirm == frisch) << wann << ": the screen shows an old picture; cells:" << zellen
                                  << " (pictures in " << ordner_ << ")";
  }

  std::vector<LevelQuelle> satz_;
  std::unique_ptr<Kribbo1> f_;
};

// Levels 1 to 4 as a player reaches them: the recorded solution, then OK.
TEST_F(Bildschirm, EveryLevelReachedByOkIsShownWhole) {
  BildschirmWieWert("level 1 at start");
  for (int nr = 1; nr <= 3; ++nr) {
    Tasten(satz_[static_cast<size_t>(nr - 1)].loesung);
    ASSERT_TRUE(f_->Frame1->isVisible()) << "level " << nr << " solved";
    BildschirmWieWert("the success panel of level " + std::to_string(nr));
    Klick(f_->cmdOk);
    ASSERT_EQ(f_->spiel().stand().LevelNr, nr + 1);
    BildschirmWieWert("level " + std::to_string(nr + 1) + " after OK");
  }
}

// The other ways the whole board changes at once.
TEST_F(Bildschirm, CodesNeuAndUndoShowTheWholeNewBoard) {
  CodeTippen(satz_[2].code);
  ASSERT_EQ(f_->spiel().stand().LevelNr, 3);
  BildschirmWieWert("level 3 by its code from level 1");

  Tasten(satz_[2].loesung.substr(0, 6));
  Klick(f_->lblNeu);
  BildschirmWieWert("Neu after six moves");

  Tasten(satz_[2].loesung.substr(0, 4));
  CodeTippen("999999");
  BildschirmWieWert("a wrong code after four moves");

  CodeTippen(satz_[1].code);
  ASSERT_EQ(f_->spiel().stand().LevelNr, 2);
  BildschirmWieWert("level 2 by its code from level 3");

  Tasten(satz_[1].loesung.substr(0, 5));
  for (int i = 0; i < 5; ++i) QTest::keyClick(f_.get(), Qt::Key_Z, Qt::ControlModifier);
  BildschirmWieWert("five moves taken back");
}

}  // namespace
}  // namespace kribbo
