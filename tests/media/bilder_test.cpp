// The drawn pictures of the picture store: sizes, colours, transparency, and
// the features by which the player tells them apart.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "media/bilder.h"

namespace kribbo {
namespace {

namespace P = Palette;

// Collects every picture value from 1 up to but not including BildAnzahl, so value 0 is never
// included. The size test below asserts that each collected value draws a non-null image, while
// Bild::Keins is expected to draw a null one.
std::vector<Bild> AlleBilder() {
  std::vector<Bild> alle;
  for (int i = 1; i < BildAnzahl; ++i) alle.push_back(static_cast<Bild>(i));
  return alle;
}

// Used both as the SCOPED_TRACE label and as the key into the fingerprint map, so the hash test
// depends on BildName returning exactly the names listed there.
std::string Name(Bild b) { return std::string(BildName(b)); }

// Only alpha 0 counts as see-through. A half-transparent pixel counts as visible, and the size
// test then counts it as foreign because it matches no palette entry.
bool Durchsichtig(QRgb c) { return qAlpha(c) == 0; }

// Compares the whole QRgb, alpha included, and stops at the first match. An empty image, or a
// colour that differs only in alpha, gives false.
bool HatFarbe(const QImage& img, QRgb farbe) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) == farbe) return true;
  return false;
}

// Counts the pixels the predicate accepts by visiting each pixel once, so the result ranges from 0
// to width times height.
int Anzahl(const QImage& img, const std::function<bool(QRgb)>& wahl) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += wahl(img.pixel(x, y)) ? 1 : 0;
  return n;
}

// Mean position of the pixels for which `wahl(x, y)` holds.
QPointF Schwerpunkt(const QImage& img, const std::function<bool(int, int)>& wahl) {
  // Each pixel counts at its centre, so a lone pixel at (15, 15) gives the point (15.5, 15.5).
  // This keeps the result comparable with the centre (16, 16) used by Uhrwinkel.
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (wahl(x, y)) {
        sx += x + 0.5;
        sy += y + 0.5;
        ++n;
      }
  // If no pixel matches, the result is (-1, -1). Callers check x() >= 0 before trusting the point.
  return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

// Clockwise angle in degrees from 12 o'clock of p as seen from the centre (16, 16).
double Uhrwinkel(QPointF p) {
  // The x offset is passed as atan2's second-argument role and the y offset is negated because
  // screen y grows downwards. A point straight above, such as (16, 8), gives atan2(0, 8) = 0°. A
  // point to the right, such as (24, 16), gives atan2(8, 0) = 90°.
  const double w = std::atan2(p.x() - 16.0, -(p.y() - 16.0)) * 180.0 / std::numbers::pi;
  // atan2 returns values from -180° to 180°. A point to the left, such as (8, 16), gives -90°,
  // which is folded to 270° so that all angles fall in [0, 360).
  return w < 0 ? w + 360.0 : w;
}

double Winkelabstand(double a, double b) {
  // Returns the shortest distance around the circle. For a = 350 and b = 10, |a - b| = 340, and
  // min(340, 20) gives 20.
  const double d = std::fmod(std::abs(a - b), 360.0);
  return std::min(d, 360.0 - d);
}

// These pictures must contain at least one fully transparent pixel. Every picture not listed here
// must have none.
const std::set<Bild> kMitDurchsichtigenTeilen = {
    Bild::imgBoing1, Bild::imgBoing2, Bild::imgBoing3, Bild::imgBoing4, Bild::Startmarke,
    Bild::img1_1,    Bild::img1_2,    Bild::img1_3,    Bild::img1_4,    Bild::img1_5,
    Bild::img1_6,    Bild::img1_7,
};

// ---------------------------------------------------------------- every picture

TEST(Bilder, KeinsIstKeinBild) { EXPECT_TRUE(ZeichneBild(Bild::Keins).isNull()); }

// Checks, for every picture, its format, its size, that it uses palette colours only, and whether
// it has transparency.
TEST(Bilder, GroesseFormatFarbenUndDurchsichtigkeit) {
  for (Bild b : AlleBilder()) {
    SCOPED_TRACE(Name(b));
    const QImage img = ZeichneBild(b);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.format(), QImage::Format_ARGB32);
    // imgEnde is the only picture expected to be 65×58. Every other picture must be 32×32.
    if (b == Bild::imgEnde)
      EXPECT_EQ(img.size(), QSize(65, 58));
    else
      EXPECT_EQ(img.size(), QSize(32, 32));

    int durchsichtig = 0, fremd = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb c = img.pixel(x, y);
        if (Durchsichtig(c))
          ++durchsichtig;
        else if (std::find(P::Alle.begin(), P::Alle.end(), c) == P::Alle.end())
          ++fremd;  // half-transparent or not a palette colour
      }
    // Every pixel that is not fully transparent must equal an entry of P::Alle exactly.
    EXPECT_EQ(fremd, 0);
    if (kMitDurchsichtigenTeilen.contains(b))
      EXPECT_GT(durchsichtig, 0);
    else
      EXPECT_EQ(durchsichtig, 0);
  }
}

