// The figure and the start marker, the burst and trapdoor animation frames,
// the matched-star block, the editor's own pictures and the hand pointer.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "bilder_pinsel.h"

namespace kribbo::pinsel {

namespace P = Palette;

namespace {

// ---------------------------------------------------------------- figure

// blick: 0 up, 1 right, 2 down, 3 left. cyan: share of cyan mixed into the green.
QImage FigurBild(int blick, double cyan) {
  Leinwand l;
  const double cx = 16.0, cy = 16.0, r = 15.0;
  auto koerper = [&](int x, int y) {
    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
    return dx * dx + dy * dy <= r * r;
  };
  Koerper(l, koerper, cx, cy, r, P::Gruen, P::Dunkelgruen);
  // Cyan mixed into the green: a sheen around the lit upper left.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (l.Farbe(x, y) != P::Gruen) continue;
      const double dx = x + 0.5 - (cx - 5.0), dy = y + 0.5 - (cy - 5.0), d = std::sqrt(dx * dx + dy * dy);
      const double anteil = cyan * std::clamp(1.6 - d / 9.0, 0.0, 1.0) * 2.0;
      if (Raster(x, y, anteil)) l.Punkt(x, y, P::Cyan);
    }
  // White speckles, thicker where the light falls.
  Zufall z(77);
  for (int y = 2; y < 30; ++y)
    for (int x = 2; x < 30; ++x) {
      const QRgb c = l.Farbe(x, y);
      if (c == P::Schwarz || !l.Deckend(x, y)) continue;
      const unsigned wurf = z.Zahl(100);
      const bool hell = x + y < 30;
      if (wurf < (hell ? 6u : 2u) && c != P::Dunkelgruen) l.Punkt(x, y, P::Weiss);
    }
  // Shine along the upper-left rim.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::sqrt(dx * dx + dy * dy);
      const double winkel = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
      if (d > 11.0 && d <= 12.4 && winkel > -165 && winkel < -110) l.Punkt(x, y, P::Weiss);
    }
  // Two big eyes on the side the figure faces: placed for looking up, then
  // turned a quarter clockwise per step. All centres lie on pixel centres.
  auto drehen = [blick](double& x, double& y) {
    for (int i = 0; i < blick; ++i) {
      const double alt = x;
      x = -y;
      y = alt;
    }
  };
  for (double seite : {-5.5, 5.5}) {
    double ax = seite, ay = -6.5, px = 0.0, py = -1.0;
    drehen(ax, ay);
    drehen(px, py);
    const int x0 = static_cast<int>(cx + ax - 4.5), y0 = static_cast<int>(cy + ay - 4.5);
    l.Muster(x0, y0,
             {"  #####  ", " #.....# ", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#",
              " #.....# ", "  #####  "},
             {{'#', P::Schwarz}, {'.', P::Weiss}});
    const int bx = x0 + 3 + static_cast<int>(px), by = y0 + 3 + static_cast<int>(py);
    l.Rechteck(bx, by, bx + 2, by + 2, P::Schwarz);
  }
  return l.Bild();
}

// ---------------------------------------------------------------- burst

QImage BlaseBild(int durchmesser) {
  Leinwand l;
  const double c = 16.0, r = durchmesser / 2.0;
  auto blase = [&](int x, int y) {
    const double dx = x + 0.5 - c, dy = y + 0.5 - c;
    return dx * dx + dy * dy <= r * r;
  };
  l.Umriss(blase, P::Schwarz);
  // The film just inside the outline: bright at the upper left, gray at the lower right.
  const double dicke = durchmesser >= 14 ? 2.0 : 1.0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (!blase(x, y) || l.Farbe(x, y) == P::Schwarz) continue;
      const double dx = x + 0.5 - c, dy = y + 0.5 - c, d = std::sqrt(dx * dx + dy * dy);
      if (d < r - 1.0 - dicke) continue;
      const double winkel = std::atan2(dy, dx) * 180.0 / std::numbers::pi;  // -180..180, 0 = right
      if (winkel > -160 && winkel < -110)
        l.Punkt(x, y, P::Weiss);
      else if (winkel > 10 && winkel < 80)
        l.Punkt(x, y, d > r - 2.0 ? P::Dunkelgrau : P::Hellgrau);
    }
  // A glint inside the big bubbles.
  if (durchmesser >= 14) l.Punkt(static_cast<int>(c - r / 2.0), static_cast<int>(c - r / 2.0), P::Weiss);
  return l.Bild();
}

