#!/usr/bin/env bash
# Rewrites the launcher frame's golden picture (tests/launcher/golden/) from
# the frame the launcher paints now: builds the launcher test in a Win32
# build folder and runs its golden-picture test under Wine with
# KESTRUNE_UPDATE_GOLDEN set.
#
#   scripts/update-golden.sh [build-dir]      (default: build/win32)
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${KESTRUNE_WIN32_BUILD:-$repo/build/win32}}
source "$repo/scripts/build-env.sh"
[ -f "$build/CMakeCache.txt" ] || configure_win32 "$build"
cmake --build "$build" --target test_launcher
"$repo/scripts/wine-up.sh" "$build"
KESTRUNE_UPDATE_GOLDEN=1 ctest --test-dir "$build" -R 'LauncherFrameTest\.ScreenFrame' --output-on-failure
git -C "$repo" status --short tests/launcher/golden
