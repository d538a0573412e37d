// A game to be continued: the set, the whole value of the game (Spielstand)
// and its history, as bytes for a file in the player's data folder.
//
// The file starts with the line "kribbo-spielstand <version>" and a check
// sum over the rest, so a file cut short, changed by hand or from another
// program is told apart from a good one. The values follow one after the
// other along the history (oldest step first, then the present value, then
// the steps taken back): the first in full, each further one as its
// differences to the one before, so a history of thousands of steps takes a
// few kilobytes. Every field is written by name of the game (brett, figure,
// panels, counters), little-endian, independent of how the compiler lays out
// the struct, and read back with its range checked: a value read from a file
// never puts the figure off the board.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/stand.h"

namespace kribbo {

inline constexpr int StandVersion = 1;

struct GespeichertesSpiel {
  std::string satz;  // the set's name
  Spielstand stand;
  std::deque<Spielstand> zurueck;  // Spiel::ZurueckListe()
  std::deque<Spielstand> vor;      // Spiel::VorListe()
  bool operator==(const GespeichertesSpiel&) const = default;
};

std::vector<std::uint8_t> StandBytes(const GespeichertesSpiel& g);

enum class StandLage { Gelesen, Fremd, Neuer };
struct StandGelesen {
  StandLage lage = StandLage::Gelesen;
  GespeichertesSpiel spiel;
  std::string grund;  // German, for Fremd and Neuer
};
StandGelesen StandAusBytes(std::string_view bytes);

// One value alone, for tests and the benchmark: its bytes, and back.
std::vector<std::uint8_t> WertBytes(const Spielstand& s);
std::optional<Spielstand> WertAusBytes(const std::vector<std::uint8_t>& b);

}  // namespace kribbo
