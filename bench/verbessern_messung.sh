#!/bin/bash
# What kribbo --optimize-solutions makes of a player's solutions, with the
# fast search's answers standing in for them: the shipped Microban set is
# read in, each level solved by `kribbo --solve` (10 s a level), and the
# file made shorter at S seconds a level (default 10). Prints the report's
# sum (levels, how many got shorter, moves and pushes before -> after), the
# time it took and the check of the new file by --verify-solutions.
#
#     bash bench/verbessern_messung.sh [S] [SAMMLUNG.txt]
#
# Needs build/kribbo. A measurement, not a test: it prints figures.
set -euo pipefail
cd "$(dirname "$0")/.."
kribbo="$PWD/build/kribbo"
sekunden="${1:-10}"
sammlung="${2:-data/sokoban/Microban.txt}"
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT

"$kribbo" --import-sokoban "$sammlung" "$ordner/Satz" >/dev/null
: >"$ordner/schnell.txt"
for level in "$ordner"/Satz/Level/*.lev; do
  nr="$(basename "$level" .lev)"
  if tasten="$("$kribbo" --solve "$level" --max-seconds 10 2>/dev/null)"; then
    echo "$nr $tasten" >>"$ordner/schnell.txt"
  fi
done
echo "== $(basename "$sammlung"): the fast search's answers"
"$kribbo" --verify-solutions "$ordner/Satz" "$ordner/schnell.txt" | tail -n 1
echo "== --optimize-solutions at $sekunden s a level"
beginn=$(date +%s.%N)
"$kribbo" --optimize-solutions "$ordner/Satz" "$ordner/schnell.txt" "$ordner/kurz.txt" --max-seconds "$sekunden" \
  >"$ordner/bericht.txt" || true
ende=$(date +%s.%N)
echo "$(grep -c '^Level .* → [0-9]' "$ordner/bericht.txt" || true) levels got a shorter solution," \
  "$(grep -c 'schon die kürzeste' "$ordner/bericht.txt" || true) were already shortest," \
  "$(grep -c 'unverändert' "$ordner/bericht.txt" || true) searches ran out of limits"
tail -n 1 "$ordner/bericht.txt"
printf 'Time: %.0f s\n' "$(echo "$ende - $beginn" | bc)"
echo "== the new file, checked"
"$kribbo" --verify-solutions "$ordner/Satz" "$ordner/kurz.txt" | tail -n 1
