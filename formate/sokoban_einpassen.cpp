// Fitting a box-pushing level onto Kribbo's board: placed in the middle
// (turned when only that fits), walls around it, the goal where it keeps the
// puzzle as it was; the codes of an import, and a level from the clipboard.
#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "board/kacheln.h"
#include "board/leveltext.h"
#include "formate/levelsatz.h"
#include "formate/sokoban.h"
#include "formate/sokoban_felder.h"
#include "game/schritt.h"
#include "loeser/loeser.h"

namespace kribbo {

using namespace sokoban;

namespace {

// The board's size as the messages spell it: "20 × 12".
std::string BrettGroesse() { return std::to_string(Spalten) + " × " + std::to_string(Zeilen); }

std::string Ort(int x, int y) { return "Spalte " + std::to_string(x + 1) + ", Zeile " + std::to_string(y + 1); }

// Cells a box could ever stand on: each box alone on the board (the others
// can only be in the way, so leaving them out finds more cells, never fewer),
// pushed by the figure wherever the figure can walk.
std::array<std::array<bool, Zeilen + 2>, Spalten + 2> KistenFelder(const LevelCodes& codes) {
  auto innen = [&](int x, int y) {
    return x >= 1 && x <= Spalten && y >= 1 && y <= Zeilen && Begehbar(codes[x][y]);
  };
  std::array<std::array<bool, Zeilen + 2>, Spalten + 2> kiste{};
  int sx = 0, sy = 0;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (IstStart(codes[x][y])) sx = x, sy = y;
  // The figure's reach with the box at (bx, by); its first cell in scan order
  // names it.
  auto reichweite = [&](int bx, int by, int fx, int fy, std::array<std::array<bool, Zeilen + 2>, Spalten + 2>& r) {
    r = {};
    std::vector<Feld2> offen{{fx, fy}};
    r[fx][fy] = true;
    int erste = fx * 16 + fy;
    while (!offen.empty()) {
      const Feld2 p = offen.back();
      offen.pop_back();
      erste = std::min(erste, p.x * 16 + p.y);
      for (int k = 0; k < 4; ++k) {
        const int nx = p.x + kPfeile[k].dx, ny = p.y + kPfeile[k].dy;
        if (innen(nx, ny) && !(nx == bx && ny == by) && !r[nx][ny]) {
          r[nx][ny] = true;
          offen.push_back({nx, ny});
        }
      }
    }
    return erste;
  };
  std::array<std::array<bool, Zeilen + 2>, Spalten + 2> r{};
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) {
      if (!IstKiste(codes[x][y])) continue;
      std::set<std::pair<int, int>> gesehen;  // (box cell, figure's place)
      std::vector<std::array<int, 4>> offen{{x, y, sx, sy}};
      gesehen.insert({x * 16 + y, reichweite(x, y, sx, sy, r)});
      while (!offen.empty()) {
        const auto [bx, by, fx, fy] = offen.back();
        offen.pop_back();
        kiste[bx][by] = true;
        reichweite(bx, by, fx, fy, r);
        for (int k = 0; k < 4; ++k) {
          const int dx = kPfeile[k].dx, dy = kPfeile[k].dy;
          if (!innen(bx - dx, by - dy) || !r[bx - dx][by - dy] || !innen(bx + dx, by + dy)) continue;
          std::array<std::array<bool, Zeilen + 2>, Spalten + 2> r2{};
          const int ort = reichweite(bx + dx, by + dy, bx, by, r2);
          if (gesehen.insert({(bx + dx) * 16 + by + dy, ort}).second) offen.push_back({bx + dx, by + dy, bx, by});
        }
      }
    }
  return kiste;
}

// Where the goal goes. The goal is a cell the figure may step on (the level
// ends there once every target holds a box, and nothing happens before) and
// no box may enter. Two kinds of cells keep the puzzle exactly as it was:
//   1. A wall cell G with exactly one neighbour F inside the walls, F no box
//      target (a box on it at the end would shut the goal off). G is then no
//      new way between two places, and no box is ever pushed from G: the
//      figure gets onto G only by stepping from F, so F is empty then, and
//      while the figure stands on G nothing moves; its only way is back onto
//      the empty F. (A wall cell with two neighbours inside would let the
//      figure come in from one and push a box standing on the other, e.g. off
//      a wall, so such cells are never taken.)
//   2. A floor cell inside that no box can ever reach, no target and not the
//      start: the figure walks over it as before, and boxes never came there.
// The figure must get to the goal once every box is home, over floor without
// targets; within one stretch of such floor every goal place is as good as
// another. So there is one place per stretch (of the first kind if the
// stretch has one, the first in scan order), in the stretches the figure
// can end in: those holding a cell from which a last push can have come
// (the figure stands there afterwards, every target full around it), or the
// one it starts in when every box starts on its target. They come in the
// order of how likely the figure ends in them: first those with the most
// such cells, then the one the figure starts in, then the larger. With more
// than one, the solver decides (Umwandeln).
std::vector<Feld2> GoalPlaetze(const LevelCodes& codes) {
  auto innen = [&](int x, int y) {
    return x >= 1 && x <= Spalten && y >= 1 && y <= Zeilen && Begehbar(codes[x][y]);
  };
  const auto kiste = KistenFelder(codes);
  std::vector<Feld2> offen;
  // Stretches of floor without box targets, numbered, with their sizes.
  std::array<std::array<int, Zeilen + 2>, Spalten + 2> teil{};
  std::vector<int> groesse(1, 0);
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) {
      if (!innen(x, y) || IstZielfeld(codes[x][y]) || teil[x][y]) continue;
      const int nr = static_cast<int>(groesse.size());
      groesse.push_back(0);
      offen.push_back({x, y});
      teil[x][y] = nr;
      while (!offen.empty()) {
        const Feld2 p = offen.back();
        offen.pop_back();
        ++groesse[static_cast<size_t>(nr)];
        for (int r = 0; r < 4; ++r) {
          const int nx = p.x + kPfeile[r].dx, ny = p.y + kPfeile[r].dy;
          if (innen(nx, ny) && !IstZielfeld(codes[nx][ny]) && !teil[nx][ny]) {
            teil[nx][ny] = nr;
            offen.push_back({nx, ny});
          }
        }
      }
    }
  // Where the figure can stand after the last push: on the cell a box left
  // for a target, having pushed it from the cell behind. Stretches with more
  // such cells count first, then the larger stretch.
  std::vector<int> wert(groesse.size(), 0), ende(groesse.size(), 0);
  int startTeil = 0;
  for (size_t i = 0; i < groesse.size(); ++i) wert[i] = groesse[i];
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (IstStart(codes[x][y])) {
        // The stretch the figure starts in; on a target, those beside it.
        wert[static_cast<size_t>(teil[x][y])] += 500;
        startTeil = teil[x][y];
        for (int r = 0; r < 4 && teil[x][y] == 0; ++r) {
          const int nx = x + kPfeile[r].dx, ny = y + kPfeile[r].dy;
          if (innen(nx, ny)) wert[static_cast<size_t>(teil[nx][ny])] += 500;
        }
      }
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) {
      if (!IstZielfeld(codes[x][y])) continue;
      for (int r = 0; r < 4; ++r) {
        const int vx = x - kPfeile[r].dx, vy = y - kPfeile[r].dy;
        // The figure pushed from the cell behind, which must be free of
        // targets: every other target holds its box by then.
        const int hx = vx - kPfeile[r].dx, hy = vy - kPfeile[r].dy;
        if (innen(vx, vy) && teil[vx][vy] && kiste[vx][vy] && innen(hx, hy) && !IstZielfeld(codes[hx][hy])) {
          wert[static_cast<size_t>(teil[vx][vy])] += 1000;
          ++ende[static_cast<size_t>(teil[vx][vy])];
        }
      }
    }
  // The first cell of each kind in scan order, per stretch.
  std::vector<std::optional<Feld2>> wand(groesse.size()), boden(groesse.size());
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) {
      if (codes[x][y] == Kachel::Leer && !kiste[x][y]) {
        auto& b = boden[static_cast<size_t>(teil[x][y])];
        if (!b) b = Feld2{x, y};
        continue;
      }
      if (codes[x][y] != Kachel::Mauer) continue;
      int nachbarn = 0, richtung = 0;
      for (int r = 0; r < 4; ++r)
        if (innen(x + kPfeile[r].dx, y + kPfeile[r].dy)) {
          ++nachbarn;
          richtung = r;
        }
      if (nachbarn != 1) continue;
      const int fx = x + kPfeile[richtung].dx, fy = y + kPfeile[richtung].dy;
      if (IstZielfeld(codes[fx][fy])) continue;
      auto& w = wand[static_cast<size_t>(teil[fx][fy])];
      if (!w) w = Feld2{x, y};
    }
  // Only where the figure can be at the end: after the last push (every
  // target full then, so the figure stays in the stretch it pushed from), or,
  // when every box starts on its target, where it starts.
  bool alleVoll = true;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (codes[x][y] == Kachel::Parkplatz || codes[x][y] == Kachel::StartAufParkplatz) alleVoll = false;
  std::vector<bool> moeglich(groesse.size(), false);
  for (size_t i = 1; i < groesse.size(); ++i) moeglich[i] = alleVoll ? static_cast<int>(i) == startTeil : ende[i] > 0;
  // None at all: no box can get home, the level has no solution; the goal
  // goes where it would go anyway, as it does not change that.
  if (std::find(moeglich.begin(), moeglich.end(), true) == moeglich.end()) moeglich.assign(groesse.size(), true);
  std::vector<std::pair<int, Feld2>> liste;  // (rank, cell)
  for (size_t i = 1; i < groesse.size(); ++i) {
    if (!moeglich[i]) continue;
    if (wand[i]) liste.push_back({wert[i] + 1'000'000, *wand[i]});
    else if (boden[i]) liste.push_back({wert[i], *boden[i]});
  }
  std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Feld2> plaetze;
  for (const auto& [rang, feld] : liste) plaetze.push_back(feld);
  return plaetze;
}

