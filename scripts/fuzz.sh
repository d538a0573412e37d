#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each for a while.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#
# Targets: satzdatei (record and level reader), leveltext (level text
# parser), codedatei (code file and keypad), spiel (engine, random boards and
# keys), sokoban (box-pushing import, placement and the way back to text). Default: 15 seconds each, all targets. New inputs collect in
# build-fuzz/korpus/<target>/; the seed corpus tests/fuzz/korpus/<target>/ is
# read, never written. A crash stops the run and leaves its input in
# build-fuzz/funde/: fix the fault, then copy that file into
# tests/fuzz/korpus/<target>/ so every test run replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --lang

sekunden="${1:-15}"
[ $# -gt 0 ] && shift
ziele=("$@")
[ ${#ziele[@]} -eq 0 ] && ziele=(satzdatei leveltext codedatei spiel fortschritt loesungen sokoban)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRIBBO_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${ziele[@]/#/fuzz_}"

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build-fuzz/funde
for z in "${ziele[@]}"; do
  arbeit="build-fuzz/korpus/$z"
  mkdir -p "$arbeit"
  echo "== fuzz_$z for ${sekunden} s"
  log="build-fuzz/fuzz_$z.log"
  if ! build-fuzz/tests/fuzz/"fuzz_$z" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="build-fuzz/funde/$z-" -print_final_stats=1 \
      "$arbeit" "tests/fuzz/korpus/$z" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$z: found a fault; its input is in build-fuzz/funde/" >&2
    exit 1
  fi
  # Runs, time and corpus size of this round.
  grep -E '^Done [0-9]+ runs|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb' "$log" || tail -n 5 "$log"
  echo "   corpus: $(find "$arbeit" "tests/fuzz/korpus/$z" -type f | wc -l) files"
done
