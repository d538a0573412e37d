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
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <system_error>
#include <thread>
#include <tuple>

#include "loeser/loeser.h"
#include "loeser/freie_schritte.h"
#include "loeser/motor.h"
#include "loeser/packer.h"
#include "loeser/packordnung.h"
#include "loeser/rueckwaerts.h"
#include "loeser/speicher.h"
#include "loeser/tafeln.h"
#include "loeser/umkreis.h"
#include "loeser/waechter.h"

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

// packen: a fast search that fills a tunnel of targets from its far end
// (packordnung.cpp), as a turn of the fast search's own.
LoeserErgebnis Suchen(const Spielzustand& stellung, const LoeserGrenzen& grenzen, bool kuerzeste,
                      const Packordnung* packen = nullptr) {
  const Waechter waechter(grenzen);
  LoeserErgebnis erg;
  const Packer packer(stellung);
  const Tafeln tafeln(stellung);
  const FreieSchritte frei(stellung);
  Speicher speicher;
  speicher.Begrenzen(&waechter);
  std::vector<std::uint32_t> tiefe;  // keys from the start, per node
  // The backward search (levels of boxes alone) gets one turn once the fast
  // search has seen `rueckwaertsAb` positions or used a quarter of its time,
  // with two fifths of the limits; the positions it saw count against the
  // limit too, and without an answer the fast search goes on where it was.
  const bool rueckwaerts = !kuerzeste && !packen && RueckwaertsMoeglich(stellung, tafeln);
  bool rueckwaertsVersucht = false;
  std::uint64_t rueckwaertsBesucht = 0;
  std::uint64_t umkreisBesucht = 0;  // positions of the end's surroundings (the shortest search)
  std::uint64_t packenBesucht = 0;   // positions of the turn that fills the tunnel
  const std::uint64_t rueckwaertsAb =
      grenzen.rueckwaertsAb.value_or(std::max<std::uint64_t>(grenzen.zustaende / 4, 100'000));

  // Order: first value (estimate, or keys plus lower bound), then the
  // second (fast: fewer keys first; shortest: more keys first, which is
  // closer to the end among positions of equal value), then the order found.
  using Eintrag = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;
  std::priority_queue<Eintrag, std::vector<Eintrag>, std::greater<>> offen;

  std::vector<int> gebiet;
  int abstand[Zellen + 1] = {};
  std::uint8_t puffer[kGroesstePackung];
  size_t spitze = 0;

  auto ende = [&](LoeserEnde e) {
    erg.ende = e;
    erg.geloest = e == LoeserEnde::Geloest;
    erg.begrenzt = !erg.geloest && e != LoeserEnde::Unloesbar;
    erg.besucht = speicher.Anzahl() + rueckwaertsBesucht + umkreisBesucht + packenBesucht;
    erg.sekunden = waechter.Sekunden();
    erg.bytes = std::max(spitze, speicher.Bytezahl());
    return erg;
  };
  size_t umkreisBytes = 0;
  auto belegt = [&] {
    return umkreisBytes + speicher.Bytezahl() + tiefe.capacity() * sizeof(std::uint32_t) +
           offen.size() * sizeof(Eintrag) * 2;
  };

  // The keys from the start to node id and then key t from cell c: the
  // walks are found again on the real positions while they are replayed.
  // t < 0: no key after the walk to the node.
  auto weg = [&](std::uint32_t id, int c, int t) {
    std::vector<std::pair<int, int>> schritte;
    if (t >= 0) schritte.emplace_back(c, t);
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
    if (!grenzen.ueberallGleich) schnell.sekunden = std::min(grenzen.sekunden / 4, 5.0);
    schnell.bytes = grenzen.bytes / 4;
    const LoeserErgebnis s = Suchen(stellung, schnell, false);
    if (s.geloest) {
      besteLoesung = s.tasten;
      besteLaenge = static_cast<std::uint32_t>(s.tasten.size());
    }
  }
  // In a level of boxes alone the shortest search learns every position
  // within some keys of the end, exactly (umkreis.cpp), once it has seen
  // `umkreisAb` positions without an answer (so the many small searches,
  // hints among them, stay as they were): a position outside needs more
  // keys than that, which lifts the bound where the pushes are nearly done
  // but the walking is not. At most a fifth of the time, half the positions
  // and a quarter of the memory (4 million positions, the default, are
  // about 200 MB); its positions count as seen.
  std::optional<Umkreis> umkreis;
  bool umkreisVersucht = !kuerzeste || grenzen.umkreis == 0;
  auto umkreisLernen = [&] {
    umkreisVersucht = true;
    LoeserGrenzen u = grenzen;
    u.beginn = {};
    if (!grenzen.ueberallGleich)
      u.sekunden = std::max(0.0, std::min(grenzen.sekunden / 5, grenzen.sekunden - waechter.Sekunden()));
    const Waechter uhr(u);
    const std::uint64_t hoechstens =
        std::min({grenzen.zustaende / 2, grenzen.bytes / 4 / Umkreis::kBytesJeStellung, grenzen.umkreis});
    umkreis.emplace(stellung, tafeln, hoechstens, &uhr);
    if (umkreis->Anzahl() == 0) {
      umkreis.reset();
      return;
    }
    umkreisBesucht = umkreis->Anzahl();
    umkreisBytes = umkreis->Bytezahl();
    // The positions waiting get the better bound too.
    std::vector<Eintrag> warten;
    warten.reserve(offen.size());
    Spielzustand z;
    while (!offen.empty()) {
      auto [wert, zweiter, id] = offen.top();
      offen.pop();
      const std::uint32_t g = UINT32_MAX - zweiter;
      if (g != tiefe[id]) continue;  // reached again on a shorter way since
      packer.Entpacken(speicher.Bytes(speicher[id]), speicher[id].laenge, z);
      wert = std::max(wert, g + static_cast<std::uint32_t>(umkreis->Schranke(z)));
      if (wert < besteLaenge) warten.emplace_back(wert, zweiter, id);
    }
    offen = decltype(offen)(std::greater<>(), std::move(warten));
  };
  // What expanding a position yields, kept apart per position of the batch
  // and merged into the store by this thread in the batch's order, so the
  // result does not depend on how the threads ran.
  struct Kind {
    std::uint64_t streu;
    size_t ort;
    std::uint32_t vater, g, wert;
    std::uint16_t laenge;
    std::uint8_t taste, zelle;
    // A move of several pushes (a box into a tunnel) is a chain: each
    // position on the way is stored, and only the last one is expanded.
    enum : std::uint8_t { Einzeln, Weg, WegWeiter, WegEnde } kette = Einzeln;
  };
  struct Ausbeute {
    std::vector<Kind> kinder;
    std::vector<std::uint8_t> bytes;
    std::vector<std::tuple<std::uint32_t, int, int>> siege;  // node, cell, key
  };
  struct Werkzeug {
    Motor motor;
    Spielzustand z;
    std::vector<int> gebiet, gebietNeu;
    std::vector<std::pair<int, int>> schuebe;
    Motor raeumen;  // the pushes into a tunnel
    std::vector<Spielzustand> unterwegs;
    std::vector<std::pair<int, int>> einraeumen;
    int abstand[Zellen + 1] = {}, abstandNeu[Zellen + 1] = {};
    std::uint8_t puffer[kGroesstePackung];
  };

  auto ausbauen = [&](std::uint32_t id, std::uint32_t g0, std::uint32_t grenze, Werkzeug& w, Ausbeute& aus) {
    Spielzustand& z = w.z;
    const Speicher::Knoten& k = speicher[id];
    packer.Entpacken(speicher.Bytes(k), k.laenge, z);
    frei.Gebiet(z, w.gebiet, w.abstand);
    const Wert fx = z.SpielerX, fy = z.SpielerY;
    std::uint32_t drin[(Zellen + 32) / 32 + 1] = {};
    for (int c : w.gebiet) drin[c >> 5] |= 1u << (c & 31);
    const bool einzeln = w.gebiet.size() == 1;
    // On a cell of its free area a key towards a wall changes nothing; on a
    // flag or a circle it may.
    const bool freiHier = !einzeln || frei.Frei(z, fx, fy, !FreieSchritte::SiegBereit(z));
    // Key t from cell c of the area.
    auto versuchen = [&](int c, int t) {
      const int x = IndexX(c), y = IndexY(c);
      const std::uint32_t g = g0 + static_cast<std::uint32_t>(w.abstand[c]) + 1;
      if (kuerzeste && g >= grenze) return true;
      const int nx = x + kDx[t], ny = y + kDy[t];
      if (!AufBrett(nx, ny)) return true;
      const int n = ZellIndex(nx, ny);
      if (!einzeln && ((drin[n >> 5] >> (n & 31)) & 1u)) return true;  // a free step
      const Code vorn = z.Feld[nx][ny];
      if (freiHier && (vorn == Kachel::Mauer || vorn == Kachel::Falltuer)) return true;  // blocked, nothing changes
      z.SpielerX = static_cast<Wert>(x);
      z.SpielerY = static_cast<Wert>(y);
      w.motor.Laden(z);
      z.SpielerX = fx;
      z.SpielerY = fy;
      if (w.motor.Druecken(t)) {
        aus.siege.emplace_back(id, c, t);
        return kuerzeste;
      }
      Spielzustand* rz = &w.motor.Zustand();
      const size_t kinderVorher = aus.kinder.size(), bytesVorher = aus.bytes.size();
      auto verwerfen = [&] {  // a chain that leads nowhere leaves nothing behind
        aus.kinder.resize(kinderVorher);
        aus.bytes.resize(bytesVorher);
        return true;
      };
      // Filling a tunnel: a box in it stays; one that enters goes on to the
      // deepest empty target at once, or the push is left out.
      bool kette = false;
      if (packen && vorn == Kachel::Kiste) {
        if (packen->ImRaum(n)) return true;
        const int bx = nx + kDx[t], by = ny + kDy[t];
        const int b = AufBrett(bx, by) ? ZellIndex(bx, by) : 0;
        if (b && packen->ImRaum(b)) {
          const int i = packen->Naechster(*rz, b);
          if (i < 0) return true;
          if (packen->Ziel(i) != b) {
            if (!packen->Einraeumen(*rz, b, packen->Ziel(i), frei, w.raeumen, w.unterwegs, w.einraeumen)) return true;
            // The positions on the way (after the push in, and after each
            // push on but the last) into the store first, then the last as
            // the child.
            kette = true;
            for (size_t j = 0; j < w.unterwegs.size(); ++j) {
              Spielzustand& v = j == 0 ? w.motor.Zustand() : w.unterwegs[j - 1];
              Normieren(frei, v, w.gebietNeu, w.abstandNeu);
              const size_t len = packer.Packen(v, w.puffer);
              Kind kind{Streuwert(w.puffer, len), aus.bytes.size(), id, g, 0, static_cast<std::uint16_t>(len),
                        static_cast<std::uint8_t>(j == 0 ? t : w.einraeumen[j - 1].second),
                        static_cast<std::uint8_t>(j == 0 ? c : w.einraeumen[j - 1].first)};
              kind.kette = j == 0 ? Kind::Weg : Kind::WegWeiter;
              aus.kinder.push_back(kind);
              aus.bytes.insert(aus.bytes.end(), w.puffer, w.puffer + len);
            }
            rz = &w.unterwegs.back();
          }
        }
      }
      Spielzustand& r = *rz;
      if (!kuerzeste) Normieren(frei, r, w.gebietNeu, w.abstandNeu);
      std::uint32_t wert = 0;
      if (kuerzeste) {
        std::uint32_t schranke = static_cast<std::uint32_t>(tafeln.Schranke(r));
        if (schranke >= Tafeln::kWeit) return true;
        if (umkreis) schranke = std::max(schranke, static_cast<std::uint32_t>(umkreis->Schranke(r)));
        if (g + schranke >= grenze) return true;
        wert = g + schranke;
      }
      const size_t len = packer.Packen(r, w.puffer);
      const std::uint64_t streu = Streuwert(w.puffer, len);
      // The fast search keeps no second way to a known position, and runs
      // on this thread alone: a known one needs no further look.
      if (!kuerzeste && speicher.Kennt(w.puffer, len, streu)) return verwerfen();
      // The shortest search drops a position already known with as few keys
      // before its dead-end checks: it would be dropped when the batch is
      // merged anyway. Nothing is added to the store while the batch runs.
      if (kuerzeste) {
        const std::uint32_t bekannt = speicher.Nummer(w.puffer, len, streu);
        if (bekannt != Speicher::kKeine && tiefe[bekannt] <= g) return true;
      }
      const bool schiebt = IstKugel(vorn) || vorn == Kachel::Kiste || vorn == Kachel::Stern;
      if (packen && schiebt && packen->Versperrt(r, tafeln)) return verwerfen();
      if ((schiebt || vorn == Kachel::Beamer || z.Boden[x][y] == Kachel::Fahne) && tafeln.SchnellTot(r))
        return verwerfen();
      if (!kuerzeste) {
        const int schaetzung = tafeln.Schaetzung(r);
        if (schaetzung >= Tafeln::kTot) return verwerfen();
        wert = static_cast<std::uint32_t>(schaetzung);
        if (packen) wert += static_cast<std::uint32_t>(packen->Strafe(r));
      }
      if (kette) {
        const auto& [zelle, taste] = w.einraeumen.back();
        Kind kind{streu, aus.bytes.size(), id, g + 2 * static_cast<std::uint32_t>(w.einraeumen.size()), wert,
                  static_cast<std::uint16_t>(len), static_cast<std::uint8_t>(taste), static_cast<std::uint8_t>(zelle)};
        kind.kette = Kind::WegEnde;
        aus.kinder.push_back(kind);
      } else {
        aus.kinder.push_back({streu, aus.bytes.size(), id, g, wert, static_cast<std::uint16_t>(len),
                              static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(c)});
      }
      aus.bytes.insert(aus.bytes.end(), w.puffer, w.puffer + len);
      return true;
    };
    // A corral that must be opened first (levels of boxes alone): the fast
    // search tries only the pushes into it; for the shortest one, whose
    // answer may open it later, it only shows a dead position.
    if (tafeln.Korral(z, drin, w.schuebe)) {
      if (w.schuebe.empty()) return;
      if (!kuerzeste) {
        for (const auto& [c, t] : w.schuebe)
          if (!versuchen(c, t)) return;
        return;
      }
    }
    for (int c : w.gebiet)
      for (int t = 0; t < 4; ++t)
        if (!versuchen(c, t)) return;
  };

  // The shortest search expands a batch of the best positions on every
  // core; the fast one goes one position at a time on one.
  const unsigned faeden =
      kuerzeste && !grenzen.ueberallGleich ? std::clamp(std::thread::hardware_concurrency(), 1u, 4u) : 1u;
  const size_t kStapel = kuerzeste ? 64 * faeden : 1;
  std::vector<std::unique_ptr<Werkzeug>> werkzeuge;
  // One yield per position of the batch, merged in the batch's order: the
  // result does not depend on which thread expanded what.
  std::vector<Ausbeute> ausbeuten(kStapel);
  for (unsigned i = 0; i < faeden; ++i) werkzeuge.push_back(std::make_unique<Werkzeug>());
  std::vector<std::pair<std::uint32_t, std::uint32_t>> stapel;  // node, keys
  std::uint32_t grenze = besteLaenge;

  // The helpers live as long as the search and take the batch's positions
  // one at a time, as this thread does; this thread waits only for the
  // positions a helper has taken. So a helper that gets no processor for a
  // while (a busy machine) holds up nothing but the one position it took.
  std::atomic<std::uint64_t> runde{0};  // a new batch (or the end) for the helpers
  // The batch's number in the upper half of each, so that a helper that
  // looks late takes nothing from the next batch before it is ready: the
  // next position to take, and the batch's size.
  std::atomic<std::uint64_t> naechste{0}, umfang{0};
  std::atomic<size_t> fertig{0};
  std::atomic<bool> aufhoeren{false};
  std::uint64_t nummer = 0;
  auto abarbeiten = [&](unsigned f) {
    for (;;) {
      const std::uint64_t v = naechste.fetch_add(1, std::memory_order_acq_rel);
      const std::uint64_t u = umfang.load(std::memory_order_acquire);
      if ((u >> 32) != (v >> 32) || (v & 0xFFFFFFFFu) >= (u & 0xFFFFFFFFu)) return;
      const size_t i = v & 0xFFFFFFFFu;
      // Once the time is up (or the search is cancelled), the rest of the
      // batch is left, and the check after the batch ends the search.
      if (!waechter.Vorbei()) ausbauen(stapel[i].first, stapel[i].second, grenze, *werkzeuge[f], ausbeuten[i]);
      fertig.fetch_add(1, std::memory_order_release);
    }
  };
  struct Helfer {
    std::vector<std::thread> faeden;
    std::atomic<std::uint64_t>* runde;
    std::atomic<bool>* aufhoeren;
    ~Helfer() {
      aufhoeren->store(true);
      runde->fetch_add(1);
      runde->notify_all();
      for (auto& t : faeden) t.join();
    }
  } helfer{{}, &runde, &aufhoeren};
  for (unsigned f = 1; f < faeden; ++f) {
    try {
      helfer.faeden.emplace_back([&, f] {
        std::uint64_t gesehen = 0;
        for (;;) {
          runde.wait(gesehen);
          gesehen = runde.load();
          if (aufhoeren.load()) return;
          abarbeiten(f);
        }
      });
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the others do the work
    }
  }

  while (!offen.empty()) {
    spitze = std::max(spitze, belegt());
    if (!umkreisVersucht && speicher.Anzahl() >= grenzen.umkreisAb) {
      umkreisLernen();
      if (offen.empty()) break;
    }
    if (rueckwaerts && !rueckwaertsVersucht &&
        (speicher.Anzahl() >= rueckwaertsAb || waechter.Sekunden() >= grenzen.sekunden / 4)) {
      rueckwaertsVersucht = true;
      // First, where a tunnel of targets must be filled from its far end, a
      // search that fills it so and leads greedily by its estimate (a
      // quarter of the positions, three tenths of the time; its positions
      // count too). Without an answer this proves nothing: the backward
      // search has its turn as before.
      if (const std::optional<Packordnung> ordnung = Packordnung::Finden(stellung, tafeln)) {
        LoeserGrenzen p = grenzen;
        p.beginn = {};
        p.zustaende = grenzen.zustaende / 4;
        p.sekunden = std::max(0.0, std::min(grenzen.sekunden * 0.3, grenzen.sekunden - waechter.Sekunden()));
        p.bytes = grenzen.bytes > belegt() ? grenzen.bytes - belegt() : 0;
        const LoeserErgebnis e = Suchen(stellung, p, false, &*ordnung);
        packenBesucht = e.besucht;
        if (e.geloest) {
          erg.tasten = e.tasten;
          return ende(LoeserEnde::Geloest);
        }
      }
      LoeserGrenzen g = grenzen;
      g.beginn = {};
      g.zustaende = grenzen.zustaende * 2 / 5;
      g.sekunden = std::min(grenzen.sekunden * 0.4, grenzen.sekunden - waechter.Sekunden());
      g.bytes = grenzen.bytes > belegt() ? grenzen.bytes - belegt() : 0;
      Vorwaerts vorwaerts;
      vorwaerts.treffpunkte = [&](const std::function<void(const Spielzustand&, std::uint32_t)>& je) {
        Spielzustand z;
        for (std::uint32_t i = 0; i < speicher.Anzahl(); ++i) {
          if ((i & 4095) == 0 && waechter.Vorbei()) break;  // fewer meeting points: still sound
          packer.Entpacken(speicher.Bytes(speicher[i]), speicher[i].laenge, z);
          je(z, i);
        }
      };
      vorwaerts.vorweg = [&](std::uint32_t id) { return weg(id, 0, -1); };
      std::string tasten = RueckwaertsLoesen(stellung, frei, g, rueckwaertsBesucht, &vorwaerts);
      if (!tasten.empty()) {
        erg.tasten = std::move(tasten);
        return ende(LoeserEnde::Geloest);
      }
    }
    if (const LoeserEnde e = waechter.Pruefen(speicher.Anzahl() + rueckwaertsBesucht + umkreisBesucht + packenBesucht,
                                              std::max(belegt(), speicher.BytesFuer(256 * kStapel)));
        e != LoeserEnde::Geloest)
      return ende(e);
    stapel.clear();
    while (!offen.empty() && stapel.size() < kStapel) {
      const auto [wert, zweiter, id] = offen.top();
      const std::uint32_t g0 = kuerzeste ? UINT32_MAX - zweiter : zweiter;
      if (kuerzeste && wert >= besteLaenge) break;  // nothing left can be shorter
      offen.pop();
      if (kuerzeste && g0 != tiefe[id]) continue;  // reached again on a shorter way since
      stapel.emplace_back(id, g0);
    }
    if (stapel.empty()) break;
    grenze = besteLaenge;
    for (size_t i = 0; i < stapel.size(); ++i) {
      ausbeuten[i].kinder.clear();
      ausbeuten[i].bytes.clear();
      ausbeuten[i].siege.clear();
    }
    ++nummer;
    fertig.store(0);
    umfang.store(nummer << 32 | stapel.size(), std::memory_order_release);
    naechste.store(nummer << 32, std::memory_order_release);
    if (stapel.size() > 1 && !helfer.faeden.empty()) {
      runde.fetch_add(1);
      runde.notify_all();
    }
    abarbeiten(0);
    while (fertig.load(std::memory_order_acquire) < stapel.size()) std::this_thread::yield();

    for (size_t s = 0; s < stapel.size(); ++s) {
      const Ausbeute& aus = ausbeuten[s];
      std::uint32_t vorige = 0;  // the last position on the way of a chain
      for (const auto& [id, c, t] : aus.siege) {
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
      }
      for (size_t j = 0; j < aus.kinder.size(); ++j) {
        if (j + 8 < aus.kinder.size()) speicher.Vorholen(aus.kinder[j + 8].streu);
        const Kind& kind = aus.kinder[j];
        if (kuerzeste && kind.wert >= besteLaenge) continue;
        const std::uint32_t vater = kind.kette == Kind::WegWeiter || kind.kette == Kind::WegEnde ? vorige : kind.vater;
        const auto [neu, istNeu] = speicher.Einfuegen(aus.bytes.data() + kind.ort, kind.laenge, kind.streu, vater,
                                                      kind.taste, kind.zelle);
        if (kind.kette == Kind::Weg || kind.kette == Kind::WegWeiter) {
          // A position on the way: kept for the keys, not expanded.
          vorige = neu;
          if (istNeu) tiefe.push_back(kind.g);
          continue;
        }
        if (istNeu) {
          tiefe.push_back(kind.g);
        } else {
          if (!kuerzeste || kind.g >= tiefe[neu]) continue;
          tiefe[neu] = kind.g;  // a shorter way to a known position
          speicher.Umhaengen(neu, kind.vater, kind.taste, kind.zelle);
        }
        if (kuerzeste)
          offen.emplace(kind.wert, UINT32_MAX - kind.g, neu);
        else  // a little weight on the keys so far keeps the search from wandering off
          offen.emplace(kind.wert + (packen ? 0 : kind.g / 4), kind.g, neu);  // (the tunnel's turn: none)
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

namespace loeser {
LoeserErgebnis TunnelLoesen(const Spielzustand& stellung, const Packordnung& tunnel, const LoeserGrenzen& grenzen) {
  return Suchen(stellung, grenzen, false, &tunnel);
}
}  // namespace loeser

LoeserErgebnis KuerzestLoesen(const Spielzustand& stellung, const LoeserGrenzen& grenzen) {
  return Suchen(stellung, grenzen, true);
}

std::optional<std::string> SackgasseBeweisen(const Spielzustand& stellung, const LoeserGrenzen& grenzen) {
  const Tafeln tafeln(stellung);
  if (auto grund = tafeln.Tot(stellung)) return grund;
  if (tafeln.ZielWeg(stellung) >= Tafeln::kWeit)
    return std::string("Das Ziel ist nicht mehr erreichbar.");
  const LoeserErgebnis e = SchnellLoesen(stellung, grenzen);
  if (e.ende == LoeserEnde::Unloesbar) return std::string("Von hier aus führt kein Weg mehr zur Lösung.");
  return std::nullopt;
}

std::optional<std::string> SackgasseBeweisen(const LevelCodes& codes, const LoeserGrenzen& grenzen) {
  return SackgasseBeweisen(Motor::Anfang(codes), grenzen);
}

}  // namespace kribbo
