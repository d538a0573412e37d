// The adviser on the game's own positions, with a post box in place of the
// window's event loop: the test decides when answers arrive, so a stale one
// can be made on purpose.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "berater/berater.h"
#include "brett_text.h"
#include "spiel_fixture.h"
#include "werkzeug_hilfe.h"

namespace kribbo {

void PrintTo(const Notiz& n, std::ostream* os) { *os << '"' << n.text << "\" " << n.millisekunden << " ms"; }

namespace {

// Answers wait here until the test takes them, as in the window's queue.
class Postfach {
 public:
  Zusteller Boten() {
    return [this](std::function<void()> f) {
      std::lock_guard<std::mutex> l(m_);
      jobs_.push_back(std::move(f));
      cv_.notify_all();
    };
  }
  // Runs the answers that have come; waits up to 30 s for the first.
  bool Abholen() {
    std::deque<std::function<void()>> jobs;
    {
      std::unique_lock<std::mutex> l(m_);
      if (!cv_.wait_for(l, std::chrono::seconds(30), [this] { return !jobs_.empty(); })) return false;
      jobs.swap(jobs_);
    }
    for (auto& j : jobs) j();
    return true;
  }
  size_t Wartend() {
    std::lock_guard<std::mutex> l(m_);
    return jobs_.size();
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> jobs_;
};

class Berater : public SpielTest {
 protected:
  void SetUp() override {
    SpielTest::SetUp();
    berater_ = std::make_unique<SpielBerater>(post_.Boten(), [this](int blick) { blicke_.push_back(blick); });
  }
  void TearDown() override {
    berater_.reset();
    SpielTest::TearDown();
  }
  const Spielstand& S() const { return spiel_->stand(); }

