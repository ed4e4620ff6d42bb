#!/usr/bin/env bash
# Brings up the Wine test environment of one Win32 build folder:
#   <build>/wine/prefix   a 32-bit Wine prefix of the project's own
#   <build>/wine/env      what scripts/wine-env.sh sources (prefix, display)
# plus a virtual display (Xvfb) and a persistent wineserver, both detached
# from the caller so that ctest never waits on their pipes.
#
#   scripts/wine-up.sh [build-dir]      (default: build/win32)
#
# KESTRUNE_XVFB_SCREEN sets the display's size (default 1280x1024x24); the
# frame benchmarks want 1920x1200x24.
#
# Quick when everything is up already. scripts/wine-down.sh stops it again.
# The user's own ~/.wine and $DISPLAY are never used.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${KESTRUNE_WIN32_BUILD:-$repo/build/win32}}
mkdir -p "$build"
build=$(cd "$build" && pwd)
state=$build/wine
prefix=$state/prefix
mkdir -p "$state"

# Bump when the prefix recipe below changes: older prefixes are made anew.
prefix_version=5

log() { [ -n "${KESTRUNE_QUIET:-}" ] || echo "wine-up: $*" >&2; }
die() { echo "wine-up: $*" >&2; exit 1; }

command -v wine >/dev/null && command -v Xvfb >/dev/null ||
  die "wine and Xvfb are missing: run scripts/setup.sh first"

export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset XAUTHORITY WAYLAND_DISPLAY

# Only one caller at a time sets things up (ctest -j runs the emulator in
# parallel). Every daemon below is started with fd 9 closed, or it would hold
# the lock for as long as it lives.
exec 9>"$state/lock"
flock -w 120 9 || die "$state/lock stays locked: run scripts/wine-down.sh $build"

# --- the virtual display -----------------------------------------------------

display_alive() {
  local pid=$1 num=$2
  [ -n "$pid" ] && [ -n "$num" ] || return 1
  grep -qa Xvfb "/proc/$pid/cmdline" 2>/dev/null || return 1
  [ -S "/tmp/.X11-unix/X$num" ]
}

start_display() {
  local fdfile=$state/displayfd i
  rm -f "$fdfile"
  # -displayfd lets the server pick a free display number and tell us.
  setsid Xvfb -displayfd 3 -screen 0 "${KESTRUNE_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
    3>"$fdfile" </dev/null >"$state/xvfb.log" 2>&1 9>&- &
  xvfb_pid=$!
  for i in $(seq 100); do
    if [ -s "$fdfile" ]; then
      display_num=$(tr -dc 0-9 <"$fdfile")
      [ -n "$display_num" ] && return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  die "Xvfb did not start (see $state/xvfb.log)"
}

xvfb_pid="" display_num=""
if [ -f "$state/display" ]; then
  read -r xvfb_pid display_num <"$state/display" || true
fi
if ! display_alive "$xvfb_pid" "$display_num"; then
  start_display
  echo "$xvfb_pid $display_num" >"$state/display"
  log "virtual display :$display_num (Xvfb pid $xvfb_pid)"
fi
export DISPLAY=:$display_num

# --- the prefix and its server -----------------------------------------------

# The server works in a folder named after the prefix's device and inode.
server_of_prefix() {
  # shellcheck disable=SC2046
  printf 'server-%x-%x' $(stat -c '%d %i' "$prefix")
}

wineserver_alive() {
  local pid=""
  read -r pid 2>/dev/null <"$state/wineserver" || return 1
  [ -n "$pid" ] || return 1
  [ "$(basename "$(readlink "/proc/$pid/cwd" 2>/dev/null)")" = "$(server_of_prefix)" ]
}

record_wineserver() {
  local want p
  want=$(server_of_prefix)
  for p in /proc/[0-9]*; do
    if [ "$(basename "$(readlink "$p/cwd" 2>/dev/null)")" = "$want" ] &&
       grep -qa wineserver "$p/cmdline" 2>/dev/null; then
      echo "${p#/proc/}" >"$state/wineserver"
      return 0
    fi
  done
  die "wineserver did not start for $prefix"
}

# A persistent server keeps each test program's start-up short (~0.1 s).
# wineboot starts the prefix's services here, detached, so no test under
# ctest ever starts them with ctest's pipes.
start_wineserver() {
  # wineserver puts itself in the background.
  setsid wineserver -p </dev/null >/dev/null 2>&1 9>&- || true
  wineboot "$@" </dev/null >/dev/null 2>&1 9>&-
}

write_registry() {
  local reg=$state/prefix.reg
  # No window manager runs on the virtual display: Wine then draws the frame
  # itself and non-client messages and window regions behave as on Windows.
  cat >"$reg" <<'EOF'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Decorated"="N"
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Drivers]
"Audio"=""
EOF
  wine regedit /S "Z:${reg//\//\\}" </dev/null >/dev/null 2>&1 9>&-
}

copy_fonts() {
  # Debian's Wine looks for these only in the prefix's own Fonts folder.
  local fonts=$prefix/drive_c/windows/Fonts f
  mkdir -p "$fonts"
  dpkg -L fonts-wine 2>/dev/null | grep -Ei '\.(ttf|ttc|fon|otf)$' | while read -r f; do
    if [ -f "$f" ]; then cp -u "$f" "$fonts/"; fi
  done
}

stamp=$state/prefix.ready
if [ "$(cat "$stamp" 2>/dev/null)" != "$prefix_version" ]; then
  log "creating Wine prefix $prefix (takes ~10 s)"
  if [ -d "$prefix" ]; then wineserver -k 2>/dev/null || true; fi
  rm -rf "$prefix" "$stamp" "$state/wineserver"
  mkdir -p "$prefix"
  # A new prefix is initialised by the first Wine program itself; an
  # explicit --init on top starts a second service manager, which then
  # leaves services such as RpcSs pending for 10 s at every start.
  start_wineserver || die "wineboot failed for $prefix"
  write_registry
  copy_fonts
  record_wineserver
  echo "$prefix_version" >"$stamp"
elif ! wineserver_alive; then
  start_wineserver || true
  record_wineserver
fi

cat >"$state/env.new" <<EOF
# Written by scripts/wine-up.sh; sourced by scripts/wine-env.sh.
export WINEPREFIX='$prefix'
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES='$WINEDLLOVERRIDES'
export DISPLAY=':$display_num'
unset XAUTHORITY WAYLAND_DISPLAY
EOF
mv -f "$state/env.new" "$state/env"
log "ready: WINEPREFIX=$prefix DISPLAY=:$display_num"
