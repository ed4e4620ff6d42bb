#!/usr/bin/env bash
# Installs every package the builds, the tests and the launcher need on Debian 12,
# including the i386 architecture for 32-bit Wine and the 32-bit native build. Quick when everything is
# already there: it only checks.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  zlib1g-dev libpixman-1-dev libpng-dev
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix mingw-w64-i686-dev libz-mingw-w64-dev
  wine wine32:i386 fonts-wine xvfb xauth x11-utils imagemagick
  # the 32-bit native build (clang -m32): Debian's multiarch i386 libraries
  libc6-dev:i386 libstdc++-12-dev:i386 zlib1g-dev:i386 libgtest-dev:i386 libgmock-dev:i386
)

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

missing() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || echo "$p"
  done
}

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  echo "setup: adding the i386 architecture (for 32-bit Wine)"
  "${as_root[@]}" dpkg --add-architecture i386
fi

todo=$(missing)
if [ -n "$todo" ]; then
  echo "setup: installing" $todo
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  # shellcheck disable=SC2086
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends $todo >/dev/null
  still=$(missing)
  if [ -n "$still" ]; then
    echo "setup: still missing:" $still >&2
    exit 1
  fi
fi
