// Effects that are written down instead of played: for tests and the replay
// command. Each effect becomes one line such as "Klang Knopf.wav",
// "Pause 0.01", "Ani 47 img2(3)", "Zelle 47 imgSteine", "Figur 23 imgBoing(2)".
// ZeitleisteAufnahme writes them down as the step's timeline instead.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/effekte.h"
#include "game/schritt.h"

namespace kribbo {

class Aufnahme : public Effekte {
 public:
  bool soundAn = true;        // the sound setting; gated sounds are left out while off
  double uhr = 43200.0;       // what Tageszeit answers
  std::vector<std::string> ereignisse;
  std::vector<std::string> klaenge;   // sound files played, in order
  std::vector<std::string> meldungen;
  bool beendet = false;

  void Leeren() { ereignisse.clear(); klaenge.clear(); }

  void Klang(KlangId klang, bool gesteuert) override;
  void Pause(double sekunden) override;
  void ZelleZeigen(int zelle, const Spielstand& s) override;
  void FigurZeigen(const Spielstand& s) override;
  void AniZeigen(const Spielstand& s) override;
  void LinieZeigen(const Spielstand& s) override;
  void PanelZeigen(const Spielstand& s) override;
  double Tageszeit() override { return uhr; }
  void Meldung(const std::string& text) override { meldungen.push_back(text); }
  void Beenden() override { beendet = true; ereignisse.push_back("Ende"); }
};

// The effects as the step's timeline, each display event with what the
// board shows at that moment.
class ZeitleisteAufnahme : public Effekte {
 public:
  double uhr = 0.0;  // what Tageszeit answers
  Zeitleiste zeitleiste;

  // The timeline written so far; the recording starts empty again.
  Zeitleiste Nehmen() { return std::exchange(zeitleiste, {}); }

  void Klang(KlangId klang, bool gesteuert) override { zeitleiste.emplace_back(zeit::Klang{klang, gesteuert}); }
  void Pause(double sekunden) override { zeitleiste.emplace_back(zeit::Pause{sekunden}); }
  void ZelleZeigen(int zelle, const Spielstand& s) override { Zeigen(Teil::Zelle, zelle, s); }
  void FigurZeigen(const Spielstand& s) override { Zeigen(Teil::Figur, 0, s); }
  void AniZeigen(const Spielstand& s) override { Zeigen(Teil::Ani, 0, s); }
  void LinieZeigen(const Spielstand& s) override { Zeigen(Teil::Linie, 0, s); }
  void PanelZeigen(const Spielstand& s) override { Zeigen(Teil::Panel, 0, s); }
  double Tageszeit() override { return uhr; }
  void Meldung(const std::string& text) override { zeitleiste.emplace_back(zeit::Meldung{text}); }
  void Beenden() override { zeitleiste.emplace_back(zeit::Beenden{}); }

 private:
  void Zeigen(Teil teil, int zelle, const Spielstand& s) {
    zeitleiste.emplace_back(zeit::Zeigen{teil, zelle, Anzeige::Von(s)});
  }
};

// Plays a timeline into any effects, in order (a display event shows what
// its snapshot holds): the recorder's text of a timeline, for tests.
void Abspielen(const Zeitleiste& z, Effekte& fx);

}  // namespace kribbo
