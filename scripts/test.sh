#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless, then once more
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/kribbo-xdg-$(id -u)"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi
jobs="$(nproc)"

echo "== build and test (build/)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

echo "== the solver proves every shipped level (figures per level)"
build/bench/levelsatz_messung

echo "== the solver over every level taken from Microban (figures per level)"
build/bench/microban_messung

# The share the fast search solves alone is printed (the goal: 98 %); it
# depends on the machine's load, so only a level proved unsolvable fails
# here. --mindestens 98 makes the share a condition too.
echo "== the same over Microban II: the fast search only, 10 s a level"
build/bench/microban_messung data/sokoban/Microban-II.txt --nur-schnell

# The same for the shortest search (the goal: 95 % proved within 10 s a
# level on a quiet machine); again only a level proved unsolvable fails.
echo "== Microban II: the shortest search only, 10 s a level"
build/bench/microban_messung data/sokoban/Microban-II.txt --nur-kuerzeste

if [ "${KRIBBO_OHNE_PAKET:-0}" != "1" ]; then
  echo "== Debian package: build, lintian, install, run outside the project, remove (build-paket/)"
  bash scripts/paket.sh
fi

if [ "${KRIBBO_OHNE_FUZZ:-0}" != "1" ]; then
  echo "== fuzz every target briefly (clang, libFuzzer + ASan + UBSan, build-fuzz/)"
  bash scripts/fuzz.sh "${KRIBBO_FUZZ_SEKUNDEN:-15}"
fi

if [ "${KRIBBO_OHNE_WEB:-0}" != "1" ]; then
  echo "== browser edition: em++ build, the page in headless chromium against the native game (build-web/)"
  KRIBBO_JOBS="$jobs" bash scripts/web.sh --test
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
  # sanitizers; the release pass above checks it, the rest runs here too.
  (cd build-asan && ctest --output-on-failure -j"$jobs" -E "SokobanSatz.Microban")
fi
