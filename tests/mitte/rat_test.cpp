// The midend's hint, dead-end notice and dead cells on the game's own
// positions, without a display. The searches run on real worker threads
// whose answers wait in a post box in place of the window's event loop: the
// test decides when answers arrive, so a stale one can be made on purpose.
// The table at the top runs them on the test's own thread instead, so each
// input's answers are in before the next input.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "berater/stufen.h"
#include "mitte/arbeitsfaden.h"
#include "mitte/pruefung.h"
#include "mitte/rat.h"
#include "werkzeuge/pruefung.h"
#include "brett_text.h"
#include "spiel_fixture.h"
#include "werkzeug_hilfe.h"

namespace kribbo {

void PrintTo(const Zeile& z, std::ostream* os) {
  *os << "art " << static_cast<int>(z.art) << " \"" << ZeileText(z) << "\" " << z.millisekunden << " ms";
}
void PrintTo(const Marken& m, std::ostream* os) {
  *os << "{objekt " << m.objekt << ", ziel " << m.ziel << ", schritt " << m.schritt << ", tot " << m.tot << "}";
}

namespace {

// Answers wait here until the test takes them, as in the window's queue.
class Postfach {
 public:
  ArbeitsFaden::Zusteller Boten() {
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
  std::unique_ptr<kribbo::Faden> NeuerFaden() { return std::make_unique<ArbeitsFaden>(Boten()); }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> jobs_;
};

class Berater : public SpielTest {
 protected:
  void SetUp() override {
    SpielTest::SetUp();
    berater_ = std::make_unique<Rat>(post_.NeuerFaden(), post_.NeuerFaden(), [this](int blick) { blicke_.push_back(blick); });
  }
  void TearDown() override {
    berater_.reset();
    SpielTest::TearDown();
  }
  const Spielstand& S() const { return spiel_->stand(); }

  Postfach post_;
  std::vector<int> blicke_;
  std::unique_ptr<Rat> berater_;
  std::string Text() const { return ZeileText(berater_->zeile()); }
};

// A thread that is none: the work runs at once on the test's thread, its
// answer waits in the post until the test empties it after the input.
struct SofortFaden : Faden {
  std::shared_ptr<std::deque<std::function<void()>>> post;
  std::atomic<bool> abbruch{false};
  bool ende = false;
  explicit SofortFaden(std::shared_ptr<std::deque<std::function<void()>>> p) : post(std::move(p)) {}
  bool Starten(Arbeit a) override {
    if (ende) return false;
    abbruch = false;
    a(abbruch);
    return true;
  }
  void Abbrechen() override { abbruch = true; }
  void Zurueck(std::function<void()> f) override { post->push_back(std::move(f)); }
  void Beenden() override { ende = true; }
};

int Anzahl(const ToteZellen& t) {
  int n = 0;
  for (int c = 1; c <= Zellen; ++c) {
    const auto u = static_cast<size_t>(c);
    n += t.kiste[u];
    for (int k = 1; k <= 3; ++k) n += t.kugel[static_cast<size_t>(k)][u];
  }
  return n;
}

// Input sequences as the window sends them, and after each what the midend
// gives the window: the line (as a fact), the hint's step, the marks, how
// many dead cells are shaded. Every input is followed by the position, as
// the window reports it after every event, and by the searches' answers.
//   H  the hint key          T  the dead cells on or off
//   U R D L  arrow keys      Z  a move taken back
//   M  a notice of the window's own      A  the line's time is up
//   X  any other key (a running search is given up)
class RatAblauf : public SpielTest {
 protected:
  struct Nach {
    char eingabe;
    Zeile::Art art;
    int stufe;
    Marken marken;
    int tote;
  };
  struct Fall {
    const char* name;
    std::vector<std::string> raum;
    std::vector<Nach> ablauf;
  };