std::uint64_t Fnv(std::string_view s) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

}  // namespace

namespace {
SokobanErgebnis Umwandeln(const SokobanLevel& level, const LoeserGrenzen& grenzen) {
  SokobanErgebnis erg;
  erg.quelle = level;
  erg.quelle.zeilen.clear();  // the rows are not needed afterwards; a large import keeps less
  if (level.textBreite > kTextGrenze || level.textHoehe > kTextGrenze) {
    // Laid out it could take gigabytes; no board holds it, however it is turned.
    erg.grund = "zu groß: " + std::to_string(level.textBreite) + " × " + std::to_string(level.textHoehe) +
                " Felder im Text, das Brett hat " + BrettGroesse();
    return erg;
  }
  const int h = static_cast<int>(level.zeilen.size());
  int w = 0;
  for (const auto& z : level.zeilen) w = std::max(w, static_cast<int>(z.size()));
  std::vector<std::string> g(static_cast<size_t>(h), std::string(static_cast<size_t>(w), ' '));
  for (int y = 0; y < h; ++y) g[static_cast<size_t>(y)].replace(0, level.zeilen[static_cast<size_t>(y)].size(), level.zeilen[static_cast<size_t>(y)]);
  auto at = [&](int x, int y) -> char& { return g[static_cast<size_t>(y)][static_cast<size_t>(x)]; };

  int figuren = 0, fx = 0, fy = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (at(x, y) == '@' || at(x, y) == '+') {
        ++figuren;
        fx = x;
        fy = y;
      }
  if (figuren == 0) {
    erg.grund = "keine Figur (@ oder +)";
    return erg;
  }
  if (figuren > 1) {
    erg.grund = std::to_string(figuren) + " Figuren; ein Level hat genau eine";
    return erg;
  }

  // Inside the walls: what the figure reaches when boxes are no obstacle.
  std::vector<std::vector<bool>> innen(static_cast<size_t>(h), std::vector<bool>(static_cast<size_t>(w), false));
  auto drin = [&](int x, int y) { return innen[static_cast<size_t>(y)][static_cast<size_t>(x)]; };
  std::vector<Feld2> offen{{fx, fy}};
  innen[static_cast<size_t>(fy)][static_cast<size_t>(fx)] = true;
  while (!offen.empty()) {
    const Feld2 p = offen.back();
    offen.pop_back();
    if (p.x == 0 || p.y == 0 || p.x == w - 1 || p.y == h - 1) {
      erg.grund = "nicht ganz von Mauern umschlossen: die Figur kommt bei " + Ort(p.x, p.y) + " hinaus";
      return erg;
    }
    for (int r = 0; r < 4; ++r) {
      const int nx = p.x + kPfeile[r].dx, ny = p.y + kPfeile[r].dy;
      if (at(nx, ny) != '#' && !drin(nx, ny)) {
        innen[static_cast<size_t>(ny)][static_cast<size_t>(nx)] = true;
        offen.push_back({nx, ny});
      }
    }
  }
  int kisten = 0, ziele = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const char c = at(x, y);
      if (!drin(x, y)) {
        if (c == '*') {
          // Walled in on a target: it never moves, a wall is the same.
          at(x, y) = '#';
          erg.aenderungen.push_back("die Kiste auf dem Zielfeld bei " + Ort(x, y) +
                                    " ist eingemauert: dort steht eine Mauer");
          continue;
        }
        if (c == '$' || c == '.') {
          erg.grund = std::string(c == '.' ? "Zielfeld" : "Kiste") + " außerhalb der Mauern bei " + Ort(x, y);
          return erg;
        }
        continue;
      }
      if (c == '$' || c == '*') ++kisten;
      if (c == '.' || c == '*' || c == '+') ++ziele;
    }
  if (kisten != ziele) {
    erg.grund = std::to_string(kisten) + (kisten == 1 ? " Kiste" : " Kisten") + ", aber " + std::to_string(ziele) +
                (ziele == 1 ? " Zielfeld" : " Zielfelder");
    return erg;
  }
  if (kisten == 0) {
    erg.grund = "keine Kiste zu schieben";
    erg.aenderungen.clear();
    return erg;
  }

