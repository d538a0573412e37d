// The shipped level set: built as the program builds it, checked for the
// structure the game needs, and played through with the recorded solutions
// on the game's own engine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board/satzdatei.h"
#include "game/aufnahme.h"
#include "game/spiel.h"
#include "testordner.h"
#include "formate/levelsatz.h"
#include "werkzeuge/pruefung.h"
#include "werkzeuge/replay.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

// The sources and the built set, shared by every test of this file and
// removed when the test program ends.
struct Satz {
  std::vector<LevelQuelle> quellen;
  fs::path basis;  // holds Level/
  DateiFehler fehler;
  ~Satz() { testhilfe::Wegraeumen(basis); }
};

const Satz& GebauterSatz() {
  static const Satz satz = [] {
    Satz s;
    s.basis = testhilfe::NeuerOrdner("levelsatz");
    auto quellen = LevelSatzLesen(KRIBBO_LEVELS, &s.fehler);
    if (!quellen) return s;
    s.quellen = std::move(*quellen);
    if (!LevelSatzBauen(s.quellen, s.basis / "Level", &s.fehler)) s.quellen.clear();
    return s;
  }();
  return satz;
}

class LevelSatz : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GebauterSatz().fehler.grund.empty()) << GebauterSatz().fehler.Text();
    ASSERT_FALSE(quellen().empty());
  }
  static const std::vector<LevelQuelle>& quellen() { return GebauterSatz().quellen; }
  static const fs::path& basis() { return GebauterSatz().basis; }
};

TEST_F(LevelSatz, NumbersRunFromOneWithoutGaps) {
  EXPECT_GE(quellen().size(), 24u);
  for (size_t i = 0; i < quellen().size(); ++i) EXPECT_EQ(quellen()[i].nummer, static_cast<int>(i + 1)) << quellen()[i].pfad;
}

TEST_F(LevelSatz, EveryLevelHasANameAndASolutionOfArrowKeys) {
  for (const auto& q : quellen()) {
    EXPECT_FALSE(q.name.empty()) << q.pfad;
    EXPECT_FALSE(q.loesung.empty()) << q.pfad;
    EXPECT_EQ(q.loesung.find_first_not_of("URDL"), std::string::npos) << q.pfad << ": " << q.loesung;
  }
}

TEST_F(LevelSatz, CodesAreUniqueFourToSixDigitsAndStandInTheCodeFile) {
  auto datei = SatzDatei::Oeffnen(basis() / "Level" / "puzzle.pas", nullptr);
  ASSERT_TRUE(datei);
  std::set<std::string> gesehen;
  for (const auto& q : quellen()) {
    EXPECT_GE(q.code.size(), 4u) << q.pfad;
    EXPECT_LE(q.code.size(), 6u) << q.pfad;
    EXPECT_EQ(q.code.find_first_not_of("0123456789"), std::string::npos) << q.pfad << ": " << q.code;
    EXPECT_TRUE(gesehen.insert(q.code).second) << q.pfad << ": code " << q.code << " twice";
    EXPECT_EQ(datei->LiesText(q.nummer), q.code) << "record " << q.nummer;
  }
}

TEST_F(LevelSatz, EveryLevelPassesTheStructuralChecks) {
  for (const auto& q : quellen()) {
    const PruefErgebnis e = LevelPruefen(q.codes, LoeserGrenzen{}, false);
    EXPECT_TRUE(e.Spielbar()) << q.pfad << ": " << (e.fehler.empty() ? "" : e.fehler.front());
    // One start marker and no lone flag: hints would point at a mistake here.
    EXPECT_TRUE(e.hinweise.empty()) << q.pfad << ": " << (e.hinweise.empty() ? "" : e.hinweise.front());
  }
}

// Each recorded solution, on its own level, as the replay command plays it.
class LevelLoesung : public LevelSatz, public testing::WithParamInterface<int> {};

