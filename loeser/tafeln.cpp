#include "loeser/tafeln.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdlib>
#include <deque>
#include <string>

#include "board/sprache.h"
#include "loeser/motor.h"
#include "loeser/zuordnung.h"

namespace kribbo::loeser {

namespace {
bool Mauer(const Spielzustand& s, int x, int y) { return !AufBrett(x, y) || s.Feld[x][y] == Kachel::Mauer; }
// Whether an object could ever stand on the cell: only cells that hold 0 or
// something that can go away.
bool Befahrbar(const Spielzustand& s, int x, int y) {
  if (!AufBrett(x, y)) return false;
  const KachelArt* k = KachelArtVon(s.Feld[x][y]);
  return k && k->raeumbar;
}
std::string Ort(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
}  // namespace

Tafeln::Tafeln(const Spielzustand& s) {
  bool knopf = false, tuer = false;
  for (int x = 0; x <= Spalten + 1; ++x) {
    for (int y = 0; y <= Zeilen + 1; ++y) {
      kiste_[x][y] = kWeit;
      ziel_[x][y] = kWeit;
      for (int k = 0; k < 4; ++k) kugel_[x][y][k] = kWeit;
    }
  }
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      if (s.Boden[x][y] == Kachel::Parkplatz) ++parkplaetze_;
      if (s.Boden[x][y] == Kachel::Knopf) knopf = true;
      if (s.Boden[x][y] == Kachel::Falltuer) tuer = true;
    }
  }
  schlucken_ = knopf && tuer;
  nurKisten_ = s.SpurModus == 0;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      const Code f = s.Feld[x][y], b = s.Boden[x][y];
      if (f == Kachel::Kiste) ++kisten_;
      if (f != Kachel::Mauer) ++offeneZellen_;
      const bool feldGut = f == Kachel::Leer || f == Kachel::Mauer || f == Kachel::Kiste || f == Kachel::Ziel;
      const bool bodenGut = b == Kachel::Leer || b == Kachel::Parkplatz || b == Kachel::Ziel;
      if (!feldGut || !bodenGut) nurKisten_ = false;
    }
  }
  // Pockets: a cell with a single open neighbour. The figure gets into one
  // only from that neighbour, which is then empty, and nothing but the
  // figure brings an object there; so it never pushes from a pocket. Not so
  // for a teleporter (the figure arrives there by teleport) or the cell the
  // figure stands on now (it may have started there).
  for (int x = 0; x <= Spalten + 1; ++x)
    for (int y = 0; y <= Zeilen + 1; ++y) keinSchub_[x][y] = Mauer(s, x, y);
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      if (Mauer(s, x, y) || s.Feld[x][y] == Kachel::Beamer || (x == s.SpielerX && y == s.SpielerY)) continue;
      int offen = 0;
      for (int t = 0; t < 4; ++t) offen += !Mauer(s, x + kDx[t], y + kDy[t]);
      keinSchub_[x][y] = offen <= 1;
    }
  }
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (Befahrbar(s, x, y)) objektZellen_.emplace_back(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      if (s.Feld[x][y] == Kachel::Beamer) beamer_.push_back(ZellIndex(x, y));
      if (s.Feld[x][y] == Kachel::Ziel) ziele_.push_back(ZellIndex(x, y));
    }
  }
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (s.BildAn(x, y) == Bild::imgFahne) fahnenZellen_.emplace_back(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));

  // Boxes: backwards from the targets; a box at p goes on to p + d when the
  // figure can stand at p - d and an object can enter p + d. The same for
  // any object onto a button.
  auto rueckwaerts = [&](int (*tafel)[Zeilen + 2], Code boden) {
    std::deque<std::pair<int, int>> offen;
    for (int x = 1; x <= Spalten; ++x) {
      for (int y = 1; y <= Zeilen; ++y) {
        if (s.Boden[x][y] == boden && Befahrbar(s, x, y)) {
          tafel[x][y] = 0;
          offen.emplace_back(x, y);
        }
      }
    }
    while (!offen.empty()) {
      const auto [cx, cy] = offen.front();
      offen.pop_front();
      for (int t = 0; t < 4; ++t) {
        const int px = cx - kDx[t], py = cy - kDy[t];  // the object came from p
        if (!Befahrbar(s, px, py) || keinSchub_[px - kDx[t]][py - kDy[t]]) continue;
        if (tafel[px][py] <= tafel[cx][cy] + 1) continue;
        tafel[px][py] = tafel[cx][cy] + 1;
        offen.emplace_back(px, py);
      }
    }
  };
  for (int x = 0; x <= Spalten + 1; ++x)
    for (int y = 0; y <= Zeilen + 1; ++y) knopf_[x][y] = kWeit;
  rueckwaerts(kiste_, Kachel::Parkplatz);
  // The same for each target on its own, for the fast search's estimate.
  if (parkplaetze_ <= 40) {
    std::vector<std::array<int, Zeilen + 2>> einzeln(Spalten + 2);
    for (int px = 1; px <= Spalten; ++px) {
      for (int py = 1; py <= Zeilen; ++py) {
        if (s.Boden[px][py] != Kachel::Parkplatz || !Befahrbar(s, px, py)) continue;
        for (int x = 0; x <= Spalten + 1; ++x)
          for (int y = 0; y <= Zeilen + 1; ++y) einzeln[x][y] = kWeit;
        std::deque<std::pair<int, int>> offen{{px, py}};
        einzeln[px][py] = 0;
        while (!offen.empty()) {
          const auto [cx, cy] = offen.front();
          offen.pop_front();
          for (int r = 0; r < 4; ++r) {
            const int vx = cx - kDx[r], vy = cy - kDy[r];
            if (!Befahrbar(s, vx, vy) || keinSchub_[vx - kDx[r]][vy - kDy[r]]) continue;
            if (einzeln[vx][vy] <= einzeln[cx][cy] + 1) continue;
            einzeln[vx][vy] = einzeln[cx][cy] + 1;
            offen.emplace_back(vx, vy);
          }
        }
        auto& tafel = zuParkplatz_.emplace_back();
        for (int c = 1; c <= Zellen; ++c)
          tafel[static_cast<size_t>(c)] = static_cast<std::uint16_t>(
              einzeln[IndexX(c)][IndexY(c)] >= kWeit ? kNie : std::min(einzeln[IndexX(c)][IndexY(c)], 60));
      }
    }
  }
  if (schlucken_) rueckwaerts(knopf_, Kachel::Knopf);

  // Balls: a ball vanishes in a hole of its colour or, when a button can
  // open the trapdoors, on a trapdoor; oil on the way changes its colour.
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (schlucken_ && s.Boden[x][y] == Kachel::Falltuer)
        for (int k = 1; k <= 3; ++k) kugel_[x][y][k] = 0;
  for (bool neu = true; neu;) {
    neu = false;
    for (int x = 1; x <= Spalten; ++x) {
      for (int y = 1; y <= Zeilen; ++y) {
        if (!Befahrbar(s, x, y)) continue;
        for (int t = 0; t < 4; ++t) {
          if (keinSchub_[x - kDx[t]][y - kDy[t]]) continue;
          const int nx = x + kDx[t], ny = y + kDy[t];
          if (!AufBrett(nx, ny)) continue;
          for (int k = 1; k <= 3; ++k) {
            int w = kWeit;
            if (s.Feld[nx][ny] == k + KugelZuLoch) {
              w = 1;
            } else if (Befahrbar(s, nx, ny)) {
              const int farbe = IstOel(s.Boden[nx][ny]) ? s.Boden[nx][ny] - OelZuKugel : k;
              if (kugel_[nx][ny][farbe] < kWeit) w = kugel_[nx][ny][farbe] + 1;
            }
            if (w < kugel_[x][y][k]) {
              kugel_[x][y][k] = w;
              neu = true;
            }
          }
        }
      }
    }
  }

  // The figure to the goal: every cell but a wall may open up; all
  // teleporters count as one place.
  std::deque<std::pair<int, int>> weg;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      if (s.Feld[x][y] == Kachel::Ziel) {
        ziel_[x][y] = 0;
        weg.emplace_back(x, y);
      }
    }
  }
  bool beamerFertig = false;
  while (!weg.empty()) {
    const auto [cx, cy] = weg.front();
    weg.pop_front();
    const int d = ziel_[cx][cy];
    if (s.Feld[cx][cy] == Kachel::Beamer && !beamerFertig) {
      beamerFertig = true;
      for (int x = 1; x <= Spalten; ++x) {
        for (int y = 1; y <= Zeilen; ++y) {
          if (s.Feld[x][y] == Kachel::Beamer && ziel_[x][y] > d) {
            ziel_[x][y] = d;
            weg.emplace_front(x, y);
          }
        }
      }
    }
    for (int t = 0; t < 4; ++t) {
      const int nx = cx + kDx[t], ny = cy + kDy[t];
      if (Mauer(s, nx, ny) || ziel_[nx][ny] <= d + 1) continue;
      ziel_[nx][ny] = d + 1;
      weg.emplace_back(nx, ny);
    }
  }
  // The last push of a box onto target p from p - d leaves the figure on
  // p - d: the least walk from such a cell to a goal.
  letzterWeg_ = kWeit;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      if (s.Boden[x][y] != Kachel::Parkplatz || !Befahrbar(s, x, y)) continue;
      for (int t = 0; t < 4; ++t) {
        const int vx = x - kDx[t], vy = y - kDy[t];
        if (!Befahrbar(s, vx, vy) || keinSchub_[vx - kDx[t]][vy - kDy[t]]) continue;
        letzterWeg_ = std::min(letzterWeg_, ziel_[vx][vy]);
      }
    }
  }
}

