#!/usr/bin/env bash
# Builds the three builds and runs every test: the native build (clang, ASan
# and UBSan, the fuzz targets for KESTRUNE_FUZZ_SECONDS each), the same
# portable core and fuzz targets as 32-bit code (build/native32, where size_t
# is 32 bits as in the shipped program), and the 32-bit Windows build under
# Wine on a virtual display. Before that it runs the README's first command,
# scripts/run.sh, as a new user would on this clone (no display: it must save
# a screenshot of the launcher's window), and checks that every script the
# README names is executable in git. Sets up the machine first (packages,
# i386, the Wine prefix); quick when all that is done already.
#
#   scripts/test.sh [ctest arguments...]     e.g. scripts/test.sh -R Bitmap
#
# Ends with the failing tests and one line "N passed, N failed"; exits
# non-zero on any failed test or build.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo" || exit 1
# shellcheck source=build-env.sh
source "$repo/scripts/build-env.sh"

export KESTRUNE_FUZZ_SECONDS=${KESTRUNE_FUZZ_SECONDS:-8}
export KESTRUNE_FUZZ_TIMEOUT=${KESTRUNE_FUZZ_TIMEOUT:-12}
jobs=${KESTRUNE_TEST_JOBS:-2}
ctest_args=("$@")

section() { printf '\n=== %s\n' "$*"; }

bash "$repo/scripts/setup.sh" || { echo "setup failed"; echo "0 passed, 1 failed"; exit 1; }

failed_names=()
passed=0
failed=0

# record <name> <exit status>: one test of this script's own.
record() {
  if [ "$2" -eq 0 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    failed_names+=("$1")
  fi
}

# The scripts under scripts/ and tools/ that the README names must run as
# written: executable in git (a fresh clone's modes come from there) and here.
check_readme_scripts_executable() {
  local name mode bad=()
  while read -r name; do
    if [[ $name == *.sh || $name == *.py ]] && [ ! -f "$repo/$name" ]; then
      bad+=("$name (missing)")
      continue
    fi
    [ -f "$repo/$name" ] && head -c 2 "$repo/$name" | grep -q '^#!' || continue
    mode=$(git -C "$repo" ls-files -s -- "$name" 2>/dev/null | cut -d' ' -f1)
    if { [ -n "$mode" ] && [ "$mode" != 100755 ]; } || [ ! -x "$repo/$name" ]; then
      bad+=("$name")
    fi
  done < <(grep -oE '(scripts|tools)/[A-Za-z0-9_./-]*[A-Za-z0-9_]' "$repo/README.md" | sort -u)
  if [ ${#bad[@]} -gt 0 ]; then
    echo "not executable (git update-index --chmod=+x) or missing: ${bad[*]}"
    return 1
  fi
  echo "every script the README names is executable"
}

# The README's first command exactly as written, without a display: it must
# save a non-empty PNG screenshot of the launcher's window. On a fresh clone
# this is also the first build, so it runs before anything creates build/.
check_first_command() {
  local log shot status
  log=$(mktemp)
  (cd "$repo" && env -u DISPLAY scripts/run.sh </dev/null) 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  mkdir -p "$repo/build" && cp "$log" "$repo/build/first-command.log"
  shot=$(sed -n 's/^run\.sh: screenshot saved to //p' "$log" | tail -1)
  rm -f "$log"
  [ "$status" -eq 0 ] || { echo "scripts/run.sh exited with $status"; return 1; }
  [ -n "$shot" ] && [ -s "$shot" ] || { echo "scripts/run.sh saved no screenshot"; return 1; }
  [ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    { echo "$shot is not a PNG file"; return 1; }
  local width height colours
  read -r width height colours < <(identify -format '%w %h %k\n' "$shot" 2>/dev/null) ||
    { echo "$shot does not read as a picture"; return 1; }
  echo "screenshot ${width}x${height} with $colours colours: $shot"
  # The launcher's window is a few hundred pixels each way and shows pictures.
  [ "$width" -ge 200 ] && [ "$height" -ge 200 ] || { echo "too small for the launcher's window"; return 1; }
  [ "$colours" -ge 16 ] || { echo "hardly any colours: the window is not painted"; return 1; }
}

section "README: the scripts it names exist and are executable"
check_readme_scripts_executable
record "README: a script it names is missing or not executable" $?

section "README: the first command, scripts/run.sh, without a display"
check_first_command
record "README: scripts/run.sh saved no screenshot of the launcher (see build/first-command.log)" $?

# The Wine environment comes up while the builds run; it is taken down at the
# end unless it was up before (a developer's scripts/wine-up.sh).
wine_was_up=0
wine_env_is_up "$win32_build" && wine_was_up=1
mkdir -p "$win32_build"
bash "$repo/scripts/wine-up.sh" "$win32_build" >"$win32_build/wine-up.log" 2>&1 &
wine_up_pid=$!
cleanup() {
  if [ "$wine_was_up" = 0 ]; then
    wait "$wine_up_pid" 2>/dev/null
    bash "$repo/scripts/wine-down.sh" "$win32_build"
  fi
}
trap cleanup EXIT

# run_ctest <label> <build-dir>: adds the results of one ctest run.
run_ctest() {
  local label=$1 dir=$2 log
  log=$dir/ctest.log
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error "${ctest_args[@]}" 2>&1 | tee "$log"
  # "95% tests passed, 2 tests failed out of 40"
  local summary
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
  if [ -z "$summary" ]; then
    record "$label: no test ran (see $log)" 1
    return
  fi
  local bad total
  bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$summary")
  total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$summary")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
  # The list after "The following tests FAILED:" reads "  12 - Name (Failed)".
  local name
  while read -r name; do
    failed_names+=("$label: $name")
  done < <(sed -n '/^The following tests FAILED:/,/^[^[:space:]]/p' "$log" |
           sed -nE 's/^[[:space:]]+[0-9]+ - (.*)$/\1/p')
}

# build_and_test <label> <build-dir> <configure function>
build_and_test() {
  local label=$1 dir=$2 configure=$3
  section "$label: configure and build ($dir)"
  if ! configure_logged "$configure" "$dir" -DKESTRUNE_FUZZ_SECONDS="$KESTRUNE_FUZZ_SECONDS" \
       -DKESTRUNE_FUZZ_TIMEOUT="$KESTRUNE_FUZZ_TIMEOUT"; then
    cat "$dir.configure.log"
    record "$label: configure failed (see $dir.configure.log)" 1
    return
  fi
  build "$dir" || record "$label: build failed" 1
  if [ "$label" = win32 ] && ! wait "$wine_up_pid"; then
    cat "$win32_build/wine-up.log"
    record "win32: Wine environment did not come up" 1
    return
  fi
  section "$label: tests"
  run_ctest "$label" "$dir"
}

build_and_test native "$native_build" configure_native
build_and_test native32 "$native32_build" configure_native32
build_and_test win32 "$win32_build" configure_win32

section "summary"
if [ "${#failed_names[@]}" -gt 0 ]; then
  echo "Failed:"
  printf '  %s\n' "${failed_names[@]}"
fi
if [ $((passed + failed)) -eq 0 ]; then
  failed=1
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
