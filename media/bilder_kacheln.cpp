// The tile pictures of the board (codes 0..23) and the rotating flag frames.
#include <cmath>
#include <numbers>
#include <string>

#include "bilder_pinsel.h"
#include "board/sprache.h"

namespace kribbo::pinsel {

namespace P = Palette;

namespace {

// Tests the pixel's centre, not its corner, against the circle, rim included; squared distances
// avoid a square root. For cx 16 the pixel at x 15 is tested at 15.5.
bool Kreisinnen(int x, int y, double cx, double cy, double r) {
  const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
  return dx * dx + dy * dy <= r * r;
}

// ---------------------------------------------------------------- balls

QImage KugelBild(QRgb farbe, QRgb dunkel) {
  Leinwand l;
  Boden(l);
  // The shadow uses the same circle shifted 3 pixels right and down, keeping only checkerboard
  // pixels outside the ball; Kugel then paints the ball and its black outline over it.
  const double cx = 15.0, cy = 14.5, r = 11.5;
  // Dithered shadow on the floor, thrown to the lower right.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (Kreisinnen(x, y, cx + 3.0, cy + 3.0, r) && !Kreisinnen(x, y, cx, cy, r) && (x + y) % 2 == 0)
        l.Punkt(x, y, P::Dunkelgrau);
  Kugel(l, cx, cy, r, farbe, dunkel);
  return l.Bild();
}

// ---------------------------------------------------------------- holes

QImage LochBild(QRgb farbe, QRgb dunkel) {
  Leinwand l;
  l.Malen([&](int x, int y) {
    // Deepest in the upper-left corner, where the rim throws its shadow.
    const double v = 0.65 * std::min(x, y) / 31.0 + 0.35 * (x + y) / 62.0;
    if (v < 0.07) return P::Schwarz;
    if (v < 0.2) return Raster(x, y, (v - 0.07) / 0.13) ? dunkel : P::Schwarz;
    if (v < 0.3) return dunkel;
    if (v < 0.5) return Raster(x, y, (v - 0.3) / 0.2) ? farbe : dunkel;
    return farbe;
  });
  // The right and bottom edges get a white line, the lit rim.
  l.Linie(31, 0, 31, 31, P::Weiss);
  l.Linie(0, 31, 31, 31, P::Weiss);
  return l.Bild();
}

// ---------------------------------------------------------------- goal

QImage ZielBild() {
  Leinwand l;
  // Grass with darker blades.
  l.Malen([](int x, int y) {
    // A fixed hash of the position, so the grass is the same on every draw; a pixel whose hash is
    // divisible by 6 becomes a dark blade.
    const unsigned h = static_cast<unsigned>(x * 7 + y * 13 + (x * y) % 5);
    return h % 6 == 0 ? P::Dunkelgruen : P::Gruen;
  });
  // Roof: a trapezoid of red tiles.
  auto dach = [](int x, int y) {
    if (y < 4 || y > 13) return false;
    // Only rows 4 to 13 belong to the roof; integer division makes the indent step, so y 8 gives 5
    // * 6 / 9 = 3 and x runs from 6 to 25.
    const int einzug = (13 - y) * 6 / 9;  // from 6 at the ridge to 0 at the eaves
    return x >= 3 + einzug && x <= 28 - einzug;
  };
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (!dach(x, y)) continue;
      // Mortar lines fall in rows 6, 9 and 12, and vertical joints every 4 columns, shifted by 2
      // in each tile row so the tiles are staggered.
      const bool fuge = (y - 4) % 3 == 2 || ((x + ((y - 4) / 3) * 2) % 4 == 0);
      l.Punkt(x, y, fuge ? P::Dunkelrot : P::Rot);
    }
  // Black goes on each roof pixel that has a 4-neighbour outside the trapezoid, drawn over the
  // tiles.
  l.Umriss(dach, P::Schwarz);
  // Dormer in the middle of the roof.
  l.Rechteck(13, 5, 18, 10, P::Weiss);
  l.Rahmen(13, 5, 18, 10, P::Schwarz);
  l.Rechteck(15, 7, 16, 9, P::Cyan);
  // A strip of eave over the dormer, with black ends and a black line above it.
  l.Linie(12, 5, 19, 5, P::Dunkelrot);
  l.Linie(13, 4, 18, 4, P::Schwarz);
  l.Punkt(12, 5, P::Schwarz);
  l.Punkt(19, 5, P::Schwarz);
  // White wall.
  l.Rechteck(5, 14, 26, 27, P::Weiss);
  l.Rahmen(5, 14, 26, 27, P::Schwarz);
  l.Linie(6, 15, 25, 15, P::Hellgrau);  // shadow under the eaves
  // Window with cross bars.
  l.Rechteck(8, 17, 14, 23, P::Cyan);
  l.Rahmen(8, 17, 14, 23, P::Schwarz);
  l.Linie(11, 17, 11, 23, P::Schwarz);
  l.Linie(8, 20, 14, 20, P::Schwarz);
  // One glint in each upper pane.
  l.Punkt(9, 18, P::Weiss);
  l.Punkt(12, 18, P::Weiss);
  // Door.
  l.Rechteck(18, 18, 23, 27, P::Oliv);
  l.Rahmen(18, 18, 23, 27, P::Schwarz);
  // The door knob.
  l.Punkt(22, 23, P::Gelb);
  // Path to the door.
  l.Rechteck(19, 28, 22, 31, P::Hellgrau);
  l.Punkt(19, 30, P::Dunkelgrau);
  l.Punkt(22, 29, P::Weiss);
  return l.Bild();
}

// ---------------------------------------------------------------- teleporter

QImage BeamBild() {
  Leinwand l;
  Boden(l);
  // gang is the radial gap between turns, breite the arm's thickness and aussen the largest radius
  // an arm may have.
  const double cx = 16.0, cy = 16.0, gang = 4.6, breite = 2.9, aussen = 12.5;
  const QRgb farben[] = {P::Rot, P::Gelb, P::Gruen, P::Blau, P::Magenta};
  // The arm of the spiral passes each direction at radii gang * (turns + angle).
  auto arm = [&](int x, int y, double* radius) {
    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, r = std::sqrt(dx * dx + dy * dy);
    // A small core of radius 1.6 counts as arm with radius 0, so it takes the first colour, red.
    if (r < 1.6) {
      *radius = 0.0;
      return true;
    }
    // atan2 gives -pi..pi, mapped here to 0..1 once around; each turn's radius grows with it,
    // which makes the spiral.
    const double w = std::atan2(dy, dx) / (2.0 * std::numbers::pi) + 0.5;  // 0..1
    for (int k = 0; k < 4; ++k) {
      const double rk = gang * (k + w);
      // Up to four turns are tried; for a pixel at distance 7 with w 0.5, k 1 gives rk 6.9, within
      // half the width of 7, so it is on the arm. Turns past aussen are dropped.
      if (rk <= aussen && std::abs(r - rk) <= breite / 2.0) {
        *radius = rk;
        return true;
      }
    }
    return false;
  };
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      double r = 0;
      // The colour changes every 2.5 of radius: rk 6.9 gives index 2, green; the min caps the
      // index at 4, magenta, since rk can reach 12.5.
      if (arm(x, y, &r)) l.Punkt(x, y, farben[std::min(4, static_cast<int>(r / 2.5))]);
    }
  return l.Bild();
}

