#!/usr/bin/env bash
# The game's start-up against a Qt window with one label: each is started as
# a whole process that shows its window and writes it to a PNG file
# (`kribbo --screenshot`, build/bench/start_leer), in turns, PAARE pairs
# (default 15), offscreen, in a fresh data folder brought up to date by the
# first run. Prints the medians of wall time, processor time (user + system)
# and peak memory (maximum resident set) and their ratios game / label.
#   bash bench/start_messung.sh [PAARE] [BUILD]
set -euo pipefail
paare="${1:-15}"
build="$(cd "${2:-$(dirname "$0")/../build}" && pwd)"
spiel="$build/kribbo"
leer="$build/bench/start_leer"
for p in "$spiel" "$leer"; do [ -x "$p" ] || { echo "missing: $p (cmake --build build --target kribbo start_leer)" >&2; exit 2; }; done
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (apt-get install time)" >&2; exit 2; }

arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
export QT_QPA_PLATFORM=offscreen HOME="$arbeit/home" XDG_RUNTIME_DIR="$arbeit/xdg"
unset XDG_DATA_HOME
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$arbeit"
"$spiel" --screenshot warm.png >/dev/null 2>&1 || { echo "the game cannot make its picture: $spiel --screenshot" >&2; exit 2; }  # the data folder is made once, as at a player's first start
"$leer" warm.png >/dev/null 2>&1

messen() {  # prints: seconds cpu-seconds kilobytes
  /usr/bin/time -f "%e %U %S %M" -o "$arbeit/zeit" "$@" >/dev/null 2>&1
  awk '{printf "%s %.3f %s\n", $1, $2 + $3, $4}' "$arbeit/zeit"
}
: >"$arbeit/spiel"; : >"$arbeit/leer"
for ((i = 0; i < paare; i++)); do
  messen "$spiel" --screenshot s.png >>"$arbeit/spiel"
  messen "$leer" l.png >>"$arbeit/leer"
done
median() { sort -g | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
printf "%-22s %12s %12s %8s\n" "median of $paare" "kribbo" "one label" "ratio"
for spalte in 1 2 3; do
  name=("" "wall time (s)" "processor time (s)" "peak memory (KiB)")
  s="$(cut -d' ' -f$spalte "$arbeit/spiel" | median)"
  l="$(cut -d' ' -f$spalte "$arbeit/leer" | median)"
  printf "%-22s %12s %12s %8.2f\n" "${name[$spalte]}" "$s" "$l" "$(awk -v a="$s" -v b="$l" 'BEGIN {print (b > 0) ? a / b : 0}')"
done
