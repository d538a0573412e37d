#include "berater/stufen.h"

#include <algorithm>
#include <chrono>
#include <regex>

#include "board/kacheln.h"
#include "board/sprache.h"
#include "game/stand.h"
#include "loeser/motor.h"
#include "loeser/tafeln.h"

namespace kribbo {

namespace {

using loeser::Motor;

// How long a hint looks for a shortest solution before it takes any.
constexpr double kKuerzestSekunden = 0.5;
constexpr std::uint64_t kHinweisRueckwaertsAb = 20'000;

bool Schiebbar(Code c) { return c == Kachel::Kiste || IstKugel(c) || c == Kachel::Stern; }

// The key changed something besides the figure's cell (a teleporter's
// jump and a walk change nothing else).
bool Veraendert(const Spielzustand& a, const Spielzustand& b) {
  Spielzustand z = b;
  z.SpielerX = a.SpielerX;
  z.SpielerY = a.SpielerY;
  z.img = a.img;  // the pictures follow Feld and Boden
  return !GleichePosition(a, z);
}

// One key of the solution, as the hint sees it.
struct Zugart {
  enum { Frei, Schub, Sonst } was = Frei;
  HinweisArt art = HinweisArt::Feld;
  int zelle = 0;  // the object's cell before the key, or the cell the figure heads for
  int nach = 0;   // a push: the object's cell after it
  bool weg = false;
};

Zugart Deuten(const Spielzustand& v, const Spielzustand& n, int t, bool geloest) {
  const int px = v.SpielerX, py = v.SpielerY;
  const int nx = px + kPfeile[t].dx, ny = py + kPfeile[t].dy;
  const bool gegangen = n.SpielerX == nx && n.SpielerY == ny;
  Zugart e;
  if (AufBrett(nx, ny) && Schiebbar(v.Feld[nx][ny]) && gegangen) {
    const Code c = v.Feld[nx][ny];
    e.was = Zugart::Schub;
    e.art = c == Kachel::Kiste ? HinweisArt::Kiste : IstKugel(c) ? HinweisArt::Kugel : HinweisArt::Stern;
    e.zelle = ZellIndex(nx, ny);
    const int zx = nx + kPfeile[t].dx, zy = ny + kPfeile[t].dy;
    e.nach = AufBrett(zx, zy) ? ZellIndex(zx, zy) : 0;
    e.weg = !AufBrett(zx, zy) || !Schiebbar(n.Feld[zx][zy]);
    return e;
  }
  if (!geloest && !Veraendert(v, n)) return e;
  e.was = Zugart::Sonst;
  const int vor = AufBrett(nx, ny) ? ZellIndex(nx, ny) : ZellIndex(px, py);
  e.zelle = vor;
  if (geloest) {
    e.art = HinweisArt::Ziel;
  } else if (AufBrett(nx, ny) && v.Feld[nx][ny] == Kachel::Apfel) {
    e.art = HinweisArt::Apfel;
  } else if (v.Boden[px][py] == Kachel::Fahne && (v.Feld[px][py] != n.Feld[px][py] || v.FahnenZahl != n.FahnenZahl)) {
    e.art = HinweisArt::Fahne;
    e.zelle = ZellIndex(px, py);
  } else if (v.SpurModus == 0 && n.SpurModus != 0) {
    e.art = HinweisArt::Kreis;
    e.zelle = ZellIndex(px, py);
  } else if (v.SpurModus != 0) {
    e.art = HinweisArt::Spur;
  }
  return e;
}

const char* KugelName(Code c) {
  switch (c) {
    case Kachel::RoteKugel: return KRIBBO_TEXT("Hinweis", "rote Kugel");
    case Kachel::BlaueKugel: return KRIBBO_TEXT("Hinweis", "blaue Kugel");
    default: return KRIBBO_TEXT("Hinweis", "gelbe Kugel");
  }
}

}  // namespace

LoeserErgebnis HinweisLoesung(const Spielzustand& stellung, const LoeserGrenzen& grenzen) {
  LoeserGrenzen g = grenzen;
  if (g.beginn == std::chrono::steady_clock::time_point{}) g.beginn = std::chrono::steady_clock::now();
  LoeserGrenzen kurz = g;
  kurz.sekunden = std::min(kKuerzestSekunden, g.sekunden);
  LoeserErgebnis e = KuerzestLoesen(stellung, kurz);
  if (e.geloest || e.ende == LoeserEnde::Unloesbar || e.ende == LoeserEnde::Abgebrochen) return e;
  // A player waits for the answer: in a level of boxes alone the backward
  // search has its go early, after a fifth of a second's positions.
  if (!g.rueckwaertsAb) g.rueckwaertsAb = kHinweisRueckwaertsAb;
  return SchnellLoesen(stellung, g);
}

void DrehungAbsehen(Spielzustand& z) {
  for (auto& b : z.img)
    if (IstDreh(b)) b = Dreh(1);
  z.DrehBild = 0;
}

namespace {
Spielzustand OhneDrehung(Spielzustand z) {
  DrehungAbsehen(z);
  return z;
}
}  // namespace

std::optional<std::string> LoesungsRest(const Spielzustand& start, const std::string& tasten, const Spielzustand& jetzt) {
  for (char c : tasten)
    if (!PfeilFuer(c)) return std::nullopt;
  const Spielzustand hier = OhneDrehung(jetzt);
  Motor m;
  m.Laden(start);
  for (size_t i = 0; i < tasten.size(); ++i) {
    if (GleichePosition(OhneDrehung(m.Zustand()), hier)) {
      // The same position by every field the rules read: the rest plays the
      // same from here. Played once more all the same, as a guard.
      const std::string rest = tasten.substr(i);
      Motor probe;
      probe.Laden(jetzt);
      bool geloest = false;
      for (char c : rest) geloest = probe.Druecken(loeser::TastenIndex(c));
      if (geloest) return rest;
      return std::nullopt;
    }
    m.Druecken(loeser::TastenIndex(tasten[i]));
  }
  return std::nullopt;
}

std::optional<HinweisPlan> HinweisPlanen(const Spielzustand& stellung, const std::string& tasten) {
  if (tasten.empty()) return std::nullopt;
  for (char c : tasten)
    if (!PfeilFuer(c)) return std::nullopt;
  HinweisPlan plan;
  plan.pfeil = loeser::TastenIndex(tasten.front());
  {
    const int x = stellung.SpielerX + kPfeile[plan.pfeil].dx, y = stellung.SpielerY + kPfeile[plan.pfeil].dy;
    plan.schritt = AufBrett(x, y) ? ZellIndex(x, y) : 0;
  }
  Motor m;
  m.Laden(stellung);
  bool gefunden = false;  // the run's first event is known
  bool spur = false;      // the run is a trail being laid
  for (char c : tasten) {
    const int t = loeser::TastenIndex(c);
    const Spielzustand vorher = m.Zustand();
    const bool geloest = m.Druecken(t);
    const Zugart e = Deuten(vorher, m.Zustand(), t, geloest);
    if (e.was == Zugart::Frei) continue;
    if (!gefunden) {
      gefunden = true;
      plan.art = e.art;
      plan.objekt = e.zelle;
      plan.code = vorher.Feld[IndexX(e.zelle)][IndexY(e.zelle)];
      plan.ziel = e.was == Zugart::Schub ? e.nach : e.zelle;
      plan.weg = e.weg;
      spur = e.art == HinweisArt::Kreis || e.art == HinweisArt::Spur;
      if (e.was == Zugart::Schub ? e.weg : !spur) break;
      continue;
    }
    // The run goes on while the same object is pushed again, or while the
    // trail goes on; anything else ends it.
    if (spur) {
      if (e.was != Zugart::Sonst || e.art != HinweisArt::Spur) break;
      plan.ziel = e.zelle;
      continue;
    }
    if (e.was != Zugart::Schub || e.zelle != plan.ziel) break;
    plan.ziel = e.nach;
    plan.weg = e.weg;
    if (e.weg) break;
  }
  if (!gefunden) return std::nullopt;  // keys that change nothing solve nothing
  return plan;
}

// Each step's sentence stands whole, so that a translation can order it as
// its language wants.
std::string HinweisText(const HinweisPlan& p, int stufe) {
  if (stufe >= 3)
    return Einsetzen(Sprachtext("Hinweis", "Hinweis 3 von 3: Der nächste Schritt geht %1."),
                     {Sprachtext("Pfeil", kPfeile[p.pfeil].richtung)});
  const char* satz = "";
  if (stufe <= 1) {
    switch (p.art) {
      case HinweisArt::Kiste: satz = KRIBBO_TEXT("Hinweis", "Hinweis 1 von 3: Als Nächstes wird die markierte Kiste geschoben. H zeigt mehr."); break;
      case HinweisArt::Kugel: satz = KRIBBO_TEXT("Hinweis", "Hinweis 1 von 3: Als Nächstes wird die markierte %1 geschoben. H zeigt mehr."); break;
      case HinweisArt::Stern: satz = KRIBBO_TEXT("Hinweis", "Hinweis 1 von 3: Als Nächstes wird der markierte Stern geschoben. H zeigt mehr."); break;
      case HinweisArt::Apfel: satz = KRIBBO_TEXT("Hinweis", "Hinweis 1 von 3: Als Nächstes isst die Figur den markierten Apfel. H zeigt mehr."); break;
      case HinweisArt::Fahne: satz = KRIBBO_TEXT("Hinweis", "Hinweis 1 von 3: Als Nächstes besucht die Figur die markierte Fahne. H zeigt mehr."); break;
      case HinweisArt::Ziel: satz = KRIBBO_TEXT("Hinweis", "Hinweis 1 von 3: Als Nächstes geht die Figur ins Ziel. H zeigt mehr."); break;
      case HinweisArt::Kreis:
        satz = KRIBBO_TEXT("Hinweis", "Hinweis 1 von 3: Als Nächstes geht die Figur vom markierten Kreis los und legt ihre Spur. H zeigt mehr.");
        break;
      case HinweisArt::Spur: satz = KRIBBO_TEXT("Hinweis", "Hinweis 1 von 3: Als Nächstes zieht die Figur ihre Spur über das markierte Feld. H zeigt mehr."); break;
      case HinweisArt::Feld: satz = KRIBBO_TEXT("Hinweis", "Hinweis 1 von 3: Als Nächstes geht die Figur auf das markierte Feld. H zeigt mehr."); break;
    }
  } else {
    switch (p.art) {
      case HinweisArt::Kiste:
        satz = p.weg ? KRIBBO_TEXT("Hinweis", "Hinweis 2 von 3: Die Kiste verschwindet im markierten Feld. H zeigt den nächsten Schritt.")
                     : KRIBBO_TEXT("Hinweis", "Hinweis 2 von 3: Die Kiste kommt bis zum markierten Feld. H zeigt den nächsten Schritt.");
        break;
      case HinweisArt::Kugel:
        satz = p.weg ? KRIBBO_TEXT("Hinweis", "Hinweis 2 von 3: Die Kugel versinkt im markierten Feld. H zeigt den nächsten Schritt.")
                     : KRIBBO_TEXT("Hinweis", "Hinweis 2 von 3: Die Kugel kommt bis zum markierten Feld. H zeigt den nächsten Schritt.");
        break;
      case HinweisArt::Stern:
        satz = p.weg ? KRIBBO_TEXT("Hinweis", "Hinweis 2 von 3: Der Stern kommt bis zum markierten Feld und verschwindet dort mit seinem Nachbarn. H zeigt den nächsten Schritt.")
                     : KRIBBO_TEXT("Hinweis", "Hinweis 2 von 3: Der Stern kommt bis zum markierten Feld. H zeigt den nächsten Schritt.");
        break;
      case HinweisArt::Apfel:
        satz = KRIBBO_TEXT("Hinweis", "Hinweis 2 von 3: Der Apfel bleibt liegen, die Figur holt ihn sich. H zeigt den nächsten Schritt.");
        break;
      case HinweisArt::Fahne:
        satz = KRIBBO_TEXT("Hinweis", "Hinweis 2 von 3: Die Fahne bleibt stehen, die Figur geht zu ihr. H zeigt den nächsten Schritt.");
        break;
      case HinweisArt::Ziel: satz = KRIBBO_TEXT("Hinweis", "Hinweis 2 von 3: Das Ziel ist das markierte Feld. H zeigt den nächsten Schritt."); break;
      case HinweisArt::Kreis:
      case HinweisArt::Spur:
        satz = KRIBBO_TEXT("Hinweis", "Hinweis 2 von 3: Die Spur führt bis zum markierten Feld. H zeigt den nächsten Schritt.");
        break;
      case HinweisArt::Feld: satz = KRIBBO_TEXT("Hinweis", "Hinweis 2 von 3: Die Figur geht auf das markierte Feld. H zeigt den nächsten Schritt."); break;
    }
  }
  return Einsetzen(Sprachtext("Hinweis", satz), {Sprachtext("Hinweis", KugelName(p.code))});
}

bool ToteFelder::Leer() const {
  for (int c = 1; c <= Zellen; ++c) {
    if (kiste[static_cast<size_t>(c)]) return false;
    for (int k = 1; k <= 3; ++k)
      if (kugel[static_cast<size_t>(k)][static_cast<size_t>(c)]) return false;
  }
  return true;
}

ToteFelder ToteFelderVon(const Spielzustand& s) {
  ToteFelder t;
  int kisten = 0;
  std::array<bool, 4> farben{};
  bool kugeln = false, oel[4] = {};
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      const Code f = s.Feld[x][y];
      if (f == Kachel::Kiste) ++kisten;
      if (IstKugel(f)) {
        kugeln = true;
        farben[static_cast<size_t>(f)] = true;
      }
      if (IstOel(s.Boden[x][y])) oel[s.Boden[x][y] - OelZuKugel] = true;
    }
  }
  if (kisten == 0 && !kugeln) return t;
  // A ball that rolls over oil takes its colour.
  for (int k = 1; k <= 3; ++k)
    if (kugeln && oel[k]) farben[static_cast<size_t>(k)] = true;
  const loeser::Tafeln tafeln(s);
  // A box is bound for a target only while every box is needed on one (a
  // spare box may stand anywhere, say on a button).
  const bool kistenZeigen = kisten > 0 && kisten <= tafeln.Parkplaetze();
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      const KachelArt* art = KachelArtVon(s.Feld[x][y]);
      if (!art || !art->raeumbar) continue;  // nothing ever stands here
      const auto c = static_cast<size_t>(ZellIndex(x, y));
      if (kistenZeigen) t.kiste[c] = tafeln.KisteWeg(x, y) >= loeser::Tafeln::kWeit;
      for (int k = 1; k <= 3; ++k)
        if (farben[static_cast<size_t>(k)])
          t.kugel[static_cast<size_t>(k)][c] = tafeln.KugelWeg(x, y, k) >= loeser::Tafeln::kWeit;
    }
  }
  return t;
}

