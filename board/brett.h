// The 20 x 12 board: object layer Feld, floor layer Boden and the picture each
// cell shows. Columns x = 1..20, rows y = 1..12; index 0 of each dimension is
// kept free so that the game's coordinates are used as they are.
#pragma once
#include <array>
#include <cstdint>

#include "bild.h"
#include "kacheln.h"

namespace kribbo {

inline constexpr int Spalten = 20;
inline constexpr int Zeilen = 12;
inline constexpr int Zellen = Spalten * Zeilen;

// On screen, cell (x, y) lies at ZellPixel * (x - 1), ZellPixel * (y - 1) in
// the window's logical pixels; a tile picture is ZellPixel square, a board
// cell ZellMass, so neighbouring cells overlap by one pixel.
inline constexpr int ZellPixel = 32;
inline constexpr int ZellMass = ZellPixel + 1;

// Cell index 1..240, row by row, and back.
inline constexpr int ZellIndex(int x, int y) { return Spalten * (y - 1) + x; }
inline constexpr int IndexX(int c) { return ((c - 1) % Spalten) + 1; }
inline constexpr int IndexY(int c) { return ((c - 1) / Spalten) + 1; }
inline constexpr bool AufBrett(int x, int y) { return x >= 1 && x <= Spalten && y >= 1 && y <= Zeilen; }
inline constexpr bool IstRand(int x, int y) { return x == 1 || x == Spalten || y == 1 || y == Zeilen; }

struct Brett {
  std::array<std::array<Code, Zeilen + 1>, Spalten + 1> Feld{};
  std::array<std::array<Code, Zeilen + 1>, Spalten + 1> Boden{};
  std::array<Bild, Zellen + 1> img{};  // img[1..240], the picture each cell shows

  Bild& BildAn(int x, int y) { return img[static_cast<size_t>(ZellIndex(x, y))]; }
  Bild BildAn(int x, int y) const { return img[static_cast<size_t>(ZellIndex(x, y))]; }

  bool operator==(const Brett&) const = default;
};

// Draws cell (x, y) by its Feld code and sorts floor features into Boden
// (codes tested in ascending order; 10, 24 and values outside the tile table
// change nothing; 25 and 26 lay a box or nothing on a box target).
// Returns the cell index, which the game keeps as Zelle.
int Setzen(Brett& b, int x, int y);

// Turns cell (x, y), which an object has just left, back into its floor and
// redraws it; a trapdoor is left open. Returns the cell index.
int FeldRäumen(Brett& b, int x, int y);

}  // namespace kribbo
