// A hint in three steps, read off a solution from the position: first the
// object the solution moves next (or the apple, flag or goal the figure
// heads for), then where that object ends up after the coming run of
// pushes, then the very next step. And the dead cells of a position: where
// a box, or a ball of a colour, can never get to its end any more. Pure
// functions on the engine's rules; no threads, no Qt.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "board/zustand.h"
#include "game/hinweisart.h"
#include "loeser/loeser.h"

namespace kribbo {

// The three steps of one hint. Cells are indices (ZellIndex).
struct HinweisPlan {
  HinweisArt art = HinweisArt::Feld;
  Code code = 0;       // the object's code now (a ball's colour)
  int objekt = 0;      // step 1: the object's cell, or the cell the figure heads for
  int ziel = 0;        // step 2: where the object is at the end of the run (objekt for what is not pushed)
  bool weg = false;    // the object vanishes at ziel (a ball in a hole, a pair of stars)
  int pfeil = 0;       // step 3: the next key, an index into kPfeile
  int schritt = 0;     // the cell that key leads onto; 0 off the board
  bool operator==(const HinweisPlan&) const = default;
};

// The solution a hint is read off: the shortest for up to half a second
// (no detour to explain), else the fast search's, within the limits in all.
LoeserErgebnis HinweisLoesung(const Spielzustand& stellung, const LoeserGrenzen& grenzen);

// The plan for a solution (U R D L) from the position; nothing when the
// keys are empty or hold something else.
std::optional<HinweisPlan> HinweisPlanen(const Spielzustand& stellung, const std::string& tasten);

// The turning flags' frame set aside: every turning flag at its first frame.
// Two positions that differ only by it are the same to the rules.
void DrehungAbsehen(Spielzustand& z);

// The rest of a solution (U R D L) found for start, from the position jetzt:
// when jetzt is one of the positions the keys pass through (the player
// followed the hint, or took steps back along it), the keys from there on,
// checked to solve the level from jetzt. Nothing otherwise. The turning
// flags' frames do not count.
std::optional<std::string> LoesungsRest(const Spielzustand& start, const std::string& tasten, const Spielzustand& jetzt);

// What the notice says at step 1, 2 or 3 of the plan.
std::string HinweisText(const HinweisPlan& plan, int stufe);

// Cells on which an object can stand but can no longer reach its end, by
// cell index: kiste for boxes (no box target within reach), kugel[k] for a
// ball of colour k = 1..3 (no hole it can take, oil on the way counted).
// Only what the board can still need is filled in: boxes while every box
// on the board is needed on a target, a colour while a ball of it is there
// or can come of oil.
struct ToteFelder {
  std::array<bool, Zellen + 1> kiste{};
  std::array<std::array<bool, Zellen + 1>, 4> kugel{};
  bool Leer() const;
  bool operator==(const ToteFelder&) const = default;
};
ToteFelder ToteFelderVon(const Spielzustand& stellung);

// A proof of a dead end names its object by its cell, "(8,4)": the sentence
// names it as the player sees it ("die rote Kugel", "die markierte Kiste")
// and the cell comes apart for the mark. A sentence without a cell stays as
// it is, with cell 0.
struct BenannteSackgasse {
  std::string text;
  int zelle = 0;
};
BenannteSackgasse SackgasseBenennen(const Spielzustand& stellung, const std::string& grund);

}  // namespace kribbo
