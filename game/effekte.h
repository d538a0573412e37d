// Everything the rules do that takes time, is heard or must show at once goes
// through this interface: the window implements it with sounds, sleeps and
// repaints; tests and tools record it or leave it out.
#pragma once
#include <string>
#include <string_view>

#include "game/klaenge.h"

namespace kribbo {

class Effekte {
 public:
  virtual ~Effekte() = default;
  // Plays the sound's file from wav/ (KlangDatei) and returns when it has
  // ended. A gated sound plays only while the sound setting is on, which is
  // read anew at every call.
  virtual void Klang(KlangId klang, bool gesteuert) = 0;
  virtual void Pause(double sekunden) = 0;
  // Paint now: a board cell (1..240), the figure, the overlay, the flag line,
  // the four big lines of the success panel.
  virtual void ZelleZeigen(int zelle) = 0;
  virtual void FigurZeigen() = 0;
  virtual void AniZeigen() = 0;
  virtual void LinieZeigen() = 0;
  virtual void PanelZeigen() = 0;
  // Seconds since midnight with fraction; seeds the choice of victory tune.
  virtual double Tageszeit() = 0;
  // Something the player should know about (a level that cannot be read).
  virtual void Meldung(const std::string& text) = 0;
  // "Ende": close the game and end the program.
  virtual void Beenden() = 0;
};

// No sound, no pause, nothing painted: for the solver and batch checks.
class KeineEffekte : public Effekte {
 public:
  void Klang(KlangId, bool) override {}
  void Pause(double) override {}
  void ZelleZeigen(int) override {}
  void FigurZeigen() override {}
  void AniZeigen() override {}
  void LinieZeigen() override {}
  void PanelZeigen() override {}
  double Tageszeit() override { return 0.0; }
  void Meldung(const std::string&) override {}
  void Beenden() override {}
};

}  // namespace kribbo
