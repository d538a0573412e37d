// The game window's hint marks (H, in three steps) and the dead cells (T).
// The midend (mitte/rat.h) decides what is marked; this file only draws it,
// in logical pixels, so the marks scale with the window.
#include <QPainter>
#include <QPainterPath>

#include "fenster/kribbo1.h"
#include "media/massstab.h"

namespace kribbo {

namespace {
const QColor kHinweisGelb(255, 230, 0);
const QColor kTotGrau(20, 20, 20, 150);
const QColor kTotRot(255, 40, 40);
// The ball colours' corner of a dead cell: red top left, blue top right,
// yellow bottom left (the same three in every cell, so a glance tells them
// apart without the colour).
const QColor kKugelFarbe[4] = {{}, {230, 30, 30}, {40, 90, 255}, {250, 220, 0}};

QPointF Mitte(const QRect& r) { return QRectF(r).center(); }
}  // namespace

const QRect& Kribbo1::BrettRechteck() {
  static const QRect r(0, 0, Spalten * ZellPixel, Zeilen * ZellPixel);
  return r;
}

bool Kribbo1::StellungMelden() {
  const bool neu = rat_.Stellung(spiel_->stand());
  if (neu) RatAbgleichen();
  return neu;
}

// The midend's marks or dead cells changed: the board is painted again
// (rarely, on a key of the player's).
void Kribbo1::RatAbgleichen() {
  const Marken marken = rat_.marken();
  if (marken == markenGemalt_ && rat_.Tote() == toteGemalt_) return;
  markenGemalt_ = marken;
  toteGemalt_ = rat_.Tote();
  Neumalen(BrettRechteck());
}

// Step 1 frames the object, step 2 adds where it goes (tinted, with a line
// from the object), step 3 the cell of the next step.
void Kribbo1::HinweisMalen(QPainter& p) const {
  const Marken& m = markenGemalt_;
  p.setBrush(Qt::NoBrush);
  if (m.ziel > 0 && m.ziel != m.objekt) {
    QColor tinte = kHinweisGelb;
    tinte.setAlpha(90);
    p.fillRect(QRectF(ZellRechteck(m.ziel)).adjusted(3, 3, -3, -3), tinte);
    p.setPen(QPen(kHinweisGelb, 2, Qt::DashLine));
    p.drawLine(Mitte(ZellRechteck(m.objekt)), Mitte(ZellRechteck(m.ziel)));
    p.drawRect(QRectF(ZellRechteck(m.ziel)).adjusted(3, 3, -3, -3));
  }
  if (m.objekt > 0) {  // a double frame, so it stands out from the step's
    p.setPen(QPen(kHinweisGelb, 2));
    p.drawRect(QRectF(ZellRechteck(m.objekt)).adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawRect(QRectF(ZellRechteck(m.objekt)).adjusted(3, 3, -3, -3));
  }
  if (m.tot > 0) {  // the object a dead end names: a red double frame
    p.setPen(QPen(kTotRot, 2));
    p.drawRect(QRectF(ZellRechteck(m.tot)).adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawRect(QRectF(ZellRechteck(m.tot)).adjusted(3, 3, -3, -3));
  }
  if (m.schritt > 0) {  // the cell the next step leads onto
    p.setPen(QPen(kHinweisGelb, 2));
    p.drawRect(QRectF(ZellRechteck(m.schritt)).adjusted(1, 1, -1, -1));
  }
}

void Kribbo1::ToteUmschalten() {
  if (rat_.ToteUmschalten(spiel_->stand())) {  // the first time: what the shading means
    MeldungZeigen(tr("T: Grau schraffiert – hier kommt keine Kiste mehr weg. Farbige Ecke – keine Kugel dieser "
                     "Farbe erreicht von hier ihr Loch. T noch einmal blendet es aus.")
                      .toStdString(),
                  8000);
  }
  RatAbgleichen();
}

// A dead cell for boxes is hatched dark; a dead cell for a ball colour gets
// a triangle of that colour in its corner.
void Kribbo1::ToteMalen(QPainter& p) const {
  if (Vorfuehrt()) return;
  p.setPen(Qt::NoPen);
  for (int c = 1; c <= Zellen; ++c) {
    const auto u = static_cast<size_t>(c);
    const QRectF r = QRectF(ZellRechteck(c));
    if (toteGemalt_.kiste[u]) {
      p.fillRect(r, kTotGrau);
      p.fillRect(r, QBrush(QColor(255, 255, 255, 110), Qt::BDiagPattern));
    }
    for (int k = 1; k <= 3; ++k) {
      if (!toteGemalt_.kugel[static_cast<size_t>(k)][u]) continue;
      const double s = r.width() * 0.42;
      QPainterPath dreieck;
      switch (k) {
        case 1:
          dreieck.moveTo(r.topLeft());
          dreieck.lineTo(r.topLeft() + QPointF(s, 0));
          dreieck.lineTo(r.topLeft() + QPointF(0, s));
          break;
        case 2:
          dreieck.moveTo(r.topRight());
          dreieck.lineTo(r.topRight() - QPointF(s, 0));
          dreieck.lineTo(r.topRight() + QPointF(0, s));
          break;
        default:
          dreieck.moveTo(r.bottomLeft());
          dreieck.lineTo(r.bottomLeft() + QPointF(s, 0));
          dreieck.lineTo(r.bottomLeft() - QPointF(0, s));
          break;
      }
      dreieck.closeSubpath();
      p.setPen(QPen(QColor(0, 0, 0), 1));
      p.setBrush(kKugelFarbe[k]);
      p.drawPath(dreieck);
      p.setPen(Qt::NoPen);
    }
  }
  p.setBrush(Qt::NoBrush);
}

}  // namespace kribbo
