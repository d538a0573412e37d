// The step as a function, the inputs handed to the rules, and the game
// (Spiel) around the step: the time of day, the level source, the history.
#include "game/schritt.h"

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

Ergebnis Schritt(const Spielstand& s, const Eingabe& e, const Umgebung& u) {
  Ergebnis aus{s, {}};
  ZeitleisteAufnahme fx;
  Regeln regeln(aus.stand, &fx, &u);
  regeln.Ausfuehren(e);
  aus.zeitleiste = std::move(fx.zeitleiste);
  aus.codeTreffer = regeln.codeTreffer;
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

void Spiel::StartAufstellung() {
  const Umgebung u{*quelle_, fx_.Tageszeit()};
  Regeln(s_, &fx_, &u).StartAufstellung();
}

// The step runs on the game's own value in place: a copy is made only for
// the history, and only for inputs that can be a step of it.
void Spiel::Eingeben(const Eingabe& e) {
  using A = Eingabe::Art;
  const Umgebung u{*quelle_, fx_.Tageszeit()};
  Regeln regeln(s_, &fx_, &u);
  switch (e.art) {
    case A::Taste: {
      if (!verlaufAn_) return regeln.Ausfuehren(e);
      const Spielstand vorher = s_;
      regeln.Ausfuehren(e);
      if (VerlaufSchritt(vorher)) Zaehlen(vorher, e.wert);
      return;
    }
    case A::Neu: {
      // On the success panel "Neu" starts the next level, as OK does, with
      // a new history: the solved level is not taken back into.
      if (s_.erfolg.Frame1) {
        regeln.Ausfuehren(e);
        VerlaufLeeren();
        return;
      }
      if (!verlaufAn_) return regeln.Ausfuehren(e);
      const Spielstand vorher = s_;
      regeln.Ausfuehren(e);
      VerlaufSchritt(vorher);
      return;
    }
    case A::TastenfeldOK: {
      // A wrong code starts the current level again, which can be taken back
      // like "Neu"; taken back, the level shows as before the keypad opened.
      // Another level starts a new history.
      Spielstand vorher = s_;
      vorher.tastenfeld = Tastenfeld{};
      const Wert alt = s_.LevelNr;
      regeln.Ausfuehren(e);
      codeTreffer_ = regeln.codeTreffer;
      if (s_.LevelNr == alt) {
        VerlaufSchritt(vorher);
      } else {
        VerlaufLeeren();
      }
      return;
    }
    case A::Aktivieren:
    case A::LevelStarten:
    case A::OK:  // a new level starts a new history
      regeln.Ausfuehren(e);
      VerlaufLeeren();
      return;
    default:
      regeln.Ausfuehren(e);
      return;
  }
}

}  // namespace kribbo