// ---------------------------------------------------------------- box

QImage KisteBild() {
  Leinwand l(32, 32, P::Oliv);
  // Grain: short dithered streaks along the planks.
  Zufall z(9);
  for (int i = 0; i < 26; ++i) {
    // Start column 0..27, row 0..29, length 2..6; only the checkerboard pixels of each streak are
    // inked.
    const int x0 = static_cast<int>(z.Zahl(28)), y = static_cast<int>(z.Zahl(30)), n = 2 + static_cast<int>(z.Zahl(5));
    for (int x = x0; x < x0 + n; ++x)
      if ((x + y) % 2 == 0) l.Punkt(x, y, P::Schwarz);
  }
  // Frame planks and the inner boards.
  l.Rahmen(0, 0, 29, 29, P::Schwarz);
  l.Rahmen(5, 5, 24, 24, P::Schwarz);
  l.Linie(5, 11, 24, 11, P::Schwarz);
  l.Linie(5, 18, 24, 18, P::Schwarz);
  // Frame joints at the corners.
  l.Linie(1, 5, 4, 5, P::Schwarz);
  l.Linie(25, 24, 28, 24, P::Schwarz);
  l.Linie(24, 1, 24, 4, P::Schwarz);
  l.Linie(5, 25, 5, 28, P::Schwarz);
  // Diagonal brace from lower left to upper right.
  for (int y = 6; y <= 23; ++y)
    for (int x = 6; x <= 23; ++x) {
      // d is 0 on the diagonal from (6,23) to (23,6); |d| up to 1 is the three-pixel brace,
      // dithered black on the d 1 side, and |d| 2 gives its black edges.
      const int d = (x - 6) - (23 - y);
      if (std::abs(d) <= 1)
        l.Punkt(x, y, d == 1 && (x + y) % 2 == 0 ? P::Schwarz : P::Oliv);
      else if (std::abs(d) == 2)
        l.Punkt(x, y, P::Schwarz);
    }
  // Nails.
  for (auto [x, y] : {std::pair{2, 2}, {27, 2}, {2, 27}, {27, 27}}) l.Punkt(x, y, P::Hellgrau);
  // Gray edge at the lower right: the crate stands on the floor.
  l.Rechteck(30, 0, 31, 31, P::Dunkelgrau);
  l.Rechteck(0, 30, 31, 31, P::Dunkelgrau);
  l.Linie(31, 0, 31, 1, P::Hellgrau);
  l.Linie(0, 31, 1, 31, P::Hellgrau);
  l.Punkt(30, 0, P::Hellgrau);
  l.Punkt(0, 30, P::Hellgrau);
  return l.Bild();
}

