// What the game window keeps of the player's progress: the set being
// played, its progress and saved game, the sets the list offers. Only the
// game window's own sources include this.
#pragma once
#include <QTimer>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fortschritt/ablage.h"
#include "fortschritt/fuehrung.h"
#include "fortschritt/liste.h"

namespace kribbo {

// Also what the level list reads: a new OrdnerListe each time it opens, so
// it shows the progress of that moment; empty without progress.
struct FensterFortschritt : ListenDaten {
  std::optional<Ablage> ablage;
  std::unique_ptr<FortschrittFuehrung> fuehrung;
  std::vector<SatzOrt> saetze;
  int satz = 0;                       // the set being played, in saetze
  std::map<int, std::string> titel;   // its levels' titles
  std::unique_ptr<OrdnerListe> liste;
  QTimer* meldungUhr = nullptr;

  std::vector<std::string> Saetze() override { return liste ? liste->Saetze() : std::vector<std::string>{}; }
  int AktuellerSatz() override { return liste ? liste->AktuellerSatz() : 0; }
  int AktuellesLevel() override { return liste ? liste->AktuellesLevel() : 1; }
  int GelassenesLevel(int s) override { return liste ? liste->GelassenesLevel(s) : 1; }
  std::vector<ListenLevel> Level(int s) override { return liste ? liste->Level(s) : std::vector<ListenLevel>{}; }
  std::optional<LevelAnsicht> Ansicht(int s, int nr) override {
    return liste ? liste->Ansicht(s, nr) : std::nullopt;
  }
};

}  // namespace kribbo
