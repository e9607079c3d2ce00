#!/usr/bin/env bash
# The browser build's frame work at a CPU slow-down (bench/web_frames.mjs); build it first with
# tools/web.sh.
#   bench/web_frames.sh [WEB_DIR] [SECONDS]     BS_WEB_THROTTLE=4, BS_WEB_SCENES="slot1 boss07"
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RUN="$ROOT/build/web-test"
# puppeteer-core comes with the browser test's run.
if [[ ! -d "$RUN/node_modules/puppeteer-core" ]]; then
  echo "web_frames: run ./tools/web_test.sh once first (it installs puppeteer-core into $RUN)" >&2
  exit 1
fi
# Node finds puppeteer-core beside the script.
cp "$ROOT/bench/web_frames.mjs" "$RUN/"
node "$RUN/web_frames.mjs" "$(realpath "${1:-$ROOT/build/web}")" "${2:-10}"
