#!/usr/bin/env bash
# Google Benchmark for the 32-bit Windows build: Debian ships it for the host
# only, so this builds Debian's own source package with the mingw-w64
# toolchain, once, into a cache folder, and prints that folder (a CMake
# package prefix) on its last line. The system's apt configuration is left
# alone: the source index is kept in a private folder.
#
#   scripts/win32-benchmark.sh            -> .../kestrune-deps/benchmark-i686
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}
deps=${KESTRUNE_DEPS_DIR:-${cache:-/var/cache}/kestrune-deps}
prefix=$deps/benchmark-i686
if [ -f "$prefix/lib/cmake/benchmark/benchmarkConfig.cmake" ]; then
  echo "$prefix"
  exit 0
fi

work=$deps/benchmark-src
rm -rf "$work"
mkdir -p "$work/lists/partial" "$work/src"
echo 'deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main' \
  >"$work/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=/nonexistent"
          -o "Dir::State::Lists=$work/lists" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
echo "win32-benchmark: fetching Debian's benchmark source package" >&2
apt-get "${apt_opts[@]}" update -qq >&2
(cd "$work/src" && apt-get "${apt_opts[@]}" source benchmark >&2 2>/dev/null)
source_dir=$(find "$work/src" -maxdepth 1 -type d -name 'benchmark-*' | head -1)
[ -n "$source_dir" ] || { echo "win32-benchmark: no source unpacked" >&2; exit 1; }

echo "win32-benchmark: building it with mingw-w64" >&2
cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
  -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
  -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_INSTALL=ON \
  -DGIT_VERSION=0.0.0 >&2  # the version then comes from its project()
cmake --build "$work/build" >&2
cmake --install "$work/build" >&2
rm -rf "$work"
echo "$prefix"
