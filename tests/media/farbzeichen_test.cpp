// The colour marks on balls, holes and oil: the same mark for one colour on
// all three, different marks for different colours, nothing else touched;
// and the picture store switching them for every label that shows them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "media/bilder.h"
#include "media/massstab.h"
#include "qt_anwendung.h"

namespace kribbo {
namespace {

namespace P = Palette;

std::string Name(Bild b) { return std::string(BildName(b)); }

struct Farbe {
  const char* name;
  std::array<Bild, 3> bilder;  // ball, hole, oil
};
const std::array<Farbe, 3> kFarben = {{
    {"Rot", {Bild::imgRoteKugel, Bild::imgRotesLoch, Bild::imgOelRot}},
    {"Blau", {Bild::imgBlaueKugel, Bild::imgBlauesLoch, Bild::imgOelBlau}},
    {"Gelb", {Bild::imgGelbeKugel, Bild::imgGelbesLoch, Bild::imgOelGelb}},
}};

bool MitFarbe(Bild b) {
  for (const Farbe& f : kFarben)
    if (std::find(f.bilder.begin(), f.bilder.end(), b) != f.bilder.end()) return true;
  return false;
}

// Where the marks change the pictures: the box around every changed pixel of
// all nine.
QRect ZeichenFeld() {
  QRect feld;
  for (const Farbe& f : kFarben)
    for (Bild b : f.bilder) {
      const QImage ohne = ZeichneBild(b, false), mit = ZeichneBild(b, true);
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
          if (ohne.pixel(x, y) != mit.pixel(x, y)) feld |= QRect(x, y, 1, 1);
    }
  return feld;
}

// The mark as the player sees it: the white shape in the middle of the box
// (the white pixels joined to its centre), as a mask over the box. A glint of
// the picture's own beside the mark's black edge is not part of it.
std::vector<bool> Weiss(const QImage& bild, const QRect& feld) {
  std::vector<bool> w(static_cast<size_t>(feld.width() * feld.height()), false);
  auto stelle = [&](int x, int y) { return static_cast<size_t>((y - feld.top()) * feld.width() + (x - feld.left())); };
  std::vector<QPoint> offen{feld.center()};
  while (!offen.empty()) {
    const QPoint p = offen.back();
    offen.pop_back();
    if (!feld.contains(p) || w[stelle(p.x(), p.y())] || bild.pixel(p) != P::Weiss) continue;
    w[stelle(p.x(), p.y())] = true;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) offen.push_back(p + QPoint(dx, dy));
  }
  return w;
}

int Abstand(const std::vector<bool>& a, const std::vector<bool>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
  return n;
}

TEST(Farbzeichen, JedeFarbeTraegtAufKugelLochUndOelDasselbeZeichen) {
  const QRect feld = ZeichenFeld();
  ASSERT_FALSE(feld.isEmpty());
  // Small enough that the colour still shows around it.
  EXPECT_LE(feld.width(), 12);
  EXPECT_LE(feld.height(), 12);

  std::vector<std::vector<bool>> zeichen;
  for (const Farbe& f : kFarben) {
    SCOPED_TRACE(f.name);
    const std::vector<bool> kugel = Weiss(ZeichneBild(f.bilder[0], true), feld);
    EXPECT_GE(std::count(kugel.begin(), kugel.end(), true), 24) << "too small to read";
    for (Bild b : f.bilder) {
      SCOPED_TRACE(Name(b));
      const QImage mit = ZeichneBild(b, true);
      EXPECT_EQ(Weiss(mit, feld), kugel);
      // A black edge all round the white shape, so it reads on yellow as on blue.
      const std::vector<bool> form = Weiss(mit, feld);
      auto inForm = [&](int x, int y) {
        return feld.contains(x, y) && form[static_cast<size_t>((y - feld.top()) * feld.width() + (x - feld.left()))];
      };
      for (int y = feld.top() - 1; y <= feld.bottom() + 1; ++y)
        for (int x = feld.left() - 1; x <= feld.right() + 1; ++x) {
          bool amRand = false;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) amRand |= inForm(x + dx, y + dy);
          if (amRand && !inForm(x, y)) {
            EXPECT_EQ(mit.pixel(x, y), P::Schwarz) << x << "," << y;
          }
        }
    }
    zeichen.push_back(kugel);
  }
  // Different colours, clearly different shapes.
  for (size_t i = 0; i < zeichen.size(); ++i)
    for (size_t j = i + 1; j < zeichen.size(); ++j)
      EXPECT_GE(Abstand(zeichen[i], zeichen[j]), 12) << kFarben[i].name << " / " << kFarben[j].name;
}

