#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless: the release build
# and its tests, the solver over the shipped set and the shortest search over
# Microban II, and the browser edition in headless chromium.
#
# The long checks (the sanitizer build and its tests, fuzzing, the Debian
# package, the benchmarks over both Microban sets) are scripts/test-lang.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

source scripts/umgebung.sh
start=$SECONDS
schritt() { echo "== $* ($(( (SECONDS - start) / 60 )) min so far)"; }

schritt "build and test (build/)"
# The benchmarks are left out of this build but for the two run below.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRIBBO_MESSUNGEN=OFF >/dev/null
cmake --build build -j"$jobs"
cmake --build build -j"$jobs" --target levelsatz_messung microban_messung
(cd build && ctest --output-on-failure -j"$jobs")

schritt "the solver proves every shipped level (figures per level)"
build/bench/levelsatz_messung

# The share proved shortest within 10 s is printed (the goal: every level);
# it depends on the machine and its load, so only a level proved unsolvable
# fails here.
schritt "Microban II: the shortest search, 10 s a level"
build/bench/microban_messung data/sokoban/Microban-II.txt --nur-kuerzeste

if [ "${KRIBBO_OHNE_WEB:-0}" != "1" ]; then
  schritt "browser edition: em++ build, the page in headless chromium against the native game (build-web/)"
  KRIBBO_JOBS="$jobs" bash scripts/web.sh --test
fi
schritt "all passed"
