// Plays a step's timeline (game/schritt.h) on a timer: what takes no time
// happens at once, a sound or a pause lets the event loop run until its time
// is up. So the window paints, moves and closes while a victory tune plays.
#pragma once
#include <QObject>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <string>

#include "game/schritt.h"

namespace kribbo {

class Abspieler : public QObject {
 public:
  explicit Abspieler(QObject* parent = nullptr);

  // What the timeline does to the window. klang starts a sound and says how
  // many seconds to wait for its end (0: none plays); pause says how long a
  // pause the rules ask for lasts.
  std::function<double(KlangId, bool gesteuert)> klang;
  std::function<double(double verlangt)> pause;
  std::function<void(const zeit::Zeigen&)> zeigen;
  std::function<void(const std::string&)> meldung;
  std::function<void()> beenden;
  std::function<void()> verklungen;  // a sound's time is up
  std::function<void()> fertig;      // the last event has been played

  // Starts playing z; what takes no time at its start is done before it
  // returns, and a timeline that takes no time at all ends (fertig) in it.
  void Abspielen(Zeitleiste z);
  bool Laeuft() const { return laeuft_; }
  // Stops at once: nothing more of the timeline happens, fertig is not called.
  void Abbrechen();

 private:
  void Weiter();

  QTimer uhr_;
  Zeitleiste z_;
  size_t naechstes_ = 0;
  bool laeuft_ = false;
  bool klingt_ = false;  // the wait is a sound's
};

}  // namespace kribbo
