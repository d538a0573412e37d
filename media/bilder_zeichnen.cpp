// ZeichneBild: hands each picture to the file that draws its group; the
// mark of a parked box.
#include <QPainter>

#include "bilder.h"
#include "bilder_pinsel.h"

namespace kribbo {

QImage ZeichneBild(Bild b, bool farbzeichen) {
  if (b == Bild::Keins || static_cast<int>(b) >= BildAnzahl) return {};
  QImage img = pinsel::ZeichneKachel(b, farbzeichen);
  if (img.isNull()) img = pinsel::ZeichneFigurUndFolgen(b);
  return img;
}

QImage ZeichneParkmarke() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  // A green disc with a black edge in the top right corner, a white tick in it.
  p.setPen(QColor(Palette::Schwarz));
  p.setBrush(QColor(Palette::Dunkelgruen));
  p.drawEllipse(QRect(19, 1, 12, 12));
  p.setPen(QPen(QColor(Palette::Weiss), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolyline(QPolygon({QPoint(22, 7), QPoint(24, 9), QPoint(28, 4)}));
  return img;
}

}  // namespace kribbo
