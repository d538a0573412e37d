// Placeholder drawings; the real pictures replace this file.
#include "bilder.h"

namespace kribbo {

QImage ZeichneBild(Bild b) {
  if (b == Bild::Keins) return {};
  const bool ende = b == Bild::imgEnde;
  QImage img(ende ? 65 : 32, ende ? 58 : 32, QImage::Format_ARGB32);
  img.fill(Palette::Alle[static_cast<size_t>(b) % 16]);
  return img;
}

QImage ZeichneHand() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int y = 1; y < 20; ++y) img.setPixel(8, y, Palette::Weiss);
  return img;
}

}  // namespace kribbo