  // The part of the text that matters: inside, with one cell of wall around.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (drin(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  --x0;
  --y0;
  ++x1;
  ++y1;
  const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
  bool drehen = false;
  if (bw <= Spalten && bh <= Zeilen) {
  } else if (bh <= Spalten && bw <= Zeilen) {
    drehen = true;
    erg.aenderungen.push_back("um 90° im Uhrzeigersinn gedreht: nur so passt er auf das Brett (" + BrettGroesse() + ")");
  } else {
    erg.grund = "zu groß: " + std::to_string(bw) + " × " + std::to_string(bh) +
                " Felder mit Mauer, das Brett hat " + BrettGroesse();
    erg.aenderungen.clear();
    return erg;
  }
  const int nw = drehen ? bh : bw, nh = drehen ? bw : bh;
  const int ox = (Spalten - nw) / 2 + 1, oy = (Zeilen - nh) / 2 + 1;
  LevelCodes codes{};
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) codes[x][y] = Kachel::Mauer;
  for (int ny = 0; ny < nh; ++ny)
    for (int nx = 0; nx < nw; ++nx) {
      // Turned clockwise: the text's cell (sx, sy) lands on (bh - 1 - sy, sx).
      const int sx = x0 + (drehen ? ny : nx);
      const int sy = y0 + (drehen ? bh - 1 - nx : ny);
      if (!drin(sx, sy)) continue;
      Code c = Kachel::Leer;
      switch (at(sx, sy)) {
        case '$': c = Kachel::Kiste; break;
        case '.': c = Kachel::Parkplatz; break;
        case '@': c = Kachel::Start; break;
        case '*': c = Kachel::KisteAufParkplatz; break;
        case '+': c = Kachel::StartAufParkplatz; break;
        default: break;
      }
      codes[ox + nx][oy + ny] = c;
    }
  const auto plaetze = GoalPlaetze(codes);
  if (plaetze.empty()) {
    erg.grund = "kein Platz für das Ziel, der das Rätsel unverändert lässt";
    return erg;
  }
  // Where the figure stands when the last box is home decides which stretch
  // of floor the goal must be in. With more than one stretch, the fast
  // search gets the level with a goal in every stretch at once; the goal its
  // answer ends on is one that works alone: entering another goal before
  // the end solves nothing, and a walk into a goal in a wall notch and back
  // out of it can be left out (nothing is pushed from there), a goal on
  // floor is floor again without its goal. Proved without a solution, the
  // level is skipped; undecided within the limit, every stretch keeps its
  // goal, so the figure finds one wherever it stands at the end (each goal
  // alone leaves the puzzle as it is).
  if (plaetze.size() == 1) {
    codes[plaetze[0].x][plaetze[0].y] = Kachel::Ziel;
    erg.codes = codes;
    return erg;
  }
  LevelCodes alle = codes;
  for (const Feld2& p : plaetze) alle[p.x][p.y] = Kachel::Ziel;
  const LoeserErgebnis l = SchnellLoesen(alle, grenzen);
  Feld2 wahl = plaetze[0];
  if (l.geloest) {
    // The keys played on the boxes alone: where the figure ends.
    LevelCodes b = alle;
    int x = 0, y = 0;
    for (int x0 = 1; x0 <= Spalten; ++x0)
      for (int y0 = 1; y0 <= Zeilen; ++y0)
        if (IstStart(b[x0][y0])) x = x0, y = y0;
    auto frei = [&](int fx, int fy) { return AufBrett(fx, fy) && Begehbar(b[fx][fy]) && !IstKiste(b[fx][fy]); };
    for (char t : l.tasten) {
      const int dx = (t == 'R') - (t == 'L'), dy = (t == 'D') - (t == 'U');
      const int nx = x + dx, ny = y + dy;
      if (!AufBrett(nx, ny)) continue;
      if (IstKiste(b[nx][ny])) {
        if (!frei(nx + dx, ny + dy)) continue;
        b[nx][ny] = IstZielfeld(b[nx][ny]) ? Kachel::Parkplatz : Kachel::Leer;
        b[nx + dx][ny + dy] = IstZielfeld(b[nx + dx][ny + dy]) ? Kachel::KisteAufParkplatz : Kachel::Kiste;
      } else if (!(frei(nx, ny) || b[nx][ny] == Kachel::Ziel)) {
        continue;
      }
      x = nx;
      y = ny;
    }
    wahl = Feld2{x, y};
    if (alle[x][y] != Kachel::Ziel) wahl = plaetze[0];  // never: a solution ends on a goal
  } else if (l.begrenzt) {
    erg.hinweis = "ein Ziel in jedem der " + std::to_string(plaetze.size()) +
                  " Teile des Bodens: in welchem die Figur am Ende steht, hat der Löser innerhalb seiner Grenze nicht entschieden";
    erg.codes = alle;
    return erg;
  } else {
    erg.grund = "an keinem der " + std::to_string(plaetze.size()) +
                " möglichen Plätze für das Ziel lösbar (der Löser hat alle geprüft)";
    return erg;
  }
  codes[wahl.x][wahl.y] = Kachel::Ziel;
  erg.codes = codes;
  return erg;
}
}  // namespace