int Tafeln::Schranke(const Spielzustand& z) const {
  int kisten[Zellen];
  int nk = 0, kistenSumme = 0, kugeln = 0, sterne = 0, aepfel = 0;
  for (const auto& [x, y] : objektZellen_) {
    const Code f = z.Feld[x][y];
    if (f == Kachel::Leer) continue;
    if (f == Kachel::Kiste) {
      kisten[nk++] = kiste_[x][y];
      kistenSumme += kiste_[x][y];
    } else if (IstKugel(f)) {
      kugeln += kugel_[x][y][f];
    } else if (f == Kachel::Stern) {
      if (!(schlucken_ && z.Boden[x][y] == Kachel::Falltuer)) ++sterne;  // one there may just be swallowed
    } else if (f == Kachel::Apfel) {
      ++aepfel;
    }
  }
  if (nk < parkplaetze_) return kWeit;
  if (nk > parkplaetze_) {  // the boxes that stay off the targets need no push
    std::partial_sort(kisten, kisten + parkplaetze_, kisten + nk);
    kistenSumme = 0;
    for (int i = 0; i < parkplaetze_; ++i) kistenSumme += kisten[i];
  }
  // Boxes alone, as many as targets: the boxes need the pushes of the best
  // pairing with distinct targets at least (kWeit when there is none), and
  // after the last push, which puts a box onto a target, the figure still
  // walks from the cell beside that target to a goal.
  if (nurKisten_ && nk == parkplaetze_ && !zuParkplatz_.empty()) {
    if (kistenSumme == 0) return std::min(kWeit, ZielWeg(z));
    return std::min(kWeit, std::max(kistenSumme + letzterWeg_, ZielWeg(z)));
  }
  const int summe = kistenSumme + kugeln + (sterne + 4) / 5 + aepfel + 1;
  return std::min(kWeit, std::max(summe, ZielWeg(z)));
}