// ---------------------------------------------------------------- circle

QImage KreisBild() {
  Leinwand l;
  Boden(l);
  const double cx = 16.0, cy = 16.0;
  // An octagon of half-size a: the square max(dx, dy) <= a with its corners cut by the diamond dx
  // + dy <= 1.3a.
  auto achteck = [&](int x, int y, double a) {
    const double dx = std::abs(x + 0.5 - cx), dy = std::abs(y + 0.5 - cy);
    return std::max(dx, dy) <= a && dx + dy <= a * 1.3;
  };
  auto ring = [&](int x, int y) {
    // The horizontal bar through the centre, reaching 2 pixels above and below cy.
    const bool balken = std::abs(y + 0.5 - cy) <= 2.0;
    // The outer octagon minus the inner one, except where the bar crosses the hole.
    return achteck(x, y, 12.5) && (!achteck(x, y, 9.0) || balken);
  };
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (ring(x, y)) {
        // The lower half lies in shade.
        const bool unten = y + 0.5 > cy + 2.0;
        l.Punkt(x, y, unten && Raster(x, y, 0.5) ? P::Lila : P::Magenta);
      } else if (achteck(x, y, 12.5) && y + 0.5 > cy) {
        if ((x + y) % 2 == 0) l.Punkt(x, y, P::Dunkelgrau);
      }
    }
  // The outline must come before the shine loop, which looks for black above a pixel.
  l.Umriss(ring, P::Schwarz);
  // Shine along the upper edges of the ring and the bar.
  for (int y = 1; y < 31; ++y)
    for (int x = 1; x < 31; ++x)
      if (ring(x, y) && l.Farbe(x, y - 1) == P::Schwarz && l.Farbe(x, y) == P::Magenta && y < 16 &&
          (x % 3 != 0))
        l.Punkt(x, y, P::Weiss);
  return l.Bild();
}