  Postfach post_;
  std::vector<int> blicke_;
  std::unique_ptr<SpielBerater> berater_;
};

// H three times on one position: the box the solution pushes next, where
// its run of pushes leaves it, the next step (only then does the figure turn
// toward it). Only the first asks the solver; a move starts again at step 1.
TEST_F(Berater, AHintComesInThreeStepsAndAMoveStartsItAgain) {
  Starte(Raum({"@$.x", "....Z"}));
  berater_->Stellung(S());
  berater_->Hinweis(S());
  EXPECT_TRUE(berater_->SuchtHinweis());
  EXPECT_EQ(berater_->notiz().text, SpielBerater::SucheText());
  while (berater_->SuchtHinweis()) ASSERT_TRUE(post_.Abholen());
  struct Stufe {
    int objekt, ziel, zelle;
    const char* wort;
    int blick;
  };
  const Stufe stufen[] = {
      {ZellIndex(3, 2), 0, 0, "Kiste", 0},
      {ZellIndex(3, 2), ZellIndex(5, 2), 0, "markierten Feld", 0},
      {ZellIndex(3, 2), ZellIndex(5, 2), ZellIndex(3, 2), "nach rechts", Taste::Rechts},
      {ZellIndex(3, 2), ZellIndex(5, 2), ZellIndex(3, 2), "nach rechts", Taste::Rechts},  // and there it stays
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    if (i > 0) {
      berater_->Hinweis(S());
      EXPECT_FALSE(berater_->SuchtHinweis()) << "no new search on the same position";
    }
    EXPECT_EQ(berater_->HinweisStufe(), std::min(i + 1, 3));
    EXPECT_EQ(berater_->HinweisObjekt(), stufen[i].objekt);
    EXPECT_EQ(berater_->HinweisZiel(), stufen[i].ziel);
    EXPECT_EQ(berater_->HinweisZelle(), stufen[i].zelle);
    EXPECT_NE(berater_->notiz().text.find(stufen[i].wort), std::string::npos) << berater_->notiz().text;
    EXPECT_EQ(berater_->notiz().millisekunden, 0) << "the hint stays until the next move";
    ASSERT_FALSE(blicke_.empty());
    EXPECT_EQ(blicke_.back(), stufen[i].blick);
  }
  berater_->NotizAbgelaufen();
  EXPECT_EQ(berater_->HinweisStufe(), 3);
  Tasten("R");
  EXPECT_TRUE(berater_->Stellung(S()));
  EXPECT_EQ(berater_->HinweisStufe(), 0);
  EXPECT_EQ(berater_->HinweisObjekt(), 0);
  EXPECT_EQ(berater_->notiz(), Notiz{});
  // The player followed the hint: the next one is the rest of the same
  // solution, at once.
  berater_->Hinweis(S());
  EXPECT_FALSE(berater_->SuchtHinweis());
  EXPECT_EQ(berater_->HinweisStufe(), 1);
  EXPECT_EQ(berater_->HinweisObjekt(), ZellIndex(4, 2));
  // Off the solution's path: a search again.
  Tasten("D");
  EXPECT_TRUE(berater_->Stellung(S()));
  berater_->Hinweis(S());
  EXPECT_TRUE(berater_->SuchtHinweis());
  while (berater_->SuchtHinweis()) ASSERT_TRUE(post_.Abholen());
  EXPECT_EQ(berater_->HinweisStufe(), 1);
  EXPECT_EQ(berater_->HinweisObjekt(), ZellIndex(4, 2));
}

// The answer waits in the queue while the player moves on (by mouse, say):
// it is dropped, and what the notice said about the old position goes.
TEST_F(Berater, AnAnswerForAPositionLeftMeanwhileIsDropped) {
  Starte(Raum({"@..Z"}));
  berater_->Stellung(S());
  berater_->Hinweis(S());
  for (int i = 0; i < 3000 && post_.Wartend() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(post_.Wartend(), 1u);
  Tasten("R");
  EXPECT_TRUE(berater_->Stellung(S()));
  EXPECT_FALSE(berater_->SuchtHinweis());
  EXPECT_EQ(berater_->notiz(), Notiz{});
  post_.Abholen();
  EXPECT_EQ(std::count(blicke_.begin(), blicke_.end(), Taste::Rechts), 0);
  EXPECT_EQ(berater_->HinweisZelle(), 0);
  EXPECT_EQ(berater_->notiz(), Notiz{});
}

// A box in a corner off its target: proven dead. H then answers at once with
// the proof, in whichever order the two searches finish.
TEST_F(Berater, HOnADeadPositionAnswersThatItIsDead) {
  struct Fall {
    const char* name;
    bool hinweisVorDemBeweis;
  };
  for (const Fall& f : {Fall{"proof first", false}, Fall{"hint first", true}}) {
    SCOPED_TRACE(f.name);
    Starte(Raum({"@$.#", "...x", "Z..."}));
    Tasten("R");
    Tasten("R");
    berater_->Stellung(S());
    if (f.hinweisVorDemBeweis) berater_->Hinweis(S());
    while (!berater_->Sackgasse()) ASSERT_TRUE(post_.Abholen());
    berater_->Hinweis(S());
    EXPECT_FALSE(berater_->SuchtHinweis());
    EXPECT_EQ(berater_->notiz().text.rfind("Sackgasse: ", 0), 0u) << berater_->notiz().text;
    EXPECT_EQ(berater_->notiz().millisekunden, 0);
    EXPECT_EQ(berater_->HinweisZelle(), 0);
    ASSERT_TRUE(spiel_->Zurueck());  // back: the notice goes with the position
    EXPECT_TRUE(berater_->Stellung(S()));
    EXPECT_EQ(berater_->notiz(), Notiz{});
  }
}

// A dead end names its object as the player sees it and gives its cell for
// the mark, never a coordinate the player cannot read.
TEST_F(Berater, ADeadEndNamesItsObjectAndItsCell) {
  struct Fall {
    const char* name;
    std::vector<std::string> raum;
    const char* tasten;
    const char* wort;
    int zelle;
  };
  const Fall faelle[] = {
      {"box in a corner", {"@$.#", "...x", "Z..."}, "RR", "Die markierte Kiste ", ZellIndex(4, 2)},
      {"red ball in a corner", {"@.r#", "....", "R..Z"}, "", "rote Kugel ", ZellIndex(4, 2)},
      {"blue ball in a corner", {"@.b#", "....", "B..Z"}, "", "blaue Kugel ", ZellIndex(4, 2)},
      {"apple walled off", {"@#a", "##.", "Z.."}, "", "den markierten Apfel ", ZellIndex(4, 2)},
      {"flag walled off", {"@#f", "##.", "Z.."}, "", "die markierte Fahne ", ZellIndex(4, 2)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Starte(Raum(f.raum));
    Tasten(f.tasten);
    berater_->Stellung(S());
    while (!berater_->Sackgasse()) ASSERT_TRUE(post_.Abholen());
    const std::string& text = berater_->notiz().text;
    EXPECT_NE(text.find(f.wort), std::string::npos) << text;
    EXPECT_EQ(text.find('('), std::string::npos) << text;
    EXPECT_EQ(berater_->SackgassenZelle(), f.zelle) << text;
  }
  // A proof that names no cell keeps its sentence and marks nothing.
  const auto ohne = SpielBerater::SackgasseBenennen(S(), "Die Figur kann das Ziel nicht mehr erreichen.");
  EXPECT_EQ(ohne.text, "Die Figur kann das Ziel nicht mehr erreichen.");
  EXPECT_EQ(ohne.zelle, 0);
}

// The board shown when a level cannot be read has no goal: no level, so no
// dead end is claimed, and H says why there is no hint.
TEST_F(Berater, TheBoardWithoutALevelGetsNoDeadEndNotice) {
  spiel_->Form_Activate();  // Level/1.lev is missing
  ASSERT_EQ(S().LevelNr, 1);
  berater_->Stellung(S());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(post_.Wartend(), 0u);
  EXPECT_FALSE(berater_->Sackgasse());
  berater_->Hinweis(S());
  EXPECT_FALSE(berater_->SuchtHinweis());
  EXPECT_NE(berater_->notiz().text.find("kein Ziel"), std::string::npos) << berater_->notiz().text;
}

// The turning flag's frame changes every tick; the hint about the position
// stays for its time.
TEST_F(Berater, TheTurningFlagIsNoNewPosition) {
  Starte(Raum({"@f.f..Z"}));
  Tasten("RR");
  ASSERT_EQ(S().FahnenZahl, 1);
  berater_->Stellung(S());
  berater_->Hinweis(S());
  while (berater_->SuchtHinweis()) ASSERT_TRUE(post_.Abholen());
  const int zelle = berater_->HinweisObjekt();
  ASSERT_NE(zelle, 0);
  for (int tick = 0; tick < 10; ++tick) {
    spiel_->Timer1_Timer();
    EXPECT_FALSE(berater_->Stellung(S())) << tick;
  }
  EXPECT_EQ(berater_->HinweisObjekt(), zelle);
  EXPECT_FALSE(berater_->notiz().text.empty());
}

TEST(PruefBerater, TheReportComesOnTheOwnersThreadInTheWordsOfCheck) {
  Postfach post;
  PruefBerater p(post.Boten());
  const LevelCodes codes = Ring({"@.$x.Z"});
  std::string bericht;
  const auto start = p.Pruefen(codes, "Die Zeichnung", [&](const std::string& b) { bericht = b; });
  ASSERT_TRUE(start.laeuft);
  EXPECT_EQ(start.text, "Die Zeichnung wird gepr\u00fcft \u2026");
  while (p.Laeuft()) ASSERT_TRUE(post.Abholen());
  EXPECT_EQ(bericht, PruefBericht(LevelPruefen(codes, PruefBerater::StandardGrenzen()), "Die Zeichnung", true));
}

// A level far too big to solve, with an hour to try: giving up (and the
// owner going away) must not wait for the search. A fault here hangs the
// test until ctest's timeout.
TEST(PruefBerater, GivingUpEndsTheCheckAtOnceAndSaysNothing) {
  Postfach post;
  LoeserGrenzen lange;
  lange.sekunden = 3600;
  lange.zustaende = 1'000'000'000;
  bool gesagt = false;
  {
    PruefBerater p(post.Boten(), lange);
    p.Pruefen(Ring({"@.a.a.a.a.a.a.a.Z", ".a.a.a.a.a.a.a.a.", "a.a.a.a.a.a.a.a.a", ".a.a.a.a.a.a.a.a."}), "Die Zeichnung",
              [&](const std::string&) { gesagt = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    p.Abbrechen();
    EXPECT_FALSE(p.Laeuft());
  }
  EXPECT_EQ(post.Wartend(), 0u);
  EXPECT_FALSE(gesagt);
}

}  // namespace
}  // namespace kribbo
