// The editor in a big window: the layout scales by the largest whole factor
// that fits and is centred; presses land on the cell, picture and button
// under the pointer, and a painted cell shows its picture enlarged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "editor_fenster.h"
#include "fenster/kribbo2.h"
#include "media/bilder.h"
#include "media/massstab.h"

namespace kribbo {
namespace {

class EditorMassstab : public EditorFenster {
 protected:
  // A press at the centre of a logical rectangle, on whatever lies there.
  void Druck(const QRect& logisch, Qt::MouseButton knopf = Qt::LeftButton) {
    const QPoint p = w->massstab().NachGeraet(logisch).center();
    QWidget* ziel = w->childAt(p);
    if (!ziel) ziel = w.get();
    QTest::mouseClick(ziel, knopf, {}, ziel->mapFrom(w.get(), p));
  }
};

TEST_F(EditorMassstab, ABigWindowScalesTheLayoutAndPressesLandOnTheCellsUnderThem) {
  w = std::make_unique<Kribbo2>(ordner_);
  w->resize(1300, 1000);  // room for factor 2 with a margin
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  ASSERT_EQ(w->massstab().Faktor(), 2);
  EXPECT_EQ(w->massstab().Ursprung(), QPoint(10, 20));
  EXPECT_EQ(w->findChild<QPushButton*>("cmdSichern")->geometry(), QRect(10 + 802, 20 + 822, 170, 50));

  Druck(QRect(44, 393, 32, 32));  // palette: wall (code 12)
  for (int index : {22, 219, 1, 240, 40}) Druck(Kribbo2::ZellenRechteck(index));
  const auto& e = w->Modell().Entwurf;
  EXPECT_EQ(e[2][2], Kachel::Mauer);
  EXPECT_EQ(e[19][11], Kachel::Mauer);
  Druck(QRect(12, 426, 32, 32), Qt::RightButton);  // start marker (10)
  Druck(Kribbo2::ZellenRechteck(23));
  EXPECT_EQ(e[3][2], Kachel::Start);
  EXPECT_EQ(e[4][2], Kachel::Leer);  // the neighbour is untouched
  // Presses beside the layout paint nothing.
  QTest::mouseClick(w.get(), Qt::LeftButton, {}, QPoint(5, 25));
  EXPECT_EQ(e[2][2], Kachel::Mauer);

  // The painted cell shows the wall picture, every pixel doubled.
  const QRect zelle = w->massstab().NachGeraet(QRect(Kribbo2::ZellenRechteck(22).topLeft(), QSize(32, 32)));
  const QImage gezeigt = w->grab(zelle).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage wand = BilderLager::Instanz().Pixmap(Bild::imgMauer).toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(gezeigt, wand.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation));

  Druck(QRect(401, 411, 85, 25));  // "Sichern": name entry
  EXPECT_TRUE(w->findChild<QLineEdit*>("Text1")->isVisible());
}

TEST(Massstab, TheFactorIsTheLargestWholeOneThatFits) {
  struct Fall {
    QSize platz;
    int faktor;
  };
  const QSize spiel(639, 444);
  for (const Fall& f : {Fall{{1872, 1032}, 2}, Fall{{2512, 1392}, 3}, Fall{{3792, 2112}, 4}, Fall{{1277, 2000}, 1},
                        Fall{{600, 400}, 1}, Fall{{0, 0}, 1}}) {
    EXPECT_EQ(Massstab::Passt(spiel, f.platz), f.faktor) << f.platz.width() << "x" << f.platz.height();
  }
}

}  // namespace
}  // namespace kribbo