// Compares every pair of images, the hand cursor included. For n images that is n(n-1)/2
// comparisons of QImage equality, which reports the two names of any pair that matches.
TEST(Bilder, JedesBildSiehtAndersAus) {
  std::vector<std::pair<std::string, QImage>> bilder;
  for (Bild b : AlleBilder()) bilder.emplace_back(Name(b), ZeichneBild(b));
  bilder.emplace_back("Hand", ZeichneHand());
  for (size_t i = 0; i < bilder.size(); ++i)
    for (size_t j = i + 1; j < bilder.size(); ++j)
      EXPECT_NE(bilder[i].second, bilder[j].second) << bilder[i].first << " = " << bilder[j].first;
}

// Drawing must be deterministic. The fingerprint test below relies on this, since a picture that
// changed from one drawing to the next could never match a stored hash.
TEST(Bilder, ZweimalGezeichnetPixelgleich) {
  for (Bild b : AlleBilder()) EXPECT_EQ(ZeichneBild(b), ZeichneBild(b)) << Name(b);
  EXPECT_EQ(ZeichneHand(), ZeichneHand());
}

// Every picture's pixels as drawn before the colour marks came: without the
// marks (the default) not one pixel may differ. A picture changed on purpose
// gets its new line here.
TEST(Bilder, OhneFarbzeichenPixelgleichWieZuvor) {
  // Maps each picture name to the first 16 hex digits, that is 8 bytes, of a SHA-256 over its
  // pixels. The keys must match BildName exactly.
  const std::map<std::string, std::string> kFingerabdruck = {
      {"imgPlatte", "71ce6eed100d1fe8"},
      {"imgRoteKugel", "5a425091620ef0e9"},
      {"imgBlaueKugel", "ff9535187edb2205"},
      {"imgGelbeKugel", "7c770162c352702d"},
      {"imgRotesLoch", "c3bae606e30f0e57"},
      {"imgBlauesLoch", "c59ebec16c578ee0"},
      {"imgGelbesLoch", "188bcd25816cb8dc"},
      {"imgZiel", "ba3f23e26d7a8b0c"},
      {"imgBeam", "b8ab71762d949b6b"},
      {"imgKiste", "d2ef6649fd3956c5"},
      {"imgKreis", "34c296fd0836bce5"},
      {"imgMauer", "2e6bb689a4e77aa4"},
      {"imgKnopf", "7a657682bc6dbdee"},
      {"imgFalltür", "3f71d4392df8667b"},
      {"imgÖlRot", "77dda3ad7e5ce160"},
      {"imgÖlBlau", "eff938144488b233"},
      {"imgÖlGelb", "48de1831dac8b6cb"},
      {"imgKisteParken", "0651be8552140a71"},
      {"imgStern", "7e3ae344d9240366"},
      {"imgFahne", "4e136f630c67852a"},
      {"imgApfel", "775fcafd8cbfcdd7"},
      {"Dreh(1)", "7bb80c30c58dd288"},
      {"Dreh(2)", "bcdb83c1baa1712b"},
      {"Dreh(3)", "2b9f1271753c3858"},
      {"Dreh(4)", "6e93614bae743ee5"},
      {"Dreh(5)", "2da9ff9c0ea36df9"},
      {"Dreh(6)", "bcd7b66c41cf70f6"},
      {"Dreh(7)", "f4b979198c905e29"},
      {"Dreh(8)", "8782ca233f78ed38"},
      {"Fahne2", "f147e4c63a4f6a1b"},
      {"imgPlatte2", "71465e4474760543"},
      {"imgBoing(1)", "a6969f4c7e5a2d42"},
      {"imgBoing(2)", "29a66cb5cab7e927"},
      {"imgBoing(3)", "eef95a91795f41a8"},
      {"imgBoing(4)", "7fe854d5d46f1d90"},
      {"img1(1)", "3871eaff45f50613"},
      {"img1(2)", "b548663d065b870c"},
      {"img1(3)", "ea73c2975a4bd38f"},
      {"img1(4)", "34b42e4eec4e51f5"},
      {"img1(5)", "e055866d3338a9ed"},
      {"img1(6)", "309672e5836d8aff"},
      {"img1(7)", "58cd63cd7ad3b89a"},
      {"img2(1)", "ac4c3739eccddde8"},
      {"img2(2)", "a71c59c8f8e07d26"},
      {"img2(3)", "80fa95de2c2c9c80"},
      {"img2(4)", "4c12500cff701200"},
      {"img2(5)", "24ec2ac52a575831"},
      {"img2(6)", "40eab4acc07e9b4b"},
      {"img2(7)", "b879fc336b6fdbf6"},
      {"imgSteine", "5f6abebfe00cb6e3"},
      {"imgBild(10)", "8cdb72990229eb02"},
      {"Unbekannt", "32263b24fe13bc93"},
      {"imgBild(25)", "eb266c61b8429df4"},
      {"imgBild(26)", "62192a3897895e1c"},
      {"imgEnde", "dcaaaf2e5f92b305"},
  };
  for (Bild b : AlleBilder()) {
    SCOPED_TRACE(Name(b));
    // Each picture is drawn twice, once with default arguments and once with false passed
    // explicitly. Both must give the same fingerprint, so passing false has to equal the default.
    for (const QImage& img : {ZeichneBild(b), ZeichneBild(b, false)}) {
      QCryptographicHash h(QCryptographicHash::Sha256);
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
          const QRgb c = img.pixel(x, y);
          // Each pixel is fed as four bytes, most significant first: alpha, red, green, blue. This
          // makes the hash independent of the host's byte order.
          const char argb[4] = {static_cast<char>(c >> 24), static_cast<char>(c >> 16), static_cast<char>(c >> 8),
                                static_cast<char>(c)};
          h.addData(QByteArrayView(argb, 4));
        }
      // ASSERT stops this picture with a clear failure before at() could throw for a name that is
      // missing from the map.
      ASSERT_TRUE(kFingerabdruck.contains(Name(b)));
      // Hex encoding doubles the length, so left(16) keeps the first 8 digest bytes.
      EXPECT_EQ(h.result().toHex().left(16).toStdString(), kFingerabdruck.at(Name(b)));
    }
  }
}

