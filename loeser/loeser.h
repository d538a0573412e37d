// The solver, on the game's own rules (no sounds, no pauses). Two searches
// over pushes and the other changes a key makes: a fast one, guided by an
// estimate, that finds some solution; and one in order of keys plus a lower
// bound (A*) that proves the shortest key string. Every answer is replayed
// through the engine before it is returned.
#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "board/leveldatei.h"
#include "board/zustand.h"

namespace kribbo {

// A fair share of this machine's memory for one search: half of what is
// available when asked, at least 256 MB.
std::uint64_t StandardSpeichergrenze();

struct LoeserGrenzen {
  double sekunden = 60.0;
  std::uint64_t zustaende = 30'000'000;
  std::uint64_t bytes = StandardSpeichergrenze();
  const std::atomic<bool>* abbruch = nullptr;  // set from another thread to stop the search
  // Where the seconds count from; none: from the start of the search. A
  // command sets the start of its program, so the limit holds for the wait
  // its caller sees.
  std::chrono::steady_clock::time_point beginn{};
  // The same answer and the same counts on every machine: the shortest
  // search runs on one thread, and its opening fast search is bounded by the
  // positions alone (give sekunden a large value too, so time never stops it).
  bool ueberallGleich = false;
  // In a level of boxes alone the fast search lets a backward search (from
  // the solved position) have a go once it has seen this many positions, or
  // used a quarter of its time. None: a quarter of its limit of positions,
  // at least 100,000, so that small searches (the goal choice of the
  // Sokoban import) stay exactly as they were.
  std::optional<std::uint64_t> rueckwaertsAb = std::nullopt;
  // In a level of boxes alone the shortest search learns the positions near
  // the end backwards, at most this many (a far better bound there; they
  // count as seen, and take at most half of `zustaende`, a fifth of the time
  // and a quarter of `bytes`). 0: none; the level generator, whose rating
  // reads the positions a search needed, has none.
  std::uint64_t umkreis = 4'000'000;
  // It learns them once it has seen this many positions without an answer:
  // the many small searches (hints among them) are over before and stay as
  // they were.
  std::uint64_t umkreisAb = 20'000;
};

enum class LoeserEnde {
  Geloest,      // a solution was found
  Unloesbar,    // every position was searched: there is none
  Zeit,         // stopped by a limit
  Stellungen,
  Speicher,
  Abgebrochen,  // the cancel flag was set
};

struct LoeserErgebnis {
  bool geloest = false;
  bool begrenzt = false;         // stopped before the search was complete
  LoeserEnde ende = LoeserEnde::Unloesbar;
  std::string tasten;            // U R D L
  std::uint64_t besucht = 0;     // different positions seen
  double sekunden = 0;
  std::uint64_t bytes = 0;       // memory the search held at its largest
};

// The shortest key string.
LoeserErgebnis Loesen(const LevelCodes& codes, const LoeserGrenzen& grenzen);

// The shortest key string from a position in the middle of a game.
LoeserErgebnis KuerzestLoesen(const Spielzustand& stellung, const LoeserGrenzen& grenzen);

// Some key string, found fast.
LoeserErgebnis SchnellLoesen(const LevelCodes& codes, const LoeserGrenzen& grenzen);

// Some key string from a position in the middle of a game (a copy of the
// game's state). For hints: run it off the window's thread with a time
// budget and a cancel flag; the first key is the next step.
LoeserErgebnis SchnellLoesen(const Spielzustand& stellung, const LoeserGrenzen& grenzen);

// The limits of the game's hint (H): 8 s and at most 512 MB.
LoeserGrenzen HinweisGrenzen(const std::atomic<bool>* abbruch = nullptr);

// A proof that the level can no longer be solved from this position, as a
// German sentence for the player; nothing when there is no proof. Never a
// false alarm: each reason holds for every way the game could go on. The
// limits bound the search that tries every position when the quick checks
// find nothing (a search stopped by a limit proves nothing).
std::optional<std::string> SackgasseBeweisen(const Spielzustand& stellung, const LoeserGrenzen& grenzen);
// The same for a level as it starts (the level check names the object that
// makes a drawing unsolvable).
std::optional<std::string> SackgasseBeweisen(const LevelCodes& codes, const LoeserGrenzen& grenzen);

// A German sentence for why a search stopped without a solution.
std::string EndeText(LoeserEnde ende);

}  // namespace kribbo