BenannteSackgasse SackgasseBenennen(const Spielzustand& s, const std::string& grund) {
  // The noun, its preposition ("auf", "at") and the cell.
  static const std::regex ort(R"((\S+) (\S+) \((\d+),(\d+)\))");
  std::smatch m;
  if (!std::regex_search(grund, m, ort)) return {grund, 0};
  const int x = std::stoi(m[3].str()), y = std::stoi(m[4].str());
  if (!AufBrett(x, y)) return {grund, 0};
  const Code c = s.Feld[x][y];
  std::string name;
  switch (c) {
    case Kachel::RoteKugel: name = Sprachtext("Berater", "rote Kugel"); break;
    case Kachel::BlaueKugel: name = Sprachtext("Berater", "blaue Kugel"); break;
    case Kachel::GelbeKugel: name = Sprachtext("Berater", "gelbe Kugel"); break;
    case Kachel::Kiste: name = Sprachtext("Berater", "markierte Kiste"); break;
    case Kachel::Apfel: name = Sprachtext("Berater", "markierten Apfel"); break;  // always the object of the sentence
    default: name = Sprachtext("Berater", "markierte Fahne"); break;
  }
  return {m.prefix().str() + name + m.suffix().str(), ZellIndex(x, y)};
}

}  // namespace kribbo
