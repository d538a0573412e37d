#!/usr/bin/env bash
# ThreadSanitizer over the tests that run threads and need no Qt: the solver
# (the shortest search's worker threads, a search cancelled from another
# thread) and the game's conduct (mitte/: hints, dead-end checks and the
# editor's check through the one job mechanism on worker threads, searches
# cancelled while they run). Builds them
# with -fsanitize=thread into build-tsan/ and runs them; any warning fails.
#
#   scripts/tsan.sh
#
# Nothing is suppressed: these binaries link no Qt, and every library they
# link besides the C++ and C runtimes is built here with the sanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

ziele=(loeser_tests rat_tests arbeitsfaden_tests)
CXXFLAGS="-fsanitize=thread -fno-omit-frame-pointer" LDFLAGS="-fsanitize=thread" \
  cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRIBBO_SAETZE=OFF >/dev/null
cmake --build build-tsan -j"$(nproc)" --target "${ziele[@]}"

export TSAN_OPTIONS="halt_on_error=1:abort_on_error=0:exitcode=66:second_deadlock_stack=1"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
log="build-tsan/tsan.log"
: >"$log"
for t in build-tsan/tests/loeser/loeser_tests build-tsan/tests/mitte/rat_tests \
  build-tsan/tests/mitte/arbeitsfaden_tests; do
  echo "== $(basename "$t") under ThreadSanitizer"
  start=$SECONDS
  if ! "$t" --gtest_brief=1 >>"$log" 2>&1; then
    tail -n 80 "$log"
    echo "tsan: $(basename "$t") failed or ThreadSanitizer warned; see $log" >&2
    exit 1
  fi
  echo "   passed in $((SECONDS - start)) s"
done
if grep -q "WARNING: ThreadSanitizer" "$log"; then
  grep -A30 "WARNING: ThreadSanitizer" "$log" | head -n 80
  echo "tsan: ThreadSanitizer warned; see $log" >&2
  exit 1
fi
echo "ThreadSanitizer: 0 warnings"
