// The end's surroundings for the shortest search in levels of boxes alone:
// every position from which the level can be finished in at most `tiefe`
// keys, each with its exact number of keys, found by a breadth-first search
// backwards from the finished level (every box on a target, the figure on a
// goal). A key backwards is a step back or a pull: the figure steps back
// from u to u - d, and a box on u + d may come along onto u.
//
// Used as a lower bound: a position inside needs exactly its keys; one
// outside needs more than `tiefe`. The backward moves may allow more than
// the game does (the figure and boxes pass over goals, a box may stand on
// any cell but a wall): that can only make the keys inside fewer and the
// surroundings larger, so the bound stays a lower one. In a level whose
// answer is long and whose other bound counts only pushes, the deep part of
// the search, where the figure's walking is what is left, is cut off.
#include "loeser/umkreis.h"

#include <cstring>

#include "loeser/motor.h"
#include "loeser/packer.h"
#include "loeser/rueckwaerts.h"
#include "loeser/tafeln.h"
#include "loeser/waechter.h"

namespace kribbo::loeser {

namespace {
constexpr int kWoerter = Umkreis::kWoerter;
}  // namespace

std::uint32_t Umkreis::Finden(const std::uint64_t* kisten, int figur, std::uint64_t h) const {
  if (tafel_.empty()) return kKeiner;
  const size_t maske = tafel_.size() - 1;
  for (size_t i = h & maske;; i = (i + 1) & maske) {
    const std::uint32_t id = tafel_[i];
    if (id == 0) return kKeiner;
    const Eintrag& e = eintraege_[id - 1];
    if (e.figur == figur && std::memcmp(e.kisten, kisten, sizeof e.kisten) == 0) return id - 1;
  }
}

bool Umkreis::Aufnehmen(const std::uint64_t* kisten, int figur, int weit) {
  if ((eintraege_.size() + 1) * 2 > tafel_.size()) {
    std::vector<std::uint32_t> neu(tafel_.empty() ? size_t{1} << 16 : tafel_.size() * 2, 0);
    const size_t maske = neu.size() - 1;
    for (size_t id = 0; id < eintraege_.size(); ++id) {
      size_t i = KistenStreuwert(eintraege_[id].kisten, eintraege_[id].figur) & maske;
      while (neu[i] != 0) i = (i + 1) & maske;
      neu[i] = static_cast<std::uint32_t>(id + 1);
    }
    tafel_.swap(neu);
  }
  const size_t maske = tafel_.size() - 1;
  for (size_t i = KistenStreuwert(kisten, figur) & maske;; i = (i + 1) & maske) {
    const std::uint32_t id = tafel_[i];
    if (id == 0) {
      Eintrag e;
      std::memcpy(e.kisten, kisten, sizeof e.kisten);
      e.figur = static_cast<std::uint8_t>(figur);
      e.weit = static_cast<std::uint8_t>(weit);
      eintraege_.push_back(e);
      tafel_[i] = static_cast<std::uint32_t>(eintraege_.size());
      return true;
    }
    const Eintrag& e = eintraege_[id - 1];
    if (e.figur == figur && std::memcmp(e.kisten, kisten, sizeof e.kisten) == 0) return false;
  }
}

Umkreis::Umkreis(const Spielzustand& stellung, const Tafeln& tafeln, std::uint64_t hoechstens, const Waechter* waechter) {
  if (!RueckwaertsMoeglich(stellung, tafeln) || hoechstens == 0) return;
  bool mauer[Zellen + 1] = {};
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      const int c = ZellIndex(x, y);
      mauer[c] = stellung.Feld[x][y] == Kachel::Mauer;
      if (!mauer[c]) offen_.push_back(static_cast<std::uint8_t>(c));
    }
  }
  // Cells off the board count as walls (index 0 and the border are never open).
  auto zu = [&](int x, int y) { return !AufBrett(x, y) || mauer[ZellIndex(x, y)]; };

  // The finished level: every box on a target, the figure on a goal.
  std::uint64_t fertig[kWoerter] = {};
  std::vector<int> ziele;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      const int c = ZellIndex(x, y);
      if (stellung.Boden[x][y] == Kachel::Parkplatz) fertig[c >> 6] |= std::uint64_t{1} << (c & 63);
      if (stellung.Feld[x][y] == Kachel::Ziel || stellung.Boden[x][y] == Kachel::Ziel) ziele.push_back(c);
    }
  }
  for (int c : ziele)
    if (!KisteDa(fertig, c)) Aufnehmen(fertig, c, 0);
  if (eintraege_.empty()) return;

  // Layer by layer: the entries of one distance lie together, from `anfang`.
  size_t anfang = 0;
  int weit = 0;
  std::uint64_t vorher[kWoerter];
  while (anfang < eintraege_.size() && weit < 250) {
    const size_t ende = eintraege_.size();
    bool voll = false;
    for (size_t i = anfang; i < ende && !voll; ++i) {
      if ((i & 1023) == 0 && waechter && waechter->Vorbei()) return;  // what is in is exact; tiefe_ stays
      const Eintrag e = eintraege_[i];
      const int u = e.figur, ux = IndexX(u), uy = IndexY(u);
      for (int t = 0; t < 4; ++t) {
        const int vx = ux - kDx[t], vy = uy - kDy[t];  // the figure came from v
        if (zu(vx, vy)) continue;
        const int v = ZellIndex(vx, vy);
        if (KisteDa(e.kisten, v)) continue;
        if (Aufnehmen(e.kisten, v, weit + 1) && eintraege_.size() >= hoechstens) voll = true;
        const int wx = ux + kDx[t], wy = uy + kDy[t];  // a box ahead came along: pushed from u onto w
        if (zu(wx, wy)) continue;
        const int w = ZellIndex(wx, wy);
        if (!KisteDa(e.kisten, w)) continue;
        std::memcpy(vorher, e.kisten, sizeof vorher);
        vorher[w >> 6] &= ~(std::uint64_t{1} << (w & 63));
        vorher[u >> 6] |= std::uint64_t{1} << (u & 63);
        if (Aufnehmen(vorher, v, weit + 1) && eintraege_.size() >= hoechstens) voll = true;
      }
    }
    if (voll) return;  // the next layer is only partly known: tiefe_ stays
    // This layer fully expanded: every position within one key more is in.
    tiefe_ = weit + 1;
    anfang = ende;
    ++weit;
  }
}

int Umkreis::Schranke(const Spielzustand& z) const {
  if (eintraege_.empty()) return 0;
  std::uint64_t kisten[kWoerter] = {};
  for (std::uint8_t c : offen_)
    if (z.Feld[IndexX(c)][IndexY(c)] == Kachel::Kiste) kisten[c >> 6] |= std::uint64_t{1} << (c & 63);
  const int figur = ZellIndex(z.SpielerX, z.SpielerY);
  const std::uint32_t id = Finden(kisten, figur, KistenStreuwert(kisten, figur));
  if (id != kKeiner) return eintraege_[id].weit;
  return tiefe_ + 1;
}

}  // namespace kribbo::loeser
