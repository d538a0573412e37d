#!/usr/bin/env bash
# The browser edition: installs what it needs (Debian's emscripten and
# chromium, node and npm, the test's npm packages as pinned in
# tests/web/package-lock.json), builds the game's C++ to WebAssembly in
# build-web/ and puts the page's static files into build-web/seite/.
#
#   bash scripts/web.sh               build
#   bash scripts/web.sh --serve [P]   build, then serve on http://127.0.0.1:P/ (8080)
#   bash scripts/web.sh --test        build, then the browser tests (tests/web/)
#   bash scripts/web.sh --messen      build, then print size and speed figures
#
# The pictures, sounds and level sets come from the desktop build (build/):
# the picture sheet drawn by kribbo_kachelbogen from the picture store, the
# synthesised WAV files, the level sets built by kribbo. Nothing is
# downloaded but Debian and npm packages.
set -euo pipefail
cd "$(dirname "$0")/.."
WURZEL="$PWD"

tun=bauen
port=8080
case "${1:-}" in
  "") ;;
  --serve) tun=serve; port="${2:-8080}" ;;
  --test) tun=test ;;
  --messen) tun=messen ;;
  -h|--help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  *) echo "web.sh: unbekannte Option $1 (--serve [PORT], --test, --messen)" >&2; exit 2 ;;
esac
jobs="${KRIBBO_JOBS:-$(nproc)}"

# --- what it needs
bash scripts/setup.sh
PAKETE=(emscripten chromium)
command -v node >/dev/null || PAKETE+=(nodejs)
command -v npm >/dev/null || PAKETE+=(npm)
fehlt=()
for p in "${PAKETE[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlt+=("$p")
done
if [ ${#fehlt[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${fehlt[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
  $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${fehlt[@]}" >/dev/null
fi
if [ ! -d tests/web/node_modules/puppeteer-core ] || [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi

# --- the desktop build's pictures, sounds, level sets and the native game
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j"$jobs" --target kribbo kribbo_levels kribbo_wav kribbo_kachelbogen
if grep -q '^KRIBBO_SAETZE:BOOL=ON' build/CMakeCache.txt; then
  cmake --build build -j"$jobs" --target kribbo_saetze
fi

# --- the game's C++ as WebAssembly
# emscripten's own scripts need Debian's node-acorn, which a node from
# elsewhere (not Debian's) does not find by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
if [ ! -f build-web/CMakeCache.txt ]; then
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build-web -j"$jobs" --target kribbo_web

# --- the page's folder, laid out anew beside the old one and then swapped in
SEITE=build-web/seite
neu="$SEITE.neu"
rm -rf "$neu"
mkdir -p "$neu/Level" "$neu/wav"
cp web/index.html web/seite.css web/seite.js build-web/web/kribbo-motor.js build-web/web/kribbo-motor.wasm "$neu/"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/kribbo-xdg-$(id -u)"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi
QT_QPA_PLATFORM=offscreen build/web/kribbo_kachelbogen "$neu/bogen.png"
cp build/Level/* "$neu/Level/"
cp build/wav/*.wav "$neu/wav/"
if [ -d build/Levelsaetze ]; then
  mkdir -p "$neu/Levelsaetze"
  for satz in build/Levelsaetze/*/; do
    name="$(basename "$satz")"
    mkdir -p "$neu/Levelsaetze/$name/Level"
    cp "$satz"Level/* "$neu/Levelsaetze/$name/Level/"
  done
fi
python3 - "$neu" <<'EOF'
import json, os, sys
ordner = sys.argv[1]
def dateien(pfad):
    return sorted(n for n in os.listdir(os.path.join(ordner, pfad)) if os.path.isfile(os.path.join(ordner, pfad, n)))
saetze = {}
if os.path.isdir(os.path.join(ordner, "Levelsaetze")):
    for name in sorted(os.listdir(os.path.join(ordner, "Levelsaetze"))):
        saetze[name] = dateien(os.path.join("Levelsaetze", name, "Level"))
# The main set travels inside the index (one request instead of one a file).
import base64
level = {n: base64.b64encode(open(os.path.join(ordner, "Level", n), "rb").read()).decode() for n in dateien("Level")}
json.dump({"level": level, "klaenge": dateien("wav"), "saetze": saetze},
          open(os.path.join(ordner, "daten.json"), "w"), ensure_ascii=False, indent=1)
EOF
rm -rf "$SEITE.alt"
[ -d "$SEITE" ] && mv "$SEITE" "$SEITE.alt"
mv "$neu" "$SEITE"
rm -rf "$SEITE.alt"
echo "Die Seite liegt in $WURZEL/$SEITE"

case "$tun" in
  serve)
    echo "Kribbo im Browser: http://127.0.0.1:$port/ (Strg+C beendet)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$SEITE"
    ;;
  test)
    KRIBBO_SEITE="$WURZEL/$SEITE" KRIBBO_NATIV="$WURZEL/build" node --test --test-concurrency=1 tests/web/
    ;;
  messen)
    KRIBBO_SEITE="$WURZEL/$SEITE" node tests/web/messung.mjs
    ;;
esac
