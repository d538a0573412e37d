// The hint in three steps, read off a shortest solution, and the dead cells
// of a position, on small boards and along the shipped set's recorded
// solutions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "berater/stufen.h"
#include "board/kacheln.h"
#include "brett_text.h"
#include "formate/levelsatz.h"
#include "loeser/loeser.h"
#include "loeser/motor.h"

namespace kribbo {
namespace {

using loeser::Motor;

std::string Ort(int zelle) {
  return "(" + std::to_string(IndexX(zelle)) + "," + std::to_string(IndexY(zelle)) + ")";
}

LoeserGrenzen Klein() {
  LoeserGrenzen g;
  g.sekunden = 20;
  g.zustaende = 2'000'000;
  g.bytes = std::uint64_t{256} << 20;
  return g;
}

// Board rows start at cell (2, 2): the k-th character of row i is cell (k + 2, i + 2).
struct PlanFall {
  const char* name;
  std::vector<std::string> brett;
  HinweisArt art;
  int objektX, objektY;
  int zielX, zielY;
  bool weg;
  char pfeil;
  const char* wort;  // step 1 names the object so
};

TEST(HinweisStufen, TheMarksAreThoseOfAShortestSolutionsNextRun) {
  using A = HinweisArt;
  const std::vector<PlanFall> faelle = {
      {"a box pushed straight onto its target", {"@.$..x", "......Z"}, A::Kiste, 4, 2, 7, 2, false, 'R', "Kiste"},
      {"the run goes on round the box, the walk between counted",
       {".....", "@$...", ".....", "...x.Z"}, A::Kiste, 3, 3, 5, 5, false, 'R', "Kiste"},
      {"the run ends where the next box is pushed",
       {"@$x.", ".$x.Z", "....."}, A::Kiste, 3, 2, 4, 2, false, 'R', "Kiste"},
      {"a red ball takes blue oil and sinks in the blue hole", {"@r.2.B.Z"}, A::Kugel, 3, 2, 7, 2, true, 'R',
       "rote Kugel"},
      {"a star pushed beside another: both vanish", {"@*.*..Z"}, A::Stern, 3, 2, 4, 2, true, 'R', "Stern"},
      {"a box onto the button opens the trapdoor", {"@$K", "...F.Z"}, A::Kiste, 3, 2, 4, 2, false, 'R', "Kiste"},
      {"through the teleporter to the box", {"@.T.", "#####", "T$..x", ".....Z"}, A::Kiste, 3, 4, 6, 4, false,
       'R', "Kiste"},
      {"the figure heads for a flag", {"@.f.f.Z"}, A::Fahne, 4, 2, 4, 2, false, 'R', "Fahne"},
      {"the figure heads for an apple", {"..", "@.a.Z"}, A::Apfel, 4, 3, 4, 3, false, 'R', "Apfel"},
      {"from a circle the trail runs to the goal", {"@o..Z"}, A::Kreis, 3, 2, 5, 2, false, 'R', "Kreis"},
      {"nothing left but the goal", {"@.Z"}, A::Ziel, 4, 2, 4, 2, false, 'R', "Ziel"},
  };
  for (const PlanFall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Spielzustand start = Motor::Anfang(Ring(f.brett));
    const LoeserErgebnis e = KuerzestLoesen(start, Klein());
    ASSERT_TRUE(e.geloest) << EndeText(e.ende);
    const auto plan = HinweisPlanen(start, e.tasten);
    ASSERT_TRUE(plan) << e.tasten;
    EXPECT_EQ(plan->art, f.art) << e.tasten;
    EXPECT_EQ(Ort(plan->objekt), Ort(ZellIndex(f.objektX, f.objektY))) << e.tasten;
    EXPECT_EQ(Ort(plan->ziel), Ort(ZellIndex(f.zielX, f.zielY))) << e.tasten;
    EXPECT_EQ(plan->weg, f.weg) << e.tasten;
    EXPECT_EQ(kPfeile[plan->pfeil].buchstabe, f.pfeil) << e.tasten;
    const int sx = start.SpielerX + kPfeile[plan->pfeil].dx, sy = start.SpielerY + kPfeile[plan->pfeil].dy;
    EXPECT_EQ(plan->schritt, ZellIndex(sx, sy));
    EXPECT_NE(HinweisText(*plan, 1).find(f.wort), std::string::npos) << HinweisText(*plan, 1);
    EXPECT_NE(HinweisText(*plan, 3).find(kPfeile[plan->pfeil].richtung), std::string::npos);
  }
}

TEST(HinweisStufen, KeysThatAreNoSolutionGiveNoPlan) {
  const Spielzustand start = Motor::Anfang(Ring({"@.Z"}));
  EXPECT_FALSE(HinweisPlanen(start, ""));
  EXPECT_FALSE(HinweisPlanen(start, "RX"));
  EXPECT_FALSE(HinweisPlanen(start, "L")) << "a key against the wall changes nothing";
}

// The rest of a solution from a position it passes through; a position off
// its path, or keys that do not solve from there, give none. The level with
// turning flags: their frame is no part of the position.
TEST(HinweisStufen, TheRestOfASolutionFromAPositionOnItsPath) {
  const Spielzustand start = Motor::Anfang(Ring({"@$.x", "f...f.Z"}));
  const LoeserErgebnis e = KuerzestLoesen(start, Klein());
  ASSERT_TRUE(e.geloest) << EndeText(e.ende);
  auto nach = [&](const std::string& tasten) {
    Motor m;
    m.Laden(start);
    for (char c : tasten) m.Druecken(loeser::TastenIndex(c));
    return m.Zustand();
  };
  for (size_t k = 0; k < e.tasten.size(); ++k) {
    SCOPED_TRACE(k);
    Spielzustand hier = nach(e.tasten.substr(0, k));
    for (auto& b : hier.img)
      if (IstDreh(b)) b = Dreh(5);  // the timer turned the flags meanwhile
    EXPECT_EQ(LoesungsRest(start, e.tasten, hier), e.tasten.substr(k));
  }
  ASSERT_NE(e.tasten.front(), 'R');
  EXPECT_EQ(LoesungsRest(start, e.tasten, nach("R")), std::nullopt) << e.tasten << ": R is off its path";
  EXPECT_EQ(LoesungsRest(start, e.tasten.substr(0, e.tasten.size() - 1), start), std::nullopt)
      << "keys that stop short of the goal";
}

// ---------------------------------------------------------------------------

struct ToteFall {
  const char* name;
  std::vector<std::string> brett;
  std::set<std::pair<int, int>> kiste;
  std::set<std::pair<int, int>> rot, blau;
};

std::set<std::pair<int, int>> Markiert(const std::array<bool, Zellen + 1>& a) {
  std::set<std::pair<int, int>> s;
  for (int c = 1; c <= Zellen; ++c)
    if (a[static_cast<size_t>(c)]) s.emplace(IndexX(c), IndexY(c));
  return s;
}

TEST(ToteFelder, TheShadedCellsOfSmallBoards) {
  const std::vector<ToteFall> faelle = {
      // Along the top wall there is no target; the bottom row leads to one.
      {"boxes in a room of two rows", {"@.$.", "...x"}, {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {2, 3}}, {}, {}},
      {"a red ball and its hole in the top row", {"@r.R", "...."}, {}, {{2, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, {}},
      {"blue oil makes a red ball blue on its way to the blue hole",
       {"@r2.B", "....."},
       {},
       {{2, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}},
       {{2, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
      {"nothing to push: nothing shaded", {"@.a.f.f.Z"}, {}, {}, {}},
  };
  for (const ToteFall& f : faelle) {
    SCOPED_TRACE(f.name);
    const ToteFelder t = ToteFelderVon(Motor::Anfang(Ring(f.brett)));
    EXPECT_EQ(Markiert(t.kiste), f.kiste);
    EXPECT_EQ(Markiert(t.kugel[1]), f.rot);
    EXPECT_EQ(Markiert(t.kugel[2]), f.blau);
    EXPECT_TRUE(Markiert(t.kugel[3]).empty());
    EXPECT_EQ(t.Leer(), f.kiste.empty() && f.rot.empty() && f.blau.empty());
  }
}

// Along every recorded solution of the shipped set: no cell shaded at a
// position ever holds a box (or a ball of that colour) later on the way.
TEST(ToteFelder, NoShadedCellLiesOnARecordedSolutionsPath) {
  DateiFehler fehler;
  const auto satz = LevelSatzLesen(KRIBBO_LEVELS, &fehler);
  ASSERT_TRUE(satz) << fehler.Text();
  int gezeigt = 0;
  for (const LevelQuelle& q : *satz) {
    SCOPED_TRACE("level " + std::to_string(q.nummer));
    std::vector<Spielzustand> weg{Motor::Anfang(q.codes)};
    Motor m;
    m.Laden(weg.front());
    for (char c : q.loesung) {
      m.Druecken(loeser::TastenIndex(c));
      weg.push_back(m.Zustand());
    }
    // Which cells hold a box, or a ball of each colour, from position i on.
    std::array<std::array<bool, Zellen + 1>, 4> spaeter{};
    for (size_t i = weg.size(); i-- > 0;) {
      const Spielzustand& z = weg[i];
      for (int x = 1; x <= Spalten; ++x) {
        for (int y = 1; y <= Zeilen; ++y) {
          const Code f = z.Feld[x][y];
          const auto c = static_cast<size_t>(ZellIndex(x, y));
          if (f == Kachel::Kiste) spaeter[0][c] = true;
          if (IstKugel(f)) spaeter[static_cast<size_t>(f)][c] = true;
        }
      }
      const ToteFelder t = ToteFelderVon(z);
      gezeigt += !t.Leer();
      for (int c = 1; c <= Zellen; ++c) {
        const auto u = static_cast<size_t>(c);
        EXPECT_FALSE(t.kiste[u] && spaeter[0][u]) << "a box passes " << Ort(c) << " after " << i << " keys";
        for (size_t k = 1; k <= 3; ++k)
          EXPECT_FALSE(t.kugel[k][u] && spaeter[k][u]) << "a ball of colour " << k << " passes " << Ort(c) << " after " << i << " keys";
      }
    }
  }
  EXPECT_GT(gezeigt, 0) << "the set has boxes and balls: something must be shaded somewhere";
}

}  // namespace
}  // namespace kribbo
