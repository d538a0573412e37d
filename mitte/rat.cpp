#include "mitte/rat.h"

#include <algorithm>
#include <utility>

#include "berater/stufen.h"
#include "board/sprache.h"
#include "game/schritt.h"
#include "loeser/loeser.h"

// The sentences keep the adviser's context ("Berater"), under which their
// English stands in i18n/kribbo_en.ts.

namespace kribbo {

namespace {

constexpr int kKeinHinweisMs = 5000;

// The position as the adviser compares it: the turning flag's frame is the
// front end's business, not a new position.
Spielstand OhneDrehung(const Spielstand& s) {
  Spielstand z = s;
  DrehungAbsehen(z);
  return z;
}

// The board of the fallback set-up (no level data) has no goal: there is no
// level to solve, so nothing to advise.
bool HatZiel(const Spielstand& s) {
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (s.Feld[x][y] == Kachel::Ziel) return true;
  return false;
}

bool Bedienfeld(const Spielstand& s) { return s.erfolg.Frame1 || s.tastenfeld.frmPasswort; }

HinweisFakt Fakt(const HinweisPlan& p) {
  return {p.art, p.code, p.objekt, p.ziel, p.weg, p.pfeil, p.schritt};
}

HinweisPlan Plan(const HinweisFakt& f) {
  HinweisPlan p;
  p.art = f.art;
  p.code = f.code;
  p.objekt = f.objekt;
  p.ziel = f.ziel;
  p.weg = f.weg;
  p.pfeil = f.pfeil;
  p.schritt = f.schritt;
  return p;
}

ToteZellen AlsZellen(const ToteFelder& t) {
  ToteZellen z;
  z.kiste = t.kiste;
  z.kugel = t.kugel;
  return z;
}

}  // namespace

bool ToteZellen::Leer() const { return *this == ToteZellen{}; }

std::string ZeileText(const Zeile& z) {
  switch (z.art) {
    case Zeile::Art::Keine: return {};
    case Zeile::Art::Suche: return Sprachtext("Berater", "Hinweis wird gesucht …");
    case Zeile::Art::Hinweis: return HinweisText(Plan(z.hinweis), z.stufe);
    case Zeile::Art::Sackgasse:
      return Einsetzen(Sprachtext("Berater", "Sackgasse: %1 Rücktaste oder Strg+Z nimmt Züge zurück."), {z.text});
    case Zeile::Art::KeinZiel: return Sprachtext("Berater", "Kein Hinweis: Auf diesem Brett gibt es kein Ziel.");
    case Zeile::Art::KeinAblauf:
      return Sprachtext("Berater", "Kein Hinweis: Das System gibt keinen weiteren Ablauf für die Suche frei.");
    case Zeile::Art::NichtGefunden:
      return Einsetzen(Sprachtext("Berater", "Kein Hinweis gefunden: %1"), {EndeText(static_cast<LoeserEnde>(z.ende))});
    case Zeile::Art::Eigene: return z.text;
  }
  return {};
}

Rat::Rat(std::unique_ptr<Faden> hinweisFaden, std::unique_ptr<Faden> sackgassenFaden,
         std::function<void(int)> beiAntwort, Grenzen grenzen)
    : beiAntwort_(std::move(beiAntwort)),
      grenzen_(grenzen),
      hinweisSuche_(std::move(hinweisFaden)),
      sackgassenPruefung_(std::move(sackgassenFaden)) {}

void Rat::Melden(int blick) {
  if (beiAntwort_) beiAntwort_(blick);
}

Marken Rat::marken() const {
  return {stufe_ >= 1 ? plan_.objekt : 0, stufe_ >= 2 ? plan_.ziel : 0, stufe_ >= 3 ? plan_.schritt : 0,
          sackgasse_ ? sackgasseZelle_ : 0};
}

bool Rat::Stellung(const Spielstand& s) {
  Spielstand neu = OhneDrehung(s);
  if (stellung_ && GleichePosition(*stellung_, neu) && geloest_ == s.erfolg.Frame1) return false;
  stellung_ = std::move(neu);
  geloest_ = s.erfolg.Frame1;
  // Whatever was said or searched for the old position is void.
  if (SuchtHinweis()) hinweisSuche_.Abbrechen();
  sackgasse_.reset();
  sackgasseZelle_ = 0;
  if (toteAn_) tote_ = AlsZellen(ToteFelderVon(s));
  if (zeile_ != Zeile{} || stufe_ != 0) {
    zeile_ = {};
    stufe_ = 0;
    Melden();
  }
  if (s.erfolg.Frame1 || s.LevelNr <= 0 || !HatZiel(s)) {
    sackgassenPruefung_.Abbrechen();
    return true;
  }
  const Grenzen gr = grenzen_;
  sackgassenPruefung_.Starten([this, stellung = s, gr](const std::atomic<bool>& abbruch) -> Auftrag::Antwort {
    LoeserGrenzen g;
    g.sekunden = gr.sackgasseSekunden;
    g.bytes = std::min(g.bytes, gr.bytes);
    g.abbruch = &abbruch;
    auto grund = SackgasseBeweisen(stellung, g);
    if (!grund) return {};
    return [this, text = *grund] { SackgasseErhalten(text); };
  });
  return true;
}

void Rat::Hinweis(const Spielstand& s) {
  if (Bedienfeld(s)) return;
  Stellung(s);
  if (sackgasse_) {  // proven already: no search can find a way
    SackgasseZeigen();
    return Melden();
  }
  if (stufe_ > 0) {  // the same position: the hint's next step, at once
    stufe_ = std::min(stufe_ + 1, 3);
    return StufeZeigen();
  }
  if (SuchtHinweis()) return;  // the answer is on its way
  if (!HatZiel(s)) {
    zeile_ = {};
    zeile_.art = Zeile::Art::KeinZiel;
    zeile_.millisekunden = kKeinHinweisMs;
    return Melden();
  }
  // The player follows the last hint's solution (or went back along it):
  // its rest answers at once, without a search.
  if (loesungStart_) {
    if (const auto rest = LoesungsRest(*loesungStart_, loesungTasten_, s)) {
      if (const auto plan = HinweisPlanen(s, *rest)) {
        plan_ = Fakt(*plan);
        stufe_ = 1;
        return StufeZeigen();
      }
    }
  }
  const Grenzen gr = grenzen_;
  const bool gestartet =
      hinweisSuche_.Starten([this, stellung = s, gr](const std::atomic<bool>& abbruch) -> Auftrag::Antwort {
        LoeserGrenzen g;
        g.sekunden = gr.hinweisSekunden;
        g.bytes = std::min(g.bytes, gr.bytes);
        g.abbruch = &abbruch;
        const LoeserErgebnis e = HinweisLoesung(stellung, g);
        std::optional<HinweisFakt> plan;
        if (e.geloest) {
          if (const auto p = HinweisPlanen(stellung, e.tasten)) plan = Fakt(*p);
        }
        return [this, stellung, tasten = e.tasten, ende = static_cast<int>(e.ende), plan] {
          HinweisErhalten(stellung, tasten, ende, plan);
        };
      });
  zeile_ = {};
  if (!gestartet) {
    zeile_.art = Zeile::Art::KeinAblauf;
    zeile_.millisekunden = kKeinHinweisMs;
    return Melden();
  }
  zeile_.art = Zeile::Art::Suche;
  Melden();
}

// The line and the marks of the hint's step; at the last step the figure
// turns toward the next key.
void Rat::StufeZeigen() {
  zeile_ = {};
  zeile_.art = Zeile::Art::Hinweis;
  zeile_.stufe = stufe_;
  zeile_.hinweis = plan_;
  Melden(stufe_ >= 3 ? kPfeile[plan_.pfeil].taste : 0);
}

void Rat::SackgasseZeigen() {
  zeile_ = {};
  zeile_.art = Zeile::Art::Sackgasse;
  zeile_.text = *sackgasse_;
}

void Rat::HinweisAbbrechen() {
  if (!SuchtHinweis()) return;
  hinweisSuche_.Abbrechen();
  if (sackgasse_) SackgasseZeigen();
  else zeile_ = {};
  Melden();
}

void Rat::NotizAbgelaufen() {
  if (sackgasse_ || SuchtHinweis()) return;  // these stay while the position does
  if (zeile_ == Zeile{}) return;
  if (stufe_ > 0) {  // a notice of the front end's own over a hint: the hint's words come back
    zeile_ = {};
    zeile_.art = Zeile::Art::Hinweis;
    zeile_.stufe = stufe_;
    zeile_.hinweis = plan_;
    return Melden();
  }
  zeile_ = {};
  Melden();
}

void Rat::Mitteilen(const std::string& text) {
  if (sackgasse_ || SuchtHinweis()) return;
  zeile_ = {};
  zeile_.art = Zeile::Art::Eigene;
  zeile_.text = text;
  zeile_.millisekunden = kKeinHinweisMs;
  Melden();
}

bool Rat::ToteUmschalten(const Spielstand& s) {
  toteAn_ = !toteAn_;
  const bool erstesMal = toteAn_ && !toteErklaert_;
  if (erstesMal) toteErklaert_ = true;
  tote_ = toteAn_ ? AlsZellen(ToteFelderVon(s)) : ToteZellen{};
  return erstesMal;
}

void Rat::HinweisErhalten(const Spielstand& stellung, const std::string& tasten, int ende,
                          const std::optional<HinweisFakt>& plan) {
  if (plan) {
    loesungStart_ = stellung;
    loesungTasten_ = tasten;
    plan_ = *plan;
    stufe_ = 1;
    return StufeZeigen();
  }
  if (!sackgasse_ && ende == static_cast<int>(LoeserEnde::Unloesbar)) {
    // Every position was tried: that is a proof, too.
    sackgasse_ = Sprachtext("Berater", "Von hier aus führt kein Weg mehr zur Lösung.");
  }
  if (sackgasse_) {
    SackgasseZeigen();
  } else {
    zeile_ = {};
    zeile_.art = Zeile::Art::NichtGefunden;
    zeile_.ende = ende;
    zeile_.millisekunden = kKeinHinweisMs;
  }
  Melden();
}

void Rat::SackgasseErhalten(const std::string& grund) {
  const BenannteSackgasse b = stellung_ ? SackgasseBenennen(*stellung_, grund) : BenannteSackgasse{grund, 0};
  sackgasse_ = b.text;
  sackgasseZelle_ = b.zelle;
  if (SuchtHinweis()) hinweisSuche_.Abbrechen();  // it cannot find a way now
  stufe_ = 0;
  SackgasseZeigen();
  Melden();
}

}  // namespace kribbo
