// The writer's thread: only the latest content of a file is written, a
// failure comes back as a German line, and nothing handed over is lost when
// it goes. The game's progress written through it ends on the disk as the
// direct write leaves it.
#include "fortschritt/schreiber.h"

#include <atomic>
#include <chrono>
#include <future>

#include "fortschritt/fuehrung.h"
#include "spiel_fixture.h"

namespace kribbo {
namespace {

// While a1 holds the thread, a2 is dropped because a3 comes for the same file "a"; a3 is then
// written after b1.
TEST(Schreiber, ANewerJobForTheSameFileReplacesOneStillWaiting) {
  std::promise<void> los, begonnen;
  std::shared_future<void> warte = los.get_future().share();
  std::vector<std::string> geschrieben;
  std::mutex m;
  // Each job records its name under the mutex, because it runs on the writer's thread; if halten
  // is set, the job first signals that it has begun and then waits until the test releases it.
  auto job = [&](std::string was, bool halten) {
    return [&, was, halten](DateiFehler*) {
      if (halten) {  // the thread is busy while the next jobs come
        begonnen.set_value();
        warte.wait();
      }
      std::lock_guard<std::mutex> l(m);
      geschrieben.push_back(was);
      return true;
    };
  };
  Schreiber s;
  s.Auftrag("a", job("a1", true), "");
  // Waiting here makes sure a1 is already running, so a2, b1 and a3 are all still queued when they
  // arrive.
  begonnen.get_future().wait();  // the thread holds a1: the next ones wait behind it
  s.Auftrag("a", job("a2", false), "");
  s.Auftrag("b", job("b1", false), "");
  s.Auftrag("a", job("a3", false), "");
  los.set_value();
  s.Abwarten();
  EXPECT_EQ(geschrieben, (std::vector<std::string>{"a1", "b1", "a3"}));
  EXPECT_TRUE(s.FehlerAbholen().empty());
}

TEST(Schreiber, AFailureIsSaidOnceAndWhatWaitsIsWrittenBeforeItGoes) {
  std::atomic<int> geschrieben{0};
  {
    Schreiber s;
    // The job fills in the error and returns false; FehlerAbholen gives back one line, the prefix
    // followed by the path, and a second call gives nothing.
    s.Auftrag(
        "x",
        [](DateiFehler* f) {
          *f = DateiFehler::Eigen("/nirgends/x.txt", Aktion::Schreiben, "kein Platz");
          return false;
        },
        "Der Fortschritt lässt sich nicht speichern: ");
    s.Abwarten();
    const auto fehler = s.FehlerAbholen();
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].rfind("Der Fortschritt lässt sich nicht speichern: /nirgends/x.txt", 0), 0u) << fehler[0];
    EXPECT_TRUE(s.FehlerAbholen().empty());
    // Twenty different keys, so no job replaces another; the destructor at the end of the block
    // must write all of them, slow as they are.
    for (int i = 0; i < 20; ++i)
      s.Auftrag(std::to_string(i), [&](DateiFehler*) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ++geschrieben;
        return true;
      }, "");
  }
  EXPECT_EQ(geschrieben.load(), 20);
}

class FuehrungImHintergrund : public SpielTest {
 protected:
  void SetUp() override {
    SpielTest::SetUp();
    Codes({"111", "222", "333"});
    Level(2, Raum({"@.Z"}));
    Level(3, Raum({"@Z"}));
  }
  Ablage Ablage_() const { return Ablage(ordner_ / "Fortschritt"); }
  std::unique_ptr<FortschrittFuehrung> Neu() {
    auto f = std::make_unique<FortschrittFuehrung>(Ablage_(), SatzOrt{"Kribbo", ordner_},
                                                   [] { return std::string("2025-04-01"); });
    // From here on, writes go through the writer's thread instead of straight to the disk.
    f->ImHintergrund();
    return f;
  }
};

TEST_F(FuehrungImHintergrund, ASolvedLevelAndACodeReachTheDiskAsWrittenDirectly) {
  Starte(Raum({".$x", "@.Z"}));
  auto f = Neu();
  std::optional<Geloest> g;
  for (char c : std::string("URDR")) {
    Tasten(std::string(1, c));
    if (auto n = f->NachEreignis(*spiel_)) g = n;
  }
  ASSERT_TRUE(g);
  f->CodeGetippt(3);
  // Once Abwarten returns, the file on the disk equals the progress held in memory.
  f->Abwarten();
  const Fortschritt auf = Ablage_().FortschrittLaden("Kribbo").fortschritt;
  EXPECT_EQ(auf.Level(1).zuege, (Bestwert{4, "URDR"}));
  EXPECT_TRUE(auf.Level(3).code);
  EXPECT_EQ(auf, f->fortschritt());
  EXPECT_TRUE(f->MeldungenAbholen().empty());
}

TEST_F(FuehrungImHintergrund, WhatWaitsIsOnTheDiskWhenTheGameEnds) {
  Starte(Raum({"@Z"}));
  {
    auto f = Neu();
    f->CodeGetippt(2);
    f->CodeGetippt(3);
  }  // gone at once, without Sichern: the destructor writes
  EXPECT_TRUE(Ablage_().FortschrittLaden("Kribbo").fortschritt.Level(3).code);
  auto f = Neu();
  f->CodeGetippt(1);
  ASSERT_TRUE(f->Sichern(*spiel_));
  EXPECT_TRUE(Ablage_().FortschrittLaden("Kribbo").fortschritt.Level(1).code) << "on the disk when Sichern returns";
}

TEST_F(FuehrungImHintergrund, AWriteThatFailsIsSaidAndSichernSaysSo) {
  Starte(Raum({"@Z"}));
  auto f = Neu();
  // A file where the folder should be makes every write fail; this yields one message with the
  // prefix, Sichern returns false, and the file is left unchanged.
  testhilfe::DateiSchreiben(ordner_ / "Fortschritt", "eine Datei, wo der Ordner sein soll");
  f->CodeGetippt(2);
  f->Abwarten();
  const auto meldungen = f->MeldungenAbholen();
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].rfind("Der Fortschritt lässt sich nicht speichern: ", 0), 0u) << meldungen[0];
  EXPECT_FALSE(f->Sichern(*spiel_));
  EXPECT_EQ(testhilfe::DateiText(ordner_ / "Fortschritt"), "eine Datei, wo der Ordner sein soll");
}

}  // namespace
}  // namespace kribbo
