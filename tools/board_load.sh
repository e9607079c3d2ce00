#!/usr/bin/env bash
# The online leaderboard's load and fault figures (tools/board_load.cpp), on loopback only, with a
# throwaway PostgreSQL cluster; everything it starts is stopped at the end.
#   tools/board_load.sh            the full run: 64 clients, 1,000,000 rows, 1,000 submits (a few minutes)
#   tools/board_load.sh --quick    a short smoke of the same steps
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/tools/install-deps.sh"
cmake -S "$ROOT" -B "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DBS_TESTS=OFF -DBS_BENCH=OFF >/dev/null
cmake --build "$ROOT/build/release" --target bubble-siege bubble-siege-server board_load -j"${BS_JOBS:-$(nproc)}" >/dev/null
WORK="$(mktemp -d /tmp/bs-load-XXXXXX)"
chmod 0711 "$WORK"
cleanup() {
  "$ROOT/tools/board_db.sh" stop "$WORK/db" >/dev/null 2>&1 || true
  rm -rf "$WORK"
}
[[ -n "${BS_LOAD_KEEP:-}" ]] || trap cleanup EXIT
DB="$("$ROOT/tools/board_db.sh" start "$WORK/db")"
"$ROOT/build/release/bubble-siege-server" --db "$DB" --migrate-only
"$ROOT/build/release/board_load" --game "$ROOT/build/release/bubble-siege" --server "$ROOT/build/release/bubble-siege-server" \
  --db "$DB" --db-folder "$WORK/db" --work "$WORK" --tools "$ROOT/tools" "$@"