SokobanErgebnis SokobanUmwandeln(const SokobanLevel& level, const LoeserGrenzen& grenzen) {
  SokobanErgebnis erg = Umwandeln(level, grenzen);
  if (!erg.codes) erg.aenderungen.clear();  // a skipped level lists only why
  return erg;
}

std::vector<std::string> SokobanCodes(std::string_view text, std::size_t anzahl) {
  // Six digits give 900,000 codes; a set holds far fewer levels.
  anzahl = std::min<std::size_t>(anzahl, HoechsteLevelNummer);
  const std::uint64_t saat = Fnv(text);
  std::vector<std::string> codes;
  std::vector<bool> vergeben(900000, false);
  for (std::size_t i = 0; i < anzahl; ++i) {
    std::uint64_t v = 0;
    bool frei = false;
    for (std::uint64_t k = 0; k < 64 && !frei; ++k) {
      v = SplitMix(saat ^ SplitMix(i * 1000003ULL + k)) % 900000;
      frei = !vergeben[v];
    }
    // 64 draws all taken (never with fewer than 32,768 codes in use): the next free one.
    while (vergeben[v]) v = (v + 1) % 900000;
    vergeben[v] = true;
    codes.push_back(std::to_string(100000 + v));
  }
  return codes;
}

int SokobanImport::Uebernommen() const {
  return static_cast<int>(std::count_if(ergebnisse.begin(), ergebnisse.end(), [](const auto& e) { return e.codes.has_value(); }));
}
int SokobanImport::Geaendert() const {
  return static_cast<int>(std::count_if(ergebnisse.begin(), ergebnisse.end(),
                                        [](const auto& e) { return e.codes && !e.aenderungen.empty(); }));
}
int SokobanImport::Uebersprungen() const { return static_cast<int>(ergebnisse.size()) - Uebernommen(); }

