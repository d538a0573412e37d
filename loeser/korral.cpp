// Corrals in levels of boxes alone: parts of the floor the figure cannot
// reach because boxes shut them off, and which cannot stay as they are.
//
// A corral here is a set C of floor cells that the figure cannot reach and
// that is closed: each neighbour of a cell of C is a wall, a box, or in C.
// Its boxes B are the boxes next to a cell of C. Until a box of B moves,
// the figure never enters C and no box enters it: to push a box into C it
// would have to stand next to C first, and those cells are walls or B.
//
// Such a corral prunes the search when
//   (1) it cannot stay as it is: it holds an empty box target, or every goal,
//       or there are as many boxes as targets and a box of B stands off one;
//       then every solution pushes a box of B at some point;
//   (2) "I": until a box of B moves, no box of B can be pushed anywhere but
//       into C (the cell ahead or the cell behind stays a wall, a box of B,
//       a cell of C, a cell the figure never pushes from, or the cell ahead
//       takes no box or leaves it without a target while every box is needed);
//   (3) "P": every push of a box of B into C that could ever be the first
//       one can be made now: the figure reaches the cell behind.
// Take any solution and its first push of a box of B. By (2) it goes into
// C, by (3) it can be made now, and the pushes before it moved other boxes
// outside C only, never onto the box's old cell (it was full) nor into C:
// played after it they stay possible (the figure only has more room) and
// lead to the same position. So some solution starts with a push into C,
// and the search needs no other push from here. With no push into C at all
// the position is dead.
//
// Only in levels of boxes alone: with balls, stars, apples or flags, the
// level may also need the figure elsewhere, a ball may vanish in a hole,
// stars vanish, trapdoors open and close, teleporters and the trail change
// where the figure may go, and (1) no longer says that B must move; none of
// the steps above holds for them.
#include <bit>

#include "loeser/motor.h"
#include "loeser/tafeln.h"