TEST_P(LevelLoesung, RecordedSolutionSolvesTheLevelWithItsLastKey) {
  const int nr = GetParam();
  ASSERT_LE(static_cast<size_t>(nr), quellen().size());
  const LevelQuelle& q = quellen()[static_cast<size_t>(nr - 1)];

  Aufnahme fx;
  fx.soundAn = false;
  Spiel spiel(fx, basis());
  spiel.LevelStarten(nr);
  ASSERT_TRUE(fx.meldungen.empty()) << fx.meldungen.front();

  DateiFehler fehler;
  ASSERT_TRUE(TastenFuettern(spiel, q.loesung.substr(0, q.loesung.size() - 1), &fehler)) << fehler.Text();
  EXPECT_FALSE(spiel.Geloest()) << "solved before the last key";
  ASSERT_TRUE(TastenFuettern(spiel, q.loesung.substr(q.loesung.size() - 1), &fehler)) << fehler.Text();
  EXPECT_TRUE(spiel.Geloest()) << q.pfad;
  // After the last level the set starts again at level 1.
  const bool letzter = static_cast<size_t>(nr) == quellen().size();
  const int weiter = letzter ? 1 : nr + 1;
  EXPECT_EQ(spiel.stand().LevelNr, weiter);
  EXPECT_EQ(spiel.stand().erfolg.Label1_2, std::to_string(nr));
  if (letzter) {
    EXPECT_EQ(spiel.stand().erfolg.Label3, "Du hast alle Level gelöst!");
  } else {
    EXPECT_EQ(spiel.stand().erfolg.Label5, quellen()[static_cast<size_t>(nr)].code);
  }

  // The replay command, which designers use, says the same.
  auto json = Replay(basis(), nr, q.loesung, true, &fehler);
  ASSERT_TRUE(json) << fehler.Text();
  EXPECT_NE(json->find("\"Erfolg\":true"), std::string::npos);
  EXPECT_NE(json->find("\"LevelNr\":" + std::to_string(weiter) + ","), std::string::npos);
}

std::vector<int> Nummern() {
  std::vector<int> n;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(KRIBBO_LEVELS, ec)) {
    if (e.path().extension() != ".txt") continue;
    try {
      n.push_back(std::stoi(e.path().stem().string()));
    } catch (...) {
    }
  }
  std::sort(n.begin(), n.end());
  return n;
}

INSTANTIATE_TEST_SUITE_P(Geliefert, LevelLoesung, testing::ValuesIn(Nummern()),
                         [](const testing::TestParamInfo<int>& i) {
                           return std::string(i.param < 10 ? "Level0" : "Level") + std::to_string(i.param);
                         });

// A player who starts the game and plays every level with its solution,
// always going on with the panel's OK, reaches the end of the set.
TEST_F(LevelSatz, PlayingThroughWithOkReachesEveryLevelInTurn) {
  Aufnahme fx;
  fx.soundAn = false;
  Spiel spiel(fx, basis());
  spiel.Form_Activate();
  DateiFehler fehler;
  for (const auto& q : quellen()) {
    ASSERT_EQ(spiel.stand().LevelNr, q.nummer);
    ASSERT_EQ(spiel.stand().LblPuzzle, "Level " + std::to_string(q.nummer));
    ASSERT_FALSE(spiel.Geloest());
    ASSERT_TRUE(TastenFuettern(spiel, q.loesung + "O", &fehler)) << fehler.Text();
    const int weiter = &q == &quellen().back() ? 1 : q.nummer + 1;
    ASSERT_EQ(spiel.stand().LevelNr, weiter) << q.pfad << " was not solved on the way";
  }
  EXPECT_EQ(spiel.stand().LblPuzzle, "Level 1") << "after the last level the set starts again";
  EXPECT_TRUE(fx.meldungen.empty());
}

// The code shown after level n-1 leads to level n through the keypad.
TEST_F(LevelSatz, EveryCodeLeadsToItsLevelThroughTheKeypad) {
  Aufnahme fx;
  fx.soundAn = false;
  Spiel spiel(fx, basis());
  spiel.Form_Activate();
  DateiFehler fehler;
  for (const auto& q : quellen()) {
    ASSERT_TRUE(TastenFuettern(spiel, "G" + q.code + "P", &fehler)) << fehler.Text();
    EXPECT_EQ(spiel.stand().LevelNr, q.nummer) << "code " << q.code;
  }
}

}  // namespace
}  // namespace kribbo
