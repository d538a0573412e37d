// Effects that are written down instead of played: for tests and the replay
// command. Each effect becomes one line such as "Klang Knopf.wav",
// "Pause 0.01", "Ani 47 img2(3)", "Zelle 47 imgSteine", "Figur 23 imgBoing(2)".
#pragma once
#include <string>
#include <vector>

#include "game/effekte.h"

namespace kribbo {

class Spiel;

class Aufnahme : public Effekte {
 public:
  bool soundAn = true;        // the sound setting; gated sounds are left out while off
  double uhr = 43200.0;       // what Tageszeit answers
  std::vector<std::string> ereignisse;
  std::vector<std::string> klaenge;   // sound files played, in order
  std::vector<std::string> meldungen;
  bool beendet = false;

  void Beobachte(const Spiel* spiel) { spiel_ = spiel; }
  void Leeren() { ereignisse.clear(); klaenge.clear(); }

  void Klang(KlangId klang, bool gesteuert) override;
  void Pause(double sekunden) override;
  void ZelleZeigen(int zelle) override;
  void FigurZeigen() override;
  void AniZeigen() override;
  void LinieZeigen() override;
  void PanelZeigen() override;
  double Tageszeit() override { return uhr; }
  void Meldung(const std::string& text) override { meldungen.push_back(text); }
  void Beenden() override { beendet = true; ereignisse.push_back("Ende"); }

 private:
  const Spiel* spiel_ = nullptr;
};

}  // namespace kribbo
