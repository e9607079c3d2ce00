#!/usr/bin/env bash
# The browser test: builds the web version, then plays it in headless Chromium with touch
# (tests/web/browser_test.mjs). puppeteer-core comes from npm into build/web-test/.
#   ./tools/web_test.sh [SHOT_DIR]   with SHOT_DIR, screenshots of what it checks go there
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/tools/web.sh"
RUN="$ROOT/build/web-test"
mkdir -p "$RUN"
if ! cmp -s "$ROOT/tests/web/package-lock.json" "$RUN/package-lock.json" || [[ ! -d "$RUN/node_modules" ]]; then
  cp "$ROOT/tests/web/package.json" "$ROOT/tests/web/package-lock.json" "$RUN/"
  (cd "$RUN" && npm ci --no-audit --no-fund --loglevel=error)
fi
# Node finds puppeteer-core beside the scripts.
cp "$ROOT"/tests/web/*.mjs "$RUN/"
node "$RUN/browser_test.mjs" "$ROOT/build/web" "${1:-}"
