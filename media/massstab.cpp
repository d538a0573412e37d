/*
 * Records each named child control's geometry, font, frame widths and label picture divided by the
 * current factor, then re-applies them multiplied by the factor whenever it or the window size
 * changes. Erfassen has to run after the window has built its controls and before Setzen or
 * Anpassen, since Anwenden only moves what teile_ holds. Anwenden first recomputes the centring
 * origin, and the event filter repeats it on every resize of the window. A process-wide list of
 * instances lets BilderTauschen reach the labels of every window.
 */
#include "media/massstab.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

namespace kribbo {

// The logical values of one control; w is a QPointer, so a control deleted later becomes null and
// is skipped by Anwenden.
struct Massstab::Teil {
  QPointer<QWidget> w;
  QRect geometrie;
  QFont schrift;
  // -1 marks a control that is not a QFrame; Anwenden only sets frame widths when linie is 0 or
  // more.
  int linie = -1, mittellinie = -1;  // frame widths (QFrame only)
  QPixmap bild;                      // a label's picture
};

namespace {

// Every Massstab alive, for BilderTauschen; never destroyed, so a window
// that outlives the program's statics can still leave it.
std::vector<Massstab*>& Alle() {
  static auto* alle = new std::vector<Massstab*>;
  return *alle;
}

}  // namespace

Massstab::Massstab(QWidget* fenster, QSize logisch) : QObject(fenster), fenster_(fenster), logisch_(logisch) {
  fenster_->installEventFilter(this);
  Alle().push_back(this);
}

Massstab::~Massstab() { std::erase(Alle(), this); }

void Massstab::BilderTauschen(const std::map<qint64, QPixmap>& neu) {
  for (Massstab* m : Alle()) {
    bool getauscht = false;
    for (Teil& t : m->teile_) {
      // Keys in neu are matched against the unscaled picture stored by Erfassen, not the scaled
      // copy the label shows at factors above 1.
      const auto it = neu.find(t.bild.cacheKey());
      if (t.bild.isNull() || it == neu.end()) continue;
      t.bild = it->second;
      getauscht = true;
    }
    if (getauscht) m->Anwenden();
  }
}

void Massstab::Erfassen() {
  teile_.clear();
  // Depth-first walk with an explicit stack; a skipped control is never pushed, so its whole
  // subtree is skipped too.
  std::vector<QWidget*> offen{fenster_};
  while (!offen.empty()) {
    QWidget* eltern = offen.back();
    offen.pop_back();
    for (QObject* o : eltern->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w || w->isWindow()) continue;
      const QString name = w->objectName();
      if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
      Teil t;
      t.w = w;
      t.geometrie = w->geometry();
      // Only direct children carry the centring origin; deeper controls sit relative to their own
      // scaled parent. At factor 2 with origin (40, 0), a child at (120, 20) is recorded as (40,
      // 10).
      if (w->parentWidget() == fenster_) t.geometrie.translate(-ursprung_);
      t.geometrie = QRect(t.geometrie.topLeft() / faktor_, t.geometrie.size() / faktor_);
      t.schrift = w->font();
      if (auto* f = qobject_cast<QFrame*>(w)) {
        t.linie = f->lineWidth() / faktor_;
        t.mittellinie = f->midLineWidth() / faktor_;
      }
      if (auto* l = qobject_cast<QLabel*>(w)) {
        const QPixmap p = l->pixmap();
        if (!p.isNull()) t.bild = p;
      }
      teile_.push_back(t);
      offen.push_back(w);
    }
  }
}

void Massstab::Setzen(int k) {
  faktor_ = std::max(1, k);
  Anwenden();
}

void Massstab::Anpassen(bool an) {
  anpassen_ = an;
  if (an) Setzen(Passt(logisch_, fenster_->size()));
}

int Massstab::Passt(QSize logisch, QSize platz) {
  if (logisch.isEmpty()) return 1;
  // Example: logical 320 x 240 in 1000 x 700 gives min(3, 2) = 2.
  return std::max(1, std::min(platz.width() / logisch.width(), platz.height() / logisch.height()));
}

QRect Massstab::NachGeraet(const QRect& r) const {
  return QRect(ursprung_ + r.topLeft() * faktor_, r.size() * faktor_);
}

QPoint Massstab::NachLogisch(QPoint p) const {
  // Rounds toward negative infinity: at k = 3, v = -1 gives -(1 + 2) / 3 = -1, where plain
  // division would give 0.
  auto teile = [k = faktor_](int v) { return v >= 0 ? v / k : -((-v + k - 1) / k); };
  return {teile(p.x() - ursprung_.x()), teile(p.y() - ursprung_.y())};
}

void Massstab::Einrichten(QPainter& p) const {
  p.translate(ursprung_);
  p.scale(faktor_, faktor_);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void Massstab::Anwenden() {
  const QSize gross = Groesse(faktor_);
  // Clamped at 0, so a layout larger than the window starts at the top-left corner and runs past
  // the right and bottom edges.
  ursprung_ = QPoint(std::max(0, (fenster_->width() - gross.width()) / 2),
                     std::max(0, (fenster_->height() - gross.height()) / 2));
  const int k = faktor_;
  for (const Teil& t : teile_) {
    if (!t.w) continue;
    QRect r(t.geometrie.topLeft() * k, t.geometrie.size() * k);
    if (t.w->parentWidget() == fenster_) r.translate(ursprung_);
    t.w->setGeometry(r);
    QFont f = t.schrift;
    // A font with neither a point size nor a pixel size is set back unscaled.
    if (f.pointSizeF() > 0)
      f.setPointSizeF(f.pointSizeF() * k);
    else if (f.pixelSize() > 0)
      f.setPixelSize(f.pixelSize() * k);
    t.w->setFont(f);
    if (auto* fr = qobject_cast<QFrame*>(t.w.data()); fr && t.linie >= 0) {
      fr->setLineWidth(t.linie * k);
      fr->setMidLineWidth(t.mittellinie * k);
    }
    if (auto* l = qobject_cast<QLabel*>(t.w.data()); l && !t.bild.isNull())
      l->setPixmap(k == 1 ? t.bild : t.bild.scaled(t.bild.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }
  fenster_->update();
}

bool Massstab::eventFilter(QObject* o, QEvent* e) {
  if (o == fenster_ && e->type() == QEvent::Resize) {
    // Without Anpassen a resize keeps the factor and only recentres the layout.
    if (anpassen_)
      faktor_ = Passt(logisch_, fenster_->size());
    Anwenden();
  }
  return QObject::eventFilter(o, e);
}

}  // namespace kribbo
