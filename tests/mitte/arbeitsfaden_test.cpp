// The worker thread under the one job mechanism (hints, dead-end checks,
// the editor's check): a new job cancels the running one and replaces the
// one waiting, ending the worker cancels and waits. The searches run on it
// as the midend runs them, cancelled from the owner's thread while they work
// (scripts/tsan.sh runs this under ThreadSanitizer).
#include "mitte/arbeitsfaden.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "brett_text.h"
#include "loeser/loeser.h"
#include "loeser/motor.h"

namespace kribbo {
namespace {

// What the jobs report, in order, and a way to wait for a report.
class Protokoll {
 public:
  void Melden(const std::string& was) {
    {
      std::lock_guard<std::mutex> l(m_);
      zeilen_.push_back(was);
    }
    cv_.notify_all();
  }
  // Waits until n reports are in; returns all of them.
  std::vector<std::string> Warten(size_t n) {
    std::unique_lock<std::mutex> l(m_);
    cv_.wait(l, [&] { return zeilen_.size() >= n; });
    return zeilen_;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<std::string> zeilen_;
};

// These jobs report through the Protokoll, not through the way back.
void OhneRueckweg(std::function<void()>) {}

// A job that reports its start, waits until it is cancelled and, when given,
// until los is set, then reports its end.
Faden::Arbeit BisAbbruch(Protokoll& p, const std::string& name, const std::atomic<bool>* los = nullptr) {
  return [&p, name, los](const std::atomic<bool>& abbruch) {
    p.Melden(name + " läuft");
    while (!abbruch.load() || (los && !los->load())) std::this_thread::yield();
    p.Melden(name + " abgebrochen");
  };
}

TEST(ArbeitsFaden, ANewJobCancelsTheRunningOneAndReplacesTheWaitingOne) {
  Protokoll p;
  std::atomic<bool> losA{false};
  {
    ArbeitsFaden h(OhneRueckweg);
    h.Starten(BisAbbruch(p, "A", &losA));
    p.Warten(1);
    // B and C come while A still runs: A is cancelled, C takes B's place.
    h.Starten(BisAbbruch(p, "B"));
    h.Starten([&p](const std::atomic<bool>&) { p.Melden("C fertig"); });
    losA = true;
    p.Warten(3);
    h.Starten(BisAbbruch(p, "D"));
    p.Warten(4);
    h.Abbrechen();  // D gives up, nothing follows
    p.Warten(5);
  }
  EXPECT_EQ(p.Warten(5), (std::vector<std::string>{"A läuft", "A abgebrochen", "C fertig", "D läuft", "D abgebrochen"}));
}

TEST(ArbeitsFaden, EndingCancelsTheRunningJobAndWaitsForIt) {
  Protokoll p;
  {
    ArbeitsFaden h(OhneRueckweg);
    h.Starten(BisAbbruch(p, "A"));
    p.Warten(1);
    h.Beenden();
    h.Starten(BisAbbruch(p, "danach"));  // nothing runs after the end
  }
  EXPECT_EQ(p.Warten(2), (std::vector<std::string>{"A läuft", "A abgebrochen"}));
}

// Hints and dead-end checks as the window starts them, one per key press,
// each new one cancelling the one before while the searches run on their
// worker threads; the last of each answers as the searches do on their own.
TEST(ArbeitsFaden, HintAndDeadEndSearchesCancelledWhileTheyRun) {
  const std::vector<std::string> innen = {"@.....", ".$$.$.", "..#x..", "..x.xZ", "......"};
  const char* tasten = "RDRRLLUD";
  std::vector<Spielzustand> stellungen;
  loeser::Motor m;
  m.Laden(loeser::Motor::Anfang(Ring(innen)));
  stellungen.push_back(m.Zustand());
  for (const char* t = tasten; *t; ++t) {
    m.Druecken(loeser::TastenIndex(*t));
    stellungen.push_back(m.Zustand());
  }
  Protokoll hinweise, sackgassen;
  {
    ArbeitsFaden hinweis(OhneRueckweg), sackgasse(OhneRueckweg);
    for (size_t i = 0; i < stellungen.size(); ++i) {
      const Spielzustand z = stellungen[i];
      hinweis.Starten([&hinweise, z, i](const std::atomic<bool>& abbruch) {
        LoeserGrenzen g;
        g.sekunden = 20;
        g.abbruch = &abbruch;
        const LoeserErgebnis e = KuerzestLoesen(z, g);
        hinweise.Melden(std::to_string(i) + ":" + (e.geloest ? e.tasten : EndeText(e.ende)));
      });
      sackgasse.Starten([&sackgassen, z, i](const std::atomic<bool>& abbruch) {
        LoeserGrenzen g;
        g.sekunden = 20;
        g.abbruch = &abbruch;
        sackgassen.Melden(std::to_string(i) + ":" + SackgasseBeweisen(z, g).value_or("-"));
      });
    }
    // The last job of each is never cancelled: wait for its answer.
    const std::string letzte = std::to_string(stellungen.size() - 1) + ":";
    for (Protokoll* p : {&hinweise, &sackgassen}) {
      for (size_t n = 1;; ++n) {
        if (p->Warten(n).back().rfind(letzte, 0) == 0) break;
      }
    }
  }
  const Spielzustand& z = stellungen.back();
  const LoeserErgebnis allein = KuerzestLoesen(z, LoeserGrenzen{});
  ASSERT_TRUE(allein.geloest);
  EXPECT_EQ(hinweise.Warten(1).back(), std::to_string(stellungen.size() - 1) + ":" + allein.tasten);
  EXPECT_EQ(sackgassen.Warten(1).back(),
            std::to_string(stellungen.size() - 1) + ":" + SackgasseBeweisen(z, LoeserGrenzen{}).value_or("-"));
}

}  // namespace
}  // namespace kribbo
