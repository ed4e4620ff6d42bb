// The themed edit under Wine with 100,000 characters:
// - a keystroke at the end (the character and the repaint it causes)
//   against the platform's "Edit" holding the same text in the same font and
//   size, its limit raised so that it types (target: at most 1.0);
// - a full paint against the same edit holding 20 characters, plain and
//   password (target: at most 1.2).
// Ratios are of the fastest batches, same run; medians beside them.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "controls/win/TeEdit.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"
#include "WinBenchSupport.h"

using namespace kestrune;

namespace {

constexpr int kLong = 100000;
constexpr int kShort = 20;
constexpr int kBatch = 40;
constexpr int kWidth = 300;
constexpr int kHeight = 21;

// kBatch runs of one step, timed as a batch.
double SecondsFor(const std::function<void()>& step) {
  return bench::SecondsFor([&] {
    for (int i = 0; i < kBatch; ++i) step();
  });
}

double Fastest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

std::u16string Sample(int length) {
  std::u16string text;
  text.reserve(static_cast<std::size_t>(length));
  const std::u16string words = u"kestrune edit text ";
  for (int i = 0; i < length; ++i) text.push_back(words[static_cast<std::size_t>(i) % words.size()]);
  return text;
}

struct TBench {
  TForm host{nullptr};
  TTeEdit* themed = nullptr;
  TTeEdit* small = nullptr;
  HWND platform = nullptr;

  TBench() {
    host.SetBounds(20, 20, kWidth + 40, 4 * kHeight + 80);
    themed = new TTeEdit(&host);
    themed->SetParent(&host);
    themed->SetNativeBorder(false);
    themed->SetAutoSize(false);
    themed->SetBounds(10, 10, kWidth, kHeight);
    small = new TTeEdit(&host);
    small->SetParent(&host);
    small->SetNativeBorder(false);
    small->SetAutoSize(false);
    small->SetBounds(10, 40, kWidth, kHeight);
    host.Show();
    platform = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 70,
                                 kWidth, kHeight, host.Handle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(platform, WM_SETFONT, reinterpret_cast<WPARAM>(themed->Font().Handle()), TRUE);
    ::SendMessageW(platform, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    const std::u16string text = Sample(kLong);
    ::SetWindowTextW(platform, reinterpret_cast<const wchar_t*>(text.c_str()));
    ::SendMessageW(platform, EM_SETSEL, kLong, kLong);
    themed->SetText(text);
    themed->SetSelection(kLong, kLong);
    small->SetText(Sample(kShort));
    ::SetForegroundWindow(host.Handle());
    bench::PumpFor(300);
  }
  ~TBench() {
    if (platform) ::DestroyWindow(platform);
  }
};

void Keystroke(HWND window) {
  ::SendMessageW(window, WM_CHAR, 'k', 1);
  ::UpdateWindow(window);
}

void Repaint(HWND window) {
  ::InvalidateRect(window, nullptr, FALSE);
  ::UpdateWindow(window);
}

void BM_EditKeystrokeAtEndVsPlatform(benchmark::State& state) {
  TBench bench;
  const HWND themed = bench.themed->Handle();
  std::vector<double> ours, theirs;
  for (auto _ : state) {
    ours.push_back(SecondsFor([&] { Keystroke(themed); }));
    theirs.push_back(SecondsFor([&] { Keystroke(bench.platform); }));
    state.SetIterationTime(ours.back() / kBatch);
  }
  state.counters["themed_us"] = bench::Median(ours) / kBatch * 1e6;
  state.counters["platform_us"] = bench::Median(theirs) / kBatch * 1e6;
  state.counters["ratio"] = Fastest(ours) / Fastest(theirs);
  state.counters["median_ratio"] = bench::Median(ours) / bench::Median(theirs);
}
BENCHMARK(BM_EditKeystrokeAtEndVsPlatform)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

void BM_EditPaintLongVsShort(benchmark::State& state) {
  TBench bench;
  const auto kind = static_cast<TTePasswordKind>(state.range(0));
  bench.themed->SetPasswordKind(kind);
  bench.small->SetPasswordKind(kind);
  bench::PumpFor(100);
  std::vector<double> longer, shorter;
  for (auto _ : state) {
    longer.push_back(SecondsFor([&] { Repaint(bench.themed->Handle()); }));
    shorter.push_back(SecondsFor([&] { Repaint(bench.small->Handle()); }));
    state.SetIterationTime(longer.back() / kBatch);
  }
  state.counters["long_us"] = bench::Median(longer) / kBatch * 1e6;
  state.counters["short_us"] = bench::Median(shorter) / kBatch * 1e6;
  state.counters["ratio"] = Fastest(longer) / Fastest(shorter);
  state.counters["median_ratio"] = bench::Median(longer) / bench::Median(shorter);
}
BENCHMARK(BM_EditPaintLongVsShort)
    ->Arg(static_cast<int>(TTePasswordKind::pkNone))
    ->Arg(static_cast<int>(TTePasswordKind::pkRect))
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
