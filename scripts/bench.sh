#!/usr/bin/env bash
# Benchmarks: a Release native build without sanitizers (build/bench) runs
# every bench/bench_* program; the same programs are built for Win32 in
# build/win32-bench (with Google Benchmark built for mingw-w64 once, see
# scripts/win32-benchmark.sh) and run under Wine in build/win32's prefix.
#
#   scripts/bench.sh [--native-only] [benchmark arguments...]
#       e.g. scripts/bench.sh --benchmark_filter=Blend
#
# Results also go to build/bench/results/<name>.json.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=build-env.sh
source "$repo/scripts/build-env.sh"

native_only=0
if [ "${1:-}" = --native-only ]; then native_only=1; shift; fi
bench_args=("$@")
# Colour codes only for a terminal, not in a saved log.
[ -t 1 ] || bench_args=(--benchmark_color=false "${bench_args[@]}")
bench_build=$kestrune_repo/build/bench
win32_bench_build=$kestrune_repo/build/win32-bench
results=$bench_build/results
status=0

bash "$repo/scripts/setup.sh" || exit 1

bench_options=(-DKESTRUNE_BENCH=ON -DKESTRUNE_TESTS=OFF -DKESTRUNE_FUZZ=OFF -DKESTRUNE_SANITIZE=OFF)

# bench_programs <build-dir> <suffix>: the built bench_* programs.
bench_programs() {
  find "$1/bench" -maxdepth 1 -type f -name "bench_*$2" -perm -u+x 2>/dev/null | sort
}

echo "=== native benchmarks ($bench_build)"
mkdir -p "$results"
if configure_logged configure_native "$bench_build" -DCMAKE_BUILD_TYPE=Release "${bench_options[@]}" &&
   build "$bench_build"; then
  for exe in $(bench_programs "$bench_build" ""); do
    name=$(basename "$exe")
    echo "--- $name"
    "$exe" --benchmark_out="$results/$name.json" --benchmark_out_format=json "${bench_args[@]}" || status=1
  done
else
  echo "the native benchmark build failed (see $bench_build.configure.log and the output above)"
  status=1
fi

[ "$native_only" = 1 ] && exit $status

echo "=== Win32 benchmarks ($win32_bench_build, under Wine)"
win32_benchmark=$(bash "$repo/scripts/win32-benchmark.sh" | tail -1) ||
  { echo "Google Benchmark for Win32 could not be built"; exit 1; }
if configure_logged configure_win32 "$win32_bench_build" "${bench_options[@]}" \
     -DKESTRUNE_WIN32_BENCHMARK_DIR="$win32_benchmark" &&
   build "$win32_bench_build"; then
  wine_was_up=0
  wine_env_is_up "$win32_build" && wine_was_up=1
  export KESTRUNE_WINE_BUILD=$win32_build
  programs=$(bench_programs "$win32_bench_build" ".exe")
  [ -n "$programs" ] || echo "(no Win32 benchmarks)"
  for exe in $programs; do
    name=$(basename "$exe" .exe)
    echo "--- $name.exe"
    bash "$repo/scripts/wine-run.sh" "$exe" "${bench_args[@]}" || status=1
  done
  [ "$wine_was_up" = 1 ] || bash "$repo/scripts/wine-down.sh" "$win32_build"
else
  echo "the Win32 benchmark build failed (see $win32_bench_build.configure.log and the output above)"
  status=1
fi
exit $status
