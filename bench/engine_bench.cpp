// How fast the rules run without sounds and pauses: key presses on a busy
// board, a whole level set-up, and the timer tick. Prints Google Benchmark's
// table; run build/bench/engine_bench.
#include <benchmark/benchmark.h>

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

void TastenDruecke(benchmark::State& state) {
  KeineEffekte still;
  Spiel spiel(still, "/");
  spiel.Vorgabe(*TextZuLevel(kBrett, nullptr));
  spiel.LevelNr = 1;
  spiel.StartAufstellung();
  const int tasten[] = {Taste::Rechts, Taste::Runter, Taste::Rechts, Taste::Hoch,
                        Taste::Links,  Taste::Runter, Taste::Rechts, Taste::Rechts};
  size_t i = 0;
  for (auto _ : state) {
    spiel.Form_KeyDown(tasten[i++ % 8]);
    if (spiel.Frame1) spiel.Frame1 = false;
    if (i % 4096 == 0) spiel.StartAufstellung();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TastenDruecke);

void Aufstellung(benchmark::State& state) {
  KeineEffekte still;
  Spiel spiel(still, "/");
  spiel.Vorgabe(*TextZuLevel(kBrett, nullptr));
  spiel.LevelNr = 1;
  for (auto _ : state) spiel.StartAufstellung();
}
BENCHMARK(Aufstellung);

void TimerTick(benchmark::State& state) {
  KeineEffekte still;
  Spiel spiel(still, "/");
  spiel.Vorgabe(*TextZuLevel(kBrett, nullptr));
  spiel.LevelNr = 1;
  spiel.StartAufstellung();
  spiel.FahnenZahl = 1;
  spiel.FahneX = 17;
  spiel.FahneY = 2;
  for (auto _ : state) spiel.Timer1_Timer();
}
BENCHMARK(TimerTick);

}  // namespace
}  // namespace kribbo

BENCHMARK_MAIN();
