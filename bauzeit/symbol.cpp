// kribbo_symbol ORDNER
//
// Writes the desktop icons of the game and the editor into ORDNER as a hicolor
// icon theme: ORDNER/NxN/apps/kribbo.png (the figure looking up, the game
// window's icon) and kribbo-editor.png (the start marker, the editor's icon).
// The 32 x 32 pictures are scaled by whole numbers with nearest neighbour, so
// every pixel stays a crisp square; a size that is no whole multiple gets the
// largest one that fits, centred on a transparent square.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "board/bild.h"
#include "media/bilder.h"

namespace {

constexpr int kGroessen[] = {16, 32, 48, 64, 128, 256};

// The 32 x 32 picture on a square of `groesse` pixels.
QImage Symbol(const QImage& bild, int groesse) {
  QImage aus(groesse, groesse, QImage::Format_ARGB32);
  aus.fill(Qt::transparent);
  if (groesse < bild.width()) {
    // Smaller than the picture: every k-th pixel, k a whole number.
    const int k = (bild.width() + groesse - 1) / groesse;
    const int rand = (groesse - bild.width() / k) / 2;
    for (int y = 0; y < bild.height() / k; ++y)
      for (int x = 0; x < bild.width() / k; ++x) aus.setPixel(rand + x, rand + y, bild.pixel(x * k, y * k));
    return aus;
  }
  const int k = groesse / bild.width();
  const int rand = (groesse - bild.width() * k) / 2;
  for (int y = 0; y < groesse - 2 * rand; ++y)
    for (int x = 0; x < groesse - 2 * rand; ++x) aus.setPixel(rand + x, rand + y, bild.pixel(x / k, y / k));
  return aus;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: %s ORDNER\n", argv[0]);
    return 2;
  }
  const QString ordner = QString::fromLocal8Bit(argv[1]);
  const struct {
    const char* name;
    kribbo::Bild bild;
  } symbole[] = {{"kribbo", kribbo::imgBoing(1)}, {"kribbo-editor", kribbo::Bild::Startmarke}};
  for (const int g : kGroessen) {
    const QString apps = ordner + QStringLiteral("/%1x%1/apps").arg(g);
    if (!QDir().mkpath(apps)) {
      std::fprintf(stderr, "%s: Ordner kann nicht angelegt werden\n", qPrintable(apps));
      return 1;
    }
    for (const auto& s : symbole) {
      const QString datei = apps + '/' + QString::fromLatin1(s.name) + QStringLiteral(".png");
      if (!Symbol(kribbo::ZeichneBild(s.bild), g).save(datei, "PNG")) {
        std::fprintf(stderr, "%s: kann nicht geschrieben werden\n", qPrintable(datei));
        return 1;
      }
    }
  }
  return 0;
}
