#!/usr/bin/env bash
# scripts/run.sh on a program with no display at hand: it must find the
# program's window on the virtual display and save a screenshot of it whose
# middle shows the window's client colour (200, 30, 60).
#   check_run_screenshot.sh <test_win_smoke.exe> <screenshot.png>
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
program=$1 shot=$2
rm -f "$shot"

env -u DISPLAY bash "$repo/scripts/run.sh" --no-build --program "$program" \
  --title '^Kestrune smoke window$' --screenshot "$shot" -- --show-window

[ -s "$shot" ] || { echo "no screenshot at $shot"; exit 1; }
size=$(identify -format '%w %h' "$shot")
read -r width height <<<"$size"
middle=$(convert "$shot" -format "%[pixel:p{$((width / 2)),$((height / 2))}]" info:)
echo "screenshot ${width}x${height}, middle pixel $middle"
[ "$width" -gt 160 ] && [ "$height" -gt 100 ] || { echo "the frame is missing"; exit 1; }
case $middle in
  "srgb(200,30,60)"|"rgb(200,30,60)") ;;
  *) echo "expected the client colour in the middle"; exit 1 ;;
esac