// ---------------------------------------------------------------- wall

QImage MauerBild() {
  Leinwand l;
  // A bevel of width 4 around the whole tile.
  Fase(l, 0, 0, 31, 31, 4);
  Zufall z(12);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Only the bevel colours get specks: about one lit pixel in 7 turns light gray and one
      // shaded pixel in 5 turns black; the generator is advanced only for those pixels, so the
      // pattern follows the bevel's layout.
      const QRgb c = l.Farbe(x, y);
      if (c == P::Weiss && z.Zahl(7) == 0) l.Punkt(x, y, P::Hellgrau);
      if (c == P::Dunkelgrau && z.Zahl(5) == 0) l.Punkt(x, y, P::Schwarz);
    }
  // The boss in the middle.
  Kugel(l, 16.0, 16.0, 4.0, P::Hellgrau, P::Dunkelgrau);
  return l.Bild();
}

// ---------------------------------------------------------------- button

QImage KnopfBild() {
  Leinwand l(32, 32, P::Hellgrau);
  // The gray socket darkens towards the corners.
  l.Malen([](int x, int y) {
    const double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
    // Only the corners lie beyond radius 16.5, and there the checkerboard goes dark.
    return dx * dx + dy * dy > 16.5 * 16.5 && (x + y) % 2 == 0 ? P::Dunkelgrau : P::Hellgrau;
  });
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double dx = x + 0.5 - 16, dy = y + 0.5 - 16, d = std::sqrt(dx * dx + dy * dy);
      // Bands by distance from the centre: beyond 15.6 the socket stays, 14.6 to 15.6 is black,
      // 13.6 to 14.6 a rim lit towards the upper left (white where dx + dy < 4, dithered below 10,
      // black beyond), 12.9 to 13.6 black again, and inside the green cap with a dithered black
      // crescent at the lower right.
      if (d > 15.6) continue;
      QRgb c;
      if (d > 14.6)
        c = P::Schwarz;
      else if (d > 13.6)
        c = dx + dy < 4 ? P::Weiss : (dx + dy < 10 && Raster(x, y, 0.5) ? P::Weiss : P::Schwarz);
      else if (d > 12.9)
        c = P::Schwarz;
      else
        c = dx + dy > 10 && d > 9.5 && Raster(x, y, 0.4) ? P::Schwarz : P::Dunkelgruen;
      l.Punkt(x, y, c);
    }
  l.Punkt(9, 10, P::Weiss);  // gloss on the cap
  l.Punkt(10, 9, P::Weiss);
  l.Punkt(8, 12, P::Weiss);
  // The word in the player's language (the letters the picture font has).
  const std::string wort = Sprachtext("Kacheln", "KNOPF");
  const int breite = SchriftBreite(wort, false);
  // The word is centred by half its width: KNOPF in the small font is 4+4+3+3+3 plus 4 gaps, 21
  // wide, so it starts at x 6 and covers rows 14 to 18.
  Schreiben(l, 16 - breite / 2, 14, wort, P::Weiss, false);
  return l.Bild();
}

// ---------------------------------------------------------------- trapdoor