namespace kribbo::loeser {

namespace {
bool Bit(const std::uint32_t* bits, int c) { return ((bits[c >> 5] >> (c & 31)) & 1u) != 0; }
}  // namespace

bool Tafeln::Korral(const Spielzustand& z, const std::uint32_t* gebiet,
                    std::vector<std::pair<int, int>>& schuebe) const {
  schuebe.clear();
  // With every target full only the way to the goal is left: nothing to prune.
  if (!nurKisten_ || z.FreieParkplaetze == 0) return false;
  // Most positions have no corral: every cell but walls and boxes is in the area.
  int imGebiet = 0;
  for (int i = 0; i < (Zellen + 32) / 32 + 1; ++i) imGebiet += std::popcount(gebiet[i]);
  if (imGebiet + kisten_ >= offeneZellen_) return false;
  const bool alleNoetig = kisten_ == parkplaetze_;
  auto mauer = [&](int c) { return z.Feld[IndexX(c)][IndexY(c)] == Kachel::Mauer; };
  auto kiste = [&](int c) { return z.Feld[IndexX(c)][IndexY(c)] == Kachel::Kiste; };

  // The parts: floor and goals the figure cannot reach, joined by sides.
  // The border of the board is wall, so neighbours of inner cells are on it.
  // Each part's cells lie together in `liste`, from anfang[part] on.
  std::int16_t teil[Zellen + 1];
  int teile = 0;
  int liste[Zellen + 1], anfang[65];
  int nListe = 0;
  for (int c = 1; c <= Zellen; ++c) teil[c] = -1;
  for (int c = 1; c <= Zellen; ++c) {
    if (teil[c] >= 0 || mauer(c) || kiste(c) || Bit(gebiet, c)) continue;
    if (teile == 64) return false;  // never in a board of 20 x 12 with boxes between; keeps the sets in one word
    anfang[teile] = nListe;
    int n = nListe;
    liste[nListe++] = c;
    teil[c] = static_cast<std::int16_t>(teile);
    while (n < nListe) {
      const int a = liste[n++], x = IndexX(a), y = IndexY(a);
      for (int t = 0; t < 4; ++t) {
        const int nx = x + kDx[t], ny = y + kDy[t];
        if (!AufBrett(nx, ny)) continue;
        const int b = ZellIndex(nx, ny);
        if (teil[b] >= 0 || mauer(b) || kiste(b) || Bit(gebiet, b)) continue;
        teil[b] = static_cast<std::int16_t>(teile);
        liste[nListe++] = b;
      }
    }
    ++teile;
  }
  if (teile == 0) return false;
  anfang[teile] = nListe;

  // Checks the corral made of the parts in `menge`. Returns the parts to add
  // when a push would lead into one of them (or start from one), 0 when it is
  // a corral that prunes (the pushes in `kandidat`), and ~0 when it is none.
  std::vector<std::pair<int, int>> kandidat;
  auto pruefen = [&](std::uint64_t menge) -> std::uint64_t {
    kandidat.clear();
    auto drin = [&](int c) { return teil[c] >= 0 && ((menge >> teil[c]) & 1u); };
    std::uint32_t istB[(Zellen + 32) / 32 + 1] = {};
    int b[Zellen];
    int nb = 0;
    bool muss = false;
    int zieleDrin = 0;
    for (std::uint64_t m = menge; m != 0; m &= m - 1) {
      const int i = std::countr_zero(m);
      for (int j = anfang[i]; j < anfang[i + 1]; ++j) {
        const int c = liste[j], x = IndexX(c), y = IndexY(c);
        if (z.Boden[x][y] == Kachel::Parkplatz) muss = true;  // no box stands in C
        if (z.Feld[x][y] == Kachel::Ziel) ++zieleDrin;
        for (int t = 0; t < 4; ++t) {
          if (!AufBrett(x + kDx[t], y + kDy[t])) continue;
          const int k = ZellIndex(x + kDx[t], y + kDy[t]);
          if (!kiste(k) || Bit(istB, k)) continue;
          istB[k >> 5] |= 1u << (k & 31);
          b[nb++] = k;
          if (alleNoetig && z.Boden[IndexX(k)][IndexY(k)] != Kachel::Parkplatz) muss = true;
        }
      }
    }
    if (!ziele_.empty() && zieleDrin == static_cast<int>(ziele_.size())) muss = true;
    // Whether a box pushed onto the cell could still be of use (the cell
    // is empty now); and whether that stays impossible until a box of B
    // moves, whatever stands there now.
    auto nimmt = [&](int c) {
      const int x = IndexX(c), y = IndexY(c);
      if (z.Feld[x][y] != Kachel::Leer) return false;
      return !alleNoetig || kiste_[x][y] < kWeit;
    };
    auto nieFrei = [&](int c) {
      const int x = IndexX(c), y = IndexY(c);
      return mauer(c) || z.Feld[x][y] == Kachel::Ziel || Bit(istB, c) || (alleNoetig && kiste_[x][y] >= kWeit);
    };
    // The figure can never stand there before a box of B moves.
    auto nieDahinter = [&](int c) {
      const int x = IndexX(c), y = IndexY(c);
      return mauer(c) || Bit(istB, c) || drin(c) || keinSchub_[x][y];
    };
    std::uint64_t dazu = 0;
    for (int ib = 0; ib < nb; ++ib) {
      const int k = b[ib], x = IndexX(k), y = IndexY(k);
      for (int t = 0; t < 4; ++t) {
        const int vx = x + kDx[t], vy = y + kDy[t], hx = x - kDx[t], hy = y - kDy[t];
        if (!AufBrett(vx, vy) || !AufBrett(hx, hy)) continue;  // a box on the border never moves that way
        const int v = ZellIndex(vx, vy), h = ZellIndex(hx, hy);
        if (drin(v)) {
          if (!nimmt(v) || nieDahinter(h)) continue;
          if (Bit(gebiet, h)) {
            kandidat.emplace_back(h, t);
            continue;
          }
          if (teil[h] >= 0) {  // behind lies another part: it belongs to the corral
            dazu |= std::uint64_t{1} << teil[h];
            continue;
          }
          return ~std::uint64_t{0};  // behind stands a box that may move away first
        }
        if (nieFrei(v) || nieDahinter(h)) continue;
        if (teil[v] >= 0 || teil[h] >= 0) {
          if (teil[v] >= 0) dazu |= std::uint64_t{1} << teil[v];
          if (teil[h] >= 0) dazu |= std::uint64_t{1} << teil[h];
          continue;
        }
        return ~std::uint64_t{0};  // a push out of the corral or along it
      }
    }
    if (dazu != 0) return dazu;
    return muss ? 0 : ~std::uint64_t{0};
  };

  // Each part grows by the parts its pushes touch until it prunes or fails;
  // the corral with the fewest pushes wins.
  bool gefunden = false;
  std::uint64_t geprueft = 0;
  for (int i = 0; i < teile; ++i) {
    std::uint64_t menge = std::uint64_t{1} << i;
    if (geprueft & menge) continue;
    for (;;) {
      const std::uint64_t dazu = pruefen(menge);
      if (dazu == ~std::uint64_t{0}) break;
      if (dazu == 0) {
        if (!gefunden || kandidat.size() < schuebe.size()) schuebe = kandidat;
        gefunden = true;
        break;
      }
      menge |= dazu;
    }
    if (gefunden && schuebe.empty()) return true;
    geprueft |= std::uint64_t{1} << i;
  }
  return gefunden;
}

}  // namespace kribbo::loeser
