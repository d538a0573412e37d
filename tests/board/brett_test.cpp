/*
 * Checks the board's drawing helpers one cell at a time, each test on its own fresh Brett. Setzen
 * is run over every cell code and must leave a given picture, Feld and Boden, where codes that act
 * as floor are copied into Boden and some of them also clear Feld. A second Setzen on the same
 * cell draws from the layers the first call sorted. FeldRäumen takes an object off a floor and
 * redraws that floor, ZellIndex numbers the cells, and BildName spells pictures by name.
 */
#include <gtest/gtest.h>

#include "board/brett.h"

namespace kribbo {
namespace {

// The expected result of Setzen for one code; Bild::Keins and kUnveraendert mean the test's marker
// picture or marker floor must survive.
struct SetzenFall {
  int code;
  Bild bild;       // picture afterwards (Keins: unchanged from the marker)
  Code feld;       // Feld afterwards
  Code boden;      // Boden afterwards (99 stands for "unchanged")
};

// A case expecting this Boden is checked against the marker 77 written before the call, not
// against 99 itself.
constexpr Code kUnveraendert = 99;

// The case's name in the test list: its code (printing the bytes would show
// the struct's padding, which differs from build to build).
void PrintTo(const SetzenFall& f, std::ostream* os) { *os << "code " << f.code; }

// Parameterized fixture: each SetzenFall below runs DrawsAndSortsLayers once.
class SetzenTest : public testing::TestWithParam<SetzenFall> {};

TEST_P(SetzenTest, DrawsAndSortsLayers) {
  const SetzenFall f = GetParam();
  Brett b;
  // The cell shows a marker picture and a floor value that no rule uses, so
  // "unchanged" can be seen.
  b.BildAn(5, 7) = Bild::imgSteine;
  b.Boden[5][7] = 77;
  // Only Feld carries the code under test; picture and floor hold the markers.
  b.Feld[5][7] = static_cast<Code>(f.code);
  // Every listed code, -1 and 99 included, must return the same 125.
  EXPECT_EQ(Setzen(b, 5, 7), 125);
  // Code 10, for example, expects Keins, so the cell must still show imgSteine.
  EXPECT_EQ(b.BildAn(5, 7), f.bild == Bild::Keins ? Bild::imgSteine : f.bild) << "code " << f.code;
  EXPECT_EQ(b.Feld[5][7], f.feld) << "code " << f.code;
  EXPECT_EQ(b.Boden[5][7], f.boden == kUnveraendert ? 77 : f.boden) << "code " << f.code;
}

// Codes 0 to 26 plus the out-of-range -1 and 99. Code 25 traces as: picture imgKiste, Feld 9,
// Boden 18.
INSTANTIATE_TEST_SUITE_P(
    JederCode, SetzenTest,
    testing::Values(SetzenFall{0, Bild::imgPlatte, 0, kUnveraendert},
                    SetzenFall{1, Bild::imgRoteKugel, 1, kUnveraendert},
                    SetzenFall{2, Bild::imgBlaueKugel, 2, kUnveraendert},
                    SetzenFall{3, Bild::imgGelbeKugel, 3, kUnveraendert},
                    SetzenFall{4, Bild::imgRotesLoch, 4, 4}, SetzenFall{5, Bild::imgBlauesLoch, 5, 5},
                    SetzenFall{6, Bild::imgGelbesLoch, 6, 6}, SetzenFall{7, Bild::imgZiel, 7, 7},
                    SetzenFall{8, Bild::imgBeam, 8, 8}, SetzenFall{9, Bild::imgKiste, 9, kUnveraendert},
                    SetzenFall{10, Bild::Keins, 10, kUnveraendert},
                    SetzenFall{11, Bild::imgKreis, 11, kUnveraendert},
                    SetzenFall{12, Bild::imgMauer, 12, kUnveraendert},
                    SetzenFall{13, Bild::imgKnopf, 0, 13}, SetzenFall{14, Bild::imgFalltuer, 14, 14},
                    SetzenFall{15, Bild::imgOelRot, 0, 15}, SetzenFall{16, Bild::imgOelBlau, 0, 16},
                    SetzenFall{17, Bild::imgOelGelb, 0, 17}, SetzenFall{18, Bild::imgKisteParken, 0, 18},
                    SetzenFall{19, Bild::imgStern, 19, kUnveraendert}, SetzenFall{20, Bild::imgFahne, 0, 20},
                    SetzenFall{21, Bild::imgApfel, 21, kUnveraendert}, SetzenFall{22, Bild::Dreh1, 24, 22},
                    SetzenFall{23, Bild::Fahne2, 12, 23}, SetzenFall{24, Bild::Keins, 24, kUnveraendert},
                    // a box on its target: the box stands, the target lies under it
                    SetzenFall{25, Bild::imgKiste, 9, 18},
                    // the start on a target: the target, empty (the figure is drawn apart)
                    SetzenFall{26, Bild::imgKisteParken, 0, 18},
                    SetzenFall{-1, Bild::Keins, -1, kUnveraendert},
                    SetzenFall{99, Bild::Keins, 99, kUnveraendert}));

// The first call moves the button into Boden and clears Feld, so the second sees Leer and draws
// imgPlatte while Boden still keeps Knopf.
TEST(Setzen, TwiceOnAButtonDrawsTheFloorTheSecondTime) {
  Brett b;
  b.Feld[3][3] = Kachel::Knopf;
  Setzen(b, 3, 3);
  EXPECT_EQ(b.BildAn(3, 3), Bild::imgKnopf);
  EXPECT_EQ(b.Feld[3][3], Kachel::Leer);
  EXPECT_EQ(b.Boden[3][3], Kachel::Knopf);
  Setzen(b, 3, 3);
  EXPECT_EQ(b.BildAn(3, 3), Bild::imgPlatte);
  EXPECT_EQ(b.Boden[3][3], Kachel::Knopf);
}

// As for code 23 in the table, the first call draws Fahne2 and leaves code 12 in Feld, so the
// second call draws imgMauer; Boden keeps FahnePaar throughout.
TEST(Setzen, SecondStageFlagBecomesAWallThatLaterDrawsAsWall) {
  Brett b;
  b.Feld[2][2] = Kachel::FahnePaar;
  Setzen(b, 2, 2);
  EXPECT_EQ(b.BildAn(2, 2), Bild::Fahne2);
  Setzen(b, 2, 2);
  EXPECT_EQ(b.BildAn(2, 2), Bild::imgMauer);
  EXPECT_EQ(b.Boden[2][2], Kachel::FahnePaar);
}

// Each floor, with a box on it, must come back in Feld Leer, Boden unchanged and its own picture;
// a trapdoor floor shows imgPlatte2, not imgFalltuer.
TEST(FeldRaeumen, RestoresEachFloorUnderAnObject) {
  struct Fall {
    Code boden;
    Bild bild;
  };
  const Fall faelle[] = {{Kachel::Leer, Bild::imgPlatte},        {Kachel::Knopf, Bild::imgKnopf},
                         {Kachel::Falltuer, Bild::imgPlatte2},     {Kachel::OelRot, Bild::imgOelRot},
                         {Kachel::OelBlau, Bild::imgOelBlau},      {Kachel::OelGelb, Bild::imgOelGelb},
                         {Kachel::Parkplatz, Bild::imgKisteParken}, {Kachel::Fahne, Bild::imgFahne}};
  for (const Fall& f : faelle) {
    Brett b;
    b.Feld[4][4] = Kachel::Kiste;
    b.Boden[4][4] = f.boden;
    b.BildAn(4, 4) = Bild::imgKiste;
    EXPECT_EQ(FeldRäumen(b, 4, 4), ZellIndex(4, 4));
    EXPECT_EQ(b.Feld[4][4], Kachel::Leer) << "floor " << f.boden;
    EXPECT_EQ(b.Boden[4][4], f.boden) << "floor " << f.boden;
    EXPECT_EQ(b.BildAn(4, 4), f.bild) << "floor " << f.boden;
  }
}

// Cells run row by row from 1 across 20 columns: (1, 2) is 21 and (20, 12) is 11 * 20 + 20 = 240.
TEST(Zellindex, RoundTripsAndCorners) {
  for (int c = 1; c <= Zellen; ++c) EXPECT_EQ(ZellIndex(IndexX(c), IndexY(c)), c);
  EXPECT_EQ(ZellIndex(1, 1), 1);
  EXPECT_EQ(ZellIndex(20, 1), 20);
  EXPECT_EQ(ZellIndex(1, 2), 21);
  EXPECT_EQ(ZellIndex(20, 12), 240);
}

// Keins spells as an empty string, umlauts as written, and numbered pictures with their number in
// parentheses.
TEST(BildName, SpelledAsDesignersReadThem) {
  EXPECT_EQ(BildName(Bild::Keins), "");
  EXPECT_EQ(BildName(Bild::imgFalltuer), "imgFalltür");
  EXPECT_EQ(BildName(Bild::imgOelGelb), "imgÖlGelb");
  EXPECT_EQ(BildName(Dreh(3)), "Dreh(3)");
  EXPECT_EQ(BildName(imgBoing(4)), "imgBoing(4)");
  EXPECT_EQ(BildName(img2(7)), "img2(7)");
  EXPECT_EQ(BildName(Bild::imgSteine), "imgSteine");
}

}  // namespace
}  // namespace kribbo
