#!/usr/bin/env bash
# Builds the browser version into build/web/: index.html, bubble-siege.js, .wasm and .data.
#   ./tools/web.sh           build (installs emscripten and chromium from Debian when missing)
#   ./tools/web.sh --serve   build, then serve build/web/ on http://127.0.0.1:${BS_WEB_PORT:-8023}/
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SERVE=0
for a in "$@"; do
  case "$a" in
    --serve) SERVE=1 ;;
    *) echo "usage: tools/web.sh [--serve]" >&2; exit 2 ;;
  esac
done

"$ROOT/tools/install-deps.sh" --web
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emscripten's own JavaScript needs node-acorn
"$ROOT/tools/web_deps.sh" "$ROOT/build/web-deps"

BUILD="$ROOT/build/web-build"
PREFIX="$ROOT/build/web-deps/prefix"
emcmake cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBS_TESTS=OFF -DBS_BENCH=OFF \
  -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" 2>&1 >/dev/null | { grep -v '^configure: ' >&2 || true; }
cmake --build "$BUILD" -j"${BS_JOBS:-$(nproc)}" --target bubble-siege

OUT="$ROOT/build/web"
mkdir -p "$OUT"
for f in index.html manifest.json icon.png bubble-siege.js bubble-siege.wasm bubble-siege.data; do
  cp -p "$BUILD/$f" "$OUT/$f"
done
echo "web: $(du -cb "$OUT"/* | tail -1 | cut -f1) bytes in $OUT"

if ((SERVE)); then
  PORT="${BS_WEB_PORT:-8023}"
  echo "web: serving $OUT on http://127.0.0.1:$PORT/ (Ctrl-C stops)"
  exec python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$OUT"
fi
