// kribbo_kachelbogen OUT.png
//
// The picture sheet of the browser edition: every picture of the picture
// store at its real size, 32 x 32, in rows of 16 by its id (Bild), so that
// the page finds picture b at (32 * (b % 16), 32 * (b / 16)); below them the
// same pictures with their colour marks, from row kMarkenZeile on. The
// editor's back arrow (imgEnde), larger than a cell, is left out: the page
// has no editor. Pixels are copied as the store draws them, alpha included.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "board/bild.h"
#include "media/bilder.h"

namespace {
constexpr int kSpalten = 16;
constexpr int kZeilen = (kribbo::BildAnzahl + kSpalten - 1) / kSpalten;
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  QImage bogen(32 * kSpalten, 32 * 2 * kZeilen, QImage::Format_ARGB32);
  bogen.fill(Qt::transparent);
  QPainter p(&bogen);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (int marken = 0; marken < 2; ++marken) {
    for (int i = 1; i < kribbo::BildAnzahl; ++i) {
      const auto b = static_cast<kribbo::Bild>(i);
      if (b == kribbo::Bild::imgEnde) continue;
      const QImage bild = kribbo::ZeichneBild(b, marken == 1);
      if (bild.isNull()) continue;
      p.drawImage(32 * (i % kSpalten), 32 * (i / kSpalten + marken * kZeilen), bild);
    }
  }
  p.end();
  if (!bogen.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
