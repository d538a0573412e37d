// ZeichneBild: hands each picture to the file that draws its group.
#include "bilder.h"
#include "bilder_pinsel.h"

namespace kribbo {

QImage ZeichneBild(Bild b, bool farbzeichen) {
  if (b == Bild::Keins || static_cast<int>(b) >= BildAnzahl) return {};
  QImage img = pinsel::ZeichneKachel(b, farbzeichen);
  if (img.isNull()) img = pinsel::ZeichneFigurUndFolgen(b);
  return img;
}

}  // namespace kribbo
