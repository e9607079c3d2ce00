#!/usr/bin/env bash
# The online leaderboard on this machine in one command: builds bubble-siege-server (Release),
# creates a throwaway PostgreSQL cluster in a folder (listening on a Unix socket there only),
# applies the schema's migrations and serves the board on http://127.0.0.1:PORT/v1/..., with the
# browser build in build/web/ (tools/web.sh makes it) at / so the page uses the board of its own
# origin. Ctrl-C (or SIGTERM) stops the server and the cluster and removes the folder.
#   ./tools/server.sh [--port N] [--folder DIR] [--keep] [-- SERVER OPTIONS...]
#     --port N      the board's port (default 8080, BS_BOARD_PORT)
#     --folder DIR  the cluster's folder (default /tmp/bubble-siege-board-UID; must not be long)
#     --keep        keep the folder, and its players, for the next start
# Play against it: ./tools/play.sh --server http://127.0.0.1:8080, or open
# http://127.0.0.1:8080/index.html?server in a browser.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PORT="${BS_BOARD_PORT:-8080}"
FOLDER="/tmp/bubble-siege-board-$(id -u)"
KEEP=0
EXTRA=()
while (($#)); do
  case "$1" in
    --port) PORT="$2"; shift 2 ;;
    --folder) FOLDER="$2"; shift 2 ;;
    --keep) KEEP=1; shift ;;
    --) shift; EXTRA=("$@"); break ;;
    *) echo "usage: tools/server.sh [--port N] [--folder DIR] [--keep] [-- SERVER OPTIONS...]" >&2; exit 2 ;;
  esac
done

"$ROOT/tools/install-deps.sh"
cmake -S "$ROOT" -B "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DBS_TESTS=OFF -DBS_BENCH=OFF >/dev/null
cmake --build "$ROOT/build/release" --target bubble-siege-server -j"${BS_JOBS:-$(nproc)}"
SERVER="$ROOT/build/release/bubble-siege-server"

DB="$("$ROOT/tools/board_db.sh" start "$FOLDER")"
stop() {
  [[ -n "${SERVER_PID:-}" ]] && kill "$SERVER_PID" 2>/dev/null && wait "$SERVER_PID" 2>/dev/null
  "$ROOT/tools/board_db.sh" stop "$FOLDER" || true
  ((KEEP)) || rm -rf "$FOLDER"
}
trap stop EXIT
trap 'exit 130' INT TERM
"$SERVER" --db "$DB" --migrate-only
WEB=()
if [[ -f "$ROOT/build/web/index.html" ]]; then
  WEB=(--web "$ROOT/build/web")
else
  echo "server: no browser build in build/web/ (tools/web.sh makes one); serving the board only"
fi
"$SERVER" --db "$DB" --host 127.0.0.1 --port "$PORT" "${WEB[@]}" "${EXTRA[@]}" &
SERVER_PID=$!
wait "$SERVER_PID"