QImage FalltuerBild() {
  Leinwand l;
  Fase(l, 0, 0, 31, 31, 3);
  // Sunken panel: dark where the light cannot reach, bright on the far side.
  Fase(l, 8, 8, 23, 23, 2, P::Dunkelgrau, P::Weiss);
  // Vines.
  auto ranke = [&](auto bahn, int von, int bis, bool waagrecht, int blattAbstand, unsigned saat) {
    // Each vine has its own seeded generator, used only for flower colours, so every vine is drawn
    // the same each time.
    Zufall z(saat);
    for (int t = von; t <= bis; ++t) {
      // bahn maps the run coordinate t to the cross coordinate; with waagrecht, t is the column.
      const int u = bahn(t);
      const int x = waagrecht ? t : u, y = waagrecht ? u : t;
      l.Punkt(x, y, P::Gruen);
      // A second pixel below a horizontal vine or right of a vertical one gives it thickness and
      // shade.
      l.Punkt(waagrecht ? x : x + 1, waagrecht ? y + 1 : y, P::Dunkelgruen);
      // A leaf grows in the middle of each stretch of blattAbstand steps: with 6, at t - von 3, 9,
      // 15 and so on, on alternating sides.
      if ((t - von) % blattAbstand == blattAbstand / 2) {
        const int seite = ((t - von) / blattAbstand) % 2 == 0 ? -1 : 1;
        // The leaf sits 2 pixels to the side as a 2x2 square with a dark corner and a flower
        // pixel.
        const int bx = waagrecht ? x : x + 2 * seite, by = waagrecht ? y + 2 * seite : y;
        l.Rechteck(bx, by, bx + 1, by + 1, P::Gruen);
        l.Punkt(bx + 1, by + 1, P::Dunkelgruen);
        l.Punkt(bx, by, z.Zahl(2) == 0 ? P::Rot : P::Magenta);
      }
    }
  };
  // Three vines: one across the full width around row 11, one down from row 9 around column 21,
  // and a short one around row 26 from column 0 to 14.
  ranke([](int x) { return static_cast<int>(std::lround(11.0 + 4.0 * std::sin(x / 4.5))); }, 0, 31, true, 6, 1);
  ranke([](int y) { return static_cast<int>(std::lround(21.0 + 3.0 * std::sin(y / 3.5 + 1.0))); }, 9, 31, false, 5, 2);
  ranke([](int x) { return static_cast<int>(std::lround(26.0 + 2.0 * std::cos(x / 3.0))); }, 0, 14, true, 5, 3);
  return l.Bild();
}

// ---------------------------------------------------------------- oil

QImage OelBild(QRgb farbe, QRgb dunkel) {
  Leinwand l(32, 32, P::Hellgrau);
  struct Klecks {
    double x, y, r;
  };
  // Blob centres and radii; the puddle is their union, including small splashes near the corners.
  static constexpr Klecks kTeile[] = {{16, 17, 8.5}, {9, 12, 4.5},  {23, 11, 4.5}, {10, 24, 4.2},
                                      {23, 23, 4.2}, {16, 8, 3.6},  {25, 17, 3.5}, {7, 18, 3.0},
                                      {4, 5, 1.8},   {28, 4, 1.6},  {4, 29, 2.0},  {29, 28, 1.6},
                                      {16, 28.5, 1.9}, {29.5, 13, 1.3}};
  auto innen = [&](int x, int y) {
    for (const Klecks& k : kTeile)
      if (Kreisinnen(x, y, k.x, k.y, k.r)) return true;
    return false;
  };
  // Koerper shades the union as one body on a sphere of radius 14 around the centre and outlines
  // it.
  Koerper(l, innen, 16.0, 16.0, 14.0, farbe, dunkel);
  // Wet shine.
  for (auto [x, y] : {std::pair{11, 13}, {12, 13}, {11, 14}, {13, 12}, {8, 10}, {21, 9}, {22, 9}, {15, 7},
                       {9, 22}, {4, 5}, {28, 4}})
    l.Punkt(x, y, P::Weiss);
  return l.Bild();
}

// ---------------------------------------------------------------- box target

QImage KisteParkenBild() {
  Leinwand l;
  Boden(l);
  const int x0 = 1, y0 = 8, x1 = 30, y1 = 22;
  int i = 0;
  // i counts every dot in drawing order, so olive and yellow alternate continuously around the
  // corners.
  auto punkt = [&](int x, int y) { l.Punkt(x, y, i++ % 2 == 0 ? P::Oliv : P::Gelb); };
  // Each side stops one short of its end point so every corner is drawn once; 29 + 14 + 29 + 14 =
  // 86 dots, an even count, so the last dot differs from the first.
  for (int x = x0; x < x1; ++x) punkt(x, y0);
  for (int y = y0; y < y1; ++y) punkt(x1, y);
  for (int x = x1; x > x0; --x) punkt(x, y1);
  for (int y = y1; y > y0; --y) punkt(x0, y);
  // The word in the player's language (the letters the picture font has).
  const std::string wort = Sprachtext("Kacheln", "KISTE");
  const int breite = SchriftBreite(wort, true);
  // The large font, 7 rows from y 12, fits inside the frame's rows 8 to 22; KISTE is 4+3+4+5+4
  // plus 4 gaps, 24 wide, so it starts at x 4.
  Schreiben(l, 16 - breite / 2, 12, wort, P::Schwarz, true);
  return l.Bild();
}

