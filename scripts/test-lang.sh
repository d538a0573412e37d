#!/usr/bin/env bash
# The long checks, beyond the test command (scripts/test.sh, which this runs
# first): the solver over both Microban sets, the Debian package (built,
# lintian, installed, run, removed), every fuzz target for a while, and the
# whole build again under AddressSanitizer and UndefinedBehaviorSanitizer
# with all its tests. About an hour on two cores.
#
#   KRIBBO_OHNE_PAKET=1, KRIBBO_OHNE_FUZZ=1, KRIBBO_OHNE_SANITIZER=1 leave
#   a part out; KRIBBO_FUZZ_SEKUNDEN=S (default 15) per fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --lang
bash scripts/test.sh

source scripts/umgebung.sh

echo "== every benchmark builds"
cmake --build build -j"$jobs" --target kribbo_messungen

echo "== the solver over every level taken from Microban (figures per level)"
build/bench/microban_messung

# As in the test command, only a level proved unsolvable fails here; the
# share the fast search solves alone is printed (--mindestens 98 would make
# it a condition).
echo "== the same over Microban II: the fast search only, 10 s a level"
build/bench/microban_messung data/sokoban/Microban-II.txt --nur-schnell

if [ "${KRIBBO_OHNE_PAKET:-0}" != "1" ]; then
  echo "== Debian package: build, lintian, install, run outside the project, remove (build-paket/)"
  bash scripts/paket.sh
fi

if [ "${KRIBBO_OHNE_FUZZ:-0}" != "1" ]; then
  echo "== fuzz every target briefly (clang, libFuzzer + ASan + UBSan, build-fuzz/)"
  bash scripts/fuzz.sh "${KRIBBO_FUZZ_SEKUNDEN:-15}"
fi

if [ "${KRIBBO_OHNE_SANITIZER:-0}" != "1" ]; then
  echo "== build and test with AddressSanitizer + UBSan (build-asan/)"
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKRIBBO_SANITIZE=ON -DKRIBBO_SAETZE=OFF >/dev/null
  cmake --build build-asan -j"$jobs"
  # fontconfig keeps a few caches for the life of the process; that is not ours.
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export ASAN_OPTIONS="detect_leaks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # Importing all of Microban runs the solver for minutes under the
  # sanitizers; the release pass checks it, the rest runs here too.
  (cd build-asan && ctest --output-on-failure -j"$jobs" -E "SokobanSatz.Microban")
fi
echo "== all long checks passed"
