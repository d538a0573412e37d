// Inside the generator: building a candidate and grading it.
#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "erfinder/erfinder.h"
#include "erfinder/zufall.h"
#include "loeser/loeser.h"

namespace kribbo::erfinder {

// Which mechanisms one candidate gets: every one of wunsch.pflicht, and more
// of wunsch.erlaubt up to a number that grows with the level.
Mechaniken Auswaehlen(const ErfinderWunsch& wunsch, Zufall& zufall);

// A candidate level with these mechanisms, or nothing when the dice gave a
// room that does not hold them (the caller draws the next candidate).
std::optional<LevelCodes> Bauen(Stufe stufe, Mechaniken mechaniken, Zufall& zufall);

// What the generator's searches may use, by level: positions only.
struct Grenzen {
  std::uint64_t schnell;   // the fast search that throws out the unsolvable
  std::uint64_t kuerzest;  // the shortest search
  std::uint64_t beweis;    // a search that must try every position to prove a mechanism is needed
};
Grenzen GrenzenFuer(Stufe stufe);
LoeserGrenzen Loesergrenzen(std::uint64_t stellungen, const std::atomic<bool>* abbruch);

// Grades a candidate. Nothing when it is unsolvable within the limits or
// dull: a few keys solve it, an object never moves, most of its floor is
// never used, or (from "mittel" on) no two mechanisms need each other, or
// its grade lies outside the level's band. With `alles`, every solvable
// level is measured and returned (for LevelBewerten).
std::optional<ErfundenesLevel> Bewerten(const LevelCodes& codes, Stufe stufe, const std::atomic<bool>* abbruch,
                                        bool alles, std::string* grund = nullptr);

// The band of grades a level of this difficulty must lie in: [von, bis).
struct Band {
  int von, bis;
  int mindestZuege;
};
Band BandFuer(Stufe stufe);

// The wall search ("schwer" and "meister"): single floor cells of a level
// that passed are tried as wall, a round of them at a time (on `faeden`
// threads); the change that makes the shortest solution longest, with every
// proof of Bewerten holding and no near copy of `andere`, is kept, and the
// next round starts from it, until no change lengthens the solution. The
// cells are drawn from the seed, and the best is chosen by measures alone,
// so the result does not depend on the threads.
// From "schwer" on, what a candidate must bring before the wall search:
// changes between objects and a search of some size, which walls seldom add.
// Asked of the first kAnspruchVersuche candidates of a level only.
bool Anspruchsvoll(const Masse& m, Stufe stufe);
inline constexpr std::uint64_t kAnspruchVersuche = 400;

void Steigern(ErfundenesLevel& level, Stufe stufe, std::uint64_t saat, const std::atomic<bool>* abbruch,
              const std::vector<LevelCodes>* andere, unsigned faeden);

}  // namespace kribbo::erfinder
