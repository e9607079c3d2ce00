#!/usr/bin/env bash
# Builds the browser version into build/web/: index.html, bubble-siege.js, .wasm and .data, the
# service worker sw.js, and .gz and .br copies of each.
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
# Every byte of the page is downloaded: the code is optimised for size (-Oz, also wasm-opt's level).
emcmake cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-Oz -DNDEBUG" \
  -DBS_TESTS=OFF -DBS_BENCH=OFF \
  -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" 2>&1 >/dev/null | { grep -v '^configure: ' >&2 || true; }
cmake --build "$BUILD" -j"${BS_JOBS:-$(nproc)}" --target bubble-siege

OUT="$ROOT/build/web"
PAGE=(index.html manifest.json icon.png bubble-siege.js bubble-siege.wasm bubble-siege.data)
rm -rf "$OUT"
mkdir -p "$OUT"
for f in "${PAGE[@]}"; do
  cp -p "$BUILD/$f" "$OUT/$f"
done
# The service worker keeps the page for offline play, in a cache named by the hash of its files.
hash="$(cd "$OUT" && sha256sum "${PAGE[@]}" | sha256sum | cut -c1-16)"
files="$(printf "'%s', " "${PAGE[@]}")"
sed -e "s/@BUILD_HASH@/$hash/" -e "s/@FILES@/${files%, }/" "$BUILD/service_worker.js" >"$OUT/sw.js"
echo "web: $(du -cb "$OUT"/* | tail -1 | cut -f1) bytes in $OUT (build $hash)"

# Copies for servers that send files precompressed (see the README); a PNG is compressed already.
for f in "$OUT"/*; do
  [[ "$f" == *.png ]] && continue
  gzip -9 -n -k "$f"
  brotli -q 11 -k "$f"
done
sizes() { du -cb "$@" | tail -1 | cut -f1; }
echo "web: sent with gzip $(sizes "$OUT"/*.gz "$OUT"/*.png) bytes, with brotli $(sizes "$OUT"/*.br "$OUT"/*.png)"

if ((SERVE)); then
  PORT="${BS_WEB_PORT:-8023}"
  echo "web: serving $OUT on http://127.0.0.1:$PORT/ (Ctrl-C stops)"
  exec python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$OUT"
fi
