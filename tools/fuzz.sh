#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang and runs each for SECONDS (default 60), all
# targets at once, one process each. The committed seeds in fuzz/corpus/ are copied, not changed;
# the grown corpus and any crashing input stay in build/fuzz/. Fails when a target finds a fault.
#   tools/fuzz.sh [SECONDS] [TARGET...]      targets: save_text leaderboard replay
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:-60}"
shift || true
TARGETS=("$@")
((${#TARGETS[@]})) || TARGETS=(save_text leaderboard replay)

"$ROOT/tools/install-deps.sh"
BUILD="$ROOT/build/fuzz"
cmake -S "$ROOT/fuzz" -B "$BUILD" -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$BUILD" -j"${BS_JOBS:-2}" >/dev/null

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
pids=()
for t in "${TARGETS[@]}"; do
  mkdir -p "$BUILD/corpus/$t" "$BUILD/artifacts/$t"
  cp -n "$ROOT/fuzz/corpus/$t/"* "$BUILD/corpus/$t/"
  "$BUILD/${t}_fuzzer" -max_total_time="$SECONDS_EACH" -print_final_stats=1 -max_len=16384 \
    -dict="$ROOT/fuzz/$t.dict" -artifact_prefix="$BUILD/artifacts/$t/" \
    "$BUILD/corpus/$t" >"$BUILD/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!TARGETS[@]}"; do
  t="${TARGETS[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$BUILD/$t.log")
    echo "$t: ${runs:-?} runs in ${SECONDS_EACH} s, no fault"
  else
    status=1
    echo "$t: FAULT found; see $BUILD/$t.log and $BUILD/artifacts/$t/" >&2
    tail -n 30 "$BUILD/$t.log" >&2
  fi
done
exit "$status"
