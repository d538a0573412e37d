#include "tools/loeser.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <chrono>
#include <cstring>
#include <memory>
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
    // Eight bytes at a time; only differing words are looked at closely.
    for (; i + 8 <= kBrett; i += 8) {
      std::uint64_t wa, wb;
      std::memcpy(&wa, a + i, 8);
      std::memcpy(&wb, b + i, 8);
      for (std::uint64_t d = wa ^ wb; d != 0;) {
        const unsigned byte = static_cast<unsigned>(std::countr_zero(d)) / 8;
        d &= ~(std::uint64_t{0xFF} << (8 * byte));
        Eintrag(aus, n, i + byte, a[i + byte]);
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

std::uint64_t Streuwert(const std::uint8_t* p, size_t n) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
  }
  std::uint64_t rest = 0;
  for (size_t k = 0; i < n; ++i, ++k) rest |= static_cast<std::uint64_t>(p[i]) << (8 * k);
  h = (h ^ rest) * 0x94D049BB133111EBull;
  h ^= h >> 31;
  return h;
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

// One worker's results for a slice of a layer, in the order of the slice:
// per successor the parent id, key index, length, hash and packed bytes.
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
  bool geloest = false;       // a key of this slice solves the level
  std::uint32_t loesungVater = 0;
  char loesungTaste = 0;
};

class Arbeiter {
 public:
  Arbeiter(const LevelCodes& codes, const Packer& packer, const Sackgasse& sackgasse)
      : spiel_(still_, "/"), packer_(packer), sackgasse_(sackgasse) {
    spiel_.Vorgabe(codes);
  }

  void Ernten(const Speicher& speicher, size_t von, size_t bis, Ernte& e) {
    e.koepfe.clear();
    e.bytes.clear();
    e.geloest = false;
    for (size_t id = von; id < bis; ++id) {
      const auto& k = speicher[id];
      for (std::uint8_t t = 0; t < 4; ++t) {
        packer_.Entpacken(speicher.Bytes(k), k.laenge, spiel_);
        spiel_.Frame1 = false;
        // Only a push can leave a ball or a box stuck.
        const int vorX = spiel_.SpielerX + kTasten[t].dx, vorY = spiel_.SpielerY + kTasten[t].dy;
        const bool schiebt = AufBrett(vorX, vorY) &&
                             (IstKugel(spiel_.Feld[vorX][vorY]) || spiel_.Feld[vorX][vorY] == Kachel::Kiste);
        spiel_.Form_KeyDown(kTasten[t].code);
        if (spiel_.Frame1) {
          e.geloest = true;
          e.loesungVater = static_cast<std::uint32_t>(id);
          e.loesungTaste = kTasten[t].buchstabe;
          return;  // nothing later in this slice can come first
        }
        if (schiebt && sackgasse_.Tot(spiel_)) continue;
        const size_t n = packer_.Packen(spiel_, puffer_);
        e.koepfe.push_back({static_cast<std::uint32_t>(id), static_cast<std::uint16_t>(n), t, Streuwert(puffer_, n),
                            e.bytes.size()});
        e.bytes.insert(e.bytes.end(), puffer_, puffer_ + n);
      }
    }
  }

 private:
  KeineEffekte still_;
  Spiel spiel_;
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
  Spiel spiel(still, "/");
  spiel.Vorgabe(codes);
  spiel.LevelNr = 1;
  spiel.StartAufstellung();
  const Spielzustand& anfang = spiel;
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

  const unsigned faeden = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::unique_ptr<Arbeiter>> arbeiter;
  for (unsigned i = 0; i < faeden; ++i) arbeiter.push_back(std::make_unique<Arbeiter>(codes, packer, sackgasse));
  std::vector<Ernte> ernten(faeden);
  constexpr size_t kScheibe = 4096;  // parents per worker and round

  size_t schichtAnfang = 0;
  while (schichtAnfang < speicher.Anzahl()) {
    const size_t schichtEnde = speicher.Anzahl();
    for (size_t von = schichtAnfang; von < schichtEnde;) {
      // Each worker takes a slice; the results are merged in slice order, so
      // the search visits positions exactly as a single thread would.
      std::vector<std::pair<size_t, size_t>> scheiben;
      for (unsigned i = 0; i < faeden && von < schichtEnde; ++i) {
        const size_t bis = std::min(schichtEnde, von + kScheibe);
        scheiben.emplace_back(von, bis);
        von = bis;
      }
      std::vector<std::thread> laeufer;
      for (size_t i = 1; i < scheiben.size(); ++i)
        laeufer.emplace_back([&, i] { arbeiter[i]->Ernten(speicher, scheiben[i].first, scheiben[i].second, ernten[i]); });
      arbeiter[0]->Ernten(speicher, scheiben[0].first, scheiben[0].second, ernten[0]);
      for (auto& l : laeufer) l.join();

      for (size_t i = 0; i < scheiben.size(); ++i) {
        const Ernte& e = ernten[i];
        for (const auto& k : e.koepfe) {
          speicher.Einfuegen(e.bytes.data() + k.ort, k.laenge, k.streu, k.vater, kTasten[k.taste].buchstabe);
        }
        if (e.geloest) {
          erg.geloest = true;
          erg.tasten = weg(e.loesungVater) + e.loesungTaste;
          erg.besucht = speicher.Anzahl();
          erg.sekunden = vergangen();
          return erg;
        }
      }
      if (vergangen() > grenzen.sekunden || speicher.Anzahl() > grenzen.zustaende) {
        erg.begrenzt = true;
        erg.besucht = speicher.Anzahl();
        erg.sekunden = vergangen();
        return erg;
      }
    }
    schichtAnfang = schichtEnde;
  }
  erg.besucht = speicher.Anzahl();
  erg.sekunden = vergangen();
  return erg;
}

}  // namespace kribbo
