#!/usr/bin/env bash
# Builds the libraries of the web build for WebAssembly from Debian's source packages, with
# Debian's Emscripten, into a prefix kept in a cache folder named after a hash of this recipe:
#
#   tools/web/build-deps.sh            build the prefix when it is missing; print its path last
#   tools/web/build-deps.sh --print    print the prefix's path (whether built or not)
#
# The sources come from Debian's mirror through a deb-src entry and an apt state of the script's
# own (the machine's apt sources stay as they are). Emscripten's ports, which download from the
# internet, are never used. Everything is built with -pthread (the app runs threads: timers,
# the file worker, audio decoding) and -fexceptions.
#
#   MOCHI_WEB_CACHE    the cache folder (default ${XDG_CACHE_HOME:-$HOME/.cache}/mochi)
#   MOCHI_WEB_MIRROR   the Debian mirror (default http://deb.debian.org)
#   MOCHI_WEB_JOBS     parallel jobs (default 4)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cache=${MOCHI_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mochi}
mirror=${MOCHI_WEB_MIRROR:-http://deb.debian.org}
jobs=${MOCHI_WEB_JOBS:-4}

# The source packages, in build order (each may use those before it).
packages=(zlib libpng1.6 libjpeg-turbo freetype libsdl2 libsdl2-ttf sqlite3 soundtouch mpg123
          lame libsndfile nlohmann-json3 glm)

# The recipe: this script, the emulator wrapper and the compiler's version.
recipe_hash=$( { cat "$here/build-deps.sh" "$here/node-emulator.sh"; emcc --version 2>/dev/null | head -1; } \
               | sha256sum | cut -c1-16)
prefix="$cache/web-deps/$recipe_hash"

if [ "${1:-}" = "--print" ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

log() { echo "build-deps: $*" >&2; }
start=$(date +%s)
# The work folder stays when a step fails, and a run of the same recipe goes on after the last
# step that ended well.
work="$cache/web-deps/build-$recipe_hash"
mkdir -p "$work" "$prefix"
done_step() { [ -f "$work/.done-$1" ]; }
mark_done() { touch "$work/.done-$1"; }

# Emscripten's JavaScript tools need acorn, which Debian installs under /usr/share/nodejs (a Node
# from elsewhere does not look there).
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig"
unset PKG_CONFIG_PATH
# -sUSE_SDL=0: Emscripten's default, its built-in SDL 1, would put SDL 1's headers before SDL2's.
flags="-O2 -pthread -fexceptions -sUSE_SDL=0"
export CFLAGS="$flags" CXXFLAGS="$flags" LDFLAGS="-pthread -sUSE_SDL=0"

# --- the sources -------------------------------------------------------------------------------
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$work/src"
cat > "$apt_dir/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror/debian-security bookworm-security main
EOF
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=-"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o "Dir::State::status=/dev/null" -o "Debug::NoLocking=1" -q)
[ "$(id -u)" -eq 0 ] && apt_opts+=(-o "APT::Sandbox::User=root")
if ! done_step sources; then
  log "fetching the source packages from $mirror"
  apt-get "${apt_opts[@]}" update >&2
  # apt checks every file it fetches against the signed index. A mirror may lack an upstream
  # tarball's detached signature (.asc), which dpkg-source does not need; the files it does need
  # are checked against the .dsc below.
  (cd "$work/src" && apt-get "${apt_opts[@]}" source --download-only "${packages[@]}" >&2) || true
  mark_done sources
fi

# unpack PACKAGE DIR: the package's source with Debian's patches applied, into DIR.
unpack() {
  local package=$1 dir=$2 dsc
  dsc=$(cd "$work/src" && ls "${package}"_*.dsc | sort -V | tail -1)
  [ -n "$dsc" ] || { log "no source of $package"; exit 1; }
  (cd "$work/src" && awk '/^Checksums-Sha256:/ {on=1; next} /^[^ ]/ {on=0} on && NF==3 {print $1"  "$3}' \
     "$dsc" | grep -v '\.asc$' | sha256sum --quiet -c -) >&2 \
    || { log "$package: a file does not match $dsc"; exit 1; }
  rm -rf "$dir"
  (cd "$work/src" && dpkg-source --no-check -x "$dsc" "$dir" >/dev/null)
  sed -n 's/^Version: //p' "$work/src/$dsc" | head -1 > "$dir/.debian-version"
  echo "$package $(cat "$dir/.debian-version")" >> "$work/SOURCES"
}

# cmake_build PACKAGE SUBDIR ARGS...: configure, build and install one CMake project.
cmake_build() {
  local package=$1 sub=$2
  shift 2
  local src="$work/$package"
  done_step "$package" && return 0
  [ -d "$src" ] || unpack "$package" "$src"
  log "building $package"
  emcmake cmake -S "$src/$sub" -B "$work/build-$package" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/node-emulator.sh" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POLICY_DEFAULT_CMP0074=NEW "$@" > "$work/$package.configure.log" 2>&1 \
    || { tail -40 "$work/$package.configure.log" >&2; exit 1; }
  cmake --build "$work/build-$package" -j "$jobs" > "$work/$package.build.log" 2>&1 \
    || { tail -40 "$work/$package.build.log" >&2; exit 1; }
  cmake --install "$work/build-$package" > /dev/null
  mark_done "$package"
}


# step NAME FUNCTION: runs a build function once per recipe, its output in $work/NAME.log.
step() {
  done_step "$1" && return 0
  log "building $1"
  ("$2") > "$work/$1.log" 2>&1 || { log "$1 failed"; tail -40 "$work/$1.log" >&2; exit 1; }
  mark_done "$1"
}

# --- the libraries -----------------------------------------------------------------------------
# zlib's own configure (its CMake file names a Windows resource that Debian's source leaves out).
build_zlib() {
  unpack zlib "$work/zlib"
  cd "$work/zlib"
  emconfigure ./configure --static --prefix="$prefix"
  emmake make -j "$jobs" libz.a
  emmake make install
}
step zlib build_zlib

cmake_build libpng1.6 . -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF

cmake_build libjpeg-turbo . -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  -DWITH_TURBOJPEG=ON -DWITH_JAVA=OFF -DREQUIRE_SIMD=OFF

# With the zlib above: freetype's own copy of zlib would clash with it at link.
cmake_build freetype . -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

cmake_build libsdl2 . -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=ON \
  -DSDL_PTHREADS=ON

cmake_build libsdl2-ttf . -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# SDL2_ttf's CMake writes its pkg-config file for a shared library only.
sdl2_ttf_pc() {
  cat > "$prefix/lib/pkgconfig/SDL2_ttf.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: SDL2_ttf
Description: TrueType fonts for SDL2
Version: $(sed 's/+.*//' "$work/libsdl2-ttf/.debian-version")
Requires: sdl2 freetype2
Libs: -L\${libdir} -lSDL2_ttf
Cflags: -I\${includedir}/SDL2
EOF
}
step sdl2-ttf-pc sdl2_ttf_pc

# SQLite: its amalgamation (sqlite3.c) is generated from the source tree by native tools (tclsh,
# lemon), then compiled for WebAssembly.
build_sqlite3() {
  unpack sqlite3 "$work/sqlite3"
  mkdir -p "$work/build-sqlite3" && cd "$work/build-sqlite3"
  env -u CFLAGS -u CXXFLAGS -u LDFLAGS "$work/sqlite3/configure" --disable-tcl
  make -j "$jobs" sqlite3.c sqlite3.h
  emcc $flags -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o
  mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h "$work/sqlite3/src/sqlite3ext.h" "$prefix/include/"
  cat > "$prefix/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: SQLite
Description: SQL database engine
Version: $(cat "$work/sqlite3/VERSION")
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
}
step sqlite3 build_sqlite3

# SoundTouch asks for -Ofast, which emcc refuses: the same optimisation spelt as emcc takes it.
if ! done_step soundtouch; then
  unpack soundtouch "$work/soundtouch"
  sed -i 's/set(COMPILE_OPTIONS -Ofast)/set(COMPILE_OPTIONS -O3 -ffast-math)/' \
    "$work/soundtouch/CMakeLists.txt"
fi
cmake_build soundtouch . -DSOUNDSTRETCH=OFF -DSOUNDTOUCH_DLL=OFF -DNEON=OFF -DOPENMP=OFF

# mpg123's autotools do not know the wasm target; its CMake port does (it leaves out one include
# that other CMake modules bring in elsewhere). Generic C decoders only.
if ! done_step mpg123; then
  unpack mpg123 "$work/mpg123"
  sed -i '1i include(CheckTypeSize)' "$work/mpg123/ports/cmake/src/CMakeLists.txt"
fi
cmake_build mpg123 ports/cmake -DEMSCRIPTEN_SYSTEM_PROCESSOR=generic -DBUILD_PROGRAMS=OFF \
  -DBUILD_LIBOUT123=OFF -DNETWORK=OFF

# LAME: libsndfile's MPEG support asks for the encoder too. Its config.sub predates wasm, so the
# host is named as a 32-bit machine with no assembly (configure runs nothing it builds).
build_lame() {
  unpack lame "$work/lame"
  cd "$work/lame"
  emconfigure ./configure --host=i686-pc-linux-gnu --prefix="$prefix" --disable-shared \
    --enable-static --disable-frontend --disable-decoder --disable-analyzer-hooks \
    --disable-gtktest --disable-nasm --disable-cpml
  emmake make -j "$jobs" -C libmp3lame
  emmake make -C libmp3lame install
  emmake make -C include install
}
step lame build_lame

cmake_build libsndfile . -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF \
  -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=ON -DENABLE_CPACK=OFF -DENABLE_SSE2=OFF \
  -DINSTALL_PKGCONFIG_MODULE=ON -DENABLE_PACKAGE_CONFIG=ON

# Header-only libraries: the headers and their CMake package files, nothing built.
cmake_build nlohmann-json3 . -DJSON_BuildTests=OFF -DJSON_Install=ON
install_glm() {
  unpack glm "$work/glm"
  mkdir -p "$prefix/include" "$prefix/share/glm"
  cp -r "$work/glm/glm" "$prefix/include/"
  find "$prefix/include/glm" -type f ! -name '*.h' ! -name '*.hpp' ! -name '*.inl' -delete
  cat > "$prefix/share/glm/glmConfig.cmake" <<'EOF'
# glm, header only.
if(NOT TARGET glm::glm)
  add_library(glm::glm INTERFACE IMPORTED)
  set_target_properties(glm::glm PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/../../include")
endif()
set(glm_FOUND TRUE)
EOF
}
step glm install_glm

# The prefix holds static libraries only: each pkg-config file gets in Libs and Requires what a
# link needs (CMake's pkg_check_modules reads those, not the .private lines).
static_pc() {
  local pc
  for pc in "$prefix"/lib/pkgconfig/*.pc "$prefix"/share/pkgconfig/*.pc; do
    awk '/^Libs.private:/ { lp = lp " " substr($0, 15); next }
         /^Requires.private:/ { rp = rp " " substr($0, 19); next }
         { line[++n] = $0 }
         END { for (i = 1; i <= n; i++) {
                 l = line[i]
                 if (l ~ /^Libs:/) l = l lp
                 if (l ~ /^Requires:/) { l = l rp; req = 1 }
                 print l }
               if (!req && rp != "") print "Requires:" rp }' "$pc" > "$pc.new"
    mv "$pc.new" "$pc"
  done
}
step static-pc static_pc

# --- done --------------------------------------------------------------------------------------
sort -u "$work/SOURCES" > "$prefix/SOURCES"
rm -rf "$work"
touch "$prefix/.complete"
log "built in $(( $(date +%s) - start )) s into $prefix"
echo "$prefix"