TEST(Farbzeichen, NurBilderMitFarbeAendernSichUndBleibenImPaletteRahmen) {
  for (int i = 1; i < BildAnzahl; ++i) {
    const Bild b = static_cast<Bild>(i);
    SCOPED_TRACE(Name(b));
    const QImage ohne = ZeichneBild(b, false), mit = ZeichneBild(b, true);
    if (!MitFarbe(b)) {
      EXPECT_EQ(mit, ohne);
      EXPECT_EQ(FarbzeichenVon(b), Farbzeichen::Keins);
      continue;
    }
    EXPECT_NE(mit, ohne);
    EXPECT_EQ(mit.size(), ohne.size());
    EXPECT_EQ(mit.format(), QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        EXPECT_TRUE(std::find(P::Alle.begin(), P::Alle.end(), mit.pixel(x, y)) != P::Alle.end()) << x << "," << y;
  }
}

// ---------------------------------------------------------------- the store

QImage Bildpunkte(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

QImage Vergroessert(const QImage& bild, int k) {
  return bild.scaled(bild.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

class FarbzeichenLager : public ::testing::Test {
 protected:
  void SetUp() override { testhilfe::QtAnwendung(); }
  void TearDown() override { BilderLager::FarbzeichenSetzen(false); }
};

TEST_F(FarbzeichenLager, SchaltetBilderUndJedesLabelDasSieZeigt) {
  const BilderLager& lager = BilderLager::Instanz();
  ASSERT_FALSE(lager.FarbzeichenAn());  // off at start
  for (const Farbe& f : kFarben)
    for (Bild b : f.bilder) ASSERT_EQ(Bildpunkte(lager.Pixmap(b)), ZeichneBild(b, false)) << Name(b);

  // A window at factor 2 with labels the Massstab enlarges, and a label of its own outside it.
  QWidget fenster;
  fenster.resize(200, 100);
  auto beschriften = [&](const char* name, Bild b, int x) {
    auto* l = new QLabel(&fenster);
    l->setObjectName(name);
    l->setGeometry(x, 0, 32, 32);
    l->setPixmap(lager.Pixmap(b));
    return l;
  };
  QLabel* kugel = beschriften("kugel", Bild::imgBlaueKugel, 0);
  QLabel* oel = beschriften("oel", Bild::imgOelGelb, 32);
  QLabel* mauer = beschriften("mauer", Bild::imgMauer, 64);
  Massstab massstab(&fenster, QSize(100, 50));
  massstab.Erfassen();
  massstab.Setzen(2);
  QWidget anderes;
  auto* loch = new QLabel(&anderes);
  loch->setPixmap(lager.Pixmap(Bild::imgRotesLoch));
  const qint64 mauerSchluessel = lager.Pixmap(Bild::imgMauer).cacheKey();

  BilderLager::FarbzeichenSetzen(true);
  EXPECT_TRUE(lager.FarbzeichenAn());
  for (int i = 1; i < BildAnzahl; ++i) {
    const Bild b = static_cast<Bild>(i);
    EXPECT_EQ(Bildpunkte(lager.Pixmap(b)), ZeichneBild(b, true)) << Name(b);
  }
  EXPECT_EQ(lager.Pixmap(Bild::imgMauer).cacheKey(), mauerSchluessel);  // not drawn anew
  EXPECT_EQ(Bildpunkte(kugel->pixmap()), Vergroessert(ZeichneBild(Bild::imgBlaueKugel, true), 2));
  EXPECT_EQ(Bildpunkte(oel->pixmap()), Vergroessert(ZeichneBild(Bild::imgOelGelb, true), 2));
  EXPECT_EQ(Bildpunkte(mauer->pixmap()), Vergroessert(ZeichneBild(Bild::imgMauer), 2));
  EXPECT_EQ(Bildpunkte(loch->pixmap()), ZeichneBild(Bild::imgRotesLoch, true));
  // Another factor later keeps the marks: the Massstab enlarges the new picture.
  massstab.Setzen(3);
  EXPECT_EQ(Bildpunkte(kugel->pixmap()), Vergroessert(ZeichneBild(Bild::imgBlaueKugel, true), 3));

  BilderLager::FarbzeichenSetzen(false);
  EXPECT_EQ(Bildpunkte(kugel->pixmap()), Vergroessert(ZeichneBild(Bild::imgBlaueKugel, false), 3));
  EXPECT_EQ(Bildpunkte(loch->pixmap()), ZeichneBild(Bild::imgRotesLoch, false));
  for (int i = 1; i < BildAnzahl; ++i) {
    const Bild b = static_cast<Bild>(i);
    EXPECT_EQ(Bildpunkte(lager.Pixmap(b)), ZeichneBild(b, false)) << Name(b);
  }
}

}  // namespace
}  // namespace kribbo
