// How fast the rules run without sounds and pauses: key presses on a busy
// board (with and without the undo history), a whole level set-up, the timer
// tick, one undo or redo in a history of 10,000 moves with the memory it
// holds, and the positions per second the solver's fast search goes through
// on the shipped set and on Microban. Prints Google Benchmark's table; run
// build/bench/engine_bench (--benchmark_filter=Loeser for the solver alone).
#include <benchmark/benchmark.h>

#include <time.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/leveltext.h"
#include "formate/levelsatz.h"
#include "formate/sokoban.h"
#include "game/spiel.h"
#include "loeser/loeser.h"

namespace kribbo {
namespace {

const char* kBrett =
    "####################\n"
    "#@.$x..r.R..*.*..f.#\n"
    "#..................#\n"
    "#..$x..b.2.B...f...#\n"
    "#.........T........#\n"
    "#..K......#...T....#\n"
    "#.........F........#\n"
    "#..o...a...........#\n"
    "#...............$..#\n"
    "#..g..3..G.....x...#\n"
    "#..............Z...#\n"
    "####################\n";

std::unique_ptr<Spiel> Brett(KeineEffekte& still) {
  auto spiel = std::make_unique<Spiel>(still, std::make_unique<SpeicherQuelle>(*TextZuLevel(kBrett, nullptr)));
  spiel->LevelStarten(1);
  return spiel;
}

// state.range(0): 1 with the undo history as the window keeps it, 0 without.
void TastenDruecke(benchmark::State& state) {
  KeineEffekte still;
  auto spiel = Brett(still);
  spiel->VerlaufFuehren(state.range(0) != 0);
  const int tasten[] = {Taste::Rechts, Taste::Runter, Taste::Rechts, Taste::Hoch,
                        Taste::Links,  Taste::Runter, Taste::Rechts, Taste::Rechts};
  size_t i = 0;
  for (auto _ : state) {
    spiel->Form_KeyDown(tasten[i++ % 8]);
    if (i % 4096 == 0 || spiel->Geloest()) spiel->LevelStarten(1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TastenDruecke)->Arg(0)->Arg(1);

void Aufstellung(benchmark::State& state) {
  KeineEffekte still;
  auto spiel = Brett(still);
  for (auto _ : state) spiel->StartAufstellung();
}
BENCHMARK(Aufstellung);

void TimerTick(benchmark::State& state) {
  KeineEffekte still;
  auto spiel = Brett(still);
  Spielstand s = spiel->stand();  // the first flag of a pair is up
  s.FahnenZahl = 1;
  s.FahneX = 17;
  s.FahneY = 2;
  spiel->Laden(s);
  for (auto _ : state) spiel->Timer1_Timer();
}
BENCHMARK(TimerTick);

// One undo or redo in a history of 10,000 moves (the figure walks to and fro
// in the open row), going back through all of it and forward again.
void ZurueckVor(benchmark::State& state) {
  KeineEffekte still;
  auto spiel = Brett(still);
  for (int i = 0; i < 10000; ++i) spiel->Form_KeyDown(i % 2 == 0 ? Taste::Runter : Taste::Hoch);
  bool zurueck = true;
  for (auto _ : state) {
    if (zurueck && spiel->ZurueckMoeglich() == 0) zurueck = false;
    if (!zurueck && spiel->VorMoeglich() == 0) zurueck = true;
    benchmark::DoNotOptimize(zurueck ? spiel->Zurueck() : spiel->Vor());
  }
  state.counters["Schritte"] = static_cast<double>(spiel->ZurueckMoeglich() + spiel->VorMoeglich());
  state.counters["Verlauf_MB"] = static_cast<double>(spiel->VerlaufBytes()) / 1e6;
  state.counters["Stand_Bytes"] = sizeof(Spielstand);
}
BENCHMARK(ZurueckVor);

// The solver's fast search on every level of a set, each up to a fixed number
// of positions (a busy machine changes the seconds, not the work): positions
// per second of processor time over the whole set (the fast search runs on
// one thread, so this is what it would get from a quiet core).
constexpr std::uint64_t kStellungenJeLevel = 100'000;

double Prozessorzeit() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::vector<LevelCodes> GelieferterSatz() {
  std::vector<LevelCodes> aus;
  if (auto satz = LevelSatzLesen(KRIBBO_LEVELS, nullptr))
    for (const auto& q : *satz) aus.push_back(q.codes);
  return aus;
}

std::vector<LevelCodes> Microban() {
  std::vector<LevelCodes> aus;
  std::ifstream ein(KRIBBO_MICROBAN, std::ios::binary);
  std::stringstream text;
  text << ein.rdbuf();
  for (const auto& e : SokobanEinlesen(text.str(), "Microban.txt").ergebnisse)
    if (e.codes) aus.push_back(*e.codes);
  return aus;
}

void LoeserDurchsatz(benchmark::State& state, const std::vector<LevelCodes>& satz) {
  LoeserGrenzen g;
  g.sekunden = 60;
  g.zustaende = kStellungenJeLevel;
  std::uint64_t stellungen = 0;
  double sekunden = 0;
  for (auto _ : state) {
    for (const LevelCodes& codes : satz) {
      const double vorher = Prozessorzeit();
      const LoeserErgebnis e = SchnellLoesen(codes, g);
      sekunden += Prozessorzeit() - vorher;
      stellungen += e.besucht;
    }
  }
  state.counters["Level"] = static_cast<double>(satz.size());
  state.counters["Stellungen"] = static_cast<double>(stellungen);
  state.counters["Stellungen_pro_s"] = sekunden > 0 ? static_cast<double>(stellungen) / sekunden : 0.0;
}

void LoeserGeliefert(benchmark::State& state) {
  static const auto satz = GelieferterSatz();
  LoeserDurchsatz(state, satz);
}
BENCHMARK(LoeserGeliefert)->Iterations(1)->Unit(benchmark::kMillisecond);

void LoeserMicroban(benchmark::State& state) {
  static const auto satz = Microban();
  LoeserDurchsatz(state, satz);
}
BENCHMARK(LoeserMicroban)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kribbo

BENCHMARK_MAIN();
