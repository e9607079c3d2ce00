#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs, only those that are missing.
# --web adds what the browser version and its test need (tools/web.sh); --sounds what
# tools/gen_sounds.py and tools/gen_music.py need to write the sound files again.
# The online leaderboard's server needs cpp-httplib, libpqxx and PostgreSQL 15; the game's
# online services need libcurl.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config
  libbox2d-dev libpugixml-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libfontconfig-dev zlib1g-dev
  libvorbis-dev libebur128-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core python3-fonttools
  xvfb xauth libx11-dev
  dpkg-dev file
  clang-14 libclang-rt-14-dev
  python3
  libcurl4-openssl-dev nlohmann-json3-dev
  libcpp-httplib-dev libpqxx-dev libssl-dev postgresql-15
)
for flag in "$@"; do
  case "$flag" in
    --web)
      PACKAGES+=(emscripten binaryen chromium debian-archive-keyring brotli)
      # A Node.js from elsewhere brings its own npm, which Debian's npm package would conflict with.
      command -v npm >/dev/null || PACKAGES+=(nodejs npm)
      ;;
    --sounds) PACKAGES+=(python3-numpy python3-scipy vorbis-tools) ;;
    *) echo "usage: tools/install-deps.sh [--web] [--sounds]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  # The board's tests make throwaway clusters of their own; the package's default cluster, which
  # would run as a system service, is not wanted.
  if [[ " ${missing[*]} " == *" postgresql-15 "* && ! -e /etc/postgresql-common/createcluster.d/bubble-siege.conf ]]; then
    $SUDO mkdir -p /etc/postgresql-common/createcluster.d
    echo "create_main_cluster = false" | $SUDO tee /etc/postgresql-common/createcluster.d/bubble-siege.conf >/dev/null
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
