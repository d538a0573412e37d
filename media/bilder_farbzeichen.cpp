// The colour marks on balls, holes and oil. Each is a white shape of 8 x 8
// pixels with a black edge all round (10 x 10 in all), drawn pixel for pixel
// into the 32 x 32 picture, so that it stays as sharp as the picture at every
// factor of the window. The three shapes differ in outline, not only in
// detail: round without corners, a cross with arms, a triangle with a point,
// and none of them turned or mirrored into another, so they are told apart at
// one pixel per picture pixel and by a player who does not see the colour.
#include <array>
#include <string_view>

#include "bilder_pinsel.h"

namespace kribbo {

Farbzeichen FarbzeichenVon(Bild b) {
  switch (b) {
    case Bild::imgRoteKugel:
    case Bild::imgRotesLoch:
    case Bild::imgOelRot: return Farbzeichen::Kreis;
    case Bild::imgBlaueKugel:
    case Bild::imgBlauesLoch:
    case Bild::imgOelBlau: return Farbzeichen::Kreuz;
    case Bild::imgGelbeKugel:
    case Bild::imgGelbesLoch:
    case Bild::imgOelGelb: return Farbzeichen::Dreieck;
    default: return Farbzeichen::Keins;
  }
}

namespace {

using Form = std::array<std::string_view, 8>;

constexpr Form kKreis = {
    "..####..",
    ".######.",
    "########",
    "########",
    "########",
    "########",
    ".######.",
    "..####..",
};
constexpr Form kKreuz = {
    "...##...",
    "...##...",
    "...##...",
    "########",
    "########",
    "...##...",
    "...##...",
    "...##...",
};
constexpr Form kDreieck = {
    "...##...",
    "...##...",
    "..####..",
    "..####..",
    ".######.",
    ".######.",
    "########",
    "########",
};

}  // namespace

QImage ZeichneFarbzeichen(Farbzeichen z) {
  const Form* form = z == Farbzeichen::Kreis     ? &kKreis
                     : z == Farbzeichen::Kreuz   ? &kKreuz
                     : z == Farbzeichen::Dreieck ? &kDreieck
                                                 : nullptr;
  if (!form) return {};
  // The shape one pixel in from the edge; the black edge: every pixel beside
  // or diagonal to the shape.
  auto innen = [&](int x, int y) {
    return x >= 1 && y >= 1 && x <= 8 && y <= 8 && (*form)[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)] == '#';
  };
  pinsel::Leinwand l(10, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      bool nachbar = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) nachbar |= innen(x + dx, y + dy);
      if (innen(x, y))
        l.Punkt(x, y, Palette::Weiss);
      else if (nachbar)
        l.Punkt(x, y, Palette::Schwarz);
    }
  return l.Bild();
}

namespace pinsel {

void FarbzeichenMalen(Leinwand& l, Farbzeichen z) {
  const QImage zeichen = ZeichneFarbzeichen(z);
  for (int y = 0; y < zeichen.height(); ++y)
    for (int x = 0; x < zeichen.width(); ++x)
      if (qAlpha(zeichen.pixel(x, y)) != 0) l.Punkt(FarbzeichenX - 1 + x, FarbzeichenY - 1 + y, zeichen.pixel(x, y));
}

}  // namespace pinsel
}  // namespace kribbo
