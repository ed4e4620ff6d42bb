#!/usr/bin/env bash
# Renders a theme's contact sheet with the Windows build of themetool under
# Wine, and turns it into PNG with the native build's themetool.
#
#   tools/themetool-render.sh [THEME] [OUT.png]
#
# THEME defaults to the launcher's stored theme RevUdavi (as the Win32
# build's step compiled it), OUT to build/win32/screenshots/<name>-sheet.png.
# Builds what it needs in build/win32 and build/native first.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=../scripts/build-env.sh
source "$repo/scripts/build-env.sh"
win32=$win32_build
native=$native_build

[ -f "$win32/build.ninja" ] || configure_win32 "$win32" >/dev/null
[ -f "$native/build.ninja" ] || configure_native "$native" >/dev/null
cmake --build "$win32" --target themetool launcher_description >/dev/null
cmake --build "$native" --target themetool >/dev/null

theme=${1:-$win32/launcher/RevUdavi.theme}
[ -f "$theme" ] || { echo "themetool-render.sh: no such theme file: $theme" >&2; exit 1; }
name=$(basename "${theme%.*}")
out=${2:-$win32/screenshots/$name-sheet.png}
mkdir -p "$(dirname "$out")"
bmp=$(mktemp --suffix=.bmp)
trap 'rm -f "$bmp"' EXIT

"$repo/scripts/wine-run.sh" "$win32/tools/themetool/themetool.exe" render "$(realpath "$theme")" "$bmp" 2> >(grep -v ':fixme:' >&2) >/dev/null
"$native/tools/themetool/themetool" png "$bmp" "$out" >/dev/null
echo "$out"