  void Spielen(const Fall& f) {
    SCOPED_TRACE(f.name);
    Starte(Raum(f.raum));
    auto post = std::make_shared<std::deque<std::function<void()>>>();
    std::vector<int> blicke;
    Rat rat(std::make_unique<SofortFaden>(post), std::make_unique<SofortFaden>(post),
            [&](int blick) { blicke.push_back(blick); });
    const auto antworten = [&] {
      while (!post->empty()) {
        auto a = std::move(post->front());
        post->pop_front();
        a();
      }
    };
    rat.Stellung(spiel_->stand());
    antworten();
    ASSERT_EQ(rat.zeile(), Zeile{}) << "the start is no dead end";
    for (size_t i = 0; i < f.ablauf.size(); ++i) {
      const Nach& n = f.ablauf[i];
      SCOPED_TRACE(std::string("input ") + std::to_string(i + 1) + " '" + n.eingabe + "'");
      switch (n.eingabe) {
        case 'H': rat.Hinweis(spiel_->stand()); break;
        case 'T': rat.ToteUmschalten(spiel_->stand()); break;
        case 'Z': ASSERT_TRUE(spiel_->Zurueck()); break;
        case 'M': rat.Mitteilen("eigene Zeile"); break;
        case 'A': rat.NotizAbgelaufen(); break;
        case 'X': rat.HinweisAbbrechen(); break;
        default:
          rat.HinweisAbbrechen();
          Tasten(std::string(1, n.eingabe));
      }
      rat.Stellung(spiel_->stand());
      antworten();
      EXPECT_EQ(rat.zeile().art, n.art) << ZeileText(rat.zeile());
      EXPECT_EQ(rat.HinweisStufe(), n.stufe);
      EXPECT_EQ(rat.marken(), n.marken);
      EXPECT_EQ(Anzahl(rat.Tote()), n.tote);
      EXPECT_FALSE(rat.SuchtHinweis());
    }
  }
};

TEST_F(RatAblauf, InputSequencesGiveTheLineTheMarksAndTheDeadCells) {
  using A = Zeile::Art;
  const int kiste = ZellIndex(3, 2), parkplatz = ZellIndex(5, 2);
  const Fall faelle[] = {
      {"three steps, a move, the rest of the same solution",
       {"@$.x", "....Z"},
       {{'H', A::Hinweis, 1, {kiste, 0, 0, 0}, 0},
        {'H', A::Hinweis, 2, {kiste, parkplatz, 0, 0}, 0},
        {'H', A::Hinweis, 3, {kiste, parkplatz, kiste, 0}, 0},
        {'H', A::Hinweis, 3, {kiste, parkplatz, kiste, 0}, 0},
        {'R', A::Keine, 0, {}, 0},
        {'H', A::Hinweis, 1, {ZellIndex(4, 2), 0, 0, 0}, 0},
        {'Z', A::Keine, 0, {}, 0}}},
      {"a notice of the window's own over a hint, then the hint's words again",
       {"@$.x", "....Z"},
       {{'H', A::Hinweis, 1, {kiste, 0, 0, 0}, 0},
        {'M', A::Eigene, 1, {kiste, 0, 0, 0}, 0},
        {'A', A::Hinweis, 1, {kiste, 0, 0, 0}, 0},
        {'A', A::Hinweis, 1, {kiste, 0, 0, 0}, 0},
        {'X', A::Hinweis, 1, {kiste, 0, 0, 0}, 0}}},
      {"a box pushed against the top wall: the proof marks it, H repeats it, undo clears it",
       {"....", ".$.#", "@..x", "Z..."},
       {{'R', A::Keine, 0, {}, 0},
        {'U', A::Sackgasse, 0, {0, 0, 0, ZellIndex(3, 2)}, 0},
        {'H', A::Sackgasse, 0, {0, 0, 0, ZellIndex(3, 2)}, 0},
        {'M', A::Sackgasse, 0, {0, 0, 0, ZellIndex(3, 2)}, 0},
        {'A', A::Sackgasse, 0, {0, 0, 0, ZellIndex(3, 2)}, 0},
        {'Z', A::Keine, 0, {}, 0},
        {'H', A::Hinweis, 1, {ZellIndex(3, 3), 0, 0, 0}, 0}}},
      // A red ball can reach its hole on the top row from anywhere but the
      // side columns and the bottom row: 10 + 10 + 16 cells.
      {"the dead cells follow the position while shown",
       {"@r.R"},
       {{'T', A::Keine, 0, {}, 36},
        {'R', A::Keine, 0, {}, 36},
        {'R', A::Keine, 0, {}, 0},
        {'Z', A::Keine, 0, {}, 36},
        {'T', A::Keine, 0, {}, 0},
        {'R', A::Keine, 0, {}, 0}}},
      {"a notice of its own goes when its time is up",
       {"@..Z"},
       {{'M', A::Eigene, 0, {}, 0},
        {'A', A::Keine, 0, {}, 0},
        {'H', A::Hinweis, 1, {ZellIndex(5, 2), 0, 0, 0}, 0}}},
  };
  for (const Fall& f : faelle) Spielen(f);
}

// H three times on one position: the box the solution pushes next, where
// its run of pushes leaves it, the next step (only then does the figure turn
// toward it). Only the first asks the solver; a move starts again at step 1.
TEST_F(Berater, AHintComesInThreeStepsAndAMoveStartsItAgain) {
  Starte(Raum({"@$.x", "....Z"}));
  berater_->Stellung(S());
  berater_->Hinweis(S());
  EXPECT_TRUE(berater_->SuchtHinweis());
  EXPECT_EQ(berater_->zeile().art, Zeile::Art::Suche);
  EXPECT_EQ(Text(), "Hinweis wird gesucht \u2026");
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
    EXPECT_EQ(berater_->marken(), (Marken{stufen[i].objekt, stufen[i].ziel, stufen[i].zelle, 0}));
    EXPECT_NE(Text().find(stufen[i].wort), std::string::npos) << Text();
    EXPECT_EQ(berater_->zeile().millisekunden, 0) << "the hint stays until the next move";
    ASSERT_FALSE(blicke_.empty());
    EXPECT_EQ(blicke_.back(), stufen[i].blick);
  }
  berater_->NotizAbgelaufen();
  EXPECT_EQ(berater_->HinweisStufe(), 3);
  Tasten("R");
  EXPECT_TRUE(berater_->Stellung(S()));
  EXPECT_EQ(berater_->HinweisStufe(), 0);
  EXPECT_EQ(berater_->marken(), Marken{});
  EXPECT_EQ(berater_->zeile(), Zeile{});
  // The player followed the hint: the next one is the rest of the same
  // solution, at once.
  berater_->Hinweis(S());
  EXPECT_FALSE(berater_->SuchtHinweis());
  EXPECT_EQ(berater_->HinweisStufe(), 1);
  EXPECT_EQ(berater_->marken().objekt, ZellIndex(4, 2));
  // Off the solution's path: a search again.
  Tasten("D");
  EXPECT_TRUE(berater_->Stellung(S()));
  berater_->Hinweis(S());
  EXPECT_TRUE(berater_->SuchtHinweis());
  while (berater_->SuchtHinweis()) ASSERT_TRUE(post_.Abholen());
  EXPECT_EQ(berater_->HinweisStufe(), 1);
  EXPECT_EQ(berater_->marken().objekt, ZellIndex(4, 2));
}

// The answer waits in the queue while the player moves on (by mouse, say):
// it is dropped, and what the notice said about the old position goes.
TEST_F(Berater, AnAnswerForAPositionLeftMeanwhileIsDropped) {
  Starte(Raum({"@..Z"}));
  berater_->Stellung(S());
  berater_->Hinweis(S());
  // Both have answered: the dead-end check (no proof) and the hint.
  for (int i = 0; i < 3000 && post_.Wartend() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(post_.Wartend(), 2u);
  Tasten("R");
  EXPECT_TRUE(berater_->Stellung(S()));
  EXPECT_FALSE(berater_->SuchtHinweis());
  EXPECT_EQ(berater_->zeile(), Zeile{});
  post_.Abholen();
  EXPECT_EQ(std::count(blicke_.begin(), blicke_.end(), Taste::Rechts), 0);
  EXPECT_EQ(berater_->marken().schritt, 0);
  EXPECT_EQ(berater_->zeile(), Zeile{});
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
    EXPECT_EQ(berater_->zeile().art, Zeile::Art::Sackgasse);
    EXPECT_EQ(Text().rfind("Sackgasse: ", 0), 0u) << Text();
    EXPECT_EQ(berater_->zeile().millisekunden, 0);
    EXPECT_EQ(berater_->marken().schritt, 0);
    ASSERT_TRUE(spiel_->Zurueck());  // back: the notice goes with the position
    EXPECT_TRUE(berater_->Stellung(S()));
    EXPECT_EQ(berater_->zeile(), Zeile{});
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
    const std::string text = Text();
    EXPECT_NE(text.find(f.wort), std::string::npos) << text;
    EXPECT_EQ(text.find('('), std::string::npos) << text;
    EXPECT_EQ(berater_->marken().tot, f.zelle) << text;
  }
  // A proof that names no cell keeps its sentence and marks nothing.
  const auto ohne = SackgasseBenennen(S(), "Die Figur kann das Ziel nicht mehr erreichen.");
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
  EXPECT_EQ(berater_->zeile().art, Zeile::Art::KeinZiel);
  EXPECT_NE(Text().find("kein Ziel"), std::string::npos) << Text();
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
  const int zelle = berater_->marken().objekt;
  ASSERT_NE(zelle, 0);
  for (int tick = 0; tick < 10; ++tick) {
    spiel_->Timer1_Timer();
    EXPECT_FALSE(berater_->Stellung(S())) << tick;
  }
  EXPECT_EQ(berater_->marken().objekt, zelle);
  EXPECT_EQ(berater_->zeile().art, Zeile::Art::Hinweis);
}

TEST(Pruefung, TheReportComesOnTheOwnersThreadInTheWordsOfCheck) {
  Postfach post;
  Pruefung p(post.NeuerFaden());
  const LevelCodes codes = Ring({"@.$x.Z"});
  std::string bericht;
  const auto start = p.Pruefen(codes, "Die Zeichnung", [&](const std::string& b) { bericht = b; });
  ASSERT_TRUE(start.laeuft);
  EXPECT_EQ(start.text, "Die Zeichnung wird gepr\u00fcft \u2026");
  while (p.Laeuft()) ASSERT_TRUE(post.Abholen());
  LoeserGrenzen g;
  g.sekunden = Pruefung::Grenzen{}.sekunden;
  g.zustaende = Pruefung::Grenzen{}.zustaende;
  EXPECT_EQ(bericht, PruefBericht(LevelPruefen(codes, g), "Die Zeichnung", true));
}

// A level far too big to solve, with an hour to try: giving up (and the
// owner going away) must not wait for the search. A fault here hangs the
// test until ctest's timeout.
TEST(Pruefung, GivingUpEndsTheCheckAtOnceAndSaysNothing) {
  Postfach post;
  Pruefung::Grenzen lange;
  lange.sekunden = 3600;
  lange.zustaende = 1'000'000'000;
  bool gesagt = false;
  {
    Pruefung p(post.NeuerFaden(), lange);
    p.Pruefen(Ring({"@.a.a.a.a.a.a.a.Z", ".a.a.a.a.a.a.a.a.", "a.a.a.a.a.a.a.a.a", ".a.a.a.a.a.a.a.a."}), "Die Zeichnung",
              [&](const std::string&) { gesagt = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    p.Abbrechen();
    EXPECT_FALSE(p.Laeuft());
  }
  // The search gave up: an answer that may still be in the post says nothing.
  while (post.Wartend() > 0) post.Abholen();
  EXPECT_FALSE(gesagt);
}

}  // namespace
}  // namespace kribbo
