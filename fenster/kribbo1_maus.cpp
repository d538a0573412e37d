// The game window's mouse: a click walks the figure to a cell, a click on a
// box, ball or star marks where it can be pushed and a second click (or a
// drag) pushes it there, the right button and the wheel go through the
// history. A walk's keys go one at a time through the window's own key
// road, so every rule, sound and undo step is that of the arrow keys.
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "fenster/hilfe.h"
#include "fenster/kribbo1.h"
#include "media/massstab.h"
#include "planer/stellung.h"
#include "planer/wegplan.h"

namespace kribbo {

namespace {
// The pause after each key of a walk has ended, so the player can follow it.
constexpr int kGangMillisekunden = 90;
}  // namespace

int Kribbo1::ZelleUnter(QPoint geraet) const {
  const QPoint p = massstab_->NachLogisch(geraet);
  if (p.x() < 0 || p.y() < 0 || p.x() >= Spalten * ZellPixel || p.y() >= Zeilen * ZellPixel) return 0;
  return ZellIndex(p.x() / ZellPixel + 1, p.y() / ZellPixel + 1);
}

bool Kribbo1::MausGesperrt() const {
  const Spielstand& s = spiel_->stand();
  return endet_ || vorf_ || hilfe->isVisible() || s.erfolg.Frame1 || s.tastenfeld.frmPasswort;
}

void Kribbo1::Gehen(const std::string& tasten) {
  MarkeWeg();
  gang_ = tasten;
  if (!gangUhr_) {
    gangUhr_ = new QTimer(this);
    gangUhr_->setSingleShot(true);
    connect(gangUhr_, &QTimer::timeout, this, [this] { GangSchritt(); });
  }
  GangSchritt();
}

void Kribbo1::GangSchritt() {
  if (gang_.empty()) return;
  if (MausGesperrt()) {  // the level was solved on the way, or the window ends
    gang_.clear();
    return;
  }
  const Pfeil* pfeil = PfeilFuer(gang_.front());
  gang_.erase(0, 1);
  if (pfeil) Ausfuehren(TastenBefehl::Bewegen, Qt::Key_Left + (pfeil->taste - Taste::Links));
  // The key may have ended in a pause that let a click or key stop the walk.
  if (!gang_.empty()) gangUhr_->start(kGangMillisekunden);
}

bool Kribbo1::GangUnterbrechen() {
  if (gang_.empty()) return false;
  gang_.clear();
  if (gangUhr_) gangUhr_->stop();
  return true;
}

void Kribbo1::MarkeSetzen(int objekt) {
  MarkeWeg();
  schub_ = std::make_unique<Schubplan>(spiel_->stand(), objekt);
  if (schub_->Ziele().empty()) {
    schub_.reset();
    rat_.Mitteilen(tr("Von hier aus lässt sich das nicht schieben.").toStdString());
    return;
  }
  update();
}

void Kribbo1::MarkeWeg() {
  ziehen_ = false;
  if (!schub_) return;
  schub_.reset();
  update();
}

const std::vector<int>& Kribbo1::SchubZiele() const {
  static const std::vector<int> keine;
  return schub_ ? schub_->Ziele() : keine;
}

void Kribbo1::SchubNach(int zelle) {
  const auto tasten = schub_ ? schub_->Tasten(zelle) : std::nullopt;
  MarkeWeg();
  if (tasten) Gehen(*tasten);
}

void Kribbo1::mousePressEvent(QMouseEvent* e) {
  e->accept();
  rat_.HinweisAbbrechen();
  if (GangUnterbrechen() || MausGesperrt()) return;
  if (e->button() == Qt::RightButton) {
    MarkeWeg();
    return Verlauf(-1);
  }
  if (e->button() != Qt::LeftButton) return;
  const int zelle = ZelleUnter(e->position().toPoint());
  if (zelle == 0) return MarkeWeg();
  if (schub_ && schub_->IstZiel(zelle)) return SchubNach(zelle);
  const Spielstand& s = spiel_->stand();
  if (planer::Schiebbar(s.Feld[IndexX(zelle)][IndexY(zelle)])) {
    if (!schub_ || schubObjekt_ != zelle) MarkeSetzen(zelle);
    schubObjekt_ = schub_ ? zelle : 0;
    ziehen_ = schub_ != nullptr;
    return;
  }
  if (schub_) return MarkeWeg();  // a click beside the marks only drops them
  Wegplan plan(s);
  if (auto tasten = plan.Tasten(zelle)) Gehen(*tasten);
}

void Kribbo1::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

void Kribbo1::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton || !ziehen_) return;
  ziehen_ = false;
  if (!schub_ || MausGesperrt()) return;
  const int zelle = ZelleUnter(e->position().toPoint());
  if (zelle == schubObjekt_) return;  // a plain click: the marks stay
  if (schub_->IstZiel(zelle)) return SchubNach(zelle);
  MarkeWeg();
}

void Kribbo1::wheelEvent(QWheelEvent* e) {
  e->accept();
  rat_.HinweisAbbrechen();
  if (GangUnterbrechen() || MausGesperrt()) {
    radRest_ = 0;
    return;
  }
  // One step per notch (120); a fine wheel adds its parts up.
  radRest_ += e->angleDelta().y();
  while (radRest_ <= -120) {
    radRest_ += 120;
    Verlauf(-1);
  }
  while (radRest_ >= 120) {
    radRest_ -= 120;
    Verlauf(1);
  }
}

// Over the board, in logical pixels: the object framed, the cells it can be
// pushed to tinted (where it vanishes, in another colour).
void Kribbo1::MarkenMalen(QPainter& p) const {
  if (!schub_) return;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 220, 255), 2));
  p.drawRect(QRectF(ZellRechteck(schubObjekt_)).adjusted(1, 1, -1, -1));
  for (const int z : schub_->Ziele()) {
    const QColor farbe = schub_->Verschwindet(z) ? QColor(255, 140, 0) : QColor(0, 220, 255);
    QColor tinte = farbe;
    tinte.setAlpha(70);
    const QRectF r = QRectF(ZellRechteck(z)).adjusted(4, 4, -4, -4);
    p.fillRect(r, tinte);
    p.setPen(QPen(farbe, 1));
    p.drawRect(r);
  }
}

}  // namespace kribbo
