#!/usr/bin/env bash
# How many times faster than real time the pilot plays whole levels with the event log on: each
# level is played once to find the frame it ends on (won or lost), then again from a fresh data
# folder up to that frame with --stats, and the real-time factor of that run is tabled.
#   tools/level_speed.sh [GAME_BINARY] [SEEDS] [SLOTS] [MAX_FRAMES] [MORE_GAME_OPTIONS]
# e.g. tools/level_speed.sh build/release/bubble-siege "1 2 3 4 5" "1 8" 60000 "--ads none"
# BS_SPEED_REPEATS=N times each run N times and keeps its median (default 1).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
GAME="${1:-$ROOT/build/release/bubble-siege}"
SEEDS="${2:-1 2 3 4 5}"
SLOTS="${3:-1 8}"
MAX_FRAMES="${4:-60000}"
MORE="${5:---ads none}"
REPEATS="${BS_SPEED_REPEATS:-1}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# The median of the numbers given, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Plays one level from a fresh data folder; prints the stats line.
play() {
  local seed=$1 slot=$2 frames=$3 data="$WORK/run"
  rm -rf "$data" && mkdir -p "$data"
  # shellcheck disable=SC2086
  "$GAME" --headless --level "$slot" --seed "$seed" --autoplay --frames "$frames" --stats \
    --data-dir "$data" --events "$data/run.jsonl" $MORE 2>/dev/null | grep '^stats:' || true
  cp "$data/run.jsonl" "$WORK/last.jsonl"
}

printf 'seed'
for slot in $SLOTS; do printf '\tslot %s' "$slot"; done
printf '\n'
declare -A speeds
for seed in $SEEDS; do
  printf '%s' "$seed"
  for slot in $SLOTS; do
    play "$seed" "$slot" "$MAX_FRAMES" >/dev/null
    end=$(grep -m1 -E '"event":"level_(won|lost)"' "$WORK/last.jsonl" || true)
    if [[ -z "$end" ]]; then
      printf '\tunfinished'
      continue
    fi
    frame=$(sed 's/.*"frame":\([0-9]*\).*/\1/' <<<"$end")
    how=$(sed 's/.*"event":"level_\([a-z]*\)".*/\1/' <<<"$end")
    # The level's last frame is the one that writes its end.
    runs=""
    for ((i = 0; i < REPEATS; ++i)); do
      line=$(play "$seed" "$slot" "$((frame + 1))")
      runs+="$(sed -n 's/.*(\([0-9.]*\)x real time).*/\1/p' <<<"$line")"$'\n'
    done
    speed=$(printf '%s' "$runs" | grep . | median || true)
    [[ "$speed" == - ]] || speeds[$slot]+="$speed"$'\n'
    printf '\t%sx %s@%s' "$speed" "$how" "$frame"
  done
  printf '\n'
done
printf 'median'
for slot in $SLOTS; do
  m=$(printf '%s' "${speeds[$slot]:-}" | grep . | median || true)
  [[ "$m" == - ]] && printf '\t-' || printf '\t%sx' "$m"
done
printf '\n'
