#!/usr/bin/env bash
# The Debian package as a player gets it: builds it from a plain build (no
# tests, so only the run-time libraries are needed), checks it with lintian,
# installs it with apt, runs the installed game from a folder outside the
# project (version, a picture of level 1, level 1's recorded solution, the
# desktop validators) and removes the package again. Needs root or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
quellen="$PWD"
bash scripts/setup.sh --lang
jobs="$(nproc)"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/kribbo-xdg-$(id -u)"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi
fehler() { echo "paket: $*" >&2; exit 1; }

# The package's build dependencies (Debian's Build-Depends): beside the
# compiler, Qt with its translation tools (the English texts are compiled into
# the program by lrelease) and SDL2. scripts/setup.sh installs them.
for p in cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools libsdl2-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    fehler "build dependency $p is missing: bash scripts/setup.sh installs it"
done

echo "-- build without tests (build-paket/) and package"
# The test libraries are hidden from this build: it must not look for them.
# Compiler and linker flags are Debian's hardened ones, as for any package.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S . -B build-paket --no-warn-unused-cli -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
  -DCMAKE_C_FLAGS="$CPPFLAGS $CFLAGS" -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >/dev/null
cmake --build build-paket -j"$jobs" >/dev/null
rm -f build-paket/kribbo_*.deb
(cd build-paket && cpack -G DEB >/dev/null)
deb="$(ls "$quellen"/build-paket/kribbo_*.deb)"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
aussen="$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v -e '^\./$' -e '^\./usr/' || true)"
[ -z "$aussen" ] || fehler "files outside /usr: $aussen"

echo "-- lintian"
lintian --fail-on error "$deb" 2> >(grep -v 'root privileges' >&2)
echo "lintian: no errors"

echo "-- install with apt"
$SUDO apt-get install -y -qq --reinstall "$deb" >/dev/null
trap '$SUDO apt-get purge -y -qq kribbo >/dev/null 2>&1 || true' EXIT

echo "-- run the installed game outside the project"
ordner="$(mktemp -d)"
version="$(build-paket/kribbo --version)"
loesung="$(sed -n 's/^; Loesung: *//p' data/levels/01.txt)"
(cd build-paket && ./kribbo --screenshot "$ordner/gebaut.png")
(
  cd "$ordner"
  export HOME="$ordner" XDG_DATA_HOME="$ordner/daten" PATH="/usr/games:/usr/local/games:$PATH"
  [ "$(command -v kribbo)" = /usr/games/kribbo ] || fehler "kribbo is not the installed one: $(command -v kribbo)"
  [ "$(kribbo --version)" = "$version" ] || fehler "installed version '$(kribbo --version)', built '$version'"
  echo "$(kribbo --version)"
  kribbo-start --screenshot "$ordner/level1.png"
  cmp -s "$ordner/level1.png" "$ordner/gebaut.png" || fehler "level 1 from the installed data differs from the build's"
  echo "level 1 screenshot from the installed data: same as the build's"
  json="$(kribbo-start --replay 1 "$loesung" --sound-off)"
  grep -q '"Erfolg":true' <<<"$json" || fehler "level 1's solution does not solve the installed level 1"
  grep -q '"LevelNr":2' <<<"$json" || fehler "level 1's solution does not lead to level 2"
  echo "level 1 solved by its recorded solution (${#loesung} keys)"
  eintrag="$(dpkg -L kribbo | grep '^/usr/share/applications/.*\.desktop$')"
  metainfo="$(dpkg -L kribbo | grep '^/usr/share/metainfo/.*\.metainfo\.xml$')"
  desktop-file-validate "$eintrag"
  echo "$eintrag: desktop-file-validate without messages"
  echo "$metainfo: $(appstreamcli validate --no-net --pedantic "$metainfo" | grep -v '^$')"
  for g in 16 32 48 64 128 256; do
    [ -f /usr/share/icons/hicolor/${g}x${g}/apps/kribbo.png ] || fehler "no ${g}x${g} icon installed"
  done
  # Minimal images may keep manual pages out (dpkg path-exclude); check it where it is.
  if [ -f /usr/share/man/man6/kribbo.6.gz ]; then
    warnungen="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l /usr/share/man/man6/kribbo.6.gz 2>&1 >/dev/null)"
    [ -z "$warnungen" ] || fehler "manual page: $warnungen"
    echo "manual page kribbo(6): formats without warnings"
  fi
)
rm -rf "$ordner"

echo "-- remove"
$SUDO apt-get purge -y -qq kribbo >/dev/null
trap - EXIT
[ ! -e /usr/games/kribbo ] || fehler "/usr/games/kribbo is still there after removal"
echo "package installed, run and removed"
