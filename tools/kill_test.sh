#!/usr/bin/env bash
# Kills the game with SIGKILL during its writes (the save, its last good copy, the leaderboard,
# replays and, with a DISPLAY, screenshots) TRIALS times (default 1000) and checks after each kill
# that every file holds a state the game wrote or is whole, that the next start loads the save and
# that it leaves no temporary file. Prints a table of where the kills landed. Needs Linux (inotify).
#   tools/kill_test.sh [TRIALS] [SEED]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TRIALS="${1:-1000}"
SEED="${2:-1}"
"$ROOT/tools/install-deps.sh"
cmake -S "$ROOT" -B "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DBS_TESTS=OFF -DBS_BENCH=OFF >/dev/null
cmake --build "$ROOT/build/release" --target bubble-siege -j"${BS_JOBS:-4}" >/dev/null
mkdir -p "$ROOT/build/tools"
if [[ ! "$ROOT/build/tools/kill_test" -nt "$ROOT/tools/kill_test.cpp" ]]; then
  g++ -std=c++20 -O2 -Wall -Wextra -o "$ROOT/build/tools/kill_test" "$ROOT/tools/kill_test.cpp"
fi
exec "$ROOT/build/tools/kill_test" "$ROOT/build/release/bubble-siege" "$ROOT/build/kill_test" "$TRIALS" "$SEED"
