#!/usr/bin/env bash
# Start-up speed under Wine: the time from process start to the launcher's
# first complete paint, against a minimal Win32 program that shows an empty
# window of the same size, measured the same way in the same run.
#
#   scripts/bench-startup.sh [runs]     (default 9 runs of each, alternating)
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=build-env.sh
source "$repo/scripts/build-env.sh"
runs=${1:-9}

bash "$repo/scripts/setup.sh"
[ -f "$win32_build/CMakeCache.txt" ] || configure_win32 "$win32_build" >/dev/null
build "$win32_build" kestrune startup_timer startup_empty_window >/dev/null

wine_was_up=0
wine_env_is_up "$win32_build" && wine_was_up=1
# shellcheck source=wine-env.sh
source "$repo/scripts/wine-env.sh" "$win32_build/launcher/kestrune.exe"
[ "$wine_was_up" = 1 ] || trap 'bash "$repo/scripts/wine-down.sh" "$win32_build" >/dev/null 2>&1' EXIT

# The launcher paints its tiles last; the middle of the left edge of the last
# one (iZEN at 277, 301) is the pixel that shows the paint is complete.
zen=$(python3 - "$repo/resources/artwork/tile_zen.bmp" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
offset, width, height = struct.unpack_from("<I", data, 10)[0], *struct.unpack_from("<ii", data, 18)
x, y = 20, 100
stride = (width * 3 + 3) & ~3
b, g, r = data[offset + (height - 1 - y) * stride + x * 3: offset + (height - 1 - y) * stride + x * 3 + 3]
print("%02X%02X%02X" % (r, g, b))
PY
)

timer=$win32_build/bench/startup/startup_timer.exe
median() { tr -d '\r' | sed -n 's/^median: \([0-9.]*\) ms$/\1/p'; }
launcher_times=()
empty_times=()
for _ in $(seq "$runs"); do
  launcher_times+=("$(wine "$timer" "$(winepath -w "$win32_build/launcher/kestrune.exe")" TfMain 297 401 "$zen" 1 | median)")
  empty_times+=("$(wine "$timer" "$(winepath -w "$win32_build/bench/startup/startup_empty_window.exe")" KestruneEmptyWindow 372 252 283C5A 1 | median)")
done
pick_median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
launcher=$(pick_median "${launcher_times[@]}")
empty=$(pick_median "${empty_times[@]}")
echo "launcher first complete paint: ${launcher_times[*]} ms (median $launcher ms)"
echo "empty window first paint:      ${empty_times[*]} ms (median $empty ms)"
awk -v a="$launcher" -v b="$empty" 'BEGIN { printf "start-up ratio (launcher / empty window): %.2f (goal <= 1.5)\n", a / b }'
