#include "tools/loeser.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "game/spiel.h"
#include "tools/loeser_teile.h"

namespace kribbo {

namespace {

using namespace loeser;

// A parent to expand: its packed bytes and those of its own parent (a step
// straight back leads there, so such successors need not be merged).
struct Eltern {
  const std::uint8_t* bytes;
  const std::uint8_t* grossBytes;
  std::uint32_t id;
  std::uint16_t laenge, grossLaenge;
};

// The successors of one slice of a layer, in the order of the slice: per
// successor the parent id, key index, length, hash and packed bytes.
struct Ernte {
  struct Kopf {
    std::uint32_t vater;
    std::uint16_t laenge;
    std::uint8_t taste;
    std::uint64_t streu;
    size_t ort;
  };
  std::vector<Kopf> koepfe;
  std::vector<std::uint8_t> bytes;
  bool geloest = false;  // a key of this slice solves the level
  std::uint32_t loesungVater = 0;
  char loesungTaste = 0;
};

class Arbeiter {
 public:
  Arbeiter(const Packer& packer, const Tafeln& tafeln) : packer_(packer), tafeln_(tafeln) {}

  // Successors of the parents in [von, bis), which lie `tiefe` keys from the
  // start; positions that cannot lead to a solution within `obergrenze`
  // keys are dropped.
  void Ernten(const Eltern* von, const Eltern* bis, int tiefe, int obergrenze, Ernte& e) {
    e.koepfe.clear();
    e.bytes.clear();
    e.geloest = false;
    for (const Eltern* k = von; k != bis; ++k) {
      for (std::uint8_t t = 0; t < 4; ++t) {
        Spielzustand& z = motor_.Zustand();
        packer_.Entpacken(k->bytes, k->laenge, z);
        // Only a push, or a flag, can leave the level dead.
        const int vorX = z.SpielerX + kDx[t], vorY = z.SpielerY + kDy[t];
        const bool schiebt = AufBrett(vorX, vorY) &&
                             (IstKugel(z.Feld[vorX][vorY]) || z.Feld[vorX][vorY] == Kachel::Kiste ||
                              z.Feld[vorX][vorY] == Kachel::Stern);
        const bool fahne = z.Boden[z.SpielerX][z.SpielerY] == Kachel::Fahne;
        if (motor_.Druecken(t)) {
          e.geloest = true;
          e.loesungVater = k->id;
          e.loesungTaste = kBuchstabe[t];
          return;  // nothing later in this slice can come first
        }
        if (tiefe + 1 + tafeln_.Schranke(z) > obergrenze) continue;
        if ((schiebt || fahne) && tafeln_.SchnellTot(z)) continue;
        const size_t n = packer_.Packen(z, puffer_);
        // Blocked moves and steps straight back lead to known positions.
        if ((n == k->laenge && std::memcmp(k->bytes, puffer_, n) == 0) ||
            (n == k->grossLaenge && std::memcmp(k->grossBytes, puffer_, n) == 0))
          continue;
        e.koepfe.push_back({k->id, static_cast<std::uint16_t>(n), t, Streuwert(puffer_, n), e.bytes.size()});
        e.bytes.insert(e.bytes.end(), puffer_, puffer_ + n);
      }
    }
  }

