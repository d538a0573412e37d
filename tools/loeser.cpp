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

namespace kribbo {

namespace {

using Uhr = std::chrono::steady_clock;

// ---------------------------------------------------------------------------
// Packed states. A position is kept as its difference from the start: the
// bytes of Feld, Boden and the cell pictures that changed, plus the few
// scalars that decide the rest of the game. A moved box costs twelve bytes
// instead of the 1.4 KB of a whole Spielzustand, and equal positions pack to
// equal bytes, so the packed form is also the key of the seen-set.
//
// Left out on purpose, because every rule sets them before reading them or
// only the window shows them: Zelle, SchrittX/Y, SternNachbarX/Y, DrehBild,
// StartGefunden, LevelNr, the figure's picture. FahnenZahl is capped at 2:
// from the third activation on, nothing changes any more.
// ---------------------------------------------------------------------------

constexpr size_t kBrett = sizeof(Brett::Feld) + sizeof(Brett::Boden) + sizeof(Brett::img);
constexpr size_t kKopf = 10;                        // scalars in front
constexpr size_t kGroesstePackung = kKopf + 3 * kBrett;
static_assert(kBrett < 65536, "offsets are 16 bits");
static_assert(sizeof(Bild) == 1, "one byte per picture");
// Feld, Boden and img follow each other without a gap, so the three layers
// are one row of bytes.
static_assert(offsetof(Brett, Boden) == offsetof(Brett, Feld) + sizeof(Brett::Feld) &&
                  offsetof(Brett, img) == offsetof(Brett, Boden) + sizeof(Brett::Boden),
              "the layers lie back to back");

const std::uint8_t* Schichten(const Spielzustand& z) { return reinterpret_cast<const std::uint8_t*>(z.Feld.data()); }
std::uint8_t* Schichten(Spielzustand& z) { return reinterpret_cast<std::uint8_t*>(z.Feld.data()); }

class Packer {
 public:
  explicit Packer(const Spielzustand& basis) : basis_(basis) {}

  // Writes at most kGroesstePackung bytes to aus; returns how many.
  size_t Packen(const Spielzustand& z, std::uint8_t* aus) const {
    const int fahnen = z.FahnenZahl > 2 ? 2 : z.FahnenZahl;
    aus[0] = static_cast<std::uint8_t>(z.SpielerX);
    aus[1] = static_cast<std::uint8_t>(z.SpielerY);
    aus[2] = static_cast<std::uint8_t>(z.FreieParkplaetze);
    aus[3] = static_cast<std::uint8_t>(z.FreieParkplaetze >> 8);
    aus[4] = static_cast<std::uint8_t>(fahnen);
    aus[5] = static_cast<std::uint8_t>(z.FahneX);
    aus[6] = static_cast<std::uint8_t>(z.FahneY);
    aus[7] = static_cast<std::uint8_t>(z.FalltuerOffen);
    aus[8] = static_cast<std::uint8_t>(z.SpurModus);
    aus[9] = 0;
    size_t n = kKopf;
    const std::uint8_t* a = Schichten(z);
    const std::uint8_t* b = Schichten(basis_);
    size_t i = 0;
    // 32 bytes at a time; only blocks that differ are looked at word by word.
    for (; i + 32 <= kBrett; i += 32) {
      std::uint64_t wa[4], wb[4];
      std::memcpy(wa, a + i, 32);
      std::memcpy(wb, b + i, 32);
      if (((wa[0] ^ wb[0]) | (wa[1] ^ wb[1]) | (wa[2] ^ wb[2]) | (wa[3] ^ wb[3])) == 0) continue;
      for (size_t w = 0; w < 4; ++w) {
        for (std::uint64_t d = wa[w] ^ wb[w]; d != 0;) {
          const unsigned byte = static_cast<unsigned>(std::countr_zero(d)) / 8;
          d &= ~(std::uint64_t{0xFF} << (8 * byte));
          const size_t k = i + 8 * w + byte;
          Eintrag(aus, n, k, a[k]);
        }
      }
    }
    for (; i < kBrett; ++i)
      if (a[i] != b[i]) Eintrag(aus, n, i, a[i]);
    return n;
  }

  // Restores a packed position into z, starting from the start position.
  void Entpacken(const std::uint8_t* p, size_t n, Spielzustand& z) const {
    z = basis_;
    z.SpielerX = p[0];
    z.SpielerY = p[1];
    z.FreieParkplaetze = static_cast<Wert>(p[2] | (p[3] << 8));
    z.FahnenZahl = p[4];
    z.FahneX = p[5];
    z.FahneY = p[6];
    z.FalltuerOffen = p[7];
    z.SpurModus = p[8];
    std::uint8_t* s = Schichten(z);
    for (size_t i = kKopf; i + 3 <= n; i += 3) s[p[i] | (p[i + 1] << 8)] = p[i + 2];
  }

