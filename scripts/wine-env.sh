#!/usr/bin/env bash
# Sourced by scripts/wine-run.sh (ctest's emulator) and the other scripts:
# exports WINEPREFIX, DISPLAY and the Wine settings of the Win32 build folder
# that holds the program to run ($1), bringing the environment up on first
# use (scripts/wine-up.sh). Works the same under scripts/test.sh and for a
# developer who runs ctest by hand in any build/<name>-win32 folder.

kestrune_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The build folder is the nearest folder above the program with a CMakeCache.txt.
kestrune_find_build() {
  local dir
  for dir in "$@"; do
    [ -n "$dir" ] || continue
    [ -d "$dir" ] || dir=$(dirname "$dir")
    dir=$(cd "$dir" 2>/dev/null && pwd) || continue
    while [ "$dir" != "/" ]; do
      if [ -f "$dir/CMakeCache.txt" ]; then
        echo "$dir"
        return 0
      fi
      dir=$(dirname "$dir")
    done
  done
  return 1
}

if [ -n "${KESTRUNE_WINE_BUILD:-}" ]; then
  kestrune_build=$KESTRUNE_WINE_BUILD
else
  kestrune_build=$(kestrune_find_build "${1:-}" "$PWD") || kestrune_build=$kestrune_repo/build/win32
fi

# wine-up is quick when all is up; it restarts a display that went away.
if ! KESTRUNE_QUIET=1 bash "$kestrune_repo/scripts/wine-up.sh" "$kestrune_build"; then
  echo "wine-env: cannot bring up Wine for $kestrune_build (try scripts/wine-up.sh $kestrune_build)" >&2
  return 1 2>/dev/null || exit 1
fi
# shellcheck source=/dev/null
source "$kestrune_build/wine/env"
unset kestrune_build kestrune_repo
unset -f kestrune_find_build
