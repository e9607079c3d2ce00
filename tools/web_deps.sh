#!/usr/bin/env bash
# Builds the libraries of the browser version from Debian's source packages with emcmake:
# SDL2, FreeType, SDL2_ttf, libogg, libvorbis, SDL2_mixer (WAV and Ogg Vorbis), Box2D, pugixml and
# zlib, installed into one prefix.
# Each library is built once; a stamp per library records its source version and build options,
# so a new Debian revision or changed options rebuild just that library.
# Usage: tools/web_deps.sh CACHE_DIR   (prints nothing but progress; the prefix is CACHE_DIR/prefix)
set -euo pipefail
CACHE="$(mkdir -p "$1" && cd "$1" && pwd)"
PREFIX="$CACHE/prefix"
JOBS="${BS_JOBS:-$(nproc)}"

# Debian's source lists, kept inside the cache so the machine's apt set-up is left alone.
APT_DIR="$CACHE/apt"
APT=(-o "Dir::Etc::SourceList=$APT_DIR/sources.list" -o "Dir::Etc::SourceParts=$APT_DIR/none"
     -o "Dir::State::Lists=$APT_DIR/lists" -o "Dir::Cache=$APT_DIR/cache" -o "APT::Sandbox::User=root")
apt_ready=0
apt_prepare() {
  ((apt_ready)) && return
  mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial" "$APT_DIR/none"
  local key=/usr/share/keyrings/debian-archive-keyring.gpg
  cat >"$APT_DIR/sources.list" <<EOF
deb-src [signed-by=$key] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$key] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$key] http://deb.debian.org/debian-security bookworm-security main
EOF
  # Offline, the lists of the last run still name the versions the cache was built from.
  if ! apt-get "${APT[@]}" -qq update && ! compgen -G "$APT_DIR/lists/*Sources*" >/dev/null; then
    echo "web: cannot read Debian's source lists" >&2
    exit 1
  fi
  apt_ready=1
}

# The source tree of a Debian source package, unpacked with Debian's patches applied.
source_tree() {
  local pkg="$1" version dir
  apt_prepare
  version="$(apt-cache "${APT[@]}" showsrc "$pkg" | awk '/^Version:/ {print $2; exit}')"
  dir="$CACHE/src/$pkg-$version"
  if [[ ! -f "$dir/.unpacked" ]]; then
    rm -rf "$dir" "$CACHE/src/dl-$pkg"
    mkdir -p "$CACHE/src/dl-$pkg"
    (cd "$CACHE/src/dl-$pkg" && apt-get "${APT[@]}" -qq source --download-only "$pkg=$version" >/dev/null &&
      dpkg-source -q --no-check -x ./*.dsc "$dir" >/dev/null 2>&1)
    rm -rf "$CACHE/src/dl-$pkg"
    touch "$dir/.unpacked"
  fi
  SOURCE_DIR="$dir"
  SOURCE_VERSION="$version"
}

# build PKG [cmake options...]: configures, builds and installs one library unless its stamp matches.
build() {
  local pkg="$1"
  shift
  local stamp="$CACHE/stamps/$pkg"
  apt_prepare
  local version
  version="$(apt-cache "${APT[@]}" showsrc "$pkg" | awk '/^Version:/ {print $2; exit}')"
  if [[ -f "$stamp" && "$(cat "$stamp")" == "$version $*" ]]; then return; fi
  source_tree "$pkg"
  echo "web: building $pkg $SOURCE_VERSION"
  local b="$CACHE/build/$pkg"
  rm -rf "$b"
  mkdir -p "$b"
  emcmake cmake -S "$SOURCE_DIR" -B "$b" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "$@" >"$b.log" 2>&1 || { tail -30 "$b.log"; exit 1; }
  { cmake --build "$b" -j"$JOBS" && cmake --install "$b"; } >>"$b.log" 2>&1 || { tail -30 "$b.log"; exit 1; }
  mkdir -p "$CACHE/stamps"
  echo "$version $*" >"$stamp"
}

# Emscripten's cached system libraries live in /usr/share; Debian ships them prebuilt.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# zlib: its own CMake rules do not take this source tree's path, and the library is a plain
# list of C files, so compile it straight into the prefix.
build_zlib() {
  apt_prepare
  local version stamp="$CACHE/stamps/zlib"
  version="$(apt-cache "${APT[@]}" showsrc zlib | awk '/^Version:/ {print $2; exit}')"
  if [[ -f "$stamp" && "$(cat "$stamp")" == "$version" ]]; then return; fi
  source_tree zlib
  echo "web: building zlib $SOURCE_VERSION"
  local b="$CACHE/build/zlib" f
  rm -rf "$b"
  mkdir -p "$b" "$PREFIX/include" "$PREFIX/lib"
  cp "$SOURCE_DIR/zconf.h.in" "$b/zconf.h"  # the plain header, before any build tool edits it
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
    uncompr zutil; do
    emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -I"$b" -c "$SOURCE_DIR/$f.c" -o "$b/$f.o" || exit 1
  done
  emar rcs "$PREFIX/lib/libz.a" "$b"/*.o
  cp "$SOURCE_DIR/zlib.h" "$b/zconf.h" "$PREFIX/include/"
  mkdir -p "$CACHE/stamps"
  echo "$version" >"$stamp"
}
build_zlib
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
# FreeType with only the modules the game's TrueType fonts need; the list's hash in the options
# rebuilds it when the list changes.
FT_MODULES="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/web_freetype_modules.h"
mkdir -p "$CACHE/config"
printf '#define FT_CONFIG_MODULES_H "%s"\n' "$FT_MODULES" >"$CACHE/config/freetype_modules.h"
build freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON "-DCMAKE_C_FLAGS=-include $CACHE/config/freetype_modules.h" \
  -DBS_MODULES="$(sha256sum "$FT_MODULES" | cut -c1-16)"
build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# Ogg Vorbis for the music and the longer sounds: SDL2_mixer reads it through libvorbisfile, as
# Debian's desktop SDL2_mixer does, and the game's music streams through the same library.
# libogg's CMake reads type sizes out of test programs, which Emscripten links into JavaScript
# where CMake cannot find them; wasm32's sizes are fixed, so they are given.
sizes=()
for t in INT16:2 UINT16:2 INT32:4 UINT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t##*:}")
done
build libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${sizes[@]}"
build libvorbis -DBUILD_TESTING=OFF
build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
  "-Dvorbisfile_LINK_LIBRARIES=$PREFIX/lib/libvorbis.a;$PREFIX/lib/libogg.a"
build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build pugixml -DPUGIXML_BUILD_TESTS=OFF

