#include "bild.h"

#include <array>

namespace kribbo {

namespace {
constexpr std::array<std::string_view, BildAnzahl> kNamen = {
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
    "imgSteine", "imgBild(10)", "Unbekannt", "imgEnde",
};

// Table 1: the picture for each code 0..23 (none for 10).
constexpr std::array<Bild, 24> kCodeBild = {
    Bild::imgPlatte,     Bild::imgRoteKugel,  Bild::imgBlaueKugel, Bild::imgGelbeKugel,
    Bild::imgRotesLoch,  Bild::imgBlauesLoch, Bild::imgGelbesLoch, Bild::imgZiel,
    Bild::imgBeam,       Bild::imgKiste,      Bild::Keins,         Bild::imgKreis,
    Bild::imgMauer,      Bild::imgKnopf,      Bild::imgFalltuer,   Bild::imgOelRot,
    Bild::imgOelBlau,    Bild::imgOelGelb,    Bild::imgKisteParken, Bild::imgStern,
    Bild::imgFahne,      Bild::imgApfel,      Bild::Dreh1,         Bild::Fahne2,
};
}  // namespace

std::string_view BildName(Bild b) {
  const int i = static_cast<int>(b);
  if (i < 0 || i >= BildAnzahl) return "";
  return kNamen[static_cast<size_t>(i)];
}

Bild BildFuerCode(int code) {
  if (code < 0 || code >= static_cast<int>(kCodeBild.size())) return Bild::Keins;
  return kCodeBild[static_cast<size_t>(code)];
}

}  // namespace kribbo
