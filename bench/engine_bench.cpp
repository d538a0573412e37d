// How fast the rules run without sounds and pauses: key presses on a busy
// board (with and without the undo history), a whole level set-up, the timer
// tick, and one undo or redo in a history of 10,000 moves with the memory it
// holds. Prints Google Benchmark's table; run build/bench/engine_bench.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "board/leveltext.h"
#include "game/spiel.h"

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

}  // namespace
}  // namespace kribbo

BENCHMARK_MAIN();