 private:
  static void Eintrag(std::uint8_t* aus, size_t& n, size_t ort, std::uint8_t wert) {
    aus[n] = static_cast<std::uint8_t>(ort);
    aus[n + 1] = static_cast<std::uint8_t>(ort >> 8);
    aus[n + 2] = wert;
    n += 3;
  }

  Spielzustand basis_;
};

// Four independent lanes, so the multiplications do not wait for each other.
std::uint64_t Streuwert(const std::uint8_t* p, size_t n) {
  constexpr std::uint64_t k1 = 0x9E3779B97F4A7C15ull, k2 = 0xBF58476D1CE4E5B9ull;
  std::uint64_t h[4] = {n, k1, k2, k1 ^ k2};
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    std::uint64_t w[4];
    std::memcpy(w, p + i, 32);
    for (int l = 0; l < 4; ++l) h[l] = (h[l] ^ w[l]) * k2 + (h[l] >> 31);
  }
  std::uint64_t rest[4] = {0, 0, 0, 0};
  std::memcpy(rest, p + i, n - i);
  for (int l = 0; l < 4; ++l) h[l] = (h[l] ^ rest[l]) * k2 + (h[l] >> 31);
  std::uint64_t r = h[0] ^ std::rotl(h[1], 17) ^ std::rotl(h[2], 31) ^ std::rotl(h[3], 47);
  r = (r ^ (r >> 30)) * k2;
  r = (r ^ (r >> 27)) * 0x94D049BB133111EBull;
  return r ^ (r >> 31);
}

// ---------------------------------------------------------------------------
// Positions that can never be solved. Before the search, every cell learns
// whether a box standing there could still be pushed onto a box target, and
// whether a ball of each colour could still be pushed into a hole of its
// colour (oil on the way may change the colour). Other objects are ignored
// and every cell but a wall is taken as a place the figure can stand, so a
// cell is only called dead when no play at all can help. Walls never go
// away; holes, the goal, teleporters and circles never take an object.
// Trapdoors may swallow an object when a button can open them, so an object
// on a trapdoor is never dead. A ball on a dead cell ends the search; boxes
// on dead cells only when too few boxes are left for the targets.
// ---------------------------------------------------------------------------

class Sackgasse {
 public:
  explicit Sackgasse(const Spielzustand& s) {
    bool knopf = false;
    for (int x = 1; x <= Spalten; ++x) {
      for (int y = 1; y <= Zeilen; ++y) {
        if (s.Boden[x][y] == Kachel::Parkplatz) ++parkplaetze_;
        if (s.Boden[x][y] == Kachel::Knopf) knopf = true;
      }
    }
    auto stehen = [&](int x, int y) { return AufBrett(x, y) && s.Feld[x][y] != Kachel::Mauer; };
    auto betretbar = [&](int x, int y) {
      if (!AufBrett(x, y)) return false;
      const Code f = s.Feld[x][y];
      return f != Kachel::Mauer && f != Kachel::Kreis && !(f >= Kachel::RotesLoch && f <= Kachel::Beamer);
    };
    for (int x = 1; x <= Spalten; ++x) {
      for (int y = 1; y <= Zeilen; ++y) {
        const bool schluckt = knopf && s.Boden[x][y] == Kachel::Falltuer;
        kiste_[x][y] = schluckt || s.Boden[x][y] == Kachel::Parkplatz;
        for (int k = 1; k <= 3; ++k) kugel_[x][y][k] = schluckt;
      }
    }
    static constexpr int kRichtung[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (bool neu = true; neu;) {
      neu = false;
      for (int x = 1; x <= Spalten; ++x) {
        for (int y = 1; y <= Zeilen; ++y) {
          if (s.Feld[x][y] == Kachel::Mauer) continue;
          for (const auto& r : kRichtung) {
            const int hx = x - r[0], hy = y - r[1], nx = x + r[0], ny = y + r[1];
            if (!stehen(hx, hy)) continue;
            if (!kiste_[x][y] && betretbar(nx, ny) && kiste_[nx][ny]) kiste_[x][y] = neu = true;
            for (int k = 1; k <= 3; ++k) {
              if (kugel_[x][y][k] || !AufBrett(nx, ny)) continue;
              const Code ziel = s.Feld[nx][ny];
              const Code oel = s.Boden[nx][ny];
              const bool lebt = ziel == k + KugelZuLoch ||
                                (betretbar(nx, ny) && (kugel_[nx][ny][k] || (IstOel(oel) && kugel_[nx][ny][oel - OelZuKugel])));
              if (lebt) kugel_[x][y][k] = neu = true;
            }
          }
        }
      }
    }
  }

  bool Tot(const Spielzustand& z) const {
    int kisten = 0, tote = 0;
    for (int x = 1; x <= Spalten; ++x) {
      for (int y = 1; y <= Zeilen; ++y) {
        const Code f = z.Feld[x][y];
        if (IstKugel(f) && !kugel_[x][y][f]) return true;
        if (f != Kachel::Kiste) continue;
        ++kisten;
        if (!kiste_[x][y]) ++tote;
      }
    }
    return kisten - tote < parkplaetze_;
  }

 private:
  int parkplaetze_ = 0;
  bool kiste_[Spalten + 1][Zeilen + 1]{};
  bool kugel_[Spalten + 1][Zeilen + 1][4]{};
};

// ---------------------------------------------------------------------------
// Storage of every position seen, in the order found. Breadth-first, so one
// layer of the search is a range of ids; nothing else holds states.
// ---------------------------------------------------------------------------

class Speicher {
 public:
  struct Knoten {
    std::uint64_t ort;     // offset in the byte blocks
    std::uint32_t vater;
    std::uint16_t laenge;
    char taste;
  };

