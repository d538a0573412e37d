#!/usr/bin/env bash
# Sets up, builds and starts Kribbo on the shipped levels.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target kribbo kribbo_levels kribbo_wav
cd build
exec ./kribbo "$@"
