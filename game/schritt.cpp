// The step as a function, the inputs handed to the rules, and the game
// (Spiel) around the step: the time of day, the level source, the history.
#include "game/schritt.h"

#include <utility>

#include "game/aufnahme.h"
#include "game/regeln.h"
#include "game/spiel.h"

namespace kribbo {

void Regeln::Ausfuehren(const Eingabe& e) {
  using A = Eingabe::Art;
  switch (e.art) {
    case A::Aktivieren: LevelStarten(1); break;
    case A::LevelStarten: LevelStarten(e.wert); break;
    case A::Taste: Zug(e.wert); break;
    case A::Blicken: Blicken(e.wert); break;
    case A::Tick: Timer1_Timer(); break;
    case A::Neu: lblNeu_Click(); break;
    case A::Ende: lblEnd_Click(); break;
    case A::OK: cmdOK_Click(); break;
    case A::Geheimcode: Label4_Click(); break;
    case A::Ziffer: cmdPass_Click(e.wert); break;
    case A::TastenfeldOK: cmdPassOK_Click(); break;
    case A::ZifferZurueck: ZifferZuruecknehmen(); break;
    case A::TastenfeldZu: TastenfeldSchliessen(); break;
  }
}

int Schritt(Spielstand& s, const Eingabe& e, const Umgebung& u, Effekte& fx) {
  Regeln regeln(s, &fx, &u);
  regeln.Ausfuehren(e);
  return regeln.codeTreffer;
}

Ergebnis Schritt(const Spielstand& s, const Eingabe& e, const Umgebung& u) {
  Ergebnis aus{s, {}};
  ZeitleisteAufnahme fx;
  aus.codeTreffer = Schritt(aus.stand, e, u, fx);
  aus.zeitleiste = std::move(fx.zeitleiste);
  return aus;
}

bool PfeilSchnell(Spielstand& s, int t, const Feste& feste) {
  Regeln(s, nullptr, nullptr, &feste).Form_KeyDown(kPfeile[t].taste);
  return s.erfolg.Frame1;
}

// ---------------------------------------------------------------------------

Spiel::Spiel(Effekte& fx, std::filesystem::path basis)
    : Spiel(fx, std::make_unique<OrdnerQuelle>(std::move(basis))) {}

Spiel::Spiel(Effekte& fx, std::unique_ptr<DatenQuelle> quelle) : fx_(fx), quelle_(std::move(quelle)) {}

// The step on the game's value, its effects to fx_ as they come; the value
// before it goes into the history when the input made a step of it.
void Spiel::Eingeben(const Eingabe& e) {
  using A = Eingabe::Art;
  const Umgebung u{*quelle_, fx_.Tageszeit()};
  // Only a key, "Neu" and the keypad's OK can be a step of the history; for
  // any other input (or any input without a history) no copy is kept.
  if (!verlaufAn_ || (e.art != A::Taste && e.art != A::Neu && e.art != A::TastenfeldOK)) {
    const int treffer = Schritt(s_, e, u, fx_);
    if (e.art == A::TastenfeldOK) codeTreffer_ = treffer;
    // A new level starts a new history.
    if (e.art == A::Aktivieren || e.art == A::LevelStarten || e.art == A::OK) VerlaufLeeren();
    return;
  }
  Spielstand vorher = s_;
  const int treffer = Schritt(s_, e, u, fx_);
  switch (e.art) {
    case A::Taste:
      if (VerlaufSchritt(vorher)) Zaehlen(vorher, e.wert);
      return;
    case A::Neu:
      // On the success panel "Neu" starts the next level, as OK does, with
      // a new history: the solved level is not taken back into.
      if (vorher.erfolg.Frame1) {
        VerlaufLeeren();
      } else {
        VerlaufSchritt(vorher);
      }
      return;
    case A::TastenfeldOK:
      // A wrong code starts the current level again, which can be taken back
      // like "Neu"; taken back, the level shows as before the keypad opened.
      // Another level starts a new history.
      codeTreffer_ = treffer;
      if (s_.LevelNr == vorher.LevelNr) {
        vorher.tastenfeld = Tastenfeld{};
        VerlaufSchritt(vorher);
      } else {
        VerlaufLeeren();
      }
      return;
    default:
      return;
  }
}

}  // namespace kribbo
