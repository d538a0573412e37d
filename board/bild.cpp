/*
 * Maps each picture identity to the name a designer reads, and each tile code to its picture.
 * BildName is a lookup in a name array indexed by the enum's value, guarded by range; BildFuerCode
 * takes the picture from the code's row of the tile table.
 */
#include "bild.h"

#include <array>

#include "kacheln.h"

namespace kribbo {

namespace {
// In the order of the enum; a name too few or too many stops the build.
constexpr auto kNamen = std::to_array<std::string_view>({
    "",
    "imgPlatte", "imgRoteKugel", "imgBlaueKugel", "imgGelbeKugel", "imgRotesLoch",
    "imgBlauesLoch", "imgGelbesLoch", "imgZiel", "imgBeam", "imgKiste", "imgKreis",
    "imgMauer", "imgKnopf", "imgFalltür", "imgÖlRot", "imgÖlBlau", "imgÖlGelb",
    "imgKisteParken", "imgStern", "imgFahne", "imgApfel",
    "Dreh(1)", "Dreh(2)", "Dreh(3)", "Dreh(4)", "Dreh(5)", "Dreh(6)", "Dreh(7)", "Dreh(8)",
    "Fahne2", "imgPlatte2",
    "imgBoing(1)", "imgBoing(2)", "imgBoing(3)", "imgBoing(4)",
    "img1(1)", "img1(2)", "img1(3)", "img1(4)", "img1(5)", "img1(6)", "img1(7)",
    "img2(1)", "img2(2)", "img2(3)", "img2(4)", "img2(5)", "img2(6)", "img2(7)",
    "imgSteine", "imgBild(10)", "Unbekannt", "imgBild(25)", "imgBild(26)", "imgEnde",
});
static_assert(kNamen.size() == BildAnzahl);
}  // namespace

std::string_view BildName(Bild b) {
  const int i = static_cast<int>(b);
  // A value past the enum, such as Anzahl_ itself, gives the empty name, the same as Keins at
  // index 0.
  if (i < 0 || i >= BildAnzahl) return "";
  return kNamen[static_cast<size_t>(i)];
}

Bild BildFuerCode(int code) {
  const KachelArt* k = KachelArtVon(code);
  // Codes 10 and 24 have a row whose bild is Keins, so they also land here as Keins.
  return k ? k->bild : Bild::Keins;
}

}  // namespace kribbo