  size_t Anzahl() const { return knoten_.size(); }
  const Knoten& operator[](size_t i) const { return knoten_[i]; }
  const std::uint8_t* Bytes(const Knoten& k) const {
    return bloecke_[k.ort >> kBlockBits].get() + (k.ort & (kBlockGroesse - 1));
  }

  // Asks the memory for the slot a position will be looked up in.
  void Vorholen(std::uint64_t h) const {
    if (!tafel_.empty()) __builtin_prefetch(&tafel_[h & (tafel_.size() - 1)]);
  }

  // Adds the position unless it is known; true when it was new.
  bool Einfuegen(const std::uint8_t* p, size_t n, std::uint64_t h, std::uint32_t vater, char taste) {
    if ((knoten_.size() + 1) * 2 > tafel_.size()) Wachsen();
    const size_t maske = tafel_.size() - 1;
    const std::uint32_t marke = static_cast<std::uint32_t>(h >> 32);
    for (size_t i = h & maske;; i = (i + 1) & maske) {
      Platz& s = tafel_[i];
      if (s.id == 0) {
        s.id = static_cast<std::uint32_t>(knoten_.size() + 1);
        s.marke = marke;
        knoten_.push_back({Ablegen(p, n), vater, static_cast<std::uint16_t>(n), taste});
        return true;
      }
      if (s.marke == marke) {
        const Knoten& k = knoten_[s.id - 1];
        if (k.laenge == n && std::memcmp(Bytes(k), p, n) == 0) return false;
      }
    }
  }

  size_t Bytezahl() const {
    return knoten_.capacity() * sizeof(Knoten) + tafel_.size() * sizeof(Platz) + bloecke_.size() * kBlockGroesse;
  }

 private:
  static constexpr unsigned kBlockBits = 24;
  static constexpr size_t kBlockGroesse = size_t{1} << kBlockBits;
  struct Platz {
    std::uint32_t id = 0;  // node id + 1; 0 = empty
    std::uint32_t marke = 0;
  };

  std::uint64_t Ablegen(const std::uint8_t* p, size_t n) {
    if (bloecke_.empty() || frei_ + n > kBlockGroesse) {
      bloecke_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(kBlockGroesse));
      frei_ = 0;
    }
    const std::uint64_t ort = ((bloecke_.size() - 1) << kBlockBits) | frei_;
    std::memcpy(bloecke_.back().get() + frei_, p, n);
    frei_ += n;
    return ort;
  }

  void Wachsen() {
    std::vector<Platz> neu(tafel_.empty() ? size_t{1} << 16 : tafel_.size() * 2);
    const size_t maske = neu.size() - 1;
    for (size_t id = 0; id < knoten_.size(); ++id) {
      const Knoten& k = knoten_[id];
      const std::uint64_t h = Streuwert(Bytes(k), k.laenge);
      size_t i = h & maske;
      while (neu[i].id != 0) i = (i + 1) & maske;
      neu[i] = {static_cast<std::uint32_t>(id + 1), static_cast<std::uint32_t>(h >> 32)};
    }
    tafel_.swap(neu);
  }

  std::vector<Knoten> knoten_;
  std::vector<Platz> tafel_;
  std::vector<std::unique_ptr<std::uint8_t[]>> bloecke_;
  size_t frei_ = 0;
};

constexpr struct {
  char buchstabe;
  int code;
  int dx, dy;
} kTasten[] = {{'U', Taste::Hoch, 0, -1}, {'R', Taste::Rechts, 1, 0}, {'D', Taste::Runter, 0, 1}, {'L', Taste::Links, -1, 0}};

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
  Arbeiter(const LevelCodes& codes, const Spielstand& anfang, const Packer& packer, const Sackgasse& sackgasse)
      : spiel_(still_, std::make_unique<SpeicherQuelle>(codes)), stand_(anfang), packer_(packer), sackgasse_(sackgasse) {
    spiel_.VerlaufFuehren(false);
  }

