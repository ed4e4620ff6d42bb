#!/usr/bin/env bash
# A longer fuzz run: builds every libFuzzer target of the native build (with
# --32, of the 32-bit build in build/native32) and runs each for SECONDS
# (default 300), two at a time, starting from its seed corpus in
# fuzz/corpus/<name>, with the limits the test command uses (input length,
# memory, time per input: <build>/fuzz/<name>.options, set in
# fuzz/CMakeLists.txt).
#
#   scripts/fuzz.sh [--32] [SECONDS] [NAME...]     e.g. scripts/fuzz.sh 600 fuzz_ini
#
# New inputs gather in <build>/fuzz/<name>_corpus (the seed corpus stays as
# it is); a crash, leak, time-out or excess of memory is saved as
# <build>/fuzz/findings/<name>-crash-... with the fuzzer's log beside it.
# Exits non-zero when any target found something.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=build-env.sh
source "$repo/scripts/build-env.sh"

configure=configure_native
if [ "${1:-}" = --32 ]; then
  configure=configure_native32
  native_build=$native32_build
  shift
fi
seconds=${1:-300}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [--32] [SECONDS] [NAME...]" >&2; exit 2; }
shift $(($# > 0 ? 1 : 0))

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for src in "$repo"/fuzz/fuzz_*.cpp; do
    [ -e "$src" ] && names+=("$(basename "$src" .cpp)")
  done
fi
[ ${#names[@]} -gt 0 ] || { echo "no fuzz targets in fuzz/"; exit 1; }

bash "$repo/scripts/setup.sh" || exit 1
configure_logged "$configure" "$native_build" -DKESTRUNE_FUZZ=ON ||
  { cat "$native_build.configure.log"; exit 1; }
build "$native_build" "${names[@]}" || exit 1

findings=$native_build/fuzz/findings
mkdir -p "$findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}

# run_one <name>: exit status 0 when the target found nothing.
run_one() {
  local name=$1 exe work
  exe=$(find "$native_build/fuzz" -maxdepth 1 -type f -name "$name" -perm -u+x | head -1)
  [ -n "$exe" ] || { echo "$name: not built"; return 1; }
  work=$native_build/fuzz/${name}_corpus
  mkdir -p "$work"
  local options
  read -r -a options <"$native_build/fuzz/$name.options"
  if "$exe" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$findings/$name-" "$work" "$repo/fuzz/corpus/$name" \
      >"$findings/$name.log" 2>&1; then
    echo "$name: nothing found ($(find "$work" -type f | wc -l) inputs in its corpus)"
  else
    echo "$name: FOUND A FAULT, see $findings/$name.log"
    grep -m3 -E "ERROR|SUMMARY|Test unit written" "$findings/$name.log" | sed 's/^/    /'
    return 1
  fi
}
export -f run_one
export native_build findings seconds repo

echo "fuzzing ${#names[@]} targets for ${seconds}s each, two at a time"
results=$(printf '%s\n' "${names[@]}" | xargs -P 2 -I{} bash -c 'run_one "$1"; echo "status $1 $?"' _ {})
grep -v '^status ' <<<"$results"
bad=$(grep -c '^status .* [1-9][0-9]*$' <<<"$results")
good=$(grep -c '^status .* 0$' <<<"$results")
echo "$good passed, $bad failed"
[ "$bad" -eq 0 ]
