// The level check: each broken level is reported with the fault that keeps
// it from being playable, and only with that; a good level passes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "werkzeuge/pruefung.h"
#include "werkzeug_hilfe.h"

namespace kribbo {
namespace {

// A level that passes every check: a start, a box, a target cell for it and the goal.
const std::vector<std::string> kGut = {
    "@....$..x.Z",
    "...........",
};

struct Fall {
  const char* name;
  std::vector<std::string> innen;
  std::function<void(LevelCodes&)> aendern;  // applied after the text, for what text cannot say
  std::vector<std::string> fehler;           // one fragment per expected error, in order
  std::vector<std::string> hinweise;
};

// Each case expects errors in order and, separately, hints; a case with hints but no errors, such
// as ZweiStarts, is still playable.
const Fall kFaelle[] = {
    {"Gut", kGut, nullptr, {}, {}},
    {"KeinStart", {".....$..x.Z"}, nullptr, {"Kein Startfeld"}, {}},
    {"StartObenLinks", {".....$..x.Z"}, [](LevelCodes& c) { c[1][1] = Kachel::Start; },
     {"Startfeld in Zelle (1,1)", "1 Randzelle ist keine Mauer: (1,1)"}, {}},
    {"ObenLinksLeer", kGut, [](LevelCodes& c) { c[1][1] = Kachel::Leer; },
     {"Zelle (1,1) ist im Spiel leer (Code 0)", "1 Randzelle ist keine Mauer: (1,1)"}, {}},
    {"ObenLinksKnopf", kGut, [](LevelCodes& c) { c[1][1] = Kachel::Knopf; },
     {"Zelle (1,1) ist im Spiel leer (Code 13)", "1 Randzelle ist keine Mauer: (1,1)"}, {}},
    {"KeinZiel", {"@....$..x.."}, nullptr, {"Kein Ziel"}, {}},
    {"RandOffen", kGut, [](LevelCodes& c) { c[20][5] = Kachel::Leer; }, {"1 Randzelle ist keine Mauer: (20,5)"}, {}},
    {"CodeZuGross", kGut, [](LevelCodes& c) { c[4][3] = 22; }, {"1 Zelle mit Code außerhalb 0..21, 25, 26: (4,3) = 22"}, {}},
    {"CodeNegativ", kGut, [](LevelCodes& c) { c[4][3] = -1; }, {"1 Zelle mit Code außerhalb 0..21, 25, 26: (4,3) = -1"}, {}},
    {"DreiFahnen", {"@.f.f.f...Z"}, nullptr, {"3 Fahnen"}, {}},
    {"Unloesbar", {"@....#Z"}, nullptr, {"Unlösbar"}, {}},
    // what the quick proof knows, it names
    {"KisteInDerEcke", {"@..x.Z", "$...."}, nullptr, {"Unlösbar: Die Kiste auf (2,3)"}, {}},
    {"KugelOhneLoch", {"@.r.Z"}, nullptr, {"Unlösbar: Die Kugel auf (4,2)"}, {}},
    {"ZweiStarts", {"@....@...Z"}, nullptr, {}, {"2 Startfelder"}},
    {"EineFahne", {"@...f....Z"}, nullptr, {}, {"Nur eine Fahne"}},
};

// gtest prints a case by its name in failure messages.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Pruefung : public testing::TestWithParam<Fall> {};

TEST_P(Pruefung, ReportsExactlyTheFaultsOfTheLevel) {
  const Fall& f = GetParam();
  LevelCodes codes = Ring(f.innen);
  // The text is laid out first; aendern then writes codes that the text cannot express, such as a
  // start on the ring or out-of-range values.
  if (f.aendern) f.aendern(codes);
  // The first limit is time, the second a count of positions, as the solver tests use them.
  const PruefErgebnis e = LevelPruefen(codes, LoeserGrenzen{5.0, 100'000});

  // On a mismatch in count, the first error found is printed to show what was reported.
  ASSERT_EQ(e.fehler.size(), f.fehler.size()) << (e.fehler.empty() ? "" : e.fehler.front());
  // Each expected string only has to appear within the error at the same index, so both wording
  // fragments and order are checked.
  for (size_t i = 0; i < f.fehler.size(); ++i) EXPECT_NE(e.fehler[i].find(f.fehler[i]), std::string::npos) << e.fehler[i];
  ASSERT_EQ(e.hinweise.size(), f.hinweise.size());
  for (size_t i = 0; i < f.hinweise.size(); ++i)
    EXPECT_NE(e.hinweise[i].find(f.hinweise[i]), std::string::npos) << e.hinweise[i];
  // A level is playable exactly when there are no errors; hints never change that.
  EXPECT_EQ(e.Spielbar(), f.fehler.empty());
  // The solver runs only on a level that passed the other checks, and then
  // its answer plays.
  if (e.Spielbar()) {
    ASSERT_TRUE(e.loesung.geloest);
    EXPECT_TRUE(Loest(codes, e.loesung.tasten));
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Pruefung, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST(PruefungGrenzen, ALevelTooBigForTheLimitsIsNotCalledUnsolvable) {
  const LevelCodes codes = Ring({"@.a.a.a.a.a.a.a.Z", ".a.a.a.a.a.a.a.a."});
  // A 50-position limit stops the solver, and the report names the limits rather than calling the
  // level unsolvable.
  const PruefErgebnis e = LevelPruefen(codes, LoeserGrenzen{60.0, 50});
  ASSERT_EQ(e.fehler.size(), 1u);
  EXPECT_NE(e.fehler[0].find("innerhalb der Grenzen"), std::string::npos) << e.fehler[0];
  EXPECT_TRUE(e.loesung.begrenzt);
}

TEST(PruefungGrenzen, WithoutSolvingOnlyTheStructureCounts) {
  // The third argument false skips the solver, so the walled-off goal passes and no positions are
  // visited.
  const PruefErgebnis e = LevelPruefen(Ring({"@....#Z"}), LoeserGrenzen{}, false);
  EXPECT_TRUE(e.Spielbar());
  EXPECT_EQ(e.loesung.besucht, 0u);
}

// The report reads the same in the editor and from --check; numbers agree
// with their nouns.
TEST(PruefBericht, OneWordingForTheEditorAndTheCommandLine) {
  // This local Fall shadows the parameter struct above within the test.
  struct Fall {
    const char* name;
    LevelCodes codes;
    bool pfeile;
    std::string erwartet;
  };
  // One move takes the singular noun and eight the plural; arrows come in groups of five, split by
  // a space.
  const Fall faelle[] = {
      {"one move, letters", Ring({"@Z"}), false, "Die Zeichnung ist spielbar.\nKürzeste Lösung: 1 Zug\nR"},
      {"eight moves, arrows in groups of five", Ring({"@.......Z"}), true,
       "Die Zeichnung ist spielbar.\nKürzeste Lösung: 8 Züge\n\u2192\u2192\u2192\u2192\u2192 \u2192\u2192\u2192"},
  };
  for (const Fall& f : faelle) {
    const PruefErgebnis e = LevelPruefen(f.codes, LoeserGrenzen{5.0, 100'000});
    EXPECT_EQ(PruefBericht(e, "Die Zeichnung", f.pfeile), f.erwartet) << f.name;
  }
  // One flag and a walled-off goal: the error is Unlösbar and the hint is Nur eine Fahne.
  const PruefErgebnis kaputt = LevelPruefen(Ring({"@f..#Z"}), LoeserGrenzen{5.0, 100'000});
  const std::string bericht = PruefBericht(kaputt, "Level 4", false);
  // rfind with position 0 checks that the report starts with this text.
  EXPECT_EQ(bericht.rfind("Level 4 ist so nicht spielbar:\n\u2022 Unlösbar", 0), 0u) << bericht;
  // The hints follow the errors after a blank line.
  EXPECT_NE(bericht.find("\n\nHinweise:\n\u2022 Nur eine Fahne"), std::string::npos) << bericht;
}

}  // namespace
}  // namespace kribbo