  void Ernten(const Eltern* von, const Eltern* bis, Ernte& e) {
    e.koepfe.clear();
    e.bytes.clear();
    e.geloest = false;
    for (const Eltern* k = von; k != bis; ++k) {
      for (std::uint8_t t = 0; t < 4; ++t) {
        packer_.Entpacken(k->bytes, k->laenge, stand_);
        spiel_.Laden(stand_);
        // Only a push can leave a ball or a box stuck.
        const int vorX = stand_.SpielerX + kTasten[t].dx, vorY = stand_.SpielerY + kTasten[t].dy;
        const bool schiebt = AufBrett(vorX, vorY) &&
                             (IstKugel(stand_.Feld[vorX][vorY]) || stand_.Feld[vorX][vorY] == Kachel::Kiste);
        spiel_.Form_KeyDown(kTasten[t].code);
        if (spiel_.Geloest()) {
          e.geloest = true;
          e.loesungVater = k->id;
          e.loesungTaste = kTasten[t].buchstabe;
          return;  // nothing later in this slice can come first
        }
        if (schiebt && sackgasse_.Tot(spiel_.stand())) continue;
        const size_t n = packer_.Packen(spiel_.stand(), puffer_);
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
  KeineEffekte still_;
  Spiel spiel_;
  Spielstand stand_;  // the start, with a packed position put over it
  const Packer& packer_;
  const Sackgasse& sackgasse_;
  std::uint8_t puffer_[kGroesstePackung];
};

}  // namespace

LoeserErgebnis Loesen(const LevelCodes& codes, const LoeserGrenzen& grenzen) {
  const auto start = Uhr::now();
  auto vergangen = [&] { return std::chrono::duration<double>(Uhr::now() - start).count(); };
  LoeserErgebnis erg;

  KeineEffekte still;
  Spiel spiel(still, std::make_unique<SpeicherQuelle>(codes));
  spiel.VerlaufFuehren(false);
  spiel.LevelStarten(1);
  const Spielstand& anfang = spiel.stand();
  const Packer packer(anfang);
  const Sackgasse sackgasse(anfang);

  Speicher speicher;
  {
    std::vector<std::uint8_t> p(kGroesstePackung);
    const size_t n = packer.Packen(anfang, p.data());
    speicher.Einfuegen(p.data(), n, Streuwert(p.data(), n), 0, 0);
  }

  auto weg = [&](std::uint32_t id) {
    std::string t;
    while (id != 0) {
      t += speicher[id].taste;
      id = speicher[id].vater;
    }
    return std::string(t.rbegin(), t.rend());
  };
  auto ende = [&](bool begrenzt) {
    erg.begrenzt = begrenzt;
    erg.besucht = speicher.Anzahl();
    erg.sekunden = vergangen();
    return erg;
  };

  // Workers expand slices of a layer while this thread merges the finished
  // slices in their order, so the search visits positions exactly as a
  // single thread would and finds the same key string.
  const unsigned faeden = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::unique_ptr<Arbeiter>> arbeiter;
  for (unsigned i = 0; i < faeden; ++i) arbeiter.push_back(std::make_unique<Arbeiter>(codes, anfang, packer, sackgasse));
  constexpr size_t kScheibe = 2048;          // parents per slice
  const size_t vorlauf = 2 * size_t{faeden} + 2;  // slices expanded ahead of the merge at most

  std::vector<Eltern> eltern;
  size_t schichtAnfang = 0;
  while (schichtAnfang < speicher.Anzahl()) {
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
      a.Ernten(eltern.data() + von, eltern.data() + bis, ernten[c]);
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
      for (size_t j = 0; j < e.koepfe.size(); ++j) {
        if (j + 8 < e.koepfe.size()) speicher.Vorholen(e.koepfe[j + 8].streu);
        const auto& k = e.koepfe[j];
        speicher.Einfuegen(e.bytes.data() + k.ort, k.laenge, k.streu, k.vater, kTasten[k.taste].buchstabe);
      }
      if (e.geloest) {
        anhalten();
        erg.geloest = true;
        erg.tasten = weg(e.loesungVater) + e.loesungTaste;
        return ende(false);
      }
      e = Ernte{};
      {
        std::lock_guard<std::mutex> l(m);
        gemischt = c + 1;
      }
      cv.notify_all();
      if (vergangen() > grenzen.sekunden || speicher.Anzahl() > grenzen.zustaende) {
        anhalten();
        return ende(true);
      }
    }
    anhalten();
    schichtAnfang = schichtEnde;
  }
  return ende(false);
}

}  // namespace kribbo
