/*
 * Plays a timeline one event at a time. Abspielen resets the position and calls Weiter, which
 * handles events until a sound or pause asks for time, then arms the single-shot timer; its
 * timeout calls Weiter again. Abbrechen stops the timer and empties the timeline, so neither a
 * pending timeout nor the loop has anything left to play.
 */
#include "fenster/abspieler.h"

#include <cmath>
#include <utility>

namespace kribbo {

Abspieler::Abspieler(QObject* parent) : QObject(parent) {
  uhr_.setSingleShot(true);
  uhr_.setTimerType(Qt::PreciseTimer);
  connect(&uhr_, &QTimer::timeout, this, [this] {
    // klingt_ is cleared before verklungen runs, so a verklungen that stops or restarts playing
    // sees no sound still marked as playing.
    if (std::exchange(klingt_, false) && verklungen) verklungen();
    Weiter();
  });
}

void Abspieler::Abspielen(Zeitleiste z) {
  z_ = std::move(z);
  naechstes_ = 0;
  laeuft_ = true;
  Weiter();
}

void Abspieler::Abbrechen() {
  uhr_.stop();
  laeuft_ = false;
  klingt_ = false;
  z_.clear();
  naechstes_ = 0;
}

// Events in order until one takes time; then the timer brings the rest.
void Abspieler::Weiter() {
  while (laeuft_ && naechstes_ < z_.size()) {
    const Ereignis& e = z_[naechstes_++];
    double sekunden = 0;
    if (const auto* k = std::get_if<zeit::Klang>(&e)) {
      sekunden = klang ? klang(k->id, k->gesteuert) : 0.0;
      klingt_ = sekunden > 0;
    } else if (const auto* p = std::get_if<zeit::Pause>(&e)) {
      sekunden = pause ? pause(p->sekunden) : p->sekunden;
    } else if (const auto* b = std::get_if<zeit::Zeigen>(&e)) {
      if (zeigen) zeigen(*b);
    } else if (const auto* m = std::get_if<zeit::Meldung>(&e)) {
      if (meldung) meldung(m->text);
    } else if (std::holds_alternative<zeit::Beenden>(e)) {
      Abbrechen();
      if (beenden) beenden();
      return;
    }
    if (sekunden > 0) {
      // A pause lasts at least its length: whole milliseconds, rounded up.
      uhr_.start(static_cast<int>(std::ceil(sekunden * 1000.0)));
      return;
    }
  }
  // Reached when a callback such as zeigen or klang called Abbrechen; fertig is then not called.
  if (!laeuft_) return;
  laeuft_ = false;
  z_.clear();
  if (fertig) fertig();
}

}  // namespace kribbo
