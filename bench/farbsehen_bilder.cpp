// farbsehen_bilder ORDNER
//
// The nine pictures with a colour (three balls, three holes, three oils) in a
// row, without and with the colour marks, as seen with normal colour vision
// and through simulations of protanopia, deuteranopia and tritanopia. Writes
// normal.png, protanopie.png, deuteranopie.png, tritanopie.png and alle.png
// (the four one below the other) into ORDNER, and prints how far apart the
// three colours lie in each simulation and how far apart the three marks are.
//
// The simulation is the one of Machado, Oliveira and Fernandes (2009), "A
// physiologically-based model for simulation of color vision deficiency",
// at severity 1.0: a 3 x 3 matrix on linear sRGB, clipped to 0..1. It models
// protanopia and deuteranopia well; for tritanopia it is a rougher guide.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/bild.h"
#include "media/bilder.h"

namespace {

using kribbo::Bild;
using Matrix = std::array<std::array<double, 3>, 3>;

struct Sicht {
  const char* datei;
  const char* titel;
  Matrix m;
};

// Machado et al. 2009, severity 1.0.
const std::array<Sicht, 4> kSichten = {{
    {"normal", "Normales Farbsehen", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopie", "Protanopie (Rotblindheit), Machado 2009",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopie", "Deuteranopie (Grünblindheit), Machado 2009",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopie", "Tritanopie (Blaublindheit), Machado 2009",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

constexpr std::array<Bild, 9> kBilder = {Bild::imgRoteKugel, Bild::imgBlaueKugel, Bild::imgGelbeKugel,
                                         Bild::imgRotesLoch, Bild::imgBlauesLoch, Bild::imgGelbesLoch,
                                         Bild::imgOelRot,    Bild::imgOelBlau,    Bild::imgOelGelb};

double Linear(int v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Gamma(double c) {
  c = std::clamp(c, 0.0, 1.0);
  const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
  return static_cast<int>(std::lround(v * 255.0));
}

std::array<double, 3> LinearSehen(const Matrix& m, QRgb c) {
  const double rgb[3] = {Linear(qRed(c)), Linear(qGreen(c)), Linear(qBlue(c))};
  std::array<double, 3> aus{};
  for (int i = 0; i < 3; ++i)
    aus[static_cast<size_t>(i)] = std::clamp(m[static_cast<size_t>(i)][0] * rgb[0] + m[static_cast<size_t>(i)][1] * rgb[1] +
                                                 m[static_cast<size_t>(i)][2] * rgb[2],
                                             0.0, 1.0);
  return aus;
}

QRgb Sehen(const Matrix& m, QRgb c) {
  const auto l = LinearSehen(m, c);
  return qRgba(Gamma(l[0]), Gamma(l[1]), Gamma(l[2]), qAlpha(c));
}

QImage Sehen(const Matrix& m, const QImage& bild) {
  QImage aus = bild.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < aus.height(); ++y)
    for (int x = 0; x < aus.width(); ++x) aus.setPixel(x, y, Sehen(m, aus.pixel(x, y)));
  return aus;
}

// CIELAB (D65) of a linear sRGB colour, and the distance ΔE 1976.
std::array<double, 3> Lab(const std::array<double, 3>& l) {
  const double X = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047;
  const double Y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
  const double Z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
  auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
  return {116.0 * f(Y) - 16.0, 500.0 * (f(X) - f(Y)), 200.0 * (f(Y) - f(Z))};
}

double DeltaE(const Matrix& m, QRgb a, QRgb b) {
  const auto la = Lab(LinearSehen(m, a)), lb = Lab(LinearSehen(m, b));
  return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

constexpr int kZoom = 3, kZelle = 32 * kZoom, kLuecke = 8, kGruppe = 20, kRand = 16, kSpalte = 150, kKopf = 56;

int ZellX(int i) { return kRand + kSpalte + i * (kZelle + kLuecke) + (i / 3) * kGruppe; }

QImage Tafel(const Sicht& s) {
  const int breite = ZellX(8) + kZelle + kRand, hoehe = kKopf + 2 * kZelle + kLuecke + kRand;
  QImage tafel(breite, hoehe, QImage::Format_ARGB32);
  tafel.fill(QColor(48, 48, 48));
  QPainter p(&tafel);
  QFont schrift = p.font();
  schrift.setPixelSize(16);
  schrift.setBold(true);
  p.setFont(schrift);
  p.setPen(QColor(240, 240, 240));
  p.drawText(QRect(kRand, 4, breite - 2 * kRand, 24), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(s.titel));
  schrift.setBold(false);
  schrift.setPixelSize(14);
  p.setFont(schrift);
  const char* gruppen[3] = {"Kugeln", "Löcher", "Öl"};
  for (int g = 0; g < 3; ++g)
    p.drawText(QRect(ZellX(3 * g), 30, 3 * kZelle + 2 * kLuecke, 22), Qt::AlignCenter, QString::fromUtf8(gruppen[g]));
  for (int reihe = 0; reihe < 2; ++reihe) {
    const int y = kKopf + reihe * (kZelle + kLuecke);
    p.drawText(QRect(kRand, y, kSpalte - kLuecke, kZelle), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(reihe == 0 ? "ohne Farbzeichen" : "mit Farbzeichen"));
    for (int i = 0; i < 9; ++i) {
      const QImage bild = Sehen(s.m, kribbo::ZeichneBild(kBilder[static_cast<size_t>(i)], reihe == 1));
      p.drawImage(ZellX(i), y, bild.scaled(kZelle, kZelle, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
  }
  return tafel;
}

// In how many of their 10 x 10 pixels two marks differ.
int Unterschied(kribbo::Farbzeichen a, kribbo::Farbzeichen b) {
  const QImage ia = kribbo::ZeichneFarbzeichen(a), ib = kribbo::ZeichneFarbzeichen(b);
  int n = 0;
  for (int y = 0; y < ia.height(); ++y)
    for (int x = 0; x < ia.width(); ++x) n += ia.pixel(x, y) != ib.pixel(x, y) ? 1 : 0;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ORDNER\n", argv[0]);
    return 2;
  }
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  const std::string ordner = argv[1];

  std::vector<QImage> tafeln;
  for (const Sicht& s : kSichten) {
    tafeln.push_back(Tafel(s));
    const std::string datei = ordner + "/" + s.datei + ".png";
    if (!tafeln.back().save(QString::fromStdString(datei))) {
      std::fprintf(stderr, "cannot write %s\n", datei.c_str());
      return 1;
    }
  }
  QImage alle(tafeln[0].width(), static_cast<int>(tafeln.size()) * tafeln[0].height(), QImage::Format_ARGB32);
  {
    QPainter p(&alle);
    for (size_t i = 0; i < tafeln.size(); ++i) p.drawImage(0, static_cast<int>(i) * tafeln[0].height(), tafeln[i]);
  }
  if (!alle.save(QString::fromStdString(ordner + "/alle.png"))) {
    std::fprintf(stderr, "cannot write %s/alle.png\n", ordner.c_str());
    return 1;
  }

  // Each picture shows its colour in a light and a dark tone (the dark one
  // in shade and dithering), so two colours are as close as their closest tones.
  namespace P = kribbo::Palette;
  struct Farbe {
    const char* name;
    QRgb hell, dunkel;
  };
  const Farbe rot{"Rot", P::Rot, P::Dunkelrot}, blau{"Blau", P::Blau, P::Marine}, gelb{"Gelb", P::Gelb, P::Oliv};
  auto naechste = [](const Matrix& m, const Farbe& a, const Farbe& b) {
    return std::min({DeltaE(m, a.hell, b.hell), DeltaE(m, a.hell, b.dunkel), DeltaE(m, a.dunkel, b.hell),
                     DeltaE(m, a.dunkel, b.dunkel)});
  };
  std::printf("Farbabstand ΔE76 (CIELAB, D65) zwischen den Farben von Kugel, Loch und Öl:\n"
              "Abstand der hellen Töne; in Klammern der nächste Abstand zweier Töne (hell oder dunkel)\n");
  std::printf("%-14s %16s %16s %16s\n", "Sicht", "Rot-Blau", "Rot-Gelb", "Blau-Gelb");
  for (const Sicht& s : kSichten) {
    std::printf("%-14s", s.datei);
    for (auto [a, b] : {std::pair{&rot, &blau}, {&rot, &gelb}, {&blau, &gelb}})
      std::printf(" %8.1f (%5.1f)", DeltaE(s.m, a->hell, b->hell), naechste(s.m, *a, *b));
    std::printf("\n");
  }
  std::printf("Weiß und Schwarz der Zeichen in jeder Sicht: ");
  for (const Sicht& s : kSichten)
    std::printf("%s %06x/%06x  ", s.datei, Sehen(s.m, P::Weiss) & 0xffffff, Sehen(s.m, P::Schwarz) & 0xffffff);
  using Z = kribbo::Farbzeichen;
  std::printf("\nFormen: Pixel, in denen sich zwei Zeichen unterscheiden (von 10 x 10): Kreis-Kreuz %d, "
              "Kreis-Dreieck %d, Kreuz-Dreieck %d\n",
              Unterschied(Z::Kreis, Z::Kreuz), Unterschied(Z::Kreis, Z::Dreieck), Unterschied(Z::Kreuz, Z::Dreieck));
  std::printf("Bilder: %s/{normal,protanopie,deuteranopie,tritanopie,alle}.png\n", ordner.c_str());
  return 0;
}
