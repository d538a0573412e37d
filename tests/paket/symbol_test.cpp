// The desktop icons drawn at build time: every size shows the window's own
// picture, scaled by whole numbers without smoothing, transparent around it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <string>

#include "media/bilder.h"

namespace kribbo {
namespace {

struct Symbol {
  const char* name;
  Bild bild;
};
constexpr Symbol kSymbole[] = {{"kribbo", imgBoing(1)}, {"kribbo-editor", Bild::Startmarke}};
constexpr int kGroessen[] = {16, 32, 48, 64, 128, 256};

QImage Laden(const char* name, int groesse) {
  const QString pfad = QStringLiteral(KRIBBO_SYMBOLE "/%1x%1/apps/%2.png").arg(groesse).arg(QLatin1String(name));
  return QImage(pfad).convertToFormat(QImage::Format_ARGB32);
}

TEST(Symbol, JedeGroesseZeigtDasBildPixelGenau) {
  for (const Symbol& s : kSymbole) {
    const QImage bild = ZeichneBild(s.bild);
    for (const int g : kGroessen) {
      SCOPED_TRACE(std::string(s.name) + " " + std::to_string(g));
      const QImage symbol = Laden(s.name, g);
      ASSERT_EQ(symbol.size(), QSize(g, g));
      // One picture pixel becomes a k x k square (or, below 32, every k-th
      // pixel is kept); what the whole squares leave over is a transparent
      // frame of equal width on all sides.
      const bool kleiner = g < 32;
      const int k = kleiner ? 32 / g : g / 32;
      const int breite = kleiner ? 32 / k : 32 * k;
      const int rand = (g - breite) / 2;
      for (int y = 0; y < g; ++y)
        for (int x = 0; x < g; ++x) {
          const int bx = x - rand, by = y - rand;
          const bool innen = bx >= 0 && by >= 0 && bx < breite && by < breite;
          const QRgb soll = !innen ? 0u : kleiner ? bild.pixel(bx * k, by * k) : bild.pixel(bx / k, by / k);
          const QRgb ist = symbol.pixel(x, y);
          if (qAlpha(soll) == 0) {
            ASSERT_EQ(qAlpha(ist), 0) << "at " << x << "," << y;
          } else {
            ASSERT_EQ(ist, soll) << "at " << x << "," << y;
          }
        }
      // The corners stay see-through, as on the window.
      EXPECT_EQ(qAlpha(symbol.pixel(0, 0)), 0);
      EXPECT_EQ(qAlpha(symbol.pixel(g - 1, g - 1)), 0);
    }
  }
}

TEST(Symbol, IstDasFenstersymbol) {
  int argc = 1;
  char name[] = "paket_tests";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  const struct {
    const char* name;
    const QIcon& icon;
  } faelle[] = {{"kribbo", BilderLager::Instanz().SpielIcon()},
                {"kribbo-editor", BilderLager::Instanz().EditorIcon()}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const QImage fenster = f.icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(fenster, Laden(f.name, 32));
  }
}

}  // namespace
}  // namespace kribbo
