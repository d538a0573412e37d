// The tile table against the facts written out once more by hand: a wrong
// row in board/kacheln.h (a swapped character, a tile on the wrong palette
// place) compiles, and only this catches it. What Setzen draws and leaves
// in the layers is checked against its own hand-written table in
// brett_test.cpp.
#include <gtest/gtest.h>

#include "board/kacheln.h"
#include "board/leveltext.h"

namespace kribbo {
namespace {

struct Fakt {
  int code;
  char zeichen;
  int reihe, spalte;  // palette place; -1 for none
  bool raeumbar;      // an object could one day stand there
};

// clang-format off
constexpr Fakt kFakten[] = {
    {0, '.', 0, 0, true},    {1, 'r', 1, 3, true},    {2, 'b', 1, 4, true},    {3, 'g', 1, 5, true},
    {4, 'R', 1, 6, false},   {5, 'B', 1, 7, false},   {6, 'G', 1, 8, false},   {7, 'Z', 0, 8, false},
    {8, 'T', 0, 6, false},   {9, '$', 1, 2, true},    {10, '@', 1, 0, false},  {11, 'o', 1, 1, false},
    {12, '#', 0, 1, false},  {13, 'K', 0, 9, false},  {14, 'F', 1, 9, true},   {15, '1', 0, 3, false},
    {16, '2', 0, 4, false},  {17, '3', 0, 5, false},  {18, 'x', 0, 2, false},  {19, '*', 0, 7, true},
    {20, 'f', 0, 10, false}, {21, 'a', 1, 10, true},  {22, 'D', -1, -1, false}, {23, 'W', -1, -1, false},
    {24, 'd', -1, -1, false}, {25, 'X', 0, 11, true}, {26, '+', 1, 11, true},
};
// clang-format on

TEST(Kacheln, EveryCodeHasItsCharacterPalettePlaceAndKind) {
  ASSERT_EQ(std::size(kFakten), kKacheln.size());
  for (const Fakt& f : kFakten) {
    SCOPED_TRACE("code " + std::to_string(f.code));
    const KachelArt* k = KachelArtVon(f.code);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->code, f.code);
    EXPECT_EQ(ZeichenFuerCode(f.code), f.zeichen);
    EXPECT_EQ(CodeFuerZeichen(f.zeichen), f.code);
    const int platz = f.reihe < 0 ? KeinPlatz : f.reihe * PalettenSpalten + f.spalte;
    EXPECT_EQ(k->platz, platz);
    if (platz != KeinPlatz) {
      EXPECT_EQ(kPalettenCodes[static_cast<std::size_t>(platz)], f.code);
    }
    EXPECT_EQ(k->raeumbar, f.raeumbar);
  }
}

TEST(Kacheln, CodesOutsideTheTableHaveNoRowNoCharacterNoPicture) {
  for (int code : {-1, 27, 99, -32768, 32767}) {
    EXPECT_EQ(KachelArtVon(code), nullptr) << code;
    EXPECT_EQ(ZeichenFuerCode(code), '?') << code;
    EXPECT_EQ(BildFuerCode(code), Bild::Keins) << code;
  }
  for (char c : {'?', ' ', 'A', 'Y', '0', '4', '-', '\0'}) EXPECT_FALSE(CodeFuerZeichen(c)) << int{c};
}

// The codes a level file may hold: all of the table but the three that arise
// only in play; messages name them as the designer reads them.
TEST(Kacheln, LevelFileCodesAreTheTableLessThePlayOnlyOnes) {
  for (int code = -2; code < KachelAnzahl + 2; ++code) {
    const bool erwartet = (code >= 0 && code <= 21) || code == 25 || code == 26;
    EXPECT_EQ(IstDateiCode(code), erwartet) << code;
  }
  EXPECT_EQ(DateiCodesText(), "0..21, 25, 26");
}

}  // namespace
}  // namespace kribbo