int Tafeln::Schuebe(const std::uint64_t* kisten) const {
  int summe = 0;
  for (int w = 0; w < (Zellen + 1 + 63) / 64; ++w)
    for (std::uint64_t b = kisten[w]; b != 0; b &= b - 1) {
      const int c = 64 * w + std::countr_zero(b);
      summe += kiste_[IndexX(c)][IndexY(c)];
    }
  return std::min(kWeit, summe);
}

int Tafeln::Zuordnung(const Spielzustand& z) const {
  // Boxes matched to distinct targets at the least total of pushes (the
  // Hungarian method by shortest augmenting paths). The side with fewer
  // members gives the rows; every row gets a column of its own.
  int kisten[Zellen];
  int nk = 0;
  for (const auto& [x, y] : objektZellen_)
    if (z.Feld[x][y] == Kachel::Kiste) kisten[nk++] = ZellIndex(x, y);
  const int np = static_cast<int>(zuParkplatz_.size());
  if (nk == 0 || np == 0) return 0;
  const bool zeilenSindZiele = np <= nk;
  const int n = zeilenSindZiele ? np : nk, m = zeilenSindZiele ? nk : np;
  // The costs once into a table of rows (1-based, column 0 unused): the
  // method reads each many times.
  thread_local std::vector<int> tabelle;
  const int breite = m + 1;
  tabelle.resize(static_cast<size_t>((n + 1) * breite));
  for (int i = 1; i <= n; ++i) {
    int* zeile = tabelle.data() + i * breite;
    for (int j = 1; j <= m; ++j) {
      const int p = zeilenSindZiele ? i - 1 : j - 1, k = zeilenSindZiele ? j - 1 : i - 1;
      zeile[j] = zuParkplatz_[static_cast<size_t>(p)][static_cast<size_t>(kisten[k])];
    }
  }
  auto kosten = [&](int i, int j) -> int { return tabelle[static_cast<size_t>(i * breite + j)]; };
  const int summe = KleinsteZuordnung(n, m, kosten);
  // Each pair that can be made at all costs at most 60: a sum this large
  // means some box or target was left only a pair that can never be made.
  return summe >= kNie ? kWeit : summe;
}

