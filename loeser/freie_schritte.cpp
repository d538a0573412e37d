#include "loeser/freie_schritte.h"

#include <cstdint>
#include <string>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "loeser/motor.h"

namespace kribbo::loeser {

FreieSchritte::FreieSchritte(const Spielzustand& s) {
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      if (s.Boden[x][y] == Kachel::Knopf) { knopfX_ = x; knopfY_ = y; }
      if (s.Boden[x][y] == Kachel::Falltuer) { tuerX_ = x; tuerY_ = y; }
    }
  }
  // Walls, floor, boxes, box targets and goals only, no trail: no other
  // tile can ever appear, so no step changes anything but the figure's cell.
  nurKisten_ = s.SpurModus == 0;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      const Code f = s.Feld[x][y], b = s.Boden[x][y];
      if (!(f == Kachel::Leer || f == Kachel::Mauer || f == Kachel::Kiste || f == Kachel::Ziel) ||
          !(b == Kachel::Leer || b == Kachel::Parkplatz || b == Kachel::Ziel))
        nurKisten_ = false;
    }
  }
}

// Mirrors the trapdoor check after a plain step onto (x, y).
bool FreieSchritte::Aendert(const Spielzustand& z, int x, int y) const {
  if (knopfX_ == 0 || tuerX_ == 0) return false;
  const Code k = z.Feld[knopfX_][knopfY_], t = z.Feld[tuerX_][tuerY_];
  const bool gedrueckt = k != 0 && k != Kachel::Knopf;
  const bool tuer = t == 0 || t == Kachel::Falltuer;
  if (z.FalltuerOffen == 0 && gedrueckt && tuer) return true;
  const bool aufT = x == tuerX_ && y == tuerY_;
  return !aufT && z.FalltuerOffen == 1 && k == 0 && tuer;
}

// A cell the figure can enter and leave again by plain steps that change
// nothing else: no trail mark, no trail switched on, no flag, no trapdoor
// opening or closing.
bool FreieSchritte::SiegBereit(const Spielzustand& z) {
  if (z.FreieParkplaetze != 0) return false;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      const Code f = z.Feld[x][y];
      if (IstKugel(f) || f == Kachel::Stern || f == Kachel::Apfel || z.BildAn(x, y) == Bild::imgFahne) return false;
    }
  }
  return true;
}

bool FreieSchritte::Frei(const Spielzustand& z, int x, int y, bool zielFrei) const {
  return FreiMit(z, x, y, zielFrei, Aendert(z, 0, 0), Aendert(z, tuerX_, tuerY_));
}

bool FreieSchritte::FreiMit(const Spielzustand& z, int x, int y, bool zielFrei, bool aendertSonst,
                            bool aendertT) const {
  if (!AufBrett(x, y)) return false;
  const Code f = z.Feld[x][y], b = z.Boden[x][y];
  // The goal runs its check and nothing else: no trail, no trapdoor check.
  if (f == Kachel::Ziel) return zielFrei && b != Kachel::Fahne;
  const bool begehbar = f == Kachel::Leer || (f >= Kachel::RotesLoch && f <= Kachel::GelbesLoch) ||
                        f == Kachel::Kreis || f == Kachel::DrehFeld;
  if (!begehbar || b == Kachel::Fahne) return false;
  if (f == Kachel::Kreis && z.SpurModus == 0) return false;
  if (z.SpurModus == 1 && f == Kachel::Leer && b == Kachel::Leer) return false;
  return b == Kachel::Falltuer || !(x == tuerX_ && y == tuerY_ ? aendertT : aendertSonst);
}

namespace {
// The cells of Feld one after the other, column by column: cell (x, y) is
// number (Zeilen + 1) * x + y; row 0 and column 0 lie off the board.
constexpr int kFeldZahl = (Spalten + 1) * (Zeilen + 1);
constexpr int kFeldWorte = (kFeldZahl + 63) / 64;
static_assert(sizeof(Spielzustand::Feld) == kFeldZahl * sizeof(Code), "Feld is one block of cells");
}  // namespace

namespace {

// The one flood fill of free steps, breadth first in the arrows' order from
// cell start (zellen[0]): frei(x, y) says whether a cell on the board may be
// entered, neu(von, n, t) hears of each cell n reached from cell von by
// arrow t and ends the fill by returning true. zellen gets the cells reached
// in their order.
template <class Frei, class Neu>
void Fluten(int start, std::vector<int>& zellen, Frei&& frei, Neu&& neu) {
  zellen.clear();
  zellen.push_back(start);
  std::uint32_t drin[(Zellen + 32) / 32 + 1] = {};
  drin[start >> 5] |= 1u << (start & 31);
  for (size_t i = 0; i < zellen.size(); ++i) {
    const int c = zellen[i], x = IndexX(c), y = IndexY(c);
    for (int t = 0; t < 4; ++t) {
      const int nx = x + kDx[t], ny = y + kDy[t];
      if (!AufBrett(nx, ny)) continue;
      const int n = ZellIndex(nx, ny);
      if ((drin[n >> 5] >> (n & 31)) & 1u) continue;
      if (!frei(nx, ny)) continue;
      drin[n >> 5] |= 1u << (n & 31);
      if (neu(c, n, t)) return;
      zellen.push_back(n);
    }
  }
}

}  // namespace

