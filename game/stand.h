// The whole game as one value: both layers with every cell's picture, the
// state variables, and everything the window shows besides the board (figure,
// overlay, flag line, success panel, keypad, level label). Copying a position
// is a plain assignment; two equal values look and play alike.
#pragma once
#include <algorithm>
#include <string>

#include "board/zustand.h"

namespace kribbo {

struct Overlay {          // imgAni
  bool sichtbar = false;
  int zelle = 1;          // the cell it covers
  Bild bild = Bild::img1_1;
  bool operator==(const Overlay&) const = default;
};

// The dotted red line between a pair of flags, kept as its two cells; its
// pixel ends are the cell centres (plus half a pixel), worked out where drawn.
struct Linie {
  bool sichtbar = false;
  int von = 0;  // cell index of the first flag of the pair
  int bis = 0;  // cell index of the second
  static double PixelX(int zelle) { return zelle > 0 ? 32.0 * (IndexX(zelle) - 1) + 16.5 : 0.0; }
  static double PixelY(int zelle) { return zelle > 0 ? 32.0 * (IndexY(zelle) - 1) + 16.5 : 0.0; }
  double X1() const { return PixelX(von); }
  double Y1() const { return PixelY(von); }
  double X2() const { return PixelX(bis); }
  double Y2() const { return PixelY(bis); }
  bool operator==(const Linie&) const = default;
};

struct Figur {
  Bild Boing = Bild::imgBoing1;  // the figure's picture
  int BoingZelle = 0;            // the cell it is drawn on (0 before the first set-up)
  bool operator==(const Figur&) const = default;
};

struct Erfolgsfeld {             // Frame1, the success panel
  bool Frame1 = false;
  std::string Label1_2;          // number of the solved level
  std::string Label3;            // "Der Geheimcode für Level N ist:"
  std::string Label5 = "000000"; // the next level's code (UTF-8)
  bool operator==(const Erfolgsfeld&) const = default;
};

struct Tastenfeld {              // frmPasswort, the code keypad
  bool frmPasswort = false;
  std::string lblPass;           // digits typed so far
  bool operator==(const Tastenfeld&) const = default;
};

// How far the player has come in this attempt at the level: the moves (arrow
// keys that changed the position, the steps undo counts), the pushes among
// them (moves that moved a box, ball or star), and the letter of the arrow
// (U R D L) whose move led to this value, 0 for a set-up. Every set-up starts
// at zero; undo and redo bring a value back with its counts.
struct Zaehler {
  int zuege = 0;
  int schuebe = 0;
  char pfeil = 0;
  bool operator==(const Zaehler&) const = default;
};

struct Spielstand : Spielzustand {
  Figur figur;
  Overlay imgAni;
  Linie linie;
  Erfolgsfeld erfolg;
  Tastenfeld tastenfeld;
  std::string LblPuzzle = "Level 1";
  Zaehler zaehler;
  bool operator==(const Spielstand&) const = default;
};

// The fields that decide how play goes on from a position, each handed to f
// once as (name, value). What only the window shows (figure picture, overlay,
// line, panels, the rotating flag's frame) and what a level keeps
// (LevelNr, StartGefunden) are not part of it. FahnenZahl counts as at most 2:
// from the third activation on nothing changes any more.
//
// The solver's packed form, the undo history's "did this key change
// anything" and the random-play test all go by this list.
template <class F>
void PositionsFelder(const Spielzustand& z, F&& f) {
  f("SpielerX", z.SpielerX);
  f("SpielerY", z.SpielerY);
  f("FreieParkplaetze", z.FreieParkplaetze);
  f("FahnenZahl", static_cast<Wert>(std::min<int>(z.FahnenZahl, 2)));
  f("FahneX", z.FahneX);
  f("FahneY", z.FahneY);
  f("FalltuerOffen", z.FalltuerOffen);
  f("SpurModus", z.SpurModus);
  f("Feld", z.Feld);
  f("Boden", z.Boden);
  f("img", z.img);
}

// Both positions agree in every field of PositionsFelder.
bool GleichePosition(const Spielzustand& a, const Spielzustand& b);

}  // namespace kribbo
