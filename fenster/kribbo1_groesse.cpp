// The game window's size: a whole-number factor of its logical 639 x 444,
// chosen by the player's keys within the screen, remembered for the next
// start, and full screen with the layout centred.
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <algorithm>

#include "fenster/kribbo1.h"
#include "media/massstab.h"

namespace kribbo {

int Kribbo1::Faktor() const { return massstab_->Faktor(); }

void Kribbo1::FaktorSetzen(int k) {
  k = std::max(1, k);
  if (!vollbild_) {
    const QPoint mitte = frameGeometry().center();
    setFixedSize(massstab_->Groesse(k));
    if (isVisible() && screen()) {
      // Keep the window where it was, but on the screen.
      const QRect platz = screen()->availableGeometry();
      QRect r = frameGeometry();
      r.moveCenter(mitte);
      r.moveLeft(std::clamp(r.left(), platz.left(), std::max(platz.left(), platz.right() - r.width())));
      r.moveTop(std::clamp(r.top(), platz.top(), std::max(platz.top(), platz.bottom() - r.height())));
      move(r.topLeft());
    }
  }
  massstab_->Setzen(k);
}

int Kribbo1::GroessterFaktor() const {
  const QScreen* s = screen();
  if (!s) return 1;
  if (vollbild_) return Massstab::Passt(kLogisch, s->geometry().size());
  constexpr int kRand = 48;  // title bar and a little air
  return Massstab::Passt(kLogisch, s->availableGeometry().size() - QSize(kRand, kRand));
}

void Kribbo1::Zoomen(int k) {
  const int groesste = GroessterFaktor();
  int neu;
  if (k == 0) {
    neu = groesste;
  } else {
    if (k > Faktor() && k > groesste) return;  // no bigger than the screen
    neu = std::max(1, k);
  }
  if (neu != Faktor()) FaktorSetzen(neu);
  if (faktorGewaehlt && !vollbild_) faktorGewaehlt(k == 0 ? 0 : neu);
}

void Kribbo1::VollbildUmschalten() {
  if (!vollbild_) {
    fensterFaktor_ = Faktor();
    vollbild_ = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QScreen* s = screen()) {
      // Without a window manager the request alone changes nothing.
      setGeometry(s->geometry());
      massstab_->Setzen(Massstab::Passt(kLogisch, s->geometry().size()));
    }
    showFullScreen();
  } else {
    vollbild_ = false;
    showNormal();
    FaktorSetzen(fensterFaktor_);
    if (QScreen* s = screen())
      setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()));
  }
  activateWindow();
}

void Kribbo1::FaktorEinrichten(int zoom) {
  faktorGewaehlt = [](int k) { QSettings("Kribbo", "Kribbo").setValue("fenster/faktor", k); };
  if (zoom > 0) return FaktorSetzen(zoom);
  const int gemerkt = QSettings("Kribbo", "Kribbo").value("fenster/faktor", 0).toInt();
  const int groesste = GroessterFaktor();
  FaktorSetzen(gemerkt > 0 ? std::min(gemerkt, groesste) : groesste);
}

}  // namespace kribbo