 private:
  Motor motor_;
  const Packer& packer_;
  const Tafeln& tafeln_;
  std::uint8_t puffer_[kGroesstePackung];
};

}  // namespace

LoeserErgebnis BreitensucheLoesen(const LevelCodes& codes, const LoeserGrenzen& grenzen) {
  const Waechter waechter(grenzen);
  LoeserErgebnis erg;
  const Spielzustand anfang = Motor::Anfang(codes);
  const Packer packer(anfang);
  const Tafeln tafeln(anfang);

  // A solution found fast bounds the search: a position whose lower bound
  // says it needs more keys than that solution is dropped.
  int obergrenze = Tafeln::kWeit;
  {
    LoeserGrenzen schnell = grenzen;
    schnell.sekunden = std::min(grenzen.sekunden / 4, 10.0);
    schnell.bytes = grenzen.bytes / 2;
    const LoeserErgebnis s = SchnellLoesen(anfang, schnell);
    if (s.geloest) obergrenze = static_cast<int>(s.tasten.size());
  }

  Speicher speicher;
  {
    std::vector<std::uint8_t> p(kGroesstePackung);
    const size_t n = packer.Packen(anfang, p.data());
    speicher.Einfuegen(p.data(), n, Streuwert(p.data(), n), 0, 0);
  }
  size_t spitze = 0;

  auto weg = [&](std::uint32_t id) {
    std::string t;
    while (id != 0) {
      t += static_cast<char>(speicher[id].taste);
      id = speicher[id].vater;
    }
    return std::string(t.rbegin(), t.rend());
  };
  auto ende = [&](LoeserEnde e) {
    erg.ende = e;
    erg.geloest = e == LoeserEnde::Geloest;
    erg.begrenzt = !erg.geloest && e != LoeserEnde::Unloesbar;
    erg.besucht = speicher.Anzahl();
    erg.sekunden = waechter.Sekunden();
    erg.bytes = std::max(spitze, speicher.Bytezahl());
    return erg;
  };

  // Workers expand slices of a layer while this thread merges the finished
  // slices in their order, so the search visits positions exactly as a
  // single thread would and finds the same key string.
  const unsigned faeden = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::unique_ptr<Arbeiter>> arbeiter;
  for (unsigned i = 0; i < faeden; ++i) arbeiter.push_back(std::make_unique<Arbeiter>(packer, tafeln));
  constexpr size_t kScheibe = 2048;          // parents per slice
  const size_t vorlauf = 2 * size_t{faeden} + 2;  // slices expanded ahead of the merge at most

  std::vector<Eltern> eltern;
  size_t schichtAnfang = 0;
  for (int tiefe = 0; schichtAnfang < speicher.Anzahl(); ++tiefe) {
    const size_t schichtEnde = speicher.Anzahl();
    eltern.clear();
    for (size_t id = schichtAnfang; id < schichtEnde; ++id) {
      const auto& k = speicher[id];
      const auto& g = speicher[id == 0 ? 0 : k.vater];
      eltern.push_back({speicher.Bytes(k), speicher.Bytes(g), static_cast<std::uint32_t>(id), k.laenge,
                        id == 0 ? std::uint16_t{0} : g.laenge});
    }
    const size_t scheiben = (eltern.size() + kScheibe - 1) / kScheibe;
    std::vector<Ernte> ernten(scheiben);
    auto scheibe = [&](size_t c, Arbeiter& a) {
      const size_t von = c * kScheibe, bis = std::min(eltern.size(), von + kScheibe);
      a.Ernten(eltern.data() + von, eltern.data() + bis, tiefe, obergrenze, ernten[c]);
    };

    std::mutex m;
    std::condition_variable cv;
    std::vector<char> fertig(scheiben, 0);
    size_t gemischt = 0, naechste = 0;
    bool halt = false;
    std::vector<std::thread> laeufer;
    if (scheiben > 1) {
      for (unsigned i = 0; i < faeden; ++i) {
        laeufer.emplace_back([&, i] {
          for (;;) {
            size_t c;
            {
              std::unique_lock<std::mutex> l(m);
              cv.wait(l, [&] { return halt || naechste >= scheiben || naechste < gemischt + vorlauf; });
              if (halt || naechste >= scheiben) return;
              c = naechste++;
            }
            scheibe(c, *arbeiter[i]);
            {
              std::lock_guard<std::mutex> l(m);
              fertig[c] = 1;
            }
            cv.notify_all();
          }
        });
      }
    }
    auto anhalten = [&] {
      {
        std::lock_guard<std::mutex> l(m);
        halt = true;
      }
      cv.notify_all();
      for (auto& t : laeufer) t.join();
    };

    for (size_t c = 0; c < scheiben; ++c) {
      if (scheiben == 1) {
        scheibe(0, *arbeiter[0]);
      } else {
        std::unique_lock<std::mutex> l(m);
        cv.wait(l, [&] { return fertig[c] != 0; });
      }
      Ernte& e = ernten[c];
      // Memory: the store after this slice, the parents of the layer and the
      // slices expanded ahead of the merge.
      const size_t scheibenBytes = e.koepfe.capacity() * sizeof(Ernte::Kopf) + e.bytes.capacity();
      const size_t belegt = speicher.BytesFuer(e.koepfe.size(), e.koepfe.empty() ? 0 : e.bytes.size() / e.koepfe.size()) +
                            eltern.capacity() * sizeof(Eltern) + (vorlauf + 1) * scheibenBytes;
      spitze = std::max(spitze, belegt);
      if (const LoeserEnde grund = waechter.Pruefen(speicher.Anzahl(), belegt); grund != LoeserEnde::Geloest) {
        anhalten();
        return ende(grund);
      }
      for (size_t j = 0; j < e.koepfe.size(); ++j) {
        if (j + 8 < e.koepfe.size()) speicher.Vorholen(e.koepfe[j + 8].streu);
        const auto& k = e.koepfe[j];
        speicher.Einfuegen(e.bytes.data() + k.ort, k.laenge, k.streu, k.vater, static_cast<std::uint8_t>(kBuchstabe[k.taste]));
      }
      if (e.geloest) {
        anhalten();
        erg.tasten = weg(e.loesungVater) + e.loesungTaste;
        if (!SpieltZumSieg(anfang, erg.tasten)) {
          erg.tasten.clear();
          return ende(LoeserEnde::Unloesbar);  // never seen: the packed positions hold all that matters
        }
        return ende(LoeserEnde::Geloest);
      }
      e = Ernte{};
      {
        std::lock_guard<std::mutex> l(m);
        gemischt = c + 1;
      }
      cv.notify_all();
      if (const LoeserEnde grund = waechter.Pruefen(speicher.Anzahl(), 0); grund != LoeserEnde::Geloest) {
        anhalten();
        return ende(grund);
      }
    }
    anhalten();
    schichtAnfang = schichtEnde;
  }
  return ende(LoeserEnde::Unloesbar);
}

LoeserErgebnis Loesen(const LevelCodes& codes, const LoeserGrenzen& grenzen) {
  return KuerzestLoesen(Motor::Anfang(codes), grenzen);
}

}  // namespace kribbo