QImage StrahlenBild() {
  Leinwand l;
  for (int k = 0; k < 8; ++k) {
    const double w = k * std::numbers::pi / 4.0, sx = std::sin(w), sy = -std::cos(w);
    const bool schraeg = k % 2 == 1;
    const double von = schraeg ? 5.0 : 5.5, bis = schraeg ? 11.0 : 13.0;
    for (double t = von; t <= bis; t += 0.25) {
      const int x = static_cast<int>(std::floor(15.5 + t * sx + 0.5)), y = static_cast<int>(std::floor(15.5 + t * sy + 0.5));
      l.Punkt(x, y, P::Weiss);
    }
  }
  return l.Bild();
}

// ---------------------------------------------------------------- trapdoor frames

QImage KlappenBild(int k) {
  Leinwand l;
  switch (k) {
    case 1:  // the closed trapdoor with its raised panel
      Fase(l, 0, 0, 31, 31, 3);
      Fase(l, 8, 8, 23, 23, 2);
      break;
    case 2:  // the panel flattens
      Fase(l, 0, 0, 31, 31, 3);
      Fase(l, 8, 8, 23, 23, 1);
      break;
    case 3:  // ... and lifts away: only a faint trace is left
      Fase(l, 0, 0, 31, 31, 3);
      for (int i = 8; i <= 23; i += 2) {
        l.Punkt(i, 8, P::Weiss);
        l.Punkt(8, i, P::Weiss);
        l.Punkt(i + 1, 23, P::Dunkelgrau);
        l.Punkt(23, i + 1, P::Dunkelgrau);
      }
      break;
    case 4:  // the bevelled tile alone
      Fase(l, 0, 0, 31, 31, 3);
      break;
    default: {  // 5..7: the bevel sinks into the floor
      const int fase = 7 - k;  // 2, 1, 0
      l.Rechteck(0, 0, 31, 31, P::Hellgrau);
      if (fase > 0) Fase(l, 0, 0, 31, 31, fase);
      static constexpr int kFlecken[][2] = {{6, 5}, {13, 9}, {22, 6}, {9, 20}, {25, 17}, {18, 26}, {27, 27}};
      for (auto [x, y] : kFlecken) l.Punkt(x, y, (x + y) < 30 ? P::Weiss : P::Dunkelgrau);
      l.Linie(0, 0, 31, 0, P::Weiss);
      l.Linie(0, 0, 0, 31, P::Weiss);
      break;
    }
  }
  return l.Bild();
}

QImage SteineBild() {
  Leinwand l;
  Fase(l, 0, 0, 31, 31, 4);
  return l.Bild();
}

// ---------------------------------------------------------------- editor pictures

QImage UnbekanntBild() {
  Leinwand l(32, 32, P::Schwarz);
  l.Rahmen(0, 0, 31, 31, P::Lila);
  static constexpr std::string_view kFrage[] = {
      ".#####.", "##...##", "##...##", ".....##", "....##.", "...##..",
      "..##...", "..##...", ".......", "..##...", "..##...",
  };
  auto tinte = [&](int x, int y) {
    const int gx = (x - 9) / 2, gy = (y - 5) / 2;
    if (x < 9 || y < 5 || gy >= 11 || gx >= 7) return false;
    return kFrage[gy][static_cast<size_t>(gx)] == '#';
  };
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (!tinte(x, y)) continue;
      // Lit from the upper left: edges facing it are white.
      const bool licht = !tinte(x - 1, y) || !tinte(x, y - 1);
      l.Punkt(x, y, licht ? P::Weiss : P::Magenta);
      if (!tinte(x + 1, y + 1)) l.Punkt(x + 1, y + 1, P::Lila);
    }
  // The shadow pass may have hit ink pixels drawn earlier; restore them.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (tinte(x, y) && l.Farbe(x, y) == P::Lila)
        l.Punkt(x, y, (!tinte(x - 1, y) || !tinte(x, y - 1)) ? P::Weiss : P::Magenta);
  return l.Bild();
}