void FreieSchritte::GebietNurKisten(const Spielzustand& z, std::vector<int>& zellen, int* abstand) const {
  // The empty cells as bits, in one pass over Feld.
  std::uint64_t leer[kFeldWorte] = {};
  const Code* f = z.Feld[0].data();
  int k = 0;
#ifdef __SSE2__
  // 16 cells at a time: compare with 0, pack to bytes, one bit each.
  static_assert(Kachel::Leer == 0 && sizeof(Code) == 2);
  for (; k + 16 <= kFeldZahl; k += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + k));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + k + 8));
    const __m128i null = _mm_setzero_si128();
    const auto bits = static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_packs_epi16(_mm_cmpeq_epi16(a, null), _mm_cmpeq_epi16(b, null))));
    leer[k >> 6] |= std::uint64_t{bits} << (k & 63);  // k is a multiple of 16: the 16 bits stay in one word
  }
#endif
  for (; k < kFeldZahl; ++k) leer[k >> 6] |= std::uint64_t{f[k] == Kachel::Leer} << (k & 63);
  int zielFrei = -1;  // asked only when the area meets a goal: it costs a look at the whole board
  auto frei = [&](int x, int y) {
    const int o = (Zeilen + 1) * x + y;
    if ((leer[o >> 6] >> (o & 63)) & 1u) return true;
    if (z.Feld[x][y] != Kachel::Ziel) return false;
    if (zielFrei < 0) zielFrei = SiegBereit(z) ? 0 : 1;
    return zielFrei == 1;
  };
  const int start = ZellIndex(z.SpielerX, z.SpielerY);
  abstand[start] = 0;
  if (!AufBrett(z.SpielerX, z.SpielerY) || !frei(z.SpielerX, z.SpielerY)) {
    zellen.assign(1, start);
    return;
  }
  Fluten(start, zellen, frei, [&](int c, int n, int) {
    abstand[n] = abstand[c] + 1;
    return false;
  });
}

void FreieSchritte::Gebiet(const Spielzustand& z, std::vector<int>& zellen, int* abstand) const {
  if (nurKisten_) {
    GebietNurKisten(z, zellen, abstand);
    return;
  }
  // Whether the goal would solve the level is only asked when the area
  // meets a goal: it costs a look at the whole board.
  int zielFrei = -1;
  const bool sonst = Aendert(z, 0, 0), aufT = Aendert(z, tuerX_, tuerY_);
  auto frei = [&](int x, int y) {
    if (AufBrett(x, y) && z.Feld[x][y] == Kachel::Ziel && zielFrei < 0) zielFrei = SiegBereit(z) ? 0 : 1;
    return FreiMit(z, x, y, zielFrei == 1, sonst, aufT);
  };
  const int start = ZellIndex(z.SpielerX, z.SpielerY);
  abstand[start] = 0;
  if (!frei(z.SpielerX, z.SpielerY)) {
    zellen.assign(1, start);
    return;
  }
  Fluten(start, zellen, frei, [&](int c, int n, int) {
    abstand[n] = abstand[c] + 1;
    return false;
  });
}

std::string FreieSchritte::Weg(const Spielzustand& z, int ziel) const {
  const int start = ZellIndex(z.SpielerX, z.SpielerY);
  if (start == ziel) return "";
  const bool zielFrei = !SiegBereit(z);
  const bool sonst = Aendert(z, 0, 0), aufT = Aendert(z, tuerX_, tuerY_);
  int von[Zellen + 1] = {};
  char taste[Zellen + 1] = {};
  bool gefunden = false;
  std::vector<int> zellen;
  Fluten(
      start, zellen, [&](int x, int y) { return FreiMit(z, x, y, zielFrei, sonst, aufT); },
      [&](int c, int n, int t) {
        von[n] = c;
        taste[n] = kBuchstabe[t];
        gefunden = n == ziel;
        return gefunden;
      });
  if (!gefunden) return "?";  // not reachable: the caller's replay will say so
  std::string w;
  for (int k = ziel; k != start; k = von[k]) w += taste[k];
  return std::string(w.rbegin(), w.rend());
}

}  // namespace kribbo::loeser