int Tafeln::Schaetzung(const Spielzustand& z) const {
  int kisten[Zellen];
  int nk = 0, rest = 0, zumKnopf = 60, ns = 0;
  int sterne[Zellen][2];
  for (const auto& [x, y] : objektZellen_) {
    const Code f = z.Feld[x][y];
    if (f == Kachel::Leer) continue;
    if (f == Kachel::Kiste) {
      kisten[nk++] = std::min(kiste_[x][y], 60);
      zumKnopf = std::min(zumKnopf, knopf_[x][y]);
    } else if (IstKugel(f)) {
      rest += std::min(kugel_[x][y][f], 60) + 2;
      zumKnopf = std::min(zumKnopf, knopf_[x][y]);
    } else if (f == Kachel::Stern) {
      sterne[ns][0] = x;
      sterne[ns++][1] = y;
    } else if (f == Kachel::Apfel) {
      rest += 3;
    }
  }
  // Stars vanish when they meet: the way to the nearest other star.
  for (int i = 0; i < ns; ++i) {
    int naechste = 30;
    for (int j = 0; j < ns; ++j)
      if (j != i) naechste = std::min(naechste, std::abs(sterne[i][0] - sterne[j][0]) + std::abs(sterne[i][1] - sterne[j][1]));
    rest += 3 + naechste;
  }
  for (const auto& [x, y] : fahnenZellen_)
    if (z.BildAn(x, y) == Bild::imgFahne) rest += 4;
  if (!zuParkplatz_.empty()) {
    const int paare = Zuordnung(z);
    if (paare >= kWeit) return kTot;
    rest += paare;
  } else {
    const int t = std::min(nk, parkplaetze_);
    std::partial_sort(kisten, kisten + t, kisten + nk);
    for (int i = 0; i < t; ++i) rest += kisten[i];
  }
  // Closed trapdoors usually stand in the way: an object on the button helps.
  if (schlucken_ && z.FalltuerOffen == 0) rest += zumKnopf;
  rest *= 4;
  // A light weight on the targets still empty: it breaks ties towards
  // filling one, but is too light to lead into filling a room of targets in
  // the wrong order.
  rest += z.FreieParkplaetze;
  return rest + std::min(ZielWeg(z), 60) / 4;
}

// An object that can never move again: on each axis neither push is
// possible, because the figure can never stand behind it or it can never
// enter the cell ahead. Walls and frozen objects block both; holes, the goal,
// teleporters, circles and rotating flags only take no object. Cells in
// `besucht` are taken as walls while their own freeze is being decided.
bool Tafeln::Eingefroren(const Spielzustand& z, int x, int y, std::uint32_t* besucht) const {
  if (schlucken_ && z.Boden[x][y] == Kachel::Falltuer) return false;  // may be swallowed
  const int c = ZellIndex(x, y);
  besucht[c >> 5] |= 1u << (c & 31);
  const bool fest = AchseBlockiert(z, x, y, 1, 0, besucht) && AchseBlockiert(z, x, y, 0, 1, besucht);
  besucht[c >> 5] &= ~(1u << (c & 31));
  return fest;
}

