#!/usr/bin/env bash
# Stops what scripts/wine-up.sh started for one build folder: the wineserver
# of its prefix (and with it every Wine program there) and its virtual display.
# The prefix itself stays, so the next wine-up is quick.
#
#   scripts/wine-down.sh [build-dir]      (default: build/win32)
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${KESTRUNE_WIN32_BUILD:-$repo/build/win32}}
[ -d "$build/wine" ] || exit 0
# Wine takes only an absolute prefix.
state=$(cd "$build/wine" && pwd)

if [ -d "$state/prefix" ]; then
  WINEPREFIX=$state/prefix wineserver -k 2>/dev/null
fi
if [ -f "$state/display" ]; then
  read -r pid num <"$state/display" || true
  if [ -n "${pid:-}" ] && grep -qa Xvfb "/proc/$pid/cmdline" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -f "$state/display"
fi
exit 0
