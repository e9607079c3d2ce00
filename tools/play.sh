#!/usr/bin/env bash
# Builds the game (Release) and starts it. Extra arguments go to the game.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/tools/install-deps.sh"
cmake -S "$ROOT" -B "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DBS_TESTS=OFF -DBS_BENCH=OFF >/dev/null
cmake --build "$ROOT/build/release" --target bubble-siege -j"$(nproc)"
exec "$ROOT/build/release/bubble-siege" "$@"
