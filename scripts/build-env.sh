#!/usr/bin/env bash
# Sourced by the build scripts: folders, compiler cache and the configure
# commands of the two builds, so that every script builds them the same way.

kestrune_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
native_build=${KESTRUNE_NATIVE_BUILD:-$kestrune_repo/build/native}
native32_build=${KESTRUNE_NATIVE32_BUILD:-$kestrune_repo/build/native32}
win32_build=${KESTRUNE_WIN32_BUILD:-$kestrune_repo/build/win32}

# One cache for every clone on this machine: CI builds a fresh clone in
# another folder, so paths are made relative to the source folder.
kestrune_cache=${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}
kestrune_cache=${kestrune_cache:-/var/cache}
export CCACHE_DIR=${CCACHE_DIR:-$kestrune_cache/kestrune-ccache}
export CCACHE_BASEDIR=$kestrune_repo
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
mkdir -p "$CCACHE_DIR"

ccache_args=()
if command -v ccache >/dev/null; then
  ccache_args=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# configure_native <build-dir> [cmake args...]
configure_native() {
  local dir=$1
  shift
  cmake -S "$kestrune_repo" -B "$dir" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug "${ccache_args[@]}" "$@"
}

# configure_native32 <build-dir> [cmake args...]: the same portable core,
# tests and fuzz targets as 32-bit code (clang -m32), where size_t is 32 bits
# as in the shipped program; no benchmarks.
configure_native32() {
  local dir=$1
  shift
  configure_native "$dir" -DCMAKE_TOOLCHAIN_FILE="$kestrune_repo/cmake/clang-i386.cmake" \
    -DKESTRUNE_BENCH=OFF "$@"
}

# configure_win32 <build-dir> [cmake args...]
configure_win32() {
  local dir=$1
  shift
  cmake -S "$kestrune_repo" -B "$dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$kestrune_repo/cmake/mingw-i686.cmake" \
    -DCMAKE_BUILD_TYPE=Release "${ccache_args[@]}" "$@"
}

# configure_logged <configure function> <build-dir> [cmake args...]: configures
# that build folder with its output in <build-dir>.configure.log beside it;
# creates the folder first, as a fresh clone has no build/ at all.
configure_logged() {
  local configure=$1 dir=$2
  mkdir -p "$dir"
  "$configure" "${@:2}" >"$dir.configure.log" 2>&1
}

# build <build-dir> [targets...]: keeps going past a failed file, so that one
# broken source does not hide the state of everything else.
build() {
  local dir=$1
  shift
  local targets=()
  local t
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$dir" "${targets[@]}" -- -k 0
}

# wine_env_is_up <build-dir>: whether scripts/wine-up.sh's virtual display for
# that build folder is running, so that a script takes down only what it started.
wine_env_is_up() {
  local pid="" num=""
  [ -f "$1/wine/display" ] && [ -f "$1/wine/env" ] || return 1
  read -r pid num <"$1/wine/display" || return 1
  [ -n "$pid" ] && grep -qa Xvfb "/proc/$pid/cmdline" 2>/dev/null
}