// ---------------------------------------------------------------- looks

TEST(Bilder, FarbenPassenZurBeschreibung) {
  // For each picture, every colour in mitFarben must appear at least once and no colour in
  // ohneFarben may appear at all. An empty ohneFarben list forbids nothing.
  struct Fall {
    Bild bild;
    std::vector<QRgb> mitFarben;
    std::vector<QRgb> ohneFarben;
  };
  const std::vector<Fall> faelle = {
      {Bild::imgPlatte, {P::Hellgrau, P::Weiss, P::Dunkelgrau}, {P::Schwarz}},
      {Bild::imgRoteKugel, {P::Rot, P::Dunkelrot, P::Weiss, P::Schwarz, P::Dunkelgrau}, {P::Blau, P::Gelb}},
      {Bild::imgBlaueKugel, {P::Blau, P::Marine, P::Weiss, P::Schwarz, P::Dunkelgrau}, {P::Rot, P::Gelb}},
      {Bild::imgGelbeKugel, {P::Gelb, P::Oliv, P::Weiss, P::Schwarz, P::Dunkelgrau}, {P::Rot, P::Blau}},
      {Bild::imgRotesLoch, {P::Rot, P::Dunkelrot, P::Schwarz, P::Weiss}, {P::Blau, P::Gelb}},
      {Bild::imgBlauesLoch, {P::Blau, P::Marine, P::Schwarz, P::Weiss}, {P::Rot, P::Gelb}},
      {Bild::imgGelbesLoch, {P::Gelb, P::Oliv, P::Schwarz, P::Weiss}, {P::Rot, P::Blau}},
      {Bild::imgZiel, {P::Rot, P::Weiss, P::Cyan, P::Oliv, P::Gruen}, {}},
      {Bild::imgBeam, {P::Rot, P::Gelb, P::Gruen, P::Blau, P::Magenta, P::Hellgrau}, {}},
      {Bild::imgKiste, {P::Oliv, P::Schwarz, P::Dunkelgrau}, {}},
      {Bild::imgKreis, {P::Magenta, P::Hellgrau, P::Dunkelgrau}, {}},
      {Bild::imgMauer, {P::Hellgrau, P::Weiss, P::Dunkelgrau}, {}},
      {Bild::imgKnopf, {P::Dunkelgruen, P::Weiss, P::Schwarz}, {}},
      {Bild::imgFalltuer, {P::Hellgrau, P::Gruen, P::Rot, P::Magenta}, {}},
      {Bild::imgOelRot, {P::Rot, P::Schwarz, P::Weiss}, {P::Blau, P::Gelb}},
      {Bild::imgOelBlau, {P::Blau, P::Schwarz, P::Weiss}, {P::Rot, P::Gelb}},
      {Bild::imgOelGelb, {P::Gelb, P::Schwarz, P::Weiss}, {P::Rot, P::Blau}},
      {Bild::imgKisteParken, {P::Oliv, P::Gelb, P::Schwarz}, {}},
      {Bild::imgStern, {P::Cyan, P::Weiss, P::Dunkelgrau}, {}},
      {Bild::imgFahne, {P::Rot, P::Dunkelrot, P::Weiss}, {}},
      {Bild::imgApfel, {P::Gruen, P::Dunkelgruen, P::Schwarz, P::Weiss}, {P::Rot}},
      {Bild::Fahne2, {P::Rot, P::Weiss, P::Dunkelgrau}, {}},
      {Bild::imgPlatte2, {P::Weiss, P::Hellgrau, P::Dunkelgrau, P::Schwarz}, {}},
      {Bild::imgBoing1, {P::Gruen, P::Weiss, P::Schwarz}, {P::Cyan}},
      {Bild::imgBoing2, {P::Gruen, P::Cyan}, {}},
      {Bild::imgBoing3, {P::Gruen, P::Cyan}, {}},
      {Bild::imgBoing4, {P::Gruen, P::Cyan}, {}},
      {Bild::Startmarke, {P::Gruen, P::Cyan}, {}},
      {Bild::imgSteine, {P::Hellgrau, P::Weiss, P::Dunkelgrau}, {P::Schwarz}},
      {Bild::imgEnde, {P::Hellgrau, P::Gelb, P::Schwarz}, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(Name(f.bild));
    const QImage img = ZeichneBild(f.bild);
    for (QRgb c : f.mitFarben) EXPECT_TRUE(HatFarbe(img, c)) << std::hex << c;
    for (QRgb c : f.ohneFarben) EXPECT_FALSE(HatFarbe(img, c)) << std::hex << c;
  }
}

// For each of the three holes, the pixel near the top left at (1, 1) must be black and the pixel
// at (28, 28) must not be. The whole right column (x = 31) and the whole bottom row (y = 31) must
// be white.
TEST(Bilder, LochIstObenLinksAmTiefstenMitWeissemRand) {
  for (Bild b : {Bild::imgRotesLoch, Bild::imgBlauesLoch, Bild::imgGelbesLoch}) {
    SCOPED_TRACE(Name(b));
    const QImage img = ZeichneBild(b);
    EXPECT_EQ(img.pixel(1, 1), P::Schwarz);
    EXPECT_NE(img.pixel(28, 28), P::Schwarz);
    for (int i = 0; i < 32; ++i) {
      EXPECT_EQ(img.pixel(31, i), P::Weiss);
      EXPECT_EQ(img.pixel(i, 31), P::Weiss);
    }
  }
}

// Dreh(1) must equal imgFahne pixel for pixel, except on the right column and the bottom row,
// where each pixel must be dark grey or black.
TEST(Bilder, DrehIstDieFahneMitDunklerKante) {
  const QImage fahne = ZeichneBild(Bild::imgFahne), dreh1 = ZeichneBild(Dreh(1));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (x == 31 || y == 31)
        EXPECT_TRUE(dreh1.pixel(x, y) == P::Dunkelgrau || dreh1.pixel(x, y) == P::Schwarz) << x << "," << y;
      else
        EXPECT_EQ(dreh1.pixel(x, y), fahne.pixel(x, y)) << x << "," << y;
    }
}

