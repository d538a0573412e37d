// The job mechanism on a thread the test drives by hand: the work runs when
// the test says, and its answer waits in a post box until the test empties
// it, so every order of "started", "cancelled", "answered" can be set up.
#include "mitte/auftrag.h"

#include <gtest/gtest.h>

#include <deque>
#include <thread>

namespace kribbo {
namespace {

struct Handfaden : Faden {
  struct Stand {
    std::deque<Arbeit> arbeit;  // waiting or running: the last one counts
    std::deque<std::function<void()>> post;
    std::atomic<bool> abbruch{false};
    bool ohneFaden = false, beendet = false;
  };
  explicit Handfaden(std::shared_ptr<Stand> s) : s(std::move(s)) {}
  bool Starten(Arbeit a) override {
    if (s->ohneFaden || s->beendet) return false;
    s->abbruch = true;  // the running one gives up
    s->arbeit.push_back(std::move(a));
    return true;
  }
  void Abbrechen() override { s->abbruch = true; }
  void Zurueck(std::function<void()> f) override { s->post.push_back(std::move(f)); }
  void Beenden() override {
    s->abbruch = true;
    s->beendet = true;
  }
  std::shared_ptr<Stand> s;
};

struct AuftragTest : ::testing::Test {
  std::shared_ptr<Handfaden::Stand> s = std::make_shared<Handfaden::Stand>();
  std::unique_ptr<Auftrag> a = std::make_unique<Auftrag>(std::make_unique<Handfaden>(s));
  std::vector<int> antworten;

  Auftrag::Arbeit Liefert(int wert) {
    return [this, wert](const std::atomic<bool>&) -> Auftrag::Antwort { return [this, wert] { antworten.push_back(wert); }; };
  }
  // Runs the work in the order started (the first one with the flag it sees).
  void ArbeitLaufen() {
    while (!s->arbeit.empty()) {
      auto w = std::move(s->arbeit.front());
      s->arbeit.pop_front();
      s->abbruch = false;
      w(s->abbruch);
    }
  }
  void PostLeeren() {
    while (!s->post.empty()) {
      auto f = std::move(s->post.front());
      s->post.pop_front();
      f();
    }
  }
};

TEST_F(AuftragTest, TheCurrentJobsAnswerComesBackOnce) {
  ASSERT_TRUE(a->Starten(Liefert(7)));
  EXPECT_TRUE(a->Laeuft());
  ArbeitLaufen();
  EXPECT_TRUE(antworten.empty()) << "answers only on the owner's thread";
  PostLeeren();
  EXPECT_EQ(antworten, std::vector<int>{7});
  EXPECT_FALSE(a->Laeuft());
}

// Every order in which an older job's answer can meet a newer job or a cancel.
TEST_F(AuftragTest, StaleAnswersAreDropped) {
  struct Fall {
    const char* name;
    std::function<void(AuftragTest&)> ablauf;
    std::vector<int> erwartet;
    bool laeuftDanach;
  };
  const Fall faelle[] = {
      {"a second job before the first answers",
       [](AuftragTest& t) {
         t.a->Starten(t.Liefert(1));
         t.a->Starten(t.Liefert(2));
         t.ArbeitLaufen();
         t.PostLeeren();
       },
       {2}, false},
      {"a second job after the first answered on the worker, before the post",
       [](AuftragTest& t) {
         t.a->Starten(t.Liefert(1));
         t.ArbeitLaufen();
         t.a->Starten(t.Liefert(2));
         t.PostLeeren();  // 1 arrives while 2 is current
         EXPECT_TRUE(t.a->Laeuft());
         t.ArbeitLaufen();
         t.PostLeeren();
       },
       {2}, false},
      {"cancelled before its work ran",
       [](AuftragTest& t) {
         t.a->Starten(t.Liefert(1));
         t.a->Abbrechen();
         t.ArbeitLaufen();
         t.PostLeeren();
       },
       {}, false},
      {"cancelled with its answer in the post",
       [](AuftragTest& t) {
         t.a->Starten(t.Liefert(1));
         t.ArbeitLaufen();
         t.a->Abbrechen();
         t.PostLeeren();
       },
       {}, false},
      {"an answer posted twice counts once",
       [](AuftragTest& t) {
         t.a->Starten(t.Liefert(1));
         t.ArbeitLaufen();
         auto f = t.s->post.front();
         t.s->post.push_back(f);
         t.PostLeeren();
       },
       {1}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    s = std::make_shared<Handfaden::Stand>();
    a = std::make_unique<Auftrag>(std::make_unique<Handfaden>(s));
    antworten.clear();
    f.ablauf(*this);
    EXPECT_EQ(antworten, f.erwartet);
    EXPECT_EQ(a->Laeuft(), f.laeuftDanach);
  }
}

TEST_F(AuftragTest, CancelReachesTheRunningWork) {
  bool gesehen = false;
  a->Starten([&](const std::atomic<bool>& abbruch) -> Auftrag::Antwort {
    a->Abbrechen();  // as if the player pressed a key while it runs
    gesehen = abbruch;
    return [&] { antworten.push_back(1); };
  });
  ArbeitLaufen();
  PostLeeren();
  EXPECT_TRUE(gesehen);
  EXPECT_TRUE(antworten.empty());
}

TEST_F(AuftragTest, WithoutAThreadNothingRunsAndNothingWaits) {
  s->ohneFaden = true;
  EXPECT_FALSE(a->Starten(Liefert(1)));
  EXPECT_FALSE(a->Laeuft());
  EXPECT_TRUE(s->arbeit.empty());
}

TEST_F(AuftragTest, AnAnswerArrivingAfterTheOwnerIsGoneIsDropped) {
  a->Starten(Liefert(1));
  ArbeitLaufen();
  a.reset();  // the window closed: Beenden told the thread
  EXPECT_TRUE(s->beendet);
  PostLeeren();
  EXPECT_TRUE(antworten.empty());
}

// On a real thread: the work runs beside the owner, the answer waits for it.
struct EchterFaden : Faden {
  std::thread t;
  std::atomic<bool> abbruch{false};
  std::mutex m;
  std::deque<std::function<void()>> post;
  bool Starten(Arbeit a) override {
    if (t.joinable()) t.join();
    abbruch = false;
    t = std::thread([this, a = std::move(a)] { a(abbruch); });
    return true;
  }
  void Abbrechen() override { abbruch = true; }
  void Zurueck(std::function<void()> f) override {
    std::lock_guard<std::mutex> l(m);
    post.push_back(std::move(f));
  }
  void Beenden() override {
    abbruch = true;
    if (t.joinable()) t.join();
  }
};

TEST(AuftragFaden, AWorkerThreadsAnswerRunsOnTheOwnersThread) {
  auto faden = std::make_unique<EchterFaden>();
  EchterFaden* f = faden.get();
  Auftrag a(std::move(faden));
  std::thread::id arbeiter, antwort;
  a.Starten([&](const std::atomic<bool>&) -> Auftrag::Antwort {
    arbeiter = std::this_thread::get_id();
    return [&] { antwort = std::this_thread::get_id(); };
  });
  f->t.join();
  ASSERT_EQ(f->post.size(), 1u);
  f->post.front()();
  EXPECT_NE(arbeiter, std::this_thread::get_id());
  EXPECT_EQ(antwort, std::this_thread::get_id());
  EXPECT_FALSE(a.Laeuft());
}

}  // namespace
}  // namespace kribbo
