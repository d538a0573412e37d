// A tunnel of targets: a one-wide dead end, every cell of it a target. It
// fills from its far end only: a box left halfway shuts off the targets
// behind it, as the figure never gets past it, and with as many boxes as
// targets every one of them must be filled. Forwards the search finds that
// out only after it has tried every box in every such place; a search told
// about the tunnel pushes a box that enters it straight on to the deepest
// empty target (one move of several pushes), the only way on that is not
// dead, and never touches a box in it again.
#include "loeser/packordnung.h"

#include <algorithm>
#include <array>

#include "loeser/freie_schritte.h"
#include "loeser/motor.h"
#include "loeser/rueckwaerts.h"
#include "loeser/tafeln.h"

namespace kribbo::loeser {

namespace {

// Cell 0 (off the board, see Neben) counts as a wall.
bool Wand(const Spielzustand& z, int c) { return c == 0 || z.Feld[IndexX(c)][IndexY(c)] == Kachel::Mauer; }
bool Kiste(const Spielzustand& z, int c) { return z.Feld[IndexX(c)][IndexY(c)] == Kachel::Kiste; }

// The neighbour of cell c in direction t, 0 off the board.
int Neben(int c, int t) {
  const int x = IndexX(c) + kDx[t], y = IndexY(c) + kDy[t];
  return AufBrett(x, y) ? ZellIndex(x, y) : 0;
}

}  // namespace

std::optional<Packordnung> Packordnung::Finden(const Spielzustand& z, const Tafeln& tafeln) {
  if (!RueckwaertsMoeglich(z, tafeln)) return std::nullopt;
  auto ziel = [&](int c) { return c && z.Boden[IndexX(c)][IndexY(c)] == Kachel::Parkplatz; };
  // The longest tunnel: from a target with walls on three sides, straight
  // on over targets with walls on both sides.
  Packordnung p;
  for (int d = 1; d <= Zellen; ++d) {
    if (!ziel(d)) continue;
    int raus = -1, waende = 0;
    for (int t = 0; t < 4; ++t) {
      if (Wand(z, Neben(d, t)))
        ++waende;
      else
        raus = t;
    }
    if (waende != 3) continue;
    std::vector<int> tunnel{d};
    for (int c = Neben(d, raus); ziel(c) && Wand(z, Neben(c, (raus + 1) % 4)) && Wand(z, Neben(c, (raus + 3) % 4));
         c = Neben(c, raus))
      tunnel.push_back(c);
    // The figure must be able to stand behind a box at the mouth.
    const int vor = Neben(tunnel.back(), raus), dahinter = vor ? Neben(vor, raus) : 0;
    if (Wand(z, vor) || Wand(z, dahinter)) continue;
    if (tunnel.size() > p.reihe_.size()) {
      p.reihe_ = tunnel;
      p.vor_ = vor;
      p.dahinter_ = dahinter;
    }
  }
  if (p.reihe_.size() < 3) return std::nullopt;
  for (int c : p.reihe_) p.raum_[static_cast<size_t>(c)] = true;
  // The targets beside its mouth (side by side with it) fill after it.
  {
    std::vector<int> gruppe{p.reihe_.back()};
    std::array<bool, Zellen + 1> gesehen{};
    gesehen[static_cast<size_t>(gruppe[0])] = true;
    for (size_t i = 0; i < gruppe.size(); ++i)
      for (int t = 0; t < 4; ++t)
        if (const int n = Neben(gruppe[i], t); ziel(n) && !gesehen[static_cast<size_t>(n)]) {
          gesehen[static_cast<size_t>(n)] = true;
          gruppe.push_back(n);
          if (!p.raum_[static_cast<size_t>(n)] && n != p.vor_) p.vorraum_.push_back(n);
        }
  }
  // The boxes already in it must be the deepest.
  if (p.Naechster(z, 0) < 0) return std::nullopt;
  return p;
}

int Packordnung::Strafe(const Spielzustand& z) const {
  if (Naechster(z, 0) < 0) return 0;
  int n = 0;
  for (int c : vorraum_) n += Kiste(z, c);
  return n * kStrafe;
}

bool Packordnung::Versperrt(const Spielzustand& z, const Tafeln& tafeln) const {
  // Not full yet, and a box that can never move again before the mouth or
  // on the cell the figure pushes from.
  for (int c : {vor_, dahinter_})
    if (Kiste(z, c) && Naechster(z, 0) >= 0 && tafeln.Fest(z, IndexX(c), IndexY(c))) return true;
  return false;
}

int Packordnung::Naechster(const Spielzustand& z, int ohne) const {
  auto da = [&](int c) { return c != ohne && Kiste(z, c); };
  const int n = static_cast<int>(std::count_if(reihe_.begin(), reihe_.end(), da));
  // The n boxes must stand on the n deepest targets.
  if (!std::all_of(reihe_.begin(), reihe_.begin() + n, da)) return -1;
  return n < static_cast<int>(reihe_.size()) ? n : -1;
}

bool Packordnung::Einraeumen(const Spielzustand& z, int b, int ziel, const FreieSchritte& frei, Motor& m,
                             std::vector<Spielzustand>& stellungen,
                             std::vector<std::pair<int, int>>& schuebe) const {
  // Breadth first over (box cell, figure's first cell); few cells, few positions.
  struct Schritt {
    Spielzustand z;
    int kiste, vater, zelle, taste;
  };
  std::vector<Schritt> liste;
  std::vector<std::pair<int, int>> gesehen;
  std::vector<int> gebiet;
  int abstand[Zellen + 1];
  liste.push_back({z, b, -1, 0, 0});
  for (size_t i = 0; i < liste.size(); ++i) {
    frei.Gebiet(liste[i].z, gebiet, abstand);
    const int erste = *std::min_element(gebiet.begin(), gebiet.end());
    if (std::find(gesehen.begin(), gesehen.end(), std::pair{liste[i].kiste, erste}) != gesehen.end()) continue;
    gesehen.emplace_back(liste[i].kiste, erste);
    std::array<bool, Zellen + 1> drin{};
    for (int c : gebiet) drin[c] = true;
    for (int t = 0; t < 4; ++t) {
      const int k = liste[i].kiste, hinter = Neben(k, (t + 2) % 4), vor = Neben(k, t);
      if (!hinter || !vor || !drin[hinter] || !raum_[vor]) continue;
      if (liste[i].z.Feld[IndexX(vor)][IndexY(vor)] != Kachel::Leer) continue;
      Spielzustand s = liste[i].z;
      s.SpielerX = static_cast<Wert>(IndexX(hinter));
      s.SpielerY = static_cast<Wert>(IndexY(hinter));
      m.Laden(s);
      if (m.Druecken(t)) continue;  // a push that wins is left to the search
      const Spielzustand& r = m.Zustand();
      if (r.Feld[IndexX(vor)][IndexY(vor)] != Kachel::Kiste) continue;
      liste.push_back({r, vor, static_cast<int>(i), hinter, t});
      if (vor == ziel) {
        stellungen.clear();
        schuebe.clear();
        for (int j = static_cast<int>(liste.size()) - 1; liste[static_cast<size_t>(j)].vater >= 0;
             j = liste[static_cast<size_t>(j)].vater) {
          stellungen.push_back(liste[static_cast<size_t>(j)].z);
          schuebe.emplace_back(liste[static_cast<size_t>(j)].zelle, liste[static_cast<size_t>(j)].taste);
        }
        std::reverse(stellungen.begin(), stellungen.end());
        std::reverse(schuebe.begin(), schuebe.end());
        return true;
      }
    }
  }
  return false;
}

}  // namespace kribbo::loeser
