#!/usr/bin/env bash
# Sets everything up, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKOTARI_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target kotari32
exec build/release/qt/kotari32 "$@"
