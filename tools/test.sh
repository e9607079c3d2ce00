#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole suite
# (GCC unless BS_CXX names another compiler, e.g. BS_CXX=clang++-14).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/tools/install-deps.sh"
# BS_CXX picks another compiler (CI also builds with clang++-14); each compiler has its own build folder.
BUILD="$ROOT/build/test${BS_CXX:+-$(basename "$BS_CXX")}"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DBS_SANITIZE=ON -DBS_WERROR=ON \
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

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$BUILD"
ctest --output-on-failure -j"${BS_JOBS:-$(nproc)}" "$@"
