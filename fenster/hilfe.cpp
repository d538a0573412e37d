#include "fenster/hilfe.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "board/kacheln.h"
#include "fenster/einstellungen.h"
#include "media/bilder.h"

namespace kribbo {

const std::vector<KachelZeile>& KachelLegende() {
  // The lines and their order come from the tile table's legend column.
  static const std::vector<KachelZeile> zeilen = [] {
    std::vector<KachelZeile> z;
    for (const KachelArt& k : kKacheln) {
      if (k.legende < 0) continue;
      if (z.size() <= static_cast<std::size_t>(k.legende)) z.resize(static_cast<std::size_t>(k.legende) + 1);
      KachelZeile& zeile = z[static_cast<std::size_t>(k.legende)];
      if (!k.legendenText.empty()) zeile.text = k.legendenText;
      zeile.bilder.push_back(k.legendenBild != Bild::Keins ? k.legendenBild : k.bild);
      if (k.legendenZusatz != Bild::Keins) zeile.bilder.push_back(k.legendenZusatz);
    }
    return z;
  }();
  return zeilen;
}

Hilfe::Hilfe(QWidget* eltern) : QWidget(eltern) {
  setObjectName("Hilfe");
  setGeometry(QRect(QPoint(0, 0), kGroesse));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void Hilfe::mousePressEvent(QMouseEvent* e) {
  e->accept();
  hide();
}

void Hilfe::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  // The window places this widget at its factor times the logical size.
  const int k = std::max(1, width() / kGroesse.width());
  p.scale(k, k);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);

  const QColor grund(24, 24, 48), rand(192, 192, 192), gelb(255, 255, 0), weiss(255, 255, 255);
  p.fillRect(QRect(2, 2, 635, 440), grund);
  p.setPen(rand);
  p.drawRect(QRect(2, 2, 634, 439));

  auto schrift = [](double punkte, bool fett) {
    QFont f("Arial");
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
  };
  p.setFont(schrift(13, true));
  p.setPen(gelb);
  p.drawText(QRect(10, 6, 619, 24), Qt::AlignCenter, QCoreApplication::translate("kribbo::Hilfe", "Kribbo – Hilfe"));

  // Keys, in two columns, grouped by where they act.
  p.setFont(schrift(9, true));
  p.drawText(QRect(12, 30, 300, 16), Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("kribbo::Hilfe", "Tasten"));
  // How to switch the language, at the right of the heading.
  p.setFont(schrift(7.5, false));
  p.setPen(rand);
  p.drawText(QRect(326, 30, 302, 16), Qt::AlignRight | Qt::AlignVCenter,
             QCoreApplication::translate("kribbo::Hilfe", "Sprache: Einstellungen oder kribbo --sprache en"));
  const int zeile = 13;
  int x = 12, y = 48;
  std::optional<Bereich> bereich;
  for (const TastenZeile& t : kTasten) {
    if (t.bereich == Bereich::Tastenfeld && x == 12) {  // the keypad and the window: second column
      x = 326;
      y = 48;
    }
    if (t.bereich != bereich) {
      bereich = t.bereich;
      p.setFont(schrift(7.5, true));
      p.setPen(rand);
      p.drawText(QRect(x, y, 300, zeile), Qt::AlignLeft | Qt::AlignVCenter, BereichName(t.bereich));
      y += zeile;
    }
    p.setFont(schrift(7.5, true));
    p.setPen(gelb);
    p.drawText(QRect(x + 8, y, 130, zeile), Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("kribbo::Tasten", t.taste));
    p.setFont(schrift(7.5, false));
    p.setPen(weiss);
    p.drawText(QRect(x + 140, y, 162, zeile), Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("kribbo::Tasten", t.wirkung));
    y += zeile;
  }

  // The tiles, in three columns.
  p.setFont(schrift(9, true));
  p.setPen(gelb);
  p.drawText(QRect(12, 196, 300, 16), Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("kribbo::Hilfe", "Kacheln"));
  const BilderLager& bilder = BilderLager::Instanz();
  const auto& legende = KachelLegende();
  const int spalten = 3, breite = 205, hoehe = 40, oben = 214;
  const int proSpalte = (static_cast<int>(legende.size()) + spalten - 1) / spalten;
  p.setFont(schrift(7.5, false));
  for (int i = 0; i < static_cast<int>(legende.size()); ++i) {
    const int sx = 12 + (i / proSpalte) * breite, sy = oben + (i % proSpalte) * hoehe;
    const KachelZeile& z = legende[static_cast<size_t>(i)];
    int bx = sx;
    for (Bild b : z.bilder) {
      p.drawPixmap(bx, sy, bilder.Pixmap(b));
      bx += 33;
    }
    p.setPen(weiss);
    p.drawText(QRect(bx + 3, sy - 2, sx + breite - bx - 8, 36), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QCoreApplication::translate("Kachel", std::string(z.text).c_str()));
  }

  const int n = static_cast<int>(legende.size());  // the colour marks after the last tile
  FarbzeichenHilfeMalen(p, QRect(12 + (n / proSpalte) * breite, oben + (n % proSpalte) * hoehe, breite - 8, 32));

  p.setFont(schrift(7.5, false));
  p.setPen(rand);
  p.drawText(QRect(10, 420, 619, 16), Qt::AlignCenter,
             QCoreApplication::translate("kribbo::Hilfe", "Eine beliebige Taste oder ein Klick schließt die Hilfe."));
}

}  // namespace kribbo
