// The windows on a 2560 x 1440 screen (the offscreen platform with a screen
// of that size, set before the program's main runs): full screen with the
// help over it, and the editor's test-play at the size the game has there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <string>

#include "editor_fenster.h"
#include "fenster/hilfe.h"
#include "fenster/kribbo1.h"
#include "fenster/kribbo2.h"
#include "media/massstab.h"
#include "spiel_fixture.h"

namespace kribbo {
namespace {

const bool kGrosserBildschirm = [] {
  const std::string plattform =
      std::string("offscreen:configfile=") + KRIBBO_QUELLEN + "/tests/fenster/bildschirm_2560x1440.json";
  return ::setenv("QT_QPA_PLATFORM", plattform.c_str(), 1) == 0;
}();

class GrosserBildschirm : public EditorFenster {
 protected:
  void SetUp() override {
    EditorFenster::SetUp();
    ASSERT_TRUE(kGrosserBildschirm);
    ASSERT_EQ(QApplication::primaryScreen()->geometry().size(), QSize(2560, 1440));
    // The player's remembered choices live in the test's folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(ordner_.string()));
    QSettings("Kribbo", "Kribbo").clear();
  }
};

// The board is one pixel wider than the layout; in full screen nothing of
// it may show beside the help.
TEST_F(GrosserBildschirm, TheHelpInFullScreenCoversTheBoardToItsLastColumn) {
  fs::create_directories(ordner_ / "Level");
  LevelDateiAusText(ordner_ / "Level/1.lev", Raum({"@Z"}));
  Kribbo1 spiel(ordner_, nullptr);
  spiel.Aktivieren();
  spiel.show();
  QTest::keyClick(&spiel, Qt::Key_F11);
  QTest::keyClick(&spiel, Qt::Key_F1);
  ASSERT_TRUE(spiel.hilfe->isVisible());
  const int k = spiel.Faktor();
  const QPoint ursprung = spiel.massstab().Ursprung();
  ASSERT_GT(ursprung.x(), 0);
  const QImage bild = spiel.grab().toImage();
  const QRect rechts(ursprung.x() + 639 * k, ursprung.y(), bild.width() - ursprung.x() - 639 * k, 444 * k);
  for (int x = rechts.left(); x <= rechts.right(); ++x)
    for (int y = rechts.top(); y <= rechts.bottom(); ++y)
      ASSERT_EQ(bild.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
}

// The test game opens at the editor's factor with its board right over the
// editor's board, cell on cell, whatever factor the player chose for the
// game: no row of the drawing shows beside the game's (it used to open
// centred at the game's factor, two rows of border wall showing offset).
TEST_F(GrosserBildschirm, TestPlayLiesCellOnCellOverTheEditorsBoard) {
  for (int gemerkt : {0, 2, 1}) {
    SCOPED_TRACE(gemerkt);
    QSettings("Kribbo", "Kribbo").setValue("fenster/faktor", gemerkt);
    w = std::make_unique<Kribbo2>(ordner_);
    w->setGeometry(w->screen()->geometry());  // as the editor opens: over the whole screen
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    ASSERT_EQ(w->massstab().Faktor(), 3);
    w->Ausprobieren();  // F5
    ASSERT_TRUE(w->Probespiel());
    EXPECT_EQ(w->Probespiel()->Faktor(), 3);
    EXPECT_EQ(w->Probespiel()->size(), QSize(639, 444) * 3);
    EXPECT_EQ(w->Probespiel()->geometry().topLeft(), w->mapToGlobal(w->massstab().Ursprung()));
    w.reset();
  }
}

}  // namespace
}  // namespace kribbo
