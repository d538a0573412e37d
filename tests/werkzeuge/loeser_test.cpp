// The solver: shortest answers that play, unsolvable levels called so, and
// limits reported as limits. Its packed positions, its dead-end pruning and
// its worker threads are checked against a plain breadth-first search over
// whole game states on small levels, one for each mechanism.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <ostream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "tools/loeser.h"
#include "werkzeug_hilfe.h"

namespace kribbo {
namespace {

// Everything of a position that later moves can depend on, spelled out.
std::string GanzerZustand(const Spielzustand& s) {
  std::string k(reinterpret_cast<const char*>(s.Feld.data()), sizeof s.Feld);
  k.append(reinterpret_cast<const char*>(s.Boden.data()), sizeof s.Boden);
  k.append(reinterpret_cast<const char*>(s.img.data()), sizeof s.img);
  for (int v : {int{s.SpielerX}, int{s.SpielerY}, int{s.FreieParkplaetze}, std::min(int{s.FahnenZahl}, 2),
                int{s.FahneX}, int{s.FahneY}, int{s.FalltuerOffen}, int{s.SpurModus}})
    k += std::to_string(v) + ",";
  return k;
}

// Length of the shortest solution by a search with nothing clever in it;
// -1 when there is none.
int KuerzesteLaenge(const LevelCodes& codes) {
  KeineEffekte still;
  Spiel spiel(still, std::make_unique<SpeicherQuelle>(codes));
  spiel.VerlaufFuehren(false);
  spiel.LevelStarten(1);
  std::deque<std::pair<Spielstand, int>> offen{{spiel.stand(), 0}};
  std::unordered_set<std::string> gesehen{GanzerZustand(spiel.stand())};
  while (!offen.empty()) {
    const auto [z, tiefe] = offen.front();
    offen.pop_front();
    for (int taste : {Taste::Hoch, Taste::Rechts, Taste::Runter, Taste::Links}) {
      spiel.Laden(z);
      spiel.Form_KeyDown(taste);
      if (spiel.Geloest()) return tiefe + 1;
      if (gesehen.insert(GanzerZustand(spiel.stand())).second) offen.emplace_back(spiel.stand(), tiefe + 1);
    }
  }
  return -1;
}

TEST(Loeser, FindsTheKnownShortestKeyString) {
  const LevelCodes codes = Ring({"@$.x..", ".....Z"});
  const LoeserErgebnis e = Loesen(codes, LoeserGrenzen{});
  ASSERT_TRUE(e.geloest);
  EXPECT_FALSE(e.begrenzt);
  EXPECT_EQ(e.tasten, "RRDRRR");
  EXPECT_TRUE(Loest(codes, e.tasten));
}

struct Mechanik {
  const char* name;
  std::vector<std::string> innen;
};

const Mechanik kMechaniken[] = {
    {"Aepfel", {"@a..a", ".a.a.", "a...Z"}},
    {"Kisten", {"@....", ".$$..", "..#x.", "...xZ"}},
    {"KugelnUndLoecher", {"@....", ".r.R.", ".b..B", "....Z"}},
    {"Oel", {"@....", ".r2.B", "....Z"}},
    {"KnopfUndFalltuer", {"@$..K", "....#", "###F#", "Z...."}},
    {"FalltuerSchlucktKugel", {"@$.K..", ".g.F..", "......", "#####F", ".....Z"}},
    {"Beamer", {"@.T#aT", "...#T.", "..#.Z."}},
    {"Fahnen", {"f.@.f", ".#.#.", "..Z.."}},
    {"Sterne", {"@*..*", ".*...", "....Z"}},
    {"Spur", {"@o....", "...r.R", "a....Z"}},
    // Leaving the circle onto a hole marks nothing: the board is the same
    // with the trail on or off, and only the way without it solves.
    {"SpurOhneMarke", {"@oG##", ".#.##", ".R.r.", "Z#..."}},
};

void PrintTo(const Mechanik& m, std::ostream* os) { *os << m.name; }

class LoeserGegenEinfacheSuche : public testing::TestWithParam<Mechanik> {};

TEST_P(LoeserGegenEinfacheSuche, SameShortestLengthAndTheAnswerPlays) {
  const LevelCodes codes = Ring(GetParam().innen);
  const int soll = KuerzesteLaenge(codes);
  ASSERT_GT(soll, 0) << "the example level must be solvable";
  const LoeserErgebnis e = Loesen(codes, LoeserGrenzen{});
  ASSERT_TRUE(e.geloest);
  EXPECT_EQ(static_cast<int>(e.tasten.size()), soll);
  EXPECT_TRUE(Loest(codes, e.tasten)) << e.tasten;
}

INSTANTIATE_TEST_SUITE_P(Mechaniken, LoeserGegenEinfacheSuche, testing::ValuesIn(kMechaniken),
                         [](const testing::TestParamInfo<Mechanik>& i) { return std::string(i.param.name); });

TEST(Loeser, UnsolvableLevelIsSearchedToTheEnd) {
  // Three cells to stand on, the goal walled off.
  const LoeserErgebnis e = Loesen(Ring({"@..#Z"}), LoeserGrenzen{});
  EXPECT_FALSE(e.geloest);
  EXPECT_FALSE(e.begrenzt);
  EXPECT_TRUE(e.tasten.empty());
  EXPECT_EQ(e.besucht, 3u);
}

TEST(Loeser, BallStuckInACornerEndsTheSearch) {
  // The only move pushes the ball into the corner, where no hole can take
  // it: the search stops with the start position.
  const LoeserErgebnis e = Loesen(Ring({"@r.", "#.Z"}), LoeserGrenzen{});
  EXPECT_FALSE(e.geloest);
  EXPECT_FALSE(e.begrenzt);
  EXPECT_EQ(e.besucht, 1u);
}

TEST(Loeser, LimitsAreReportedAsLimits) {
  const LevelCodes gross = Ring({"@.a.a.a.a.a.a.a.Z", ".a.a.a.a.a.a.a.a.", "a.a.a.a.a.a.a.a.a"});
  const LoeserErgebnis stellungen = Loesen(gross, LoeserGrenzen{60.0, 100});
  EXPECT_TRUE(stellungen.begrenzt);
  EXPECT_FALSE(stellungen.geloest);
  EXPECT_GT(stellungen.besucht, 100u);

  const LoeserErgebnis zeit = Loesen(gross, LoeserGrenzen{0.0, 30'000'000});
  EXPECT_TRUE(zeit.begrenzt);
  EXPECT_FALSE(zeit.geloest);
}

}  // namespace
}  // namespace kribbo
