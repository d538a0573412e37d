// kribbo_bilderbogen OUT.png
//
// Draws every picture of the picture store onto one contact sheet: each
// picture four times enlarged with its name under it, on dark gray, then a
// small sample board at its real size and doubled, as a player sees it on the
// black window. For checking the drawings by eye.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "board/bild.h"
#include "media/bilder.h"

namespace {

using kribbo::Bild;

constexpr int kZoom = 4;
constexpr int kBreite = 1280;
constexpr int kRand = 16;
constexpr int kSchrift = 18;  // height of the name line

struct Eintrag {
  QString name;
  QImage bild;
};

// A little level: walls around, and one of most tiles inside.
QImage Probebrett() {
  using B = Bild;
  const std::vector<std::vector<B>> zeilen = {
      {B::imgMauer, B::imgMauer, B::imgMauer, B::imgMauer, B::imgMauer, B::imgMauer, B::imgMauer, B::imgMauer, B::imgMauer, B::imgMauer},
      {B::imgMauer, B::imgPlatte, B::imgRoteKugel, B::imgPlatte, B::imgRotesLoch, B::imgPlatte, B::imgKiste, B::imgKisteParken, B::imgZiel, B::imgMauer},
      {B::imgMauer, B::imgBlaueKugel, B::imgPlatte, B::imgBlauesLoch, B::imgPlatte, B::imgKnopf, B::imgFalltuer, B::imgPlatte2, B::imgPlatte, B::imgMauer},
      {B::imgMauer, B::imgGelbeKugel, B::imgPlatte, B::imgGelbesLoch, B::imgOelRot, B::imgOelBlau, B::imgOelGelb, B::imgPlatte, B::imgBeam, B::imgMauer},
      {B::imgMauer, B::imgPlatte, B::imgStern, B::imgStern, B::imgPlatte, B::imgKreis, B::imgKreis, B::imgFahne, B::imgPlatte, B::imgMauer},
      {B::imgMauer, B::imgApfel, B::imgPlatte, B::imgSteine, B::imgPlatte, B::Dreh3, B::imgPlatte, B::Fahne2, B::imgPlatte, B::imgMauer},
      {B::imgMauer, B::imgMauer, B::imgMauer, B::imgMauer, B::imgMauer, B::imgMauer, B::imgMauer, B::imgMauer, B::imgMauer, B::imgMauer},
  };
  QImage brett(32 * 10, 32 * static_cast<int>(zeilen.size()), QImage::Format_ARGB32);
  brett.fill(Qt::black);
  QPainter p(&brett);
  for (size_t y = 0; y < zeilen.size(); ++y)
    for (size_t x = 0; x < zeilen[y].size(); ++x)
      p.drawImage(static_cast<int>(x) * 32, static_cast<int>(y) * 32, kribbo::ZeichneBild(zeilen[y][x]));
  // The figure and a burst frame over the floor, as the overlays show them.
  p.drawImage(32 * 4, 32 * 5, kribbo::ZeichneBild(Bild::imgBoing2));
  p.drawImage(32 * 8, 32 * 2, kribbo::ZeichneBild(Bild::imgBoing1));
  p.drawImage(32 * 4, 32 * 1, kribbo::ZeichneBild(Bild::img1_2));
  p.drawImage(32 * 3, 32 * 2, kribbo::ZeichneBild(Bild::img1_7));
  p.drawImage(32 * 8, 32 * 4, kribbo::ZeichneBild(Bild::Startmarke));
  return brett;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);

  std::vector<Eintrag> eintraege;
  for (int i = 1; i < kribbo::BildAnzahl; ++i) {
    const Bild b = static_cast<Bild>(i);
    const auto name = kribbo::BildName(b);
    eintraege.push_back({QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), kribbo::ZeichneBild(b)});
  }
  eintraege.push_back({QStringLiteral("Hand"), kribbo::ZeichneHand()});

  // Lay the pictures out in rows, left to right.
  struct Platz {
    int x, y;
  };
  std::vector<Platz> plaetze;
  const int feld = 32 * kZoom + kRand;
  int x = kRand, y = kRand, zeilenHoehe = 0;
  for (const Eintrag& e : eintraege) {
    const int w = std::max(e.bild.width() * kZoom, 32 * kZoom), h = e.bild.height() * kZoom + kSchrift;
    if (x + w > kBreite - kRand) {
      x = kRand;
      y += zeilenHoehe + kRand;
      zeilenHoehe = 0;
    }
    plaetze.push_back({x, y});
    x += std::max(w + kRand, feld);
    zeilenHoehe = std::max(zeilenHoehe, h);
  }
  y += zeilenHoehe + 2 * kRand;

  const QImage brett = Probebrett();
  const int brettY = y;
  const int hoehe = brettY + brett.height() * 2 + kRand;

  QImage bogen(kBreite, hoehe, QImage::Format_ARGB32);
  bogen.fill(QColor(48, 48, 48));
  QPainter p(&bogen);
  QFont schrift = p.font();
  schrift.setPixelSize(13);
  p.setFont(schrift);
  p.setPen(QColor(230, 230, 230));
  for (size_t i = 0; i < eintraege.size(); ++i) {
    const Eintrag& e = eintraege[i];
    const QImage gross = e.bild.scaled(e.bild.width() * kZoom, e.bild.height() * kZoom, Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
    p.drawImage(plaetze[i].x, plaetze[i].y, gross);
    p.drawText(QRect(plaetze[i].x, plaetze[i].y + gross.height(), std::max(gross.width(), 32 * kZoom), kSchrift),
               Qt::AlignCenter, e.name);
  }
  p.drawImage(kRand, brettY, brett);
  p.drawImage(2 * kRand + brett.width(), brettY,
              brett.scaled(brett.width() * 2, brett.height() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  p.end();

  if (!bogen.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
