// What a cell of a box-pushing level holds for the box rules, for reading
// such levels in (sokoban_einpassen.cpp) and writing them out
// (sokoban_schreiben.cpp).
#pragma once
#include "board/kacheln.h"

namespace kribbo::sokoban {

// What a cell of the board holds for the box rules: a box (also one on its
// target), a box target (also one with a box or the start on it), the start.
inline bool IstKiste(Code c) { return c == Kachel::Kiste || c == Kachel::KisteAufParkplatz; }
inline bool IstZielfeld(Code c) {
  return c == Kachel::Parkplatz || c == Kachel::KisteAufParkplatz || c == Kachel::StartAufParkplatz;
}
inline bool IstStart(Code c) { return c == Kachel::Start || c == Kachel::StartAufParkplatz; }
inline bool Begehbar(Code c) { return c == Kachel::Leer || IstKiste(c) || IstZielfeld(c) || IstStart(c); }

struct Feld2 {
  int x, y;
};

}  // namespace kribbo::sokoban
