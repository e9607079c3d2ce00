#!/usr/bin/env bash
# Draw times of recorded battles in a real window: records slot 1, slot 8 and boss 07's fight
# headless once, then plays each replay in a window with SDL's default renderer and with its
# software renderer and prints the --stats draw mean and p99 of every run.
#   bench/draw_times.sh GAME WORK_DIR [REPEATS]
# DISPLAY must name an X server; a screen of at least 1080x2134 gives the game's largest window,
# 1080x1920 (for example `Xvfb :55 -screen 0 1280x2200x24`). Runs go one at a time.
set -euo pipefail
GAME="$(realpath "${1:?game executable}")"
WORK="${2:?work folder}"
REPEATS="${3:-1}"
mkdir -p "$WORK"
cd "$WORK"
record() {
  local name="$1"; shift
  if ! ls "rec-$name"/replays/*.bsreplay > /dev/null 2>&1; then
    "$GAME" --headless --seed 1 --autoplay --frames 1800 --data-dir "rec-$name" "$@" > /dev/null
  fi
}
record slot1 --level 1
record slot8 --level 8 --ads none
record boss07 --boss 5 --invulnerable
echo "load: $(uptime | sed 's/.*load average: //')"
printf '%-8s %-9s %s\n' scene renderer "draw mean / p99 (ms)"
for scene in slot1 slot8 boss07; do
  for driver in default software; do
    for ((i = 0; i < REPEATS; ++i)); do
      rm -rf data
      renderer=(-u SDL_RENDER_DRIVER)
      [[ $driver == software ]] && renderer=(SDL_RENDER_DRIVER=software)
      line=$(env "${renderer[@]}" SDL_AUDIODRIVER=dummy "$GAME" --replay "rec-$scene"/replays/*.bsreplay --stats \
               --data-dir data | grep '^stats:')
      printf '%-8s %-9s %s\n' "$scene" "$driver" \
        "$(sed -E 's/.*draw mean ([0-9.]+) ms p99 ([0-9.]+) ms.*/\1 \/ \2/' <<< "$line")"
    done
  done
done