std::string NichtGelesenText(const SokobanImport& imp) {
  if (imp.nichtGelesen <= 0) return {};
  return std::to_string(imp.nichtGelesen) + " weitere Level nicht eingelesen: ein Levelsatz fasst höchstens " +
         std::to_string(HoechsteLevelNummer) + " Level";
}

SokobanImport SokobanEinlesen(std::string_view text, std::string quellName, const LoeserGrenzen& grenzen) {
  SokobanImport imp;
  imp.quellName = GueltigesUtf8(quellName);
  // Twice what a set holds is read; beyond it levels are only counted.
  SokobanDatei datei = SokobanLesen(text, 2 * static_cast<std::size_t>(HoechsteLevelNummer));
  imp.kopf = std::move(datei.kopf);
  int genommen = 0;
  for (const auto& l : datei.levels) {
    if (genommen == HoechsteLevelNummer) {
      ++imp.nichtGelesen;
      continue;
    }
    imp.ergebnisse.push_back(SokobanUmwandeln(l, grenzen));
    genommen += imp.ergebnisse.back().codes ? 1 : 0;
  }
  imp.nichtGelesen += datei.nichtGelesen;
  imp.codes = SokobanCodes(text, static_cast<size_t>(imp.Uebernommen()));
  return imp;
}