// The editor's picture for a box that stands on its target from the start:
// the box inside the target's dotted frame.
QImage ParkplatzMitKisteBild() {
  Leinwand l;
  // The box picture is copied pixel by pixel, then the dotted frame is laid over its two outermost
  // rings.
  const QImage kiste = KisteBild();
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) l.Punkt(x, y, kiste.pixel(x, y));
  ParkplatzRahmen(l);
  return l.Bild();
}

// ---------------------------------------------------------------- star

QImage SternBild() {
  Leinwand l;
  Fase(l, 0, 0, 31, 31, 3);
  const double cx = 16.0, cy = 16.0;
  // The round dish: its upper-left wall lies in shade, its lower-right wall in light.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::sqrt(dx * dx + dy * dy);
      // The dish has radius 13; its rim band from 11.5 outward splits along the diagonal dx + dy =
      // 0, and inside it the upper-left part is dithered dark.
      if (d > 13.0) continue;
      if (d > 11.5)
        l.Punkt(x, y, dx + dy < 0 ? P::Dunkelgrau : P::Weiss);
      else
        l.Punkt(x, y, dx + dy < -6 && Raster(x, y, 0.5) ? P::Dunkelgrau : P::Hellgrau);
    }
  // Four-pointed star, each point split into a lit and a shaded facet.
  auto stern = [&](int x, int y) {
    const double a = 10.5, i = 3.0;  // tip and notch distance from the centre
    // Corners alternate tip and notch, clockwise from the top.
    return ImVieleck({{cx, cy - a}, {cx + i, cy - i}, {cx + a, cy}, {cx + i, cy + i}, {cx, cy + a},
                      {cx - i, cy + i}, {cx - a, cy}, {cx - i, cy - i}},
                     x + 0.5, y + 0.5);
  };
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (!stern(x, y)) continue;
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      // Points above and below are shaded on their right half, points left and right on their
      // lower half.
      const bool senkrecht = std::abs(dy) > std::abs(dx);
      const bool schatten = senkrecht ? dx > 0 : dy > 0;
      l.Punkt(x, y, schatten ? P::Petrol : P::Cyan);
    }
  l.Umriss(stern, P::Schwarz);
  l.Punkt(15, 15, P::Weiss);
  return l.Bild();
}

// ---------------------------------------------------------------- flags

constexpr double kRingX = 16.0, kRingY = 16.0, kRingAussen = 9.5, kRingInnen = 6.0;

// Draws the red ring between radii 6 and 9.5 around the tile centre, which FahnenBild and
// Fahne2Bild both build on.
void Ring(Leinwand& l) {
  auto ring = [](int x, int y) {
    return Kreisinnen(x, y, kRingX, kRingY, kRingAussen) && !Kreisinnen(x, y, kRingX, kRingY, kRingInnen);
  };
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (!ring(x, y)) continue;
      const double dx = x + 0.5 - kRingX, dy = y + 0.5 - kRingY;
      // Shade on the outer lower right.
      const bool schatten = dx + dy > 5.0 && !Kreisinnen(x, y, kRingX, kRingY, kRingAussen - 1.3);
      l.Punkt(x, y, schatten ? P::Dunkelrot : P::Rot);
    }
  l.Umriss(ring, P::Schwarz);
  // The inner highlight at the bottom: the far side of the hole catches the light.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double dx = x + 0.5 - kRingX, dy = y + 0.5 - kRingY;
      // White goes on ring pixels below the centre, within 5 columns of it and within one pixel of
      // the inner edge.
      if (ring(x, y) && dy > 2.0 && std::abs(dx) < 5.0 && Kreisinnen(x, y, kRingX, kRingY, kRingInnen + 1.0))
        l.Punkt(x, y, P::Weiss);
    }
}

