#include "bilder.h"

namespace kribbo {

const BilderLager& BilderLager::Instanz() {
  static const BilderLager lager;
  return lager;
}

BilderLager::BilderLager() {
  for (int i = 1; i < BildAnzahl; ++i) {
    pixmaps_[static_cast<size_t>(i)] = QPixmap::fromImage(ZeichneBild(static_cast<Bild>(i)));
  }
  hand_ = QCursor(QPixmap::fromImage(ZeichneHand()), HandHotX, HandHotY);
  spielIcon_ = QIcon(Pixmap(Bild::imgBoing1));
  editorIcon_ = QIcon(Pixmap(Bild::Startmarke));
}

}  // namespace kribbo
