#!/usr/bin/env bash
# Starts the launcher, kestrune.exe, under Wine; sets up what it needs first
# (packages, i386, the Wine prefix, the Win32 build), quickly when done already.
#
#   scripts/run.sh                       the launcher
#   scripts/run.sh --program P.exe [--title REGEX] [--screenshot FILE] [--no-build] [-- ARGS...]
#
# With a display ($DISPLAY set) the program runs there until it is closed.
# Without one it runs on a virtual display: the script waits for its window
# (caption matching --title, default "Kestrune"), saves a PNG screenshot of
# it, says where, and ends the program.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=build-env.sh
source "$repo/scripts/build-env.sh"

program="" title="Kestrune" screenshot="" do_build=1 args=()
while [ $# -gt 0 ]; do
  case $1 in
    --program) program=$2; shift 2 ;;
    --title) title=$2; shift 2 ;;
    --screenshot) screenshot=$2; shift 2 ;;
    --no-build) do_build=0; shift ;;
    --) shift; args=("$@"); break ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) echo "run.sh: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
done

die() { echo "run.sh: $*" >&2; exit 1; }

if [ "$do_build" = 1 ]; then
  bash "$repo/scripts/setup.sh" || die "setup failed"
  if [ -z "$program" ]; then
    [ -n "$(find "$repo/launcher" -maxdepth 1 -name '*.cpp' -print -quit)" ] ||
      die "the launcher is not written yet: launcher/ holds no sources, so there is no kestrune.exe to start"
    echo "run.sh: building the launcher in $win32_build"
    configure_logged configure_win32 "$win32_build" ||
      die "configuring the Win32 build failed (see $win32_build.configure.log)"
    build "$win32_build" kestrune >"$win32_build.run-build.log" 2>&1 || {
      tail -40 "$win32_build.run-build.log"
      die "building kestrune.exe failed (see $win32_build.run-build.log)"
    }
  fi
fi
[ -n "$program" ] || program=$win32_build/launcher/kestrune.exe
[ -f "$program" ] || die "$program does not exist"
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

# The program's own build folder owns the prefix and the virtual display.
wine_build=$(dirname "$program")
while [ "$wine_build" != / ] && [ ! -f "$wine_build/CMakeCache.txt" ]; do
  wine_build=$(dirname "$wine_build")
done
[ "$wine_build" != / ] || wine_build=$win32_build
wine_was_up=0
wine_env_is_up "$wine_build" && wine_was_up=1
user_display=${DISPLAY:-}
export KESTRUNE_WINE_BUILD=$wine_build
# shellcheck source=wine-env.sh
source "$repo/scripts/wine-env.sh" "$program" || die "the Wine environment did not come up"

if [ -n "$user_display" ]; then
  echo "run.sh: starting $(basename "$program") on display $user_display"
  DISPLAY=$user_display exec wine "$program" "${args[@]}"
fi

# --- no display: virtual display and a screenshot ---------------------------

[ -n "$screenshot" ] || screenshot=$wine_build/screenshots/$(basename "$program" .exe)-$(date +%Y%m%d-%H%M%S).png
mkdir -p "$(dirname "$screenshot")"
screenshot=$(cd "$(dirname "$screenshot")" && pwd)/$(basename "$screenshot")

(cd "$(dirname "$program")" && exec wine "$program" "${args[@]}") </dev/null >"$wine_build/run.log" 2>&1 &
program_pid=$!
stop_program() {
  if kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
  fi
  [ "$wine_was_up" = 1 ] || bash "$repo/scripts/wine-down.sh" "$wine_build"
}
trap stop_program EXIT

# The first top-level window whose name matches, as "id width height".
find_window() {
  xwininfo -root -tree 2>/dev/null |
    awk -v re="$title" '
      match($0, /^ *0x[0-9a-f]+ "/) {
        id = $1
        name = $0; sub(/^ *0x[0-9a-f]+ "/, "", name); sub(/": .*$/, "", name)
        if (name ~ re && match($0, /[0-9]+x[0-9]+\+/)) {
          size = substr($0, RSTART, RLENGTH - 1); split(size, wh, "x")
          if (wh[1] > 1 && wh[2] > 1) { print id, wh[1], wh[2]; exit }
        }
      }'
}

window=""
for _ in $(seq "${KESTRUNE_RUN_WAIT:-300}"); do
  window=$(find_window)
  [ -n "$window" ] && break
  kill -0 "$program_pid" 2>/dev/null || { cat "$wine_build/run.log" >&2; die "$(basename "$program") ended before showing a window"; }
  sleep 0.1
done
[ -n "$window" ] || die "no window with a caption matching \"$title\" appeared"
read -r window_id width height <<<"$window"

# Give the first paint (and a show animation) time to finish.
sleep "${KESTRUNE_RUN_SETTLE:-2}"
import -window "$window_id" "$screenshot" 2>"$wine_build/import.log" ||
  die "taking the screenshot failed (see $wine_build/import.log)"
echo "run.sh: $(basename "$program") showed a ${width}x${height} window on the virtual display $DISPLAY"
echo "run.sh: screenshot saved to $screenshot"
