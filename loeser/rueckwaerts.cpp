// The backward search for levels of boxes alone: from the solved position
// the figure pulls boxes back until they stand where they stand now. Rooms
// of targets that must be filled in one order only (a column of targets, a
// ring) are hard forwards, where every wrong order fills up before it shows;
// backwards the full room simply empties from its mouth.
//
// A pull: the figure stands next to a box, steps away from it, and the box
// follows onto the figure's old cell. Played forwards that is a push from
// the figure's new cell. The search starts with every box on a target and
// the figure anywhere in the area of the goal (after the last push the
// figure walks onto it), and ends at a position with the boxes where they
// are now and the figure's area holding the figure's cell. Like the fast
// search it keeps one position per area of the figure and goes best first,
// by the pulls each box still needs at least back to its nearest start cell.
// The answer is turned into keys and played through the game's rules before
// it is returned; the search proves nothing when it finds none.
#include "loeser/rueckwaerts.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <queue>
#include <tuple>
#include <unordered_map>

#include "loeser/motor.h"
#include "loeser/packer.h"
#include "loeser/tafeln.h"
#include "loeser/waechter.h"
#include "loeser/zuordnung.h"

namespace kribbo::loeser {

namespace {

constexpr int kWoerter = kKistenWoerter;
using Kisten = std::array<std::uint64_t, kWoerter>;

bool Hat(const Kisten& k, int c) { return KisteDa(k.data(), c); }
void Setzen(Kisten& k, int c) { k[c >> 6] |= std::uint64_t{1} << (c & 63); }
void Loeschen(Kisten& k, int c) { k[c >> 6] &= ~(std::uint64_t{1} << (c & 63)); }

constexpr std::uint32_t kWurzel = UINT32_MAX;  // a solved position: no parent

struct Knoten {
  Kisten kisten;
  std::uint32_t vater;
  std::uint8_t figur;      // the first cell of the figure's area
  std::uint8_t zelle = 0;  // forwards: the figure's cell before the push
  std::uint8_t taste = 0;  // forwards: the key that pushes
};

std::uint64_t Streu(const Kisten& k, int figur) { return KistenStreuwert(k.data(), figur); }

}  // namespace

bool RueckwaertsMoeglich(const Spielzustand& z, const Tafeln& tafeln) {
  if (!tafeln.NurKisten()) return false;
  int kisten = 0, ziele = 0, parkplaetze = 0;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) {
      const Code f = z.Feld[x][y];
      if (f == Kachel::Kiste) ++kisten;
      else if (f == Kachel::Ziel) ++ziele;
      else if (f != Kachel::Leer && f != Kachel::Mauer) return false;
      if (z.Boden[x][y] == Kachel::Parkplatz) ++parkplaetze;
    }
  // Every box on a target: the solved position is known (with more boxes
  // than targets it would be one of many).
  return ziele > 0 && kisten == parkplaetze && kisten > 0 && z.FreieParkplaetze > 0;
}