bool Tafeln::AchseBlockiert(const Spielzustand& z, int x, int y, int dx, int dy, std::uint32_t* besucht) const {
  const Code ich = z.Feld[x][y];
  auto fest = [&](int ax, int ay) {
    if (Mauer(z, ax, ay)) return true;
    const int c = ZellIndex(ax, ay);
    if (besucht[c >> 5] & (1u << (c & 31))) return true;
    const Code f = z.Feld[ax][ay];
    return (f == Kachel::Kiste || IstKugel(f)) && Eingefroren(z, ax, ay, besucht);
  };
  auto nimmt = [&](int ax, int ay) {  // could the object ever enter the cell
    if (IstKugel(ich) && AufBrett(ax, ay) && z.Feld[ax][ay] == ich + KugelZuLoch) return true;
    return Befahrbar(z, ax, ay);
  };
  const int lx = x - dx, ly = y - dy, rx = x + dx, ry = y + dy;
  // A pocket that takes no object blocks like a wall: no push comes from it
  // and nothing goes into it.
  const bool lFest = fest(lx, ly) || (keinSchub_[lx][ly] && !nimmt(lx, ly));
  const bool rFest = fest(rx, ry) || (keinSchub_[rx][ry] && !nimmt(rx, ry));
  const bool nachRechts = !lFest && !rFest && nimmt(rx, ry);
  const bool nachLinks = !rFest && !lFest && nimmt(lx, ly);
  return !nachRechts && !nachLinks;
}

void Tafeln::Erreichbar(const Spielzustand& z, std::uint32_t* bits) const {
  auto setzen = [&](int c) {
    const bool neu = !((bits[c >> 5] >> (c & 31)) & 1u);
    bits[c >> 5] |= 1u << (c & 31);
    return neu;
  };
  int offen[Zellen + 1];
  int n = 0;
  const int start = ZellIndex(z.SpielerX, z.SpielerY);
  setzen(start);
  offen[n++] = start;
  for (int i = 0; i < n; ++i) {
    const int x = IndexX(offen[i]), y = IndexY(offen[i]);
    for (int t = 0; t < 4; ++t) {
      const int nx = x + kDx[t], ny = y + kDy[t];
      if (Mauer(z, nx, ny)) continue;
      int c = ZellIndex(nx, ny);
      if (z.Feld[nx][ny] == Kachel::Beamer) {  // the figure goes on to the first other teleporter
        for (int b : beamer_) {
          if (b != c) {
            c = b;
            break;
          }
        }
      }
      if (setzen(c)) offen[n++] = c;
    }
  }
}

bool Tafeln::ZielDa(const std::uint32_t* bits) const {
  for (int c : ziele_)
    if ((bits[c >> 5] >> (c & 31)) & 1u) return true;
  return false;
}

bool Tafeln::Nachbar(const std::uint32_t* bits, int x, int y) const {
  for (int t = 0; t < 4; ++t) {
    const int nx = x + kDx[t], ny = y + kDy[t];
    if (!AufBrett(nx, ny)) continue;
    const int c = ZellIndex(nx, ny);
    if ((bits[c >> 5] >> (c & 31)) & 1u) return true;
  }
  return false;
}

bool Tafeln::SchnellTot(const Spielzustand& z) const {
  std::uint32_t besucht[(Zellen + 32) / 32 + 1] = {};
  // Without teleporters and flags the figure's reach never shrinks: every
  // cell but a wall stays in it, so it need not be looked at again.
  std::uint32_t da[(Zellen + 32) / 32 + 1];
  if (beamer_.empty() && fahnenZellen_.empty()) {
    std::memset(da, 0xFF, sizeof da);
  } else {
    std::memset(da, 0, sizeof da);
    Erreichbar(z, da);
  }
  auto drin = [&](int x, int y) {
    const int c = ZellIndex(x, y);
    return ((da[c >> 5] >> (c & 31)) & 1u) != 0;
  };
  int kisten = 0, nutzlos = 0, sterne = 0;
  for (const auto& [x, y] : objektZellen_) {
    const Code f = z.Feld[x][y];
    if (f == Kachel::Leer) continue;
    if (IstKugel(f)) {
      if (kugel_[x][y][f] >= kWeit || Eingefroren(z, x, y, besucht)) return true;
      if (!Nachbar(da, x, y) && !(schlucken_ && z.Boden[x][y] == Kachel::Falltuer)) return true;
    } else if (f == Kachel::Kiste) {
      ++kisten;
      if (kiste_[x][y] >= kWeit ||
          (z.Boden[x][y] != Kachel::Parkplatz && (Eingefroren(z, x, y, besucht) || !Nachbar(da, x, y))))
        ++nutzlos;
    } else if (f == Kachel::Stern) {
      ++sterne;
    } else if (f == Kachel::Apfel && !drin(x, y)) {
      return true;
    }
  }
  if (kisten - nutzlos < parkplaetze_) return true;
  if (sterne == 1 && !schlucken_) return true;
  if (kisten == 0)  // a box could hide a flag
    for (const auto& [x, y] : fahnenZellen_)
      if (z.BildAn(x, y) == Bild::imgFahne && (z.FahnenZahl >= 2 || !drin(x, y))) return true;
  if (!ziele_.empty() && !ZielDa(da)) return true;
  return false;
}

