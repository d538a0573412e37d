#!/usr/bin/env bash
# Installs the Debian packages Kribbo needs to build, test and run.
# Safe to run again: it does nothing when everything is already there.
# With --lang also what the long checks (scripts/test-lang.sh) need: clang
# for fuzzing, lintian for the package.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libsdl2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fontconfig qt6-translations-l10n
  xvfb xauth imagemagick
  desktop-file-utils appstream man-db
)
if [ "${1:-}" = "--lang" ]; then
  PACKAGES+=(lintian dpkg-dev file clang libclang-rt-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another install may hold the package manager's lock: wait for it (up to
# 10 minutes) rather than fail at once.
APT_WARTEN=(-o DPkg::Lock::Timeout=600)
$SUDO apt-get "${APT_WARTEN[@]}" update -qq
$SUDO apt-get "${APT_WARTEN[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
