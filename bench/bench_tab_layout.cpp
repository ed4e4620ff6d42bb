// The tab control's layout with 1,000 tabs, natively: laying out a
// single-line strip and a wrapped control, hit testing a point among the
// rows, and the scroll offset that brings the last tab into view when it is
// selected. The control builds one layout per paint, pointer move or key.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "controls/TabLayout.h"

using namespace kestrune;

namespace {

constexpr int kTabs = 1000;

std::vector<std::int32_t> Lengths() {
  std::vector<std::int32_t> lengths;
  lengths.reserve(kTabs);
  for (int i = 0; i < kTabs; ++i) lengths.push_back(NaturalTabLength(0, 40 + (i * 37) % 60, 0, 17));
  return lengths;
}

TTeTabShape Shape(bool multiLine, std::int32_t tabIndex) {
  TTeTabShape shape;
  shape.Width = 400;
  shape.Height = 300;
  shape.MultiLine = multiLine;
  shape.RowHeight = 17;
  shape.TabIndex = tabIndex;
  shape.ScrollButtonSize = 16;
  return shape;
}

void BM_LayoutSingleLine(benchmark::State& state) {
  const std::vector<std::int32_t> lengths = Lengths();
  for (auto _ : state) {
    TTeTabLayout layout(Shape(false, 0), lengths);
    benchmark::DoNotOptimize(layout.LastFitting());
  }
}
BENCHMARK(BM_LayoutSingleLine)->Unit(benchmark::kMicrosecond);

void BM_LayoutMultiLine(benchmark::State& state) {
  const std::vector<std::int32_t> lengths = Lengths();
  for (auto _ : state) {
    TTeTabLayout layout(Shape(true, kTabs / 2), lengths);
    benchmark::DoNotOptimize(layout.RowCount());
  }
}
BENCHMARK(BM_LayoutMultiLine)->Unit(benchmark::kMicrosecond);

void BM_TabAtMultiLine(benchmark::State& state) {
  const TTeTabLayout layout(Shape(true, kTabs / 2), Lengths());
  for (auto _ : state) benchmark::DoNotOptimize(layout.TabAt({150, 40}));
}
BENCHMARK(BM_TabAtMultiLine)->Unit(benchmark::kMicrosecond);

void BM_TabAtSingleLine(benchmark::State& state) {
  const TTeTabLayout layout(Shape(false, 0), Lengths());
  for (auto _ : state) benchmark::DoNotOptimize(layout.TabAt({150, 10}));
}
BENCHMARK(BM_TabAtSingleLine)->Unit(benchmark::kMicrosecond);

void BM_SelectLastScrollOffset(benchmark::State& state) {
  const TTeTabLayout layout(Shape(false, kTabs - 1), Lengths());
  for (auto _ : state) benchmark::DoNotOptimize(layout.FirstVisibleFor(kTabs - 1));
}
BENCHMARK(BM_SelectLastScrollOffset)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
