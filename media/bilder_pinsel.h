// Small pixel brushes for drawing the pictures of the picture store. Every
// brush writes whole pixels in one of the palette colours (or clears them to
// full transparency); nothing is blended, so a picture looks the same on every
// machine and at every size it is shown.
#pragma once
#include <QImage>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "bilder.h"

namespace kribbo::pinsel {

inline constexpr QRgb Leer = 0x00000000;  // fully transparent

// A picture being drawn. Writes outside the picture are ignored.
class Leinwand {
 public:
  explicit Leinwand(int breite = 32, int hoehe = 32, QRgb grund = Leer);
  // Goes on drawing on a finished picture.
  explicit Leinwand(const QImage& bild) : img_(bild.convertToFormat(QImage::Format_ARGB32)) {}

  int Breite() const { return img_.width(); }
  int Hoehe() const { return img_.height(); }
  bool Innen(int x, int y) const { return x >= 0 && y >= 0 && x < Breite() && y < Hoehe(); }

  void Punkt(int x, int y, QRgb c);
  QRgb Farbe(int x, int y) const { return Innen(x, y) ? img_.pixel(x, y) : Leer; }
  bool Deckend(int x, int y) const { return qAlpha(Farbe(x, y)) != 0; }

  // Filled rectangle, corners inclusive.
  void Rechteck(int x0, int y0, int x1, int y1, QRgb c);
  // One-pixel frame, corners inclusive.
  void Rahmen(int x0, int y0, int x1, int y1, QRgb c);
  // One-pixel line from (x0, y0) to (x1, y1), both ends inclusive.
  void Linie(int x0, int y0, int x1, int y1, QRgb c);
  // Every pixel whose centre lies within radius r of (cx, cy).
  void Scheibe(double cx, double cy, double r, QRgb c);

  // Calls f(x, y) for every pixel; f returns the new colour.
  void Malen(const std::function<QRgb(int x, int y)>& f);

  // Pixels lists: each string is one row starting at (x0, y0 + row); the
  // character picks a colour through `farben` (a space leaves the pixel alone).
  struct Farbzuordnung {
    char zeichen;
    QRgb farbe;
  };
  void Muster(int x0, int y0, std::initializer_list<std::string_view> zeilen,
              std::initializer_list<Farbzuordnung> farben);

  // Gives every pixel that is `innen` and has a 4-neighbour that is not
  // (or lies outside the picture) the colour c.
  void Umriss(const std::function<bool(int x, int y)>& innen, QRgb c);

  const QImage& Bild() const { return img_; }

 private:
  QImage img_;
};

// Whether the point (x, y) lies inside the closed polygon (even-odd rule).
bool ImVieleck(std::initializer_list<std::pair<double, double>> ecken, double x, double y);

// Ordered 4 x 4 dither: true for about `anteil` (0..1) of the pixels, spread
// evenly, the same at the same place in every picture.
bool Raster(int x, int y, double anteil);

// A fixed pseudo-random sequence, so that specks land in the same places
// every time the pictures are drawn.
class Zufall {
 public:
  explicit Zufall(unsigned saat) : z_(saat * 2654435761u + 12345u) {}
  unsigned Zahl(unsigned bis);       // 0 .. bis-1
  double Anteil() { return Zahl(1u << 16) / 65536.0; }

 private:
  unsigned z_;
};

// Tiny fixed pixel fonts: height 5 (small) or 7 (large), capitals only.
// Returns the width the text took; the text's top-left corner is (x, y).
int SchriftBreite(std::string_view text, bool gross);
int Schreiben(Leinwand& l, int x, int y, std::string_view text, QRgb c, bool gross);
// Whether the font has every letter of text (a missing one is left as a gap).
bool SchriftKennt(std::string_view text, bool gross);

// The light-gray floor slab, its specks and its bevelled raised variants,
// shared by many pictures.
void Boden(Leinwand& l);
// A raised gray tile: white upper-left bevel, dark-gray lower-right bevel of
// `breite` pixels around the rectangle, light-gray face.
void Fase(Leinwand& l, int x0, int y0, int x1, int y1, int breite, QRgb hell = Palette::Weiss,
          QRgb dunkel = Palette::Dunkelgrau);

// A shiny ball: black outline, white highlight at the upper left, the main
// colour in the lit part and the dark colour, dithered in, towards the lower
// right.
void Kugel(Leinwand& l, double cx, double cy, double r, QRgb farbe, QRgb dunkel,
           bool glanz = true);
// Any round shape shaded like a ball of centre (cx, cy) and radius r: the
// pixels where `innen` holds get the main or the dithered dark colour and a
// black outline (no highlight).
void Koerper(Leinwand& l, const std::function<bool(int x, int y)>& innen, double cx, double cy,
             double r, QRgb farbe, QRgb dunkel);

}  // namespace kribbo::pinsel

namespace kribbo::pinsel {

// The groups of pictures, each drawn in its own file: the tile pictures with
// the flag frames (bilder_kacheln.cpp) and the figure, the animation frames
// and the editor's own pictures (bilder_figur.cpp). Each gives a null image
// for a picture that is not in its group.
QImage ZeichneKachel(Bild b, bool farbzeichen);

// The colour mark (bilder_farbzeichen.cpp): its white shape of 8 x 8 pixels
// has its top-left corner at (FarbzeichenX, FarbzeichenY), the black edge
// lies one pixel around it. Farbzeichen::Keins draws nothing.
inline constexpr int FarbzeichenX = 11, FarbzeichenY = 11;
void FarbzeichenMalen(Leinwand& l, Farbzeichen z);
// The editor's mark for "on a box target": the target's dotted olive and
// yellow line, two pixels wide, round the picture's edge.
void ParkplatzRahmen(Leinwand& l);
QImage ZeichneFigurUndFolgen(Bild b);

}  // namespace kribbo::pinsel
