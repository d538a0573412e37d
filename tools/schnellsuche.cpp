// Both searches run over the changes a key makes: pushes, apples, flags,
// teleporters, the trail, trapdoors. Steps that change nothing but the
// figure's cell are not positions of their own: from a position the figure
// walks freely to any cell of its area and presses one key there.
//
// The fast search folds the whole area into one position (the figure stands
// on the area's first cell) and goes best first by an estimate of the work
// left. The shortest search keeps the figure's exact cell, counts the walk
// and the key, and goes in order of keys so far plus a lower bound on the
// keys still needed (A*), so the first solution it can no longer beat is a
// shortest one. Positions proved dead are dropped by both.
#include <algorithm>
#include <queue>
#include <tuple>

#include "tools/loeser.h"
#include "tools/loeser_teile.h"

namespace kribbo {

using namespace loeser;

namespace {

// The figure onto the first cell of its free area (smallest cell index).
void Normieren(const FreieSchritte& frei, Spielzustand& z, std::vector<int>& gebiet, int* abstand) {
  frei.Gebiet(z, gebiet, abstand);
  const int c = *std::min_element(gebiet.begin(), gebiet.end());
  z.SpielerX = static_cast<Wert>(IndexX(c));
  z.SpielerY = static_cast<Wert>(IndexY(c));
}

LoeserErgebnis Suchen(const Spielzustand& stellung, const LoeserGrenzen& grenzen, bool kuerzeste) {
  const Waechter waechter(grenzen);
  LoeserErgebnis erg;
  const Packer packer(stellung);
  const Tafeln tafeln(stellung);
  const FreieSchritte frei(stellung);
  Motor motor;
  Speicher speicher;
  std::vector<std::uint32_t> tiefe;  // keys from the start, per node

  // Order: first value (estimate, or keys plus lower bound), then the
  // second (fast: fewer keys first; shortest: more keys first, which is
  // closer to the end among positions of equal value), then the order found.
  using Eintrag = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;
  std::priority_queue<Eintrag, std::vector<Eintrag>, std::greater<>> offen;

  std::vector<int> gebiet, gebietNeu;
  int abstand[Zellen + 1] = {}, abstandNeu[Zellen + 1] = {};
  std::uint8_t puffer[kGroesstePackung];
  size_t spitze = 0;

  auto ende = [&](LoeserEnde e) {
    erg.ende = e;
    erg.geloest = e == LoeserEnde::Geloest;
    erg.begrenzt = !erg.geloest && e != LoeserEnde::Unloesbar;
    erg.besucht = speicher.Anzahl();
    erg.sekunden = waechter.Sekunden();
    erg.bytes = std::max(spitze, speicher.Bytezahl());
    return erg;
  };
  auto belegt = [&] {
    return speicher.Bytezahl() + tiefe.capacity() * sizeof(std::uint32_t) + offen.size() * sizeof(Eintrag) * 2;
  };

  // The keys from the start to node id and then key t from cell c: the
  // walks are found again on the real positions while they are replayed.
  auto weg = [&](std::uint32_t id, int c, int t) {
    std::vector<std::pair<int, int>> schritte{{c, t}};
    for (std::uint32_t k = id; k != 0; k = speicher[k].vater) schritte.emplace_back(speicher[k].zelle, speicher[k].taste);
    std::reverse(schritte.begin(), schritte.end());
    std::string tasten;
    Motor m;
    m.Laden(stellung);
    for (const auto& [zelle, taste] : schritte) {
      const std::string gehen = frei.Weg(m.Zustand(), zelle);
      for (char g : gehen) {
        const int i = TastenIndex(g);
        if (i < 0) return std::string();
        m.Druecken(i);
      }
      tasten += gehen;
      tasten += kBuchstabe[taste];
      m.Druecken(taste);
    }
    return tasten;
  };

  {
    Spielzustand z = stellung;
    if (!kuerzeste) Normieren(frei, z, gebiet, abstand);
    const size_t n = packer.Packen(z, puffer);
    speicher.Einfuegen(puffer, n, Streuwert(puffer, n), 0, 0, 0);
    tiefe.push_back(0);
    if (kuerzeste)
      offen.emplace(tafeln.Schranke(z), UINT32_MAX, 0);
    else
      offen.emplace(tafeln.Schaetzung(z), 0, 0);
  }

  // The shortest search starts from a solution found fast, when there is
  // one: nothing as long as that needs to be kept.
  std::string besteLoesung;
  std::uint32_t besteLaenge = UINT32_MAX;
  if (kuerzeste) {
    LoeserGrenzen schnell = grenzen;
    schnell.sekunden = std::min(grenzen.sekunden / 4, 5.0);
    schnell.bytes = grenzen.bytes / 4;
    const LoeserErgebnis s = Suchen(stellung, schnell, false);
    if (s.geloest) {
      besteLoesung = s.tasten;
      besteLaenge = static_cast<std::uint32_t>(s.tasten.size());
    }
  }
  Spielzustand z;
  std::uint64_t runden = 0;
  while (!offen.empty()) {
    if ((runden++ & 31) == 0) {
      spitze = std::max(spitze, belegt());
      const LoeserEnde e = waechter.Pruefen(speicher.Anzahl(), std::max(belegt(), speicher.BytesFuer(256)));
      if (e != LoeserEnde::Geloest) return ende(e);
    }
    const auto [wert, zweiter, id] = offen.top();
    offen.pop();
    const std::uint32_t g0 = kuerzeste ? UINT32_MAX - zweiter : zweiter;
    if (kuerzeste) {
      if (wert >= besteLaenge) break;  // nothing left can be shorter
      if (g0 != tiefe[id]) continue;   // reached again on a shorter way since
    }
    const Speicher::Knoten& k = speicher[id];
    packer.Entpacken(speicher.Bytes(k), k.laenge, z);
    frei.Gebiet(z, gebiet, abstand);
    const Wert fx = z.SpielerX, fy = z.SpielerY;
    std::uint32_t drin[(Zellen + 32) / 32 + 1] = {};
    if (gebiet.size() > 1)
      for (int c : gebiet) drin[c >> 5] |= 1u << (c & 31);
    // On a cell of its free area a key towards a wall changes nothing; on a
    // flag or a circle it may.
    const bool freiHier = gebiet.size() > 1 || frei.Frei(z, fx, fy, !FreieSchritte::SiegBereit(z));
    for (int c : gebiet) {
      const int x = IndexX(c), y = IndexY(c);
      const std::uint32_t g = g0 + static_cast<std::uint32_t>(abstand[c]) + 1;
      if (kuerzeste && g >= besteLaenge) continue;
      for (int t = 0; t < 4; ++t) {
        const int nx = x + kDx[t], ny = y + kDy[t];
        if (!AufBrett(nx, ny)) continue;
        const int n = ZellIndex(nx, ny);
        if ((drin[n >> 5] >> (n & 31)) & 1u) continue;  // a free step
        const Code vorn = z.Feld[nx][ny];
        if (freiHier && (vorn == Kachel::Mauer || vorn == Kachel::Falltuer)) continue;  // blocked, nothing changes
        z.SpielerX = static_cast<Wert>(x);
        z.SpielerY = static_cast<Wert>(y);
        motor.Laden(z);
        z.SpielerX = fx;
        z.SpielerY = fy;
        if (motor.Druecken(t)) {
          const std::string tasten = weg(id, c, t);
          if (tasten.empty() || !SpieltZumSieg(stellung, tasten)) continue;  // the free steps mirror the rules
          if (!kuerzeste) {
            erg.tasten = tasten;
            return ende(LoeserEnde::Geloest);
          }
          if (tasten.size() < besteLaenge) {
            besteLaenge = static_cast<std::uint32_t>(tasten.size());
            besteLoesung = tasten;
          }
          continue;
        }
        Spielzustand& r = motor.Zustand();
        if (!kuerzeste) Normieren(frei, r, gebietNeu, abstandNeu);
        std::uint32_t schranke = 0;
        if (kuerzeste) {
          schranke = static_cast<std::uint32_t>(tafeln.Schranke(r));
          if (g + schranke >= besteLaenge || schranke >= Tafeln::kWeit) continue;
        }
        const size_t len = packer.Packen(r, puffer);
        const std::uint64_t h = Streuwert(puffer, len);
        speicher.Vorholen(h);
        const bool schiebt = IstKugel(vorn) || vorn == Kachel::Kiste || vorn == Kachel::Stern;
        if ((schiebt || vorn == Kachel::Beamer || z.Boden[x][y] == Kachel::Fahne) && tafeln.SchnellTot(r)) continue;
        const auto [neu, istNeu] = speicher.Einfuegen(puffer, len, h, id, static_cast<std::uint8_t>(t),
                                                      static_cast<std::uint8_t>(c));
        if (istNeu) {
          tiefe.push_back(g);
        } else {
          if (!kuerzeste || g >= tiefe[neu]) continue;
          tiefe[neu] = g;  // a shorter way to a known position
          speicher.Umhaengen(neu, id, static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(c));
        }
        if (kuerzeste)
          offen.emplace(g + schranke, UINT32_MAX - g, neu);
        else
          offen.emplace(static_cast<std::uint32_t>(tafeln.Schaetzung(r)), g, neu);
      }
    }
  }
  if (!besteLoesung.empty()) {
    erg.tasten = besteLoesung;
    return ende(LoeserEnde::Geloest);
  }
  return ende(LoeserEnde::Unloesbar);
}

}  // namespace

LoeserErgebnis SchnellLoesen(const Spielzustand& stellung, const LoeserGrenzen& grenzen) {
  return Suchen(stellung, grenzen, false);
}

LoeserErgebnis SchnellLoesen(const LevelCodes& codes, const LoeserGrenzen& grenzen) {
  return Suchen(Motor::Anfang(codes), grenzen, false);
}

LoeserErgebnis KuerzestLoesen(const Spielzustand& stellung, const LoeserGrenzen& grenzen) {
  return Suchen(stellung, grenzen, true);
}

std::optional<std::string> SackgasseBeweisen(const Spielzustand& stellung, const LoeserGrenzen& grenzen) {
  const Tafeln tafeln(stellung);
  if (auto grund = tafeln.Tot(stellung)) return grund;
  if (tafeln.ZielWeg(stellung.SpielerX, stellung.SpielerY) >= Tafeln::kWeit)
    return std::string("Das Ziel ist nicht mehr erreichbar.");
  const LoeserErgebnis e = SchnellLoesen(stellung, grenzen);
  if (e.ende == LoeserEnde::Unloesbar) return std::string("Von hier aus führt kein Weg mehr zur Lösung.");
  return std::nullopt;
}

}  // namespace kribbo
