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

#include <algorithm>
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

Umkreis::Umkreis(const Spielzustand& stellung, const Tafeln& tafeln, std::uint64_t hoechstens, const Waechter* waechter)
    : tafeln_(tafeln) {
  if (!RueckwaertsMoeglich(stellung, tafeln) || hoechstens == 0) return;
  Lernen(stellung, hoechstens, waechter);
  if (!eintraege_.empty()) RandMessen(stellung);
}

void Umkreis::Lernen(const Spielzustand& stellung, std::uint64_t hoechstens, const Waechter* waechter) {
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
    schichtAnfang_[tiefe_] = ende;
    schichtAnfang_[tiefe_ + 1] = eintraege_.size();
    anfang = ende;
    ++weit;
  }
}

// Outside the surroundings, more than the depth. A way from z outside to
// the end passes every whole layer d: its keys change the keys to the end
// by at most one each, in the game as in the looser backward moves, and at
// the end they are 0. Say it passes t on layer d: from t it needs d keys at
// least, and from z to t at least h(z) - h(t) for any bound h that changes
// by at most one with a key (the level's bound and its two parts do). So it
// needs at least h(z) + (d - h(t)), and h(z) plus the least d - h(t) on the
// layer is a lower bound, for each whole layer and each such h. Positions on
// a layer that the game can never reach or never solve from (a box on a
// goal or on a cell from which no push leads to a target) lie on no such
// way and are left out.
void Umkreis::RandMessen(const Spielzustand& stellung) {
  bool ziel[Zellen + 1] = {};
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) ziel[ZellIndex(x, y)] = stellung.Feld[x][y] == Kachel::Ziel;
  std::uint64_t ziele[kWoerter] = {};
  for (int c = 1; c <= Zellen; ++c)
    if (ziel[c]) ziele[c >> 6] |= std::uint64_t{1} << (c & 63);
  const int letzter = tafeln_.LetzterWeg();
  mehrGanz_ = mehrSchuebe_ = mehrZiel_ = 0;
  if (!tafeln_.TeileGelten()) return;
  for (int d = 1; d <= tiefe_; ++d) {
    int ganz = d, schuebe = d, zielWeg = d;
    for (std::uint64_t i = schichtAnfang_[d]; i < schichtAnfang_[d + 1]; ++i) {
      const Eintrag& e = eintraege_[i];
      bool aufZiel = false;
      for (int w = 0; w < kWoerter; ++w) aufZiel |= (e.kisten[w] & ziele[w]) != 0;
      if (aufZiel) continue;
      const int p = tafeln_.Schuebe(e.kisten);
      if (p >= Tafeln::kWeit) continue;
      const int zw = tafeln_.ZielTeil(e.figur);
      const int h = std::max(p == 0 ? 0 : p + letzter, zw);
      ganz = std::min(ganz, d - h);
      schuebe = std::min(schuebe, d - p);
      zielWeg = std::min(zielWeg, d - zw);
    }
    mehrGanz_ = std::max(mehrGanz_, ganz);
    mehrSchuebe_ = std::max(mehrSchuebe_, schuebe);
    mehrZiel_ = std::max(mehrZiel_, zielWeg);
  }
}

void Umkreis::Kisten(const Spielzustand& z, std::uint64_t* kisten) const {
  std::fill(kisten, kisten + kWoerter, 0);
  for (std::uint8_t c : offen_)
    if (z.Feld[IndexX(c)][IndexY(c)] == Kachel::Kiste) kisten[c >> 6] |= std::uint64_t{1} << (c & 63);
}

bool Umkreis::Drin(const Spielzustand& z) const {
  if (eintraege_.empty()) return false;
  std::uint64_t kisten[kWoerter];
  Kisten(z, kisten);
  const int figur = ZellIndex(z.SpielerX, z.SpielerY);
  return Finden(kisten, figur, KistenStreuwert(kisten, figur)) != kKeiner;
}

int Umkreis::Schranke(const Spielzustand& z, int grund) const {
  if (eintraege_.empty()) return 0;
  std::uint64_t kisten[kWoerter];
  Kisten(z, kisten);
  const int figur = ZellIndex(z.SpielerX, z.SpielerY);
  const std::uint32_t id = Finden(kisten, figur, KistenStreuwert(kisten, figur));
  if (id != kKeiner) return eintraege_[id].weit;
  if (grund >= Tafeln::kWeit) return Tafeln::kWeit;
  int s = std::max(tiefe_ + 1, grund + mehrGanz_);
  if (mehrSchuebe_ > 0) s = std::max(s, tafeln_.Schuebe(kisten) + mehrSchuebe_);
  if (mehrZiel_ > 0 && z.Feld[z.SpielerX][z.SpielerY] != Kachel::Mauer)
    s = std::max(s, tafeln_.ZielTeil(figur) + mehrZiel_);
  return std::min(s, Tafeln::kWeit);
}

}  // namespace kribbo::loeser
