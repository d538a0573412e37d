// Identity of every picture of the picture store. A board cell, the figure and
// the overlay each hold one of these; "shows the same picture" is equality.
#pragma once
#include <cstdint>
#include <string_view>

namespace kribbo {

enum class Bild : std::uint8_t {
  Keins = 0,  // a cell that has never been drawn
  // tile pictures of the codes 0..9, 11..21, 25 and 26 (which code shows which: kacheln.h)
  imgPlatte,
  imgRoteKugel,
  imgBlaueKugel,
  imgGelbeKugel,
  imgRotesLoch,
  imgBlauesLoch,
  imgGelbesLoch,
  imgZiel,
  imgBeam,
  imgKiste,
  imgKreis,
  imgMauer,
  imgKnopf,
  imgFalltuer,
  imgOelRot,
  imgOelBlau,
  imgOelGelb,
  imgKisteParken,
  imgStern,
  imgFahne,
  imgApfel,
  // the rotating flag, one turn clockwise, ball at 12, 1:30, 3, ... o'clock
  Dreh1, Dreh2, Dreh3, Dreh4, Dreh5, Dreh6, Dreh7, Dreh8,
  Fahne2,      // flag of a completed pair
  imgPlatte2,  // open trapdoor
  // the figure looking up, right, down, left
  imgBoing1, imgBoing2, imgBoing3, imgBoing4,
  // burst of a sinking ball
  img1_1, img1_2, img1_3, img1_4, img1_5, img1_6, img1_7,
  // trapdoor opening (1..7) and closing (7..1)
  img2_1, img2_2, img2_3, img2_4, img2_5, img2_6, img2_7,
  imgSteine,     // matched stars
  Startmarke,    // the editor's palette picture for code 10
  Unbekannt,     // the editor's mark for a code without a palette picture
  ParkplatzMitKiste,  // the editor's picture for code 25: a box standing on its target
  ParkplatzMitStart,  // the editor's picture for code 26: the start marker on a target
  imgEnde,       // the editor's back arrow, 65 x 58
  Anzahl_
};

inline constexpr int BildAnzahl = static_cast<int>(Bild::Anzahl_);

inline constexpr Bild Dreh(int k) { return static_cast<Bild>(static_cast<int>(Bild::Dreh1) + k - 1); }
inline constexpr Bild imgBoing(int k) { return static_cast<Bild>(static_cast<int>(Bild::imgBoing1) + k - 1); }
inline constexpr Bild img1(int k) { return static_cast<Bild>(static_cast<int>(Bild::img1_1) + k - 1); }
inline constexpr Bild img2(int k) { return static_cast<Bild>(static_cast<int>(Bild::img2_1) + k - 1); }
inline constexpr bool IstDreh(Bild b) { return b >= Bild::Dreh1 && b <= Bild::Dreh8; }

// The name a designer reads: "imgPlatte", "imgFalltür", "Dreh(3)", "imgBoing(4)", "" for none.
std::string_view BildName(Bild b);

// The tile picture that Setzen draws for a code (the tile table in kacheln.h):
// Bild::Keins for 10, 24 and anything outside the table.
Bild BildFuerCode(int code);

}  // namespace kribbo
