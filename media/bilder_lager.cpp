#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <map>

#include "bilder.h"
#include "massstab.h"

namespace kribbo {

const BilderLager& BilderLager::Instanz() {
  static const BilderLager lager;
  return lager;
}

void BilderLager::Zeichnen(Bild b) const {
  const auto i = static_cast<size_t>(b);
  if (i > 0) pixmaps_[i] = QPixmap::fromImage(ZeichneBild(b, farbzeichen_));
  gezeichnet_.set(i);
}

BilderLager::BilderLager() {
  hand_ = QCursor(QPixmap::fromImage(ZeichneHand()), HandHotX, HandHotY);
  spielIcon_ = QIcon(Pixmap(Bild::imgBoing1));
  editorIcon_ = QIcon(Pixmap(Bild::Startmarke));
}

void BilderLager::FarbzeichenSetzen(bool an) {
  // The store is one for the whole program; only this changes it after start.
  auto& lager = const_cast<BilderLager&>(Instanz());
  if (lager.farbzeichen_ == an) return;
  lager.farbzeichen_ = an;
  // A label keeps a copy of the pixmap it was given, and a copy keeps the
  // original's cache key: that tells which labels show which picture.
  std::map<qint64, QPixmap> neu;
  for (int i = 1; i < BildAnzahl; ++i) {
    const Bild b = static_cast<Bild>(i);
    // One not drawn yet is drawn with the marks as they are when it is.
    if (FarbzeichenVon(b) == Farbzeichen::Keins || !lager.gezeichnet_[static_cast<size_t>(i)]) continue;
    QPixmap& p = lager.pixmaps_[static_cast<size_t>(i)];
    const qint64 alt = p.cacheKey();
    p = QPixmap::fromImage(ZeichneBild(b, an));
    neu[alt] = p;
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;  // no widgets
  for (QWidget* w : QApplication::allWidgets()) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
      const auto it = neu.find(l->pixmap().cacheKey());
      if (it != neu.end()) l->setPixmap(it->second);
    }
  }
  Massstab::BilderTauschen(neu);
  for (QWidget* w : QApplication::topLevelWidgets()) w->update();
}

}  // namespace kribbo
