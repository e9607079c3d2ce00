#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole suite
# (GCC unless BS_CXX names another compiler, e.g. BS_CXX=clang++-14). BS_BUILD_TYPE=Release and
# BS_SANITIZE=OFF build the suite the way a plain cmake build does.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/tools/install-deps.sh"
TYPE="${BS_BUILD_TYPE:-Debug}"
SANITIZE="${BS_SANITIZE:-ON}"
# Each compiler, build type and sanitizer choice has its own build folder (CI also builds with
# clang++-14, and once in Release without the sanitizers).
BUILD="$ROOT/build/test${BS_CXX:+-$(basename "$BS_CXX")}"
[[ "$TYPE" != Debug ]] && BUILD+="-${TYPE,,}"
[[ "$SANITIZE" != ON ]] && BUILD+="-nosan"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE="$TYPE" -DBS_SANITIZE="$SANITIZE" -DBS_WERROR=ON \
  ${BS_CXX:+-DCMAKE_CXX_COMPILER="$BS_CXX"} >/dev/null
cmake --build "$BUILD" -j"${BS_JOBS:-$(nproc)}"

# The real-window tests need a display; start a private Xvfb when there is none.
XVFB_PID=""
if [[ -z "${DISPLAY:-}" ]] && command -v Xvfb >/dev/null; then
  for n in $(seq 90 120); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
      Xvfb ":$n" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
      XVFB_PID=$!
      export DISPLAY=":$n"
      for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.1; done
      break
    fi
  done
fi
cleanup() { [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true; }
trap cleanup EXIT

# The leak check does not follow the dynamic TLS of libraries loaded at run time (the real
# window's GL driver): GCC 12's LeakSanitizer can read a stale entry there and crash after a
# test passed. Our own code's thread-locals are static TLS and are still scanned.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$BUILD"
ctest --output-on-failure -j"${BS_JOBS:-$(nproc)}" "$@"