TEST(Bilder, DrehKugelMachtEineRundeImUhrzeigersinn) {
  std::vector<QImage> frames;
  for (int k = 1; k <= 8; ++k) frames.push_back(ZeichneBild(Dreh(k)));
  // What most frames show at a pixel is the ring without the ball.
  auto hintergrund = [&](int x, int y) {
    // Tallies the colour each of the eight frames shows at (x, y) and returns the most frequent
    // one. On a tie, max_element keeps the first maximum in map order, which is the lowest QRgb
    // value.
    std::map<QRgb, int> zaehler;
    for (const QImage& f : frames) ++zaehler[f.pixel(x, y)];
    return std::max_element(zaehler.begin(), zaehler.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
  };
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    const QImage& f = frames[static_cast<size_t>(k - 1)];
    // The ball is every pixel that differs from the majority colour. The majority is recomputed
    // for each pixel, costing eight map updates per pixel per frame.
    const QPointF kugel = Schwerpunkt(f, [&](int x, int y) { return f.pixel(x, y) != hintergrund(x, y); });
    ASSERT_GE(kugel.x(), 0);
    // Frame k should sit at (k - 1) × 45° with a tolerance under 15°. So frame 1 is at 12 o'clock,
    // frame 3 at 90° (3 o'clock) and frame 8 at 315°.
    EXPECT_LT(Winkelabstand(Uhrwinkel(kugel), (k - 1) * 45.0), 15.0) << Uhrwinkel(kugel);
    // The ball sits on the ring, not in the middle or in a corner.
    const double abstand = std::hypot(kugel.x() - 16.0, kugel.y() - 16.0);
    // A ball centre within 5 pixels of the middle, or 11 or more pixels away from it, fails this
    // check.
    EXPECT_GT(abstand, 5.0);
    EXPECT_LT(abstand, 11.0);
  }
}

