/*
 * Supplies the pixel toolkit the tile pictures are drawn with. Leinwand wraps an ARGB32 QImage,
 * and every drawing call ends in Punkt, so lines, rectangles, patterns and outlines all obey its
 * Innen check. Shapes are mostly given as a predicate per pixel, which Umriss outlines and Koerper
 * shades as if lit on a sphere. Raster supplies ordered dithering and Zufall a small seeded
 * generator, so each picture comes out the same on every draw. Two pixel fonts back SchriftBreite
 * and Schreiben, and Boden, Fase, Koerper and Kugel combine the primitives into the floor, bevels
 * and shaded bodies the tiles share.
 */
#include "bilder_pinsel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace kribbo::pinsel {

// The whole canvas starts in the ground colour.
Leinwand::Leinwand(int breite, int hoehe, QRgb grund) : img_(breite, hoehe, QImage::Format_ARGB32) {
  img_.fill(grund);
}

// Every drawing call ends here, and points for which Innen is false are dropped.
void Leinwand::Punkt(int x, int y, QRgb c) {
  if (Innen(x, y)) img_.setPixel(x, y, c);
}

// Both corners are inclusive; with x0 > x1 or y0 > y1 nothing is drawn.
void Leinwand::Rechteck(int x0, int y0, int x1, int y1, QRgb c) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) Punkt(x, y, c);
}

void Leinwand::Rahmen(int x0, int y0, int x1, int y1, QRgb c) {
  Linie(x0, y0, x1, y0, c);
  Linie(x0, y1, x1, y1, c);
  Linie(x0, y0, x0, y1, c);
  Linie(x1, y0, x1, y1, c);
}

// An integer error-term line with both ends drawn: (0,0) to (3,1) starts with fehler 2 and plots
// (0,0), (1,0), (2,1), (3,1). Each step moves x, y or both.
void Leinwand::Linie(int x0, int y0, int x1, int y1, QRgb c) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int fehler = dx + dy;
  for (;;) {
    Punkt(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    const int f2 = 2 * fehler;
    if (f2 >= dy) {
      fehler += dy;
      x0 += sx;
    }
    if (f2 <= dx) {
      fehler += dx;
      y0 += sy;
    }
  }
}

// Uses the same pixel-centre test as the tiles, rim included, over the whole canvas.
void Leinwand::Scheibe(double cx, double cy, double r, QRgb c) {
  for (int y = 0; y < Hoehe(); ++y)
    for (int x = 0; x < Breite(); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= r * r) Punkt(x, y, c);
    }
}

// Calls f once per pixel in row order, top row first, which fixes the sequence for an f that draws
// random numbers.
void Leinwand::Malen(const std::function<QRgb(int, int)>& f) {
  for (int y = 0; y < Hoehe(); ++y)
    for (int x = 0; x < Breite(); ++x) Punkt(x, y, f(x, y));
}

void Leinwand::Muster(int x0, int y0, std::initializer_list<std::string_view> zeilen,
                      std::initializer_list<Farbzuordnung> farben) {
  int y = y0;
  for (std::string_view zeile : zeilen) {
    // Characters with no entry leave their pixel as it is; if several entries share a character,
    // the last one wins.
    for (size_t i = 0; i < zeile.size(); ++i) {
      for (const auto& f : farben)
        if (f.zeichen == zeile[i]) Punkt(x0 + static_cast<int>(i), y, f.farbe);
    }
    ++y;
  }
}

// An edge pixel is inside with at least one of its four neighbours outside; innen is also asked
// about -1 and Breite, so it must accept coordinates beyond the canvas. All edge pixels are
// collected before any is painted, so a predicate that reads the canvas sees it unchanged.
void Leinwand::Umriss(const std::function<bool(int, int)>& innen, QRgb c) {
  std::vector<std::pair<int, int>> rand;
  for (int y = 0; y < Hoehe(); ++y)
    for (int x = 0; x < Breite(); ++x) {
      if (!innen(x, y)) continue;
      if (!innen(x - 1, y) || !innen(x + 1, y) || !innen(x, y - 1) || !innen(x, y + 1))
        rand.emplace_back(x, y);
    }
  for (auto [x, y] : rand) Punkt(x, y, c);
}

