// The fast search: over pushes and every other change a key makes, with the
// figure's free walking folded into one position (the figure stands on the
// first cell of the area it can walk to freely). Best first by an estimate
// of the work left; positions proved dead are dropped.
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

}  // namespace

LoeserErgebnis SchnellLoesen(const Spielzustand& stellung, const LoeserGrenzen& grenzen) {
  const Waechter waechter(grenzen);
  LoeserErgebnis erg;
  const Packer packer(stellung);
  const Tafeln tafeln(stellung);
  const FreieSchritte frei(stellung);
  Motor motor;
  Speicher speicher;
  std::vector<std::uint32_t> tiefe;  // keys from the start, per node

  using Eintrag = std::tuple<int, std::uint32_t, std::uint32_t>;  // estimate, keys, id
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

  // The keys from the start to node id and then key t from cell c: the free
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
    Normieren(frei, z, gebiet, abstand);
    const size_t n = packer.Packen(z, puffer);
    speicher.Einfuegen(puffer, n, Streuwert(puffer, n), 0, 0, 0);
    tiefe.push_back(0);
    offen.emplace(tafeln.Schaetzung(z), 0, 0);
  }

  Spielzustand z;
  std::uint64_t runden = 0;
  while (!offen.empty()) {
    if ((++runden & 31) == 0) {
      spitze = std::max(spitze, belegt());
      const LoeserEnde e = waechter.Pruefen(speicher.Anzahl(), std::max(belegt(), speicher.BytesFuer(256)));
      if (e != LoeserEnde::Geloest) return ende(e);
    }
    const std::uint32_t id = std::get<2>(offen.top());
    offen.pop();
    const Speicher::Knoten& k = speicher[id];
    packer.Entpacken(speicher.Bytes(k), k.laenge, z);
    frei.Gebiet(z, gebiet, abstand);
    const std::uint32_t g0 = tiefe[id];
    const Wert fx = z.SpielerX, fy = z.SpielerY;
    std::uint32_t drin[(Zellen + 32) / 32 + 1] = {};
    if (gebiet.size() > 1)
      for (int c : gebiet) drin[c >> 5] |= 1u << (c & 31);
    for (int c : gebiet) {
      const int x = IndexX(c), y = IndexY(c);
      for (int t = 0; t < 4; ++t) {
        const int nx = x + kDx[t], ny = y + kDy[t];
        if (!AufBrett(nx, ny)) continue;
        const int n = ZellIndex(nx, ny);
        if ((drin[n >> 5] >> (n & 31)) & 1u) continue;  // a free step
        const Code vorn = z.Feld[nx][ny];
        const bool freiHier = gebiet.size() > 1 || frei.Frei(z, x, y);
        if (freiHier && (vorn == Kachel::Mauer || vorn == Kachel::Falltuer)) continue;  // blocked, nothing changes
        z.SpielerX = static_cast<Wert>(x);
        z.SpielerY = static_cast<Wert>(y);
        motor.Laden(z);
        z.SpielerX = fx;
        z.SpielerY = fy;
        if (motor.Druecken(t)) {
          const std::string tasten = weg(id, c, t);
          if (!tasten.empty() && SpieltZumSieg(stellung, tasten)) {
            erg.tasten = tasten;
            return ende(LoeserEnde::Geloest);
          }
          continue;  // cannot happen while the free steps mirror the rules; keep searching
        }
        Spielzustand& r = motor.Zustand();
        Normieren(frei, r, gebietNeu, abstandNeu);
        const size_t len = packer.Packen(r, puffer);
        const std::uint64_t h = Streuwert(puffer, len);
        if (tafeln.SchnellTot(r)) continue;
        const auto [neu, istNeu] = speicher.Einfuegen(puffer, len, h, id, static_cast<std::uint8_t>(t),
                                                      static_cast<std::uint8_t>(c));
        if (!istNeu) continue;
        const std::uint32_t g = g0 + static_cast<std::uint32_t>(abstand[c]) + 1;
        tiefe.push_back(g);
        offen.emplace(tafeln.Schaetzung(r), g, neu);
      }
    }
  }
  return ende(LoeserEnde::Unloesbar);
}

LoeserErgebnis SchnellLoesen(const LevelCodes& codes, const LoeserGrenzen& grenzen) {
  return SchnellLoesen(Motor::Anfang(codes), grenzen);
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
