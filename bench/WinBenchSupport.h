#pragma once
// What the Win32 benchmarks that weigh a themed control against the
// platform's own share: timing a batch of steps, comparing two sides in turn
// within one run, letting the windows show themselves first.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>


namespace kestrune::bench {

inline double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Handles whatever is waiting, so that a batch does not pay for earlier work
// (the platform uploads drawing to the display when the thread looks at its
// messages).
inline void Settle() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

// Lets new windows be shown and painted before anything is timed.
inline void PumpFor(int milliseconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < until) {
    Settle();
    ::Sleep(10);
  }
}

inline double SecondsFor(const std::function<void()>& batch) {
  ::GdiFlush();
  Settle();
  const auto start = std::chrono::steady_clock::now();
  batch();
  ::GdiFlush();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the baseline's batch and then the measured one, every iteration, so
// that both see the same machine load; reports each side's median per
// operation and the ratio of the fastest batches (the least disturbed on a
// busy machine) beside the ratio of the medians.
inline void CompareInTurn(benchmark::State& state, const std::function<double()>& baseline,
                          const std::function<double()>& measured, int operations, const std::string& baselineName,
                          const std::string& measuredName, double unit, const std::string& prefix = {}) {
  std::vector<double> base, measure;
  for (auto _ : state) {
    base.push_back(baseline());
    measure.push_back(measured());
    state.SetIterationTime(measure.back() / operations);
  }
  if (base.empty()) return;
  state.counters[prefix + baselineName] = Median(base) / operations * unit;
  state.counters[prefix + measuredName] = Median(measure) / operations * unit;
  state.counters[prefix + "ratio"] =
      *std::min_element(measure.begin(), measure.end()) / *std::min_element(base.begin(), base.end());
  state.counters[prefix + "median_ratio"] = Median(measure) / Median(base);
}

}  // namespace kestrune::bench