TEST(Bilder, FigurSchautInIhreRichtung) {
  struct Fall {
    Bild bild;
    double winkel;  // clockwise from 12 o'clock
  };
  const Fall faelle[] = {{Bild::imgBoing1, 0},   {Bild::imgBoing2, 90}, {Bild::imgBoing3, 180},
                         {Bild::imgBoing4, 270}, {Bild::Startmarke, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(Name(f.bild));
    const QImage img = ZeichneBild(f.bild);
    // The round body: corners see through, the middle does not.
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) EXPECT_TRUE(Durchsichtig(img.pixel(x, y)));
    EXPECT_FALSE(Durchsichtig(img.pixel(16, 16)));
    // Black inside the outline belongs to the eyes.
    const QPointF augen = Schwerpunkt(img, [&](int x, int y) {
      // The radius limit of 13 keeps black pixels of the outline near the edge out of the eye
      // centroid.
      return img.pixel(x, y) == P::Schwarz && std::hypot(x + 0.5 - 16, y + 0.5 - 16) < 13.0;
    });
    // The eyes must lie more than 4 pixels off centre, which gives their angle a clear direction.
    // That angle must then be within 10° of the figure's facing.
    EXPECT_GT(std::hypot(augen.x() - 16, augen.y() - 16), 4.0);
    EXPECT_LT(Winkelabstand(Uhrwinkel(augen), f.winkel), 10.0) << Uhrwinkel(augen);
  }
}