std::string RueckwaertsLoesen(const Spielzustand& stellung, const FreieSchritte& frei, const LoeserGrenzen& grenzen,
                              std::uint64_t& besucht, const Vorwaerts* vorwaerts) {
  besucht = 0;
  const Waechter waechter(grenzen);
  bool mauer[Zellen + 1] = {};
  Kisten start{}, loesung{};
  bool istZiel[Zellen + 1] = {};
  std::vector<int> ziele;
  std::vector<int> quellen;
  for (int c = 1; c <= Zellen; ++c) {
    const int x = IndexX(c), y = IndexY(c);
    mauer[c] = stellung.Feld[x][y] == Kachel::Mauer;
    if (stellung.Feld[x][y] == Kachel::Kiste) {
      Setzen(start, c);
      quellen.push_back(c);
    }
    if (stellung.Feld[x][y] == Kachel::Ziel) {
      istZiel[c] = true;
      ziele.push_back(c);
    }
    if (stellung.Boden[x][y] == Kachel::Parkplatz) Setzen(loesung, c);
  }
  const int figur0 = ZellIndex(stellung.SpielerX, stellung.SpielerY);
  auto nachbar = [](int c, int t) {
    const int x = IndexX(c) + kDx[t], y = IndexY(c) + kDy[t];
    return AufBrett(x, y) ? ZellIndex(x, y) : 0;
  };

  // Per box's cell now (a start cell): pushes a box needs at least from
  // there to each cell on the empty board, i.e. the pulls back; kNie where no
  // pull ever brings it back.
  constexpr int kNie = 10000;
  const int nq = static_cast<int>(quellen.size());
  std::vector<std::array<int, Zellen + 1>> zurueck(quellen.size());
  std::vector<bool> lebt(Zellen + 1, false);  // some start cell can be reached from here
  for (int q = 0; q < nq; ++q) {
    auto& d = zurueck[static_cast<size_t>(q)];
    d.fill(kNie);
    d[static_cast<size_t>(quellen[static_cast<size_t>(q)])] = 0;
    std::vector<int> offen{quellen[static_cast<size_t>(q)]};
    for (size_t i = 0; i < offen.size(); ++i) {
      const int c = offen[i];
      lebt[static_cast<size_t>(c)] = true;
      for (int t = 0; t < 4; ++t) {
        const int v = nachbar(c, t), h = nachbar(c, (t + 2) & 3);
        if (v == 0 || h == 0 || mauer[v] || mauer[h] || istZiel[v] || d[static_cast<size_t>(v)] < kNie) continue;
        d[static_cast<size_t>(v)] = d[static_cast<size_t>(c)] + 1;
        offen.push_back(v);
      }
    }
  }
  // The forward search's positions, by boxes and the first cell of the
  // figure's area (the forward search keeps the figure there too).
  struct Treff {
    Kisten kisten;
    std::uint8_t figur;
    bool operator==(const Treff&) const = default;
  };
  struct TreffStreu {
    size_t operator()(const Treff& t) const { return Streu(t.kisten, t.figur); }
  };
  std::unordered_map<Treff, std::uint32_t, TreffStreu> treffen;
  if (vorwaerts) {
    vorwaerts->treffpunkte([&](const Spielzustand& z, std::uint32_t id) {
      Treff t{{}, static_cast<std::uint8_t>(ZellIndex(z.SpielerX, z.SpielerY))};
      for (int c = 1; c <= Zellen; ++c)
        if (z.Feld[IndexX(c)][IndexY(c)] == Kachel::Kiste) Setzen(t.kisten, c);
      treffen.emplace(t, id);
    });
  }

  std::vector<Knoten> knoten;
  std::vector<std::uint32_t> tafel(1 << 16, 0);  // node id + 1
  auto finden = [&](const Kisten& k, int figur, std::uint64_t h) -> std::uint32_t* {
    for (size_t i = h & (tafel.size() - 1);; i = (i + 1) & (tafel.size() - 1)) {
      if (tafel[i] == 0) return &tafel[i];
      const Knoten& n = knoten[tafel[i] - 1];
      if (n.figur == figur && n.kisten == k) return &tafel[i];
    }
  };
  auto wachsen = [&] {
    std::vector<std::uint32_t> neu(tafel.size() * 2, 0);
    tafel.swap(neu);
    for (std::uint32_t id : neu)
      if (id != 0) *finden(knoten[id - 1].kisten, knoten[id - 1].figur, Streu(knoten[id - 1].kisten, knoten[id - 1].figur)) = id;
  };

  // The figure's area: cells that are no wall and hold no box.
  std::vector<int> gebiet;
  bool drin[Zellen + 1];
  auto gebietVon = [&](const Kisten& k, int von) {
    std::memset(drin, 0, sizeof drin);
    gebiet.assign(1, von);
    drin[von] = true;
    for (size_t i = 0; i < gebiet.size(); ++i)
      for (int t = 0; t < 4; ++t) {
        const int n = nachbar(gebiet[i], t);
        if (n == 0 || drin[n] || mauer[n] || Hat(k, n)) continue;
        drin[n] = true;
        gebiet.push_back(n);
      }
    return *std::min_element(gebiet.begin(), gebiet.end());
  };
  // Boxes matched to distinct start cells at the least total of pulls (the
  // Hungarian method); kNie when some box can be given none.
  auto schaetzung = [&](const Kisten& k) {
    int kisten[Zellen];
    int n = 0;
    for (int w = 0; w < kWoerter; ++w)
      for (std::uint64_t b = k[w]; b != 0; b &= b - 1) {
        const int c = w * 64 + __builtin_ctzll(b);
        if (!lebt[static_cast<size_t>(c)]) return kNie;
        kisten[n++] = c;
      }
    auto kosten = [&](int i, int j) { return zurueck[static_cast<size_t>(j - 1)][static_cast<size_t>(kisten[i - 1])]; };
    const int summe = KleinsteZuordnung(n, n, kosten);
    return summe >= kNie ? kNie : summe;
  };

  using Eintrag = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;  // value, pulls, node
  std::priority_queue<Eintrag, std::vector<Eintrag>, std::greater<>> offen;
  // The figure's last area holds a goal (several goals: any of them).
  for (int ziel : ziele) {
    const int f = gebietVon(loesung, ziel);
    std::uint32_t* platz = finden(loesung, f, Streu(loesung, f));
    if (*platz != 0) continue;
    knoten.push_back({loesung, kWurzel, static_cast<std::uint8_t>(f)});
    *platz = static_cast<std::uint32_t>(knoten.size());
    offen.emplace(static_cast<std::uint32_t>(schaetzung(loesung)) * 4, 0, knoten.size() - 1);
  }

  // The keys: each push from the figure's cell, the walks between found on
  // the real positions, then the walk onto the goal.
  auto tasten = [&](std::uint32_t id, const std::string& davor) {
    std::string aus = davor;
    Motor m;
    m.Laden(stellung);
    for (char g : davor) {
      const int i = TastenIndex(g);
      if (i < 0 || m.Druecken(i)) return std::string();
    }
    for (std::uint32_t k = id; knoten[k].vater != kWurzel; k = knoten[k].vater) {
      const std::string gehen = frei.Weg(m.Zustand(), knoten[k].zelle);
      for (char g : gehen) {
        const int i = TastenIndex(g);
        if (i < 0) return std::string();
        if (m.Druecken(i)) return std::string();
      }
      aus += gehen;
      aus += kBuchstabe[knoten[k].taste];
      if (m.Druecken(knoten[k].taste)) return std::string();
    }
    for (int ziel : ziele)
      for (int t = 0; t < 4; ++t) {
        const int n = nachbar(ziel, (t + 2) & 3);
        if (n == 0 || mauer[n] || m.Zustand().Feld[IndexX(n)][IndexY(n)] != Kachel::Leer) continue;
        const std::string gehen = frei.Weg(m.Zustand(), n);
        if (gehen == "?") continue;
        std::string alles = aus + gehen + kBuchstabe[t];
        if (SpieltZumSieg(stellung, alles)) return alles;
      }
    return std::string();
  };

  while (!offen.empty()) {
    if (waechter.Pruefen(knoten.size(), knoten.capacity() * sizeof(Knoten) + tafel.size() * 4 +
                                           offen.size() * sizeof(Eintrag) * 2) != LoeserEnde::Geloest)
      break;
    const auto [wert, g, id] = offen.top();
    offen.pop();
    (void)wert;
    const Kisten kisten = knoten[id].kisten;
    gebietVon(kisten, knoten[id].figur);
    const std::vector<int> hier = gebiet;
    const std::vector<bool> hierDrin(drin, drin + Zellen + 1);
    for (int p : hier)
      for (int t = 0; t < 4; ++t) {
        // The figure on p, a box on b next to it, pulled onto p while the
        // figure steps back onto r.
        const int b = nachbar(p, (t + 2) & 3), r = nachbar(p, t);
        if (b == 0 || r == 0 || !Hat(kisten, b) || !hierDrin[r] || istZiel[p]) continue;
        if (!lebt[static_cast<size_t>(p)]) continue;
        Kisten neu = kisten;
        Loeschen(neu, b);
        Setzen(neu, p);
        const int h = schaetzung(neu);
        if (h >= kNie) continue;
        const int f = gebietVon(neu, r);
        const std::uint64_t s = Streu(neu, f);
        std::uint32_t* platz = finden(neu, f, s);
        if (*platz != 0) continue;
        knoten.push_back({neu, id, static_cast<std::uint8_t>(f), static_cast<std::uint8_t>(r),
                          static_cast<std::uint8_t>((t + 2) & 3)});
        const std::uint32_t neuId = static_cast<std::uint32_t>(knoten.size() - 1);
        *platz = neuId + 1;
        if (knoten.size() * 2 > tafel.size()) wachsen();
        if (vorwaerts) {
          if (const auto it = treffen.find(Treff{neu, static_cast<std::uint8_t>(f)}); it != treffen.end()) {
            std::string aus = tasten(neuId, vorwaerts->vorweg(it->second));
            besucht = knoten.size();
            if (!aus.empty()) return aus;
          }
        } else if (neu == start && drin[figur0]) {
          std::string aus = tasten(neuId, std::string());
          besucht = knoten.size();
          if (!aus.empty()) return aus;
        }
        offen.emplace(static_cast<std::uint32_t>(h) * 4 + (g + 1) / 4, g + 1, neuId);
      }
  }
  besucht = knoten.size();
  return std::string();
}

}  // namespace kribbo::loeser