// The ring with the small ball at `achtel` eighths of a turn clockwise from 12 o'clock.
QImage FahnenBild(int achtel, bool kante) {
  Leinwand l;
  Boden(l);
  Ring(l);
  // Each eighth is 45 degrees; mitte, 7.75, is the ring's middle radius.
  const double winkel = achtel * std::numbers::pi / 4.0, mitte = (kRingAussen + kRingInnen) / 2.0;
  // sin for x and minus cos for y start at 12 o'clock and run clockwise on screen: achtel 2 gives
  // (23.75, 16), 3 o'clock.
  const double bx = kRingX + mitte * std::sin(winkel), by = kRingY - mitte * std::cos(winkel);
  // The ball is drawn half a pixel up without Kugel's own highlight; the next line sets a single
  // red glint up and left of its centre.
  Kugel(l, bx, by - 0.5, 3.4, P::Dunkelrot, P::Schwarz, false);
  l.Punkt(static_cast<int>(std::floor(bx - 1.0)), static_cast<int>(std::floor(by - 1.5)), P::Rot);
  // The turning frames pass true and get a dark gray right and bottom edge.
  if (kante) {
    l.Linie(31, 0, 31, 31, P::Dunkelgrau);
    l.Linie(0, 31, 31, 31, P::Dunkelgrau);
  }
  return l.Bild();
}

QImage Fahne2Bild() {
  Leinwand l;
  Fase(l, 0, 0, 31, 31, 3, P::Weiss, P::Dunkelgrau);
  // Black is dithered into the dark bevel only.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (l.Farbe(x, y) == P::Dunkelgrau && Raster(x, y, 0.4)) l.Punkt(x, y, P::Schwarz);
  Ring(l);
  // A red ball of radius 5 fills the ring's hole of radius 6.
  Kugel(l, kRingX, kRingY, 5.0, P::Rot, P::Dunkelrot);
  return l.Bild();
}

// ---------------------------------------------------------------- apple

QImage ApfelBild() {
  Leinwand l(32, 32, P::Hellgrau);
  auto apfel = [](int x, int y) {
    // The stem dip is tested first, so it wins over the three circles.
    if (Kreisinnen(x, y, 16.0, 8.0, 3.2)) return false;  // the dip at the stem
    // The union of two side lobes and a lower one.
    return Kreisinnen(x, y, 11.5, 18.0, 9.5) || Kreisinnen(x, y, 20.5, 18.0, 9.5) ||
           Kreisinnen(x, y, 16.0, 21.0, 9.0);
  };
  // Shadow on the table.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (!apfel(x, y) && (apfel(x - 2, y - 2) || apfel(x - 1, y - 2)) && (x + y) % 2 == 0)
        l.Punkt(x, y, P::Dunkelgrau);
  // Shading is centred a little left of and above the middle, with radius 13.
  Koerper(l, apfel, 15.0, 17.0, 13.0, P::Gruen, P::Dunkelgruen);
  // Stem and leaf.
  l.Linie(16, 10, 17, 4, P::Schwarz);
  l.Linie(15, 10, 16, 5, P::Schwarz);
  // In the leaf pattern '.' is black and '#' dark green.
  l.Muster(18, 3, {".###", "#####", ".##"}, {{'#', P::Dunkelgruen}, {'.', P::Schwarz}});
  // The pattern's first cell is set back to the table colour.
  l.Punkt(18, 3, P::Hellgrau);
  // Shine.
  l.Muster(8, 12, {".##", "##.", "#.."}, {{'#', P::Weiss}});
  return l.Bild();
}

// ---------------------------------------------------------------- open trapdoor