// The editor's picture for the start on a box target: the start marker
// standing on the target's floor, inside the target's dotted line (as the box
// on its target).
QImage ParkplatzMitStartBild() {
  const QImage boden = ZeichneKachel(Bild::imgKisteParken, false);
  const QImage figur = FigurBild(0, 0.5);
  Leinwand l;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) l.Punkt(x, y, qAlpha(figur.pixel(x, y)) != 0 ? figur.pixel(x, y) : boden.pixel(x, y));
  ParkplatzRahmen(l);
  return l.Bild();
}

QImage EndeBild() {
  Leinwand l(65, 58);
  Fase(l, 0, 0, 64, 57, 2);
  l.Linie(0, 57, 64, 57, P::Schwarz);
  l.Linie(64, 0, 64, 57, P::Schwarz);
  const double cy = 28.5, spitze = 7.0, fuss = 30.0, ende = 57.0, kopf = 19.0, schaft = 8.0;
  auto pfeil = [&](int x, int y) {
    const double px = x + 0.5, dy = std::abs(y + 0.5 - cy);
    if (px >= spitze && px <= fuss) return dy <= (px - spitze) * kopf / (fuss - spitze);
    return px > fuss && px <= ende && dy <= schaft;
  };
  // Drop shadow on the button face.
  for (int y = 0; y < 58; ++y)
    for (int x = 0; x < 65; ++x)
      if (pfeil(x - 2, y - 2) && !pfeil(x, y) && (x + y) % 2 == 0) l.Punkt(x, y, P::Dunkelgrau);
  for (int y = 0; y < 58; ++y)
    for (int x = 0; x < 65; ++x) {
      if (!pfeil(x, y)) continue;
      // Olive shade along the lower edges, a white gleam along the upper ones.
      QRgb c = P::Gelb;
      if (!pfeil(x, y + 2) || !pfeil(x + 2, y)) c = P::Oliv;
      if (!pfeil(x, y - 2) && y + 0.5 < cy) c = P::Weiss;
      l.Punkt(x, y, c);
    }
  l.Umriss(pfeil, P::Schwarz);
  return l.Bild();
}

}  // namespace

QImage ZeichneFigurUndFolgen(Bild b) {
  const int i = static_cast<int>(b);
  if (b >= Bild::imgBoing1 && b <= Bild::imgBoing4) {
    const int blick = i - static_cast<int>(Bild::imgBoing1);
    return FigurBild(blick, blick == 0 ? 0.0 : 0.2);
  }
  if (b >= Bild::img1_1 && b <= Bild::img1_7) {
    const int k = i - static_cast<int>(Bild::img1_1) + 1;
    if (k <= 5) return BlaseBild(26 - 4 * k);
    if (k == 6) {
      Leinwand l;
      l.Rechteck(15, 15, 16, 16, P::Schwarz);
      return l.Bild();
    }
    return StrahlenBild();
  }
  if (b >= Bild::img2_1 && b <= Bild::img2_7) return KlappenBild(i - static_cast<int>(Bild::img2_1) + 1);
  switch (b) {
    case Bild::imgSteine: return SteineBild();
    case Bild::Startmarke: return FigurBild(0, 0.5);
    case Bild::Unbekannt: return UnbekanntBild();
    case Bild::ParkplatzMitStart: return ParkplatzMitStartBild();
    case Bild::imgEnde: return EndeBild();
    default: return {};
  }
}

}  // namespace kribbo::pinsel

namespace kribbo {

QImage ZeichneHand() {
  pinsel::Leinwand l;
  l.Muster(0, 1,
           {
               "       ###",
               "      #...#",
               "      #...#",
               "      #...#",
               "      #...#",
               "      #...####",
               "      #...#..####",
               "      #...#..#..####",
               "      #...#..#..#..#",
               "  ##  #...#..#..#..#",
               " #..# #...#..#..#..#",
               " #...##............#",
               "  #................#",
               "   #...............#",
               "    #..............#",
               "    #.............#",
               "     #............#",
               "     #...........#",
               "      #..........#",
               "      #..........#",
               "      ############",
           },
           {{'#', Palette::Schwarz}, {'.', Palette::Weiss}});
  return l.Bild();
}

}  // namespace kribbo