bool ImVieleck(std::initializer_list<std::pair<double, double>> ecken, double x, double y) {
  bool innen = false;
  const auto* vorige = ecken.end() - 1;
  for (const auto* e = ecken.begin(); e != ecken.end(); vorige = e++) {
    const auto [x1, y1] = *e;
    const auto [x0, y0] = *vorige;
    // An even-odd crossing test counting edges that cross the point's row to its right; vorige
    // starts at the last corner, which closes the polygon. Horizontal edges fail the first test,
    // so the division never sees y1 equal to y0.
    if ((y1 > y) != (y0 > y) && x < x0 + (x1 - x0) * (y - y0) / (y1 - y0)) innen = !innen;
  }
  return innen;
}

bool Raster(int x, int y, double anteil) {
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Each value 0..15 appears once, so anteil sets the share of cells that are on: 0.5 turns on 8
  // of 16, 0 or less none, and anything above 15.5/16 all.
  return anteil > (kBayer[y & 3][x & 3] + 0.5) / 16.0;
}

unsigned Zufall::Zahl(unsigned bis) {
  // Unsigned arithmetic wraps modulo 2^32; the low 8 bits are dropped, the next 24 kept, and the
  // result lies in 0..bis-1.
  z_ = z_ * 1103515245u + 12345u;
  return ((z_ >> 8) & 0xffffffu) % bis;
}

