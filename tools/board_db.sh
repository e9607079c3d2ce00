#!/usr/bin/env bash
# A throwaway PostgreSQL 15 cluster for the online leaderboard, in a folder of its own, listening
# on a Unix socket in that folder only (no TCP port at all).
#   tools/board_db.sh start DIR     create the cluster when missing, start it, print its connection string
#   tools/board_db.sh restart DIR   restart it (fast shutdown), e.g. to see the server reconnect
#   tools/board_db.sh stop DIR      stop it; the folder stays until removed
#   tools/board_db.sh url DIR       print the connection string
# PostgreSQL refuses to run as root; as root, the cluster runs as the "postgres" user (made by
# Debian's package), or "nobody" without it, and DIR belongs to that user.
set -euo pipefail
PG_BIN="${BS_PG_BIN:-/usr/lib/postgresql/15/bin}"
cmd="${1:-}"
DIR="${2:-}"
if [[ -z "$cmd" || -z "$DIR" ]]; then
  echo "usage: tools/board_db.sh start|restart|stop|url DIR" >&2
  exit 2
fi
mkdir -p "$DIR"
DIR="$(cd "$DIR" && pwd)"
# The socket's path must fit the kernel's 107 characters.
if (( ${#DIR} > 80 )); then
  echo "board_db: the folder's path is too long for a socket: $DIR" >&2
  exit 2
fi
URL="host=$DIR dbname=board user=board"

as_db_user() {
  if [[ $(id -u) -ne 0 ]]; then
    "$@"
  else
    local user=postgres
    id "$user" >/dev/null 2>&1 || user=nobody
    runuser -u "$user" -- "$@"
  fi
}

start() {
  if [[ $(id -u) -eq 0 ]]; then
    local user=postgres
    id "$user" >/dev/null 2>&1 || user=nobody
    chown "$user" "$DIR"
  fi
  if [[ ! -f "$DIR/pg/PG_VERSION" ]]; then
    as_db_user "$PG_BIN/initdb" -D "$DIR/pg" -U board --auth=trust --no-sync -E UTF8 --locale=C.UTF-8 >"$DIR/initdb.log" 2>&1 ||
      { cat "$DIR/initdb.log" >&2; exit 1; }
  fi
  as_db_user "$PG_BIN/pg_ctl" -D "$DIR/pg" -l "$DIR/postgres.log" -w -t 30 \
    -o "-c listen_addresses='' -k $DIR -c unix_socket_permissions=0700" start >/dev/null ||
    { tail -20 "$DIR/postgres.log" >&2; exit 1; }
  if ! as_db_user "$PG_BIN/psql" -h "$DIR" -U board -d postgres -tAc "SELECT 1 FROM pg_database WHERE datname='board'" | grep -q 1; then
    as_db_user "$PG_BIN/createdb" -h "$DIR" -U board board
  fi
  echo "$URL"
}

case "$cmd" in
  start) start ;;
  restart)
    # A stop and a start rather than pg_ctl restart, whose new server would log nowhere.
    as_db_user "$PG_BIN/pg_ctl" -D "$DIR/pg" -m fast -w -t 30 stop >/dev/null
    start ;;
  stop) as_db_user "$PG_BIN/pg_ctl" -D "$DIR/pg" -m fast -w -t 30 stop >/dev/null ;;
  url) echo "$URL" ;;
  *) echo "usage: tools/board_db.sh start|restart|stop|url DIR" >&2; exit 2 ;;
esac