std::optional<LevelCodes> LevelAusZwischenablage(std::string_view text, std::vector<std::string>* hinweise,
                                                 DateiFehler* fehler) {
  auto melde = [&](const std::string& grund) -> std::optional<LevelCodes> {
    if (fehler) *fehler = DateiFehler::Eigen({}, Aktion::Pruefen, grund);
    return std::nullopt;
  };
  // The game's own level text first: 12 lines of 20 tile characters. A text
  // too large for any level fails there, and its message is the one.
  DateiFehler eigen;
  if (auto codes = TextZuLevel(text, &eigen, true)) return codes;
  if (text.size() > MaxLevelTextBytes) {
    if (fehler) *fehler = std::move(eigen);
    return std::nullopt;
  }
  // Twelve lines of twenty characters are meant as the game's text: its
  // fault is the one to name.
  int zeilen = 0, zwanzig = 0;
  for (size_t pos = 0; pos < text.size();) {
    size_t ende = text.find('\n', pos);
    if (ende == std::string_view::npos) ende = text.size();
    std::string_view z = text.substr(pos, ende - pos);
    pos = ende + 1;
    if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
    if (z.empty() || z.front() == ';') continue;
    ++zeilen;
    zwanzig += z.size() == static_cast<size_t>(Spalten);
  }
  if (zeilen == Zeilen && zwanzig == Zeilen) return melde("Der Level-Text ist fehlerhaft: " + eigen.grund);
  const SokobanDatei datei = SokobanLesen(text, 2);
  if (datei.levels.empty()) {
    return melde("Das ist kein Level: weder ein Kribbo-Level-Text (12 Zeilen zu 20 Zeichen; " + eigen.grund +
                 ") noch ein Brett im Kisten-Textformat");
  }
  const SokobanErgebnis e = SokobanUmwandeln(datei.levels.front());
  if (!e.codes) return melde("Der Level lässt sich nicht übernehmen: " + e.grund);
  if (hinweise) {
    if (datei.levels.size() > 1) hinweise->push_back("nur das erste Brett des Textes übernommen");
    for (const auto& a : e.aenderungen) hinweise->push_back(a);
    if (!e.hinweis.empty()) hinweise->push_back(e.hinweis);
  }
  return e.codes;
}

}  // namespace kribbo