std::optional<std::string> Tafeln::Tot(const Spielzustand& z) const {
  std::uint32_t besucht[(Zellen + 32) / 32 + 1] = {};
  std::uint32_t da[(Zellen + 32) / 32 + 1] = {};
  Erreichbar(z, da);
  auto drin = [&](int x, int y) {
    const int c = ZellIndex(x, y);
    return ((da[c >> 5] >> (c & 31)) & 1u) != 0;
  };
  int kisten = 0, nutzlos = 0, sterne = 0, tX = 0, tY = 0, fX = 0, fY = 0;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      const Code f = z.Feld[x][y];
      const bool schluckbar = schlucken_ && z.Boden[x][y] == Kachel::Falltuer;
      if (IstKugel(f)) {
        if (kugel_[x][y][f] >= kWeit)
          return Einsetzen(Sprachtext("Loeser", "Die Kugel auf %1 kann kein Loch ihrer Farbe mehr erreichen."), {Ort(x, y)});
        if (Eingefroren(z, x, y, besucht))
          return Einsetzen(Sprachtext("Loeser", "Die Kugel auf %1 steckt fest und kann nie mehr bewegt werden."), {Ort(x, y)});
        if (!Nachbar(da, x, y) && !schluckbar)
          return Einsetzen(Sprachtext("Loeser", "Die Figur kann die Kugel auf %1 nicht mehr erreichen."), {Ort(x, y)});
      } else if (f == Kachel::Kiste) {
        ++kisten;
        if (kiste_[x][y] >= kWeit ||
            (z.Boden[x][y] != Kachel::Parkplatz && (Eingefroren(z, x, y, besucht) || !Nachbar(da, x, y)))) {
          ++nutzlos;
          tX = x;
          tY = y;
        }
      } else if (f == Kachel::Stern) {
        ++sterne;
      } else if (f == Kachel::Apfel && !drin(x, y)) {
        return Einsetzen(Sprachtext("Loeser", "Die Figur kann den Apfel auf %1 nicht mehr erreichen."), {Ort(x, y)});
      }
      if (z.BildAn(x, y) == Bild::imgFahne && fX == 0 && (z.FahnenZahl >= 2 || !drin(x, y))) {
        fX = x;
        fY = y;
      }
    }
  }
  // A flag that stays unvisited keeps the goal shut, unless a box comes to
  // stand on it and hides it: only without boxes is it a proof.
  if (fX != 0 && kisten == 0) {
    if (z.FahnenZahl >= 2) return Einsetzen(Sprachtext("Loeser", "Die Fahne auf %1 kann nicht mehr aktiviert werden."), {Ort(fX, fY)});
    return Einsetzen(Sprachtext("Loeser", "Die Figur kann die Fahne auf %1 nicht mehr erreichen."), {Ort(fX, fY)});
  }
  if (kisten - nutzlos < parkplaetze_) {
    if (nutzlos > 0) return Einsetzen(Sprachtext("Loeser", "Die Kiste auf %1 kann keinen freien Parkplatz mehr erreichen."), {Ort(tX, tY)});
    return std::string("Es sind weniger Kisten übrig als Parkplätze.");
  }
  if (sterne == 1 && !schlucken_) return std::string("Ein einzelner Stern bleibt übrig: er kann nie verschwinden.");
  if (!ziele_.empty() && !ZielDa(da))
    return std::string("Die Figur kann das Ziel nicht mehr erreichen.");
  return std::nullopt;
}

}  // namespace kribbo::loeser
