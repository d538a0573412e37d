// Tile codes of the board. Level files store these numbers, one per cell.
#pragma once
#include <cstdint>

namespace kribbo {

using Code = std::int16_t;

namespace Kachel {
inline constexpr Code Leer = 0;          // plain floor
inline constexpr Code RoteKugel = 1;
inline constexpr Code BlaueKugel = 2;
inline constexpr Code GelbeKugel = 3;
inline constexpr Code RotesLoch = 4;
inline constexpr Code BlauesLoch = 5;
inline constexpr Code GelbesLoch = 6;
inline constexpr Code Ziel = 7;          // goal
inline constexpr Code Beamer = 8;        // teleporter
inline constexpr Code Kiste = 9;         // box
inline constexpr Code Start = 10;        // start marker, level files only
inline constexpr Code Kreis = 11;        // circle / trail mark
inline constexpr Code Mauer = 12;        // wall
inline constexpr Code Knopf = 13;        // button
inline constexpr Code Falltuer = 14;     // trapdoor (closed in Feld, always in Boden)
inline constexpr Code OelRot = 15;
inline constexpr Code OelBlau = 16;
inline constexpr Code OelGelb = 17;
inline constexpr Code Parkplatz = 18;    // box target
inline constexpr Code Stern = 19;
inline constexpr Code Fahne = 20;        // flag, not yet activated
inline constexpr Code Apfel = 21;
inline constexpr Code DrehFahne = 22;    // first activated flag (play only)
inline constexpr Code FahnePaar = 23;    // flag of a completed pair (play only)
inline constexpr Code DrehFeld = 24;     // what Feld holds on the rotating flag

inline constexpr Code HoechsterEditorCode = 21;  // palette and level files use 0..21
}  // namespace Kachel

// A ball code plus this is the hole of the same colour; an oil code minus
// OelZuKugel is the ball of the oil's colour.
inline constexpr Code KugelZuLoch = 3;
inline constexpr Code OelZuKugel = 14;

inline constexpr bool IstKugel(int c) { return c >= Kachel::RoteKugel && c <= Kachel::GelbeKugel; }
inline constexpr bool IstOel(int c) { return c >= Kachel::OelRot && c <= Kachel::OelGelb; }

}  // namespace kribbo