TEST(Bilder, BlaseSchrumpftUndPlatzt) {
  // The bubble must shrink by 4 pixels per frame, from 22 in frame 1 down to 6 in frame 5.
  const int durchmesser[] = {22, 18, 14, 10, 6};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const QImage img = ZeichneBild(img1(k));
    // Starting values outside the 0–31 range mean that the first visible pixel sets all four
    // bounds. An image with no visible pixel yields a width of -32 and fails.
    int links = 32, rechts = -1, oben = 32, unten = -1;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (!Durchsichtig(img.pixel(x, y))) {
          links = std::min(links, x), rechts = std::max(rechts, x);
          oben = std::min(oben, y), unten = std::max(unten, y);
        }
    const int d = durchmesser[k - 1];
    EXPECT_EQ(rechts - links + 1, d);
    EXPECT_EQ(unten - oben + 1, d);
    // For d = 22 this means left = 5 and, by the width check, right = 26, so pixels 5 to 26 are
    // covered. For d = 6 the span is pixels 13 to 18.
    EXPECT_EQ(links, 16 - d / 2);  // centred
    EXPECT_EQ(oben, 16 - d / 2);
    EXPECT_TRUE(Durchsichtig(img.pixel(16, 16)));  // a bubble, not a disc
    EXPECT_TRUE(HatFarbe(img, P::Weiss));
    EXPECT_TRUE(HatFarbe(img, P::Schwarz));
  }
  const QImage punkt = ZeichneBild(img1(6));
  // Frame 6 must have exactly four visible pixels, all of them black, including (15, 15) and (16,
  // 16).
  EXPECT_EQ(Anzahl(punkt, [](QRgb c) { return !Durchsichtig(c); }), 4);
  EXPECT_EQ(Anzahl(punkt, [](QRgb c) { return c == P::Schwarz; }), 4);
  EXPECT_EQ(punkt.pixel(15, 15), P::Schwarz);
  EXPECT_EQ(punkt.pixel(16, 16), P::Schwarz);

  const QImage strahlen = ZeichneBild(img1(7));
  // Frame 7 may contain only white as its visible colour, and its centre must stay clear.
  EXPECT_EQ(Anzahl(strahlen, [](QRgb c) { return !Durchsichtig(c) && c != P::Weiss; }), 0);
  EXPECT_TRUE(Durchsichtig(strahlen.pixel(16, 16)));
  // One ray in each of the eight directions.
  for (int k = 0; k < 8; ++k) {
    // Angle k × 45° is measured clockwise from 12 o'clock, using the same sine and cosine
    // convention as Uhrwinkel. For k = 2 (90°) at r = 6 the probe is at (22, 16). Each probe also
    // checks a 3×3 neighbourhood, for radii from 6 to 10 in steps of 0.5.
    const double w = k * std::numbers::pi / 4.0;
    bool getroffen = false;
    for (double r = 6.0; r <= 10.0 && !getroffen; r += 0.5)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          getroffen |= !Durchsichtig(strahlen.pixel(static_cast<int>(16 + r * std::sin(w)) + dx,
                                                    static_cast<int>(16 - r * std::cos(w)) + dy));
    EXPECT_TRUE(getroffen) << "ray " << k;
  }
}

TEST(Bilder, KlappeSinktInDenBoden) {
  // Opening runs from the raised trapdoor to plain floor: ever fewer dark
  // bevel pixels, and the last frame has only its white upper and left edge.
  int vorher = 1 << 30;
  for (int k = 1; k <= 7; ++k) {
    const QImage img = ZeichneBild(img2(k));
    const int dunkel = Anzahl(img, [](QRgb c) { return c == P::Dunkelgrau; });
    // Frames with equal dark-grey counts pass, so the dark bevel only has to shrink or stay the
    // same, never grow.
    EXPECT_LE(dunkel, vorher) << k;
    vorher = dunkel;
  }
  const QImage zuletzt = ZeichneBild(img2(7));
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(zuletzt.pixel(i, 0), P::Weiss);
    EXPECT_EQ(zuletzt.pixel(0, i), P::Weiss);
  }
  // More than 800 of the 1024 pixels of the last frame must be light grey.
  EXPECT_GT(Anzahl(zuletzt, [](QRgb c) { return c == P::Hellgrau; }), 800);
}

