// Everything the rules do that takes time, is heard or must show at once goes
// through this interface, in the order the rules do it. The step
// (game/schritt.h) writes it down as a timeline, which the window plays on
// timers; the recorder (game/aufnahme.h) writes it down as text for tests
// and the replay; the solver leaves it out.
#pragma once
#include <string>

#include "game/klaenge.h"
#include "game/stand.h"

namespace kribbo {

class Effekte {
 public:
  virtual ~Effekte() = default;
  // The sound's file from wav/ (KlangDatei), played to its end before the
  // rules go on. A gated sound plays only while the sound setting is on.
  virtual void Klang(KlangId klang, bool gesteuert) = 0;
  virtual void Pause(double sekunden) = 0;
  // Paint now, as s stands at this moment: a board cell (1..240), the
  // figure, the overlay, the flag line, the four big lines of the success panel.
  virtual void ZelleZeigen(int zelle, const Spielstand& s) = 0;
  virtual void FigurZeigen(const Spielstand& s) = 0;
  virtual void AniZeigen(const Spielstand& s) = 0;
  virtual void LinieZeigen(const Spielstand& s) = 0;
  virtual void PanelZeigen(const Spielstand& s) = 0;
  // Seconds since midnight with fraction; seeds the choice of victory tune.
  // The game asks before a step and hands it in: the rules read no clock.
  virtual double Tageszeit() = 0;
  // Something the player should know about (a level that cannot be read).
  virtual void Meldung(const std::string& text) = 0;
  // "Ende": close the game and end the program.
  virtual void Beenden() = 0;
};

// No sound, no pause, nothing painted: for batch checks.
class KeineEffekte : public Effekte {
 public:
  void Klang(KlangId, bool) override {}
  void Pause(double) override {}
  void ZelleZeigen(int, const Spielstand&) override {}
  void FigurZeigen(const Spielstand&) override {}
  void AniZeigen(const Spielstand&) override {}
  void LinieZeigen(const Spielstand&) override {}
  void PanelZeigen(const Spielstand&) override {}
  double Tageszeit() override { return 0.0; }
  void Meldung(const std::string&) override {}
  void Beenden() override {}
};

}  // namespace kribbo
