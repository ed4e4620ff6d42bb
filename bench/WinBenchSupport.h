#pragma once
// What the Win32 benchmarks that weigh a themed control against the
// platform's own share: timing a batch of steps, comparing two sides in turn
// within one run, letting the windows show themselves first.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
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

// The platform reads whether a visual style is active when a process
// starts: a benchmark of the classic look runs itself again as a child with
// the prefix's setting switched off for as long as the child runs (both
// sides, the platform's control and the themed one, then draw classic).
// Answers the child's exit code; none in the child itself (or where the
// setting cannot be switched), which goes on to run the benchmarks.
inline std::optional<int> RunWithoutPlatformStyles() {
  constexpr char kChildVariable[] = "KESTRUNE_BENCH_STYLES_OFF";
  if (::GetEnvironmentVariableA(kChildVariable, nullptr, 0) != 0) return std::nullopt;
  HKEY key = nullptr;
  if (::RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager", 0, nullptr,
                        0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  char kept[64] = {};
  DWORD keptSize = sizeof kept - 1;
  const bool hadValue = ::RegQueryValueExA(key, "ThemeActive", nullptr, nullptr, reinterpret_cast<BYTE*>(kept),
                                           &keptSize) == ERROR_SUCCESS;
  ::RegSetValueExA(key, "ThemeActive", 0, REG_SZ, reinterpret_cast<const BYTE*>("0"), 2);
  ::SetEnvironmentVariableA(kChildVariable, "1");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::wstring command = ::GetCommandLineW();
  DWORD exitCode = 1;
  if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  }
  if (hadValue) {
    ::RegSetValueExA(key, "ThemeActive", 0, REG_SZ, reinterpret_cast<const BYTE*>(kept),
                     static_cast<DWORD>(std::strlen(kept) + 1));
  } else {
    ::RegDeleteValueA(key, "ThemeActive");
  }
  ::RegCloseKey(key);
  return exitCode == 0 ? 0 : 1;
}

// The benchmark program's start for a classic-look benchmark.
#define KESTRUNE_CLASSIC_BENCHMARK_MAIN()                                     \
  int main(int argc, char** argv) {                                          \
    if (const auto code = ::kestrune::bench::RunWithoutPlatformStyles()) return *code; \
    ::benchmark::Initialize(&argc, argv);                                    \
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;      \
    ::benchmark::RunSpecifiedBenchmarks();                                   \
    ::benchmark::Shutdown();                                                 \
    return 0;                                                                \
  }

}  // namespace kestrune::bench
