#!/usr/bin/env bash
# Lets the built-in pilot play level slots for a range of seeds and tables how each run ended.
#   tools/pilot_stats.sh [GAME_BINARY] [SEEDS] [SLOTS] [FRAMES] [MORE_GAME_OPTIONS]
# e.g. tools/pilot_stats.sh build/release/bubble-siege "1 2 3 4 5 6 7 8 9 10" "1 2 3" 20000 "--ads none"
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
GAME="${1:-$ROOT/build/release/bubble-siege}"
SEEDS="${2:-1 2 3 4 5 6 7 8 9 10}"
SLOTS="${3:-1 2 3}"
FRAMES="${4:-20000}"
MORE="${5:-}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

printf 'seed'
for slot in $SLOTS; do printf '\tslot %s' "$slot"; done
printf '\n'
declare -A wins
for seed in $SEEDS; do
  printf '%s' "$seed"
  for slot in $SLOTS; do
    # A fresh data folder: every run starts from a new game.
    data="$WORK/$seed-$slot"
    mkdir -p "$data"
    "$GAME" --headless --level "$slot" --seed "$seed" --autoplay --frames "$FRAMES" \
      --data-dir "$data" --events "$data/run.jsonl" $MORE >/dev/null 2>&1
    lives=""
    grep -q '"event":"offer_taken"' "$data/run.jsonl" && lives="+2nd life"
    if grep -q '"event":"level_won"' "$data/run.jsonl"; then
      result="won@$(grep -m1 '"event":"level_won"' "$data/run.jsonl" | sed 's/.*"time":\([0-9]*\).*/\1/')s"
      wins[$slot]=$(( ${wins[$slot]:-0} + 1 ))
    elif grep -q '"event":"player_destroyed"' "$data/run.jsonl"; then
      result="lost:$(grep -m1 '"event":"player_destroyed"' "$data/run.jsonl" | sed 's/.*"by":"\([^"]*\)".*/\1/')"
    else
      result="unfinished"
    fi
    printf '\t%s' "$result$lives"
  done
  printf '\n'
done
printf 'wins'
for slot in $SLOTS; do printf '\t%s' "${wins[$slot]:-0}"; done
printf '\n'