QImage Platte2Bild() {
  Leinwand l;
  Zufall z(31);
  l.Malen([&](int x, int y) {
    // s rises from 0.15 at the upper left to 0.70 at the lower right, plus random jitter; the
    // fixed seed and Malen's row-by-row order make the noise the same on each draw.
    const double s = 0.15 + 0.55 * (x + y) / 62.0 + (z.Anteil() - 0.5) * 0.75;
    if (s < 0.2) return P::Weiss;
    if (s < 0.42) return P::Hellgrau;
    if (s < 0.65) return P::Dunkelgrau;
    return P::Schwarz;
  });
  return l.Bild();
}

}  // namespace

// Draws two nested dotted rings, at the edge and one pixel in; i carries on across both, each side
// stops short of its corner, and each ring has an even count of dots (124 and 116), so the colours
// alternate all the way.
void ParkplatzRahmen(Leinwand& l) {
  int i = 0;
  auto punkt = [&](int x, int y) { l.Punkt(x, y, i++ % 2 == 0 ? P::Oliv : P::Gelb); };
  for (int rand = 0; rand < 2; ++rand) {
    const int a = rand, b = 31 - rand;
    for (int x = a; x < b; ++x) punkt(x, a);
    for (int y = a; y < b; ++y) punkt(b, y);
    for (int x = b; x > a; --x) punkt(x, b);
    for (int y = b; y > a; --y) punkt(a, y);
  }
}

QImage ZeichneKachel(Bild b, bool farbzeichen) {
  // With marks on and a tile that has one, the plain tile comes from calling this function with
  // marks off, and the mark is painted on top; the recursion goes one level deep.
  if (farbzeichen && FarbzeichenVon(b) != Farbzeichen::Keins) {
    Leinwand l(ZeichneKachel(b, false));
    FarbzeichenMalen(l, FarbzeichenVon(b));
    return l.Bild();
  }
  switch (b) {
    // The plain floor.
    case Bild::imgPlatte: {
      Leinwand l;
      Boden(l);
      return l.Bild();
    }
    case Bild::imgRoteKugel: return KugelBild(P::Rot, P::Dunkelrot);
    case Bild::imgBlaueKugel: return KugelBild(P::Blau, P::Marine);
    case Bild::imgGelbeKugel: return KugelBild(P::Gelb, P::Oliv);
    case Bild::imgRotesLoch: return LochBild(P::Rot, P::Dunkelrot);
    case Bild::imgBlauesLoch: return LochBild(P::Blau, P::Marine);
    case Bild::imgGelbesLoch: return LochBild(P::Gelb, P::Oliv);
    case Bild::imgZiel: return ZielBild();
    case Bild::imgBeam: return BeamBild();
    case Bild::imgKiste: return KisteBild();
    case Bild::imgKreis: return KreisBild();
    case Bild::imgMauer: return MauerBild();
    case Bild::imgKnopf: return KnopfBild();
    case Bild::imgFalltuer: return FalltuerBild();
    case Bild::imgOelRot: return OelBild(P::Rot, P::Dunkelrot);
    case Bild::imgOelBlau: return OelBild(P::Blau, P::Marine);
    case Bild::imgOelGelb: return OelBild(P::Gelb, P::Oliv);
    case Bild::imgKisteParken: return KisteParkenBild();
    case Bild::ParkplatzMitKiste: return ParkplatzMitKisteBild();
    case Bild::imgStern: return SternBild();
    case Bild::imgFahne: return FahnenBild(0, false);
    case Bild::imgApfel: return ApfelBild();
    case Bild::Fahne2: return Fahne2Bild();
    case Bild::imgPlatte2: return Platte2Bild();
    default:
      // Turning frames count eighths from Dreh1 and get the edge; any other code gives a null
      // QImage.
      if (IstDreh(b)) return FahnenBild(static_cast<int>(b) - static_cast<int>(Bild::Dreh1), true);
      return {};
  }
}

}  // namespace kribbo::pinsel
