#!/usr/bin/env bash
# Builds both builds and runs every test: the native build (clang, ASan and
# UBSan, the fuzz targets for KESTRUNE_FUZZ_SECONDS each) and the 32-bit
# Windows build under Wine on a virtual display. Sets up the machine first
# (packages, i386, the Wine prefix); quick when all that is done already.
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
jobs=${KESTRUNE_TEST_JOBS:-2}
ctest_args=("$@")

section() { printf '\n=== %s\n' "$*"; }

bash "$repo/scripts/setup.sh" || { echo "setup failed"; echo "0 passed, 1 failed"; exit 1; }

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

failed_names=()
passed=0
failed=0

# run_ctest <label> <build-dir>: adds the results of one ctest run.
run_ctest() {
  local label=$1 dir=$2 log
  log=$dir/ctest.log
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error "${ctest_args[@]}" 2>&1 | tee "$log"
  # "95% tests passed, 2 tests failed out of 40"
  local summary
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
  if [ -z "$summary" ]; then
    failed=$((failed + 1))
    failed_names+=("$label: no test ran (see $log)")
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
  if ! "$configure" "$dir" -DKESTRUNE_FUZZ_SECONDS="$KESTRUNE_FUZZ_SECONDS" >"$dir.configure.log" 2>&1; then
    cat "$dir.configure.log"
    failed=$((failed + 1))
    failed_names+=("$label: configure failed (see $dir.configure.log)")
    return
  fi
  if ! build "$dir"; then
    failed=$((failed + 1))
    failed_names+=("$label: build failed")
  fi
  if [ "$label" = win32 ]; then
    wait "$wine_up_pid" || { cat "$win32_build/wine-up.log"; failed=$((failed + 1)); failed_names+=("win32: Wine environment did not come up"); return; }
  fi
  section "$label: tests"
  run_ctest "$label" "$dir"
}

mkdir -p "$native_build" "$win32_build"
build_and_test native "$native_build" configure_native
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