namespace {

// A glyph: its character and up to seven rows, the first row giving its width.
struct Zeichen {
  char c;
  std::array<std::string_view, 7> zeilen;  // '#' is ink; unused rows empty
};

// Height 5: for the word on the button (KNOPF; PUSH in English).
constexpr std::array<Zeichen, 11> kKlein = {{
    {'K', {"#..#", "#.#.", "##..", "#.#.", "#..#"}},
    {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'E', {"###", "#..", "##.", "#..", "###"}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
}};

// Height 7: for the word on the box target (KISTE; BOX in English).
constexpr std::array<Zeichen, 11> kGross = {{
    {'K', {"#..#", "#..#", "#.#.", "##..", "#.#.", "#..#", "#..#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#.#.#", "#..##", "#...#"}},
    {'O', {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."}},
    {'P', {"###.", "#..#", "#..#", "###.", "#...", "#...", "#..."}},
    {'F', {"####", "#...", "#...", "###.", "#...", "#...", "#..."}},
    {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'S', {".###", "#...", "#...", ".##.", "...#", "...#", "###."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'E', {"####", "#...", "#...", "###.", "#...", "#...", "####"}},
    {'B', {"###.", "#..#", "#..#", "###.", "#..#", "#..#", "###."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
}};

// Linear search that gives nullptr for any character the font lacks, such as lowercase letters or
// a space.
const Zeichen* Suche(char c, bool gross) {
  for (const Zeichen& z : gross ? kGross : kKlein)
    if (z.c == c) return &z;
  return nullptr;
}

}  // namespace

int SchriftBreite(std::string_view text, bool gross) {
  int breite = 0;
  for (char c : text) {
    const Zeichen* z = Suche(c, gross);
    // Unknown characters count as 3 wide, matching the 4 that Schreiben advances for them; the gap
    // after the last character is taken off, and empty text gives 0.
    breite += (z ? static_cast<int>(z->zeilen[0].size()) : 3) + 1;
  }
  return breite > 0 ? breite - 1 : 0;
}

// Empty text gives true.
bool SchriftKennt(std::string_view text, bool gross) {
  for (char c : text)
    if (!Suche(c, gross)) return false;
  return true;
}

int Schreiben(Leinwand& l, int x, int y, std::string_view text, QRgb c, bool gross) {
  const int x0 = x;
  for (char ch : text) {
    const Zeichen* z = Suche(ch, gross);
    if (!z) {
      x += 4;
      continue;
    }
    for (size_t zy = 0; zy < z->zeilen.size(); ++zy)
      for (size_t zx = 0; zx < z->zeilen[zy].size(); ++zx)
        if (z->zeilen[zy][zx] == '#') l.Punkt(x + static_cast<int>(zx), y + static_cast<int>(zy), c);
    x += static_cast<int>(z->zeilen[0].size()) + 1;
  }
  // Returns the drawn width, equal to SchriftBreite for the same text and font.
  return x > x0 ? x - x0 - 1 : 0;
}

void Boden(Leinwand& l) {
  // Fills the whole canvas, whatever its size, before the fixed specks.
  l.Rechteck(0, 0, l.Breite() - 1, l.Hoehe() - 1, Palette::Hellgrau);
  // Light specks where the light falls, dark ones in the far corner.
  static constexpr int kHell[][2] = {{2, 3}, {3, 3}, {6, 1}, {9, 5}, {4, 8}, {13, 2},
                                     {1, 12}, {8, 10}, {15, 6}, {11, 13}, {6, 15}, {19, 2}};
  static constexpr int kDunkel[][2] = {{29, 28}, {28, 28}, {25, 30}, {23, 25}, {30, 21},
                                       {27, 18}, {18, 28}, {29, 13}, {14, 30}, {21, 21},
                                       {26, 24}, {30, 30}};
  for (auto [x, y] : kHell) l.Punkt(x, y, Palette::Weiss);
  for (auto [x, y] : kDunkel) l.Punkt(x, y, Palette::Dunkelgrau);
}

void Fase(Leinwand& l, int x0, int y0, int x1, int y1, int breite, QRgb hell, QRgb dunkel) {
  // The rectangle is filled light gray first, then breite nested rings are drawn, each one pixel
  // further in.
  l.Rechteck(x0, y0, x1, y1, Palette::Hellgrau);
  for (int i = 0; i < breite; ++i) {
    // Top and left light, bottom and right dark; the diagonal corners split.
    l.Linie(x0 + i, y0 + i, x1 - i, y0 + i, hell);
    l.Linie(x0 + i, y0 + i, x0 + i, y1 - i, hell);
    // The dark lines start one pixel in, so the light side keeps the upper-right and lower-left
    // corner pixels and only the lower-right corner is dark.
    l.Linie(x0 + i + 1, y1 - i, x1 - i, y1 - i, dunkel);
    l.Linie(x1 - i, y0 + i + 1, x1 - i, y1 - i, dunkel);
  }
}

void Koerper(Leinwand& l, const std::function<bool(int, int)>& innen, double cx, double cy,
             double r, QRgb farbe, QRgb dunkel) {
  const double lx = -0.55, ly = -0.6, lz = 0.58;  // light from the upper left, in front
  for (int y = 0; y < l.Hoehe(); ++y)
    for (int x = 0; x < l.Breite(); ++x) {
      if (!innen(x, y)) continue;
      // Each pixel is treated as a point on a sphere of radius r around (cx, cy); outside r, as in
      // the oil blobs, the normal is pushed onto the rim so nz becomes 0.
      double nx = (x + 0.5 - cx) / r, ny = (y + 0.5 - cy) / r;
      const double n2 = nx * nx + ny * ny;
      if (n2 > 1.0) {
        nx /= std::sqrt(n2);
        ny /= std::sqrt(n2);
      }
      const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
      // The dot product with the light: the centre pixel gives about 0.58 and keeps its colour,
      // while nx = ny = 0.7 gives nz 0.14 and about -0.72, the dark colour. Between 0.05 and 0.4
      // the two are dithered.
      const double licht = nx * lx + ny * ly + nz * lz;
      QRgb c = farbe;
      if (licht < 0.05)
        c = dunkel;
      else if (licht < 0.4)
        c = Raster(x, y, (licht - 0.05) / 0.35) ? farbe : dunkel;
      l.Punkt(x, y, c);
    }
  // The black outline is drawn last, over the shading.
  l.Umriss(innen, Palette::Schwarz);
}

void Kugel(Leinwand& l, double cx, double cy, double r, QRgb farbe, QRgb dunkel, bool glanz) {
  auto innen = [&](int x, int y) {
    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
    return dx * dx + dy * dy <= r * r;
  };
  Koerper(l, innen, cx, cy, r, farbe, dunkel);
  if (!glanz) return;
  // The highlight: a small bright spot, a little larger on big balls.
  const double hx = cx - 0.42 * r, hy = cy - 0.42 * r, hr = std::max(0.75, 0.2 * r);
  for (int y = 0; y < l.Hoehe(); ++y)
    for (int x = 0; x < l.Breite(); ++x) {
      const double dx = x + 0.5 - hx, dy = y + 0.5 - hy;
      // Only pixels whose four neighbours are also inside qualify, so the outline stays black.
      const bool tief = innen(x, y) && innen(x - 1, y) && innen(x + 1, y) && innen(x, y - 1) &&
                        innen(x, y + 1);  // never on the outline
      if (dx * dx + dy * dy <= hr * hr && tief) l.Punkt(x, y, Palette::Weiss);
    }
}

}  // namespace kribbo::pinsel