TEST(Bilder, EndePfeilZeigtNachLinks) {
  const QImage img = ZeichneBild(Bild::imgEnde);
  // spitze and ende track the leftmost and rightmost columns containing yellow. hoechsteSpalte
  // records the column with the most yellow pixels, and because the comparison is strict > it
  // keeps the first such column on ties.
  int spitze = 65, ende = -1;
  int hoechsteSpalte = -1, hoehe = 0;
  for (int x = 0; x < 65; ++x) {
    int n = 0;
    for (int y = 0; y < 58; ++y) n += img.pixel(x, y) == P::Gelb ? 1 : 0;
    if (n > 0) spitze = std::min(spitze, x), ende = std::max(ende, x);
    if (n > hoehe) hoehe = n, hoechsteSpalte = x;
  }
  ASSERT_GE(ende, 0);
  EXPECT_GT(ende - spitze, 32);        // a large arrow
  // The tallest yellow column must lie in the left half, below x = 32, which is where an arrow
  // pointing left has its head.
  EXPECT_LT(hoechsteSpalte, 32);       // its head is on the left
  EXPECT_GT(hoehe, 25);
  EXPECT_EQ(img.pixel(1, 1), P::Weiss);  // the light bevel
}

TEST(Bilder, HandZeigtMitDemZeigefingerAufDenHotSpot) {
  const QImage hand = ZeichneHand();
  ASSERT_EQ(hand.size(), QSize(32, 32));
  // The hot spot is fixed at (8, 1). The pixel there must belong to the drawn hand, as either
  // black or white.
  EXPECT_EQ(HandHotX, 8);
  EXPECT_EQ(HandHotY, 1);
  const QRgb spitze = hand.pixel(HandHotX, HandHotY);
  EXPECT_TRUE(spitze == P::Schwarz || spitze == P::Weiss);
  // The fingertip is the hand's highest point.
  for (int x = 0; x < 32; ++x) EXPECT_TRUE(Durchsichtig(hand.pixel(x, 0))) << x;
  // Two colours and see-through parts only, with white inside the black outline.
  EXPECT_EQ(Anzahl(hand, [](QRgb c) { return !Durchsichtig(c) && c != P::Schwarz && c != P::Weiss; }), 0);
  // More than 100 white pixels make sure the outline is filled in, not just drawn.
  EXPECT_GT(Anzahl(hand, [](QRgb c) { return c == P::Weiss; }), 100);
  EXPECT_TRUE(Durchsichtig(hand.pixel(0, 0)));
  EXPECT_TRUE(Durchsichtig(hand.pixel(31, 31)));
  // The finger under the tip is white: the tip is its end, not a stray dot.
  EXPECT_EQ(hand.pixel(HandHotX, HandHotY + 2), P::Weiss);
  EXPECT_EQ(hand.pixel(HandHotX, HandHotY + 5), P::Weiss);
}

// ---------------------------------------------------------------- the store

TEST(BilderLager, HaeltJedesBildUndDieHand) {
  // QGuiApplication keeps a reference to argc and uses argv, so both must stay alive as long as
  // app, which is to the end of this test.
  int argc = 1;
  char name[] = "bilder_tests";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  // The store is reached through its single Instanz. Each pixmap is converted back to ARGB32, so
  // its pixels can be compared exactly with a freshly drawn picture.
  const BilderLager& lager = BilderLager::Instanz();
  for (Bild b : AlleBilder()) {
    SCOPED_TRACE(Name(b));
    const QImage erwartet = ZeichneBild(b);
    EXPECT_EQ(lager.Pixmap(b).toImage().convertToFormat(QImage::Format_ARGB32), erwartet);
  }
  // The hand cursor's hot spot must equal the hand's fixed hot spot coordinates.
  EXPECT_EQ(lager.Hand().hotSpot(), QPoint(HandHotX, HandHotY));
}

}  // namespace
}  // namespace kribbo
