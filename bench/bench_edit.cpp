// The themed edit under Wine with 100,000 characters:
// - a keystroke at the end (the character and the repaint it causes)
//   against the platform's "Edit" holding the same text in the same font and
//   size, its limit raised so that it types (target: at most 1.0);
// - a full paint against the same edit holding 20 characters, plain and
//   password (target: at most 1.2).
// Ratios are of the fastest batches, same run; medians beside them. The
// paints are of one edit holding either text in turn.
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
  HWND platform = nullptr;

  TBench() {
    host.SetBounds(20, 20, kWidth + 40, 3 * kHeight + 80);
    themed = new TTeEdit(&host);
    themed->SetParent(&host);
    themed->SetNativeBorder(false);
    themed->SetAutoSize(false);
    themed->SetBounds(10, 10, kWidth, kHeight);
    host.Show();
    platform = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 40,
                                 kWidth, kHeight, host.Handle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(platform, WM_SETFONT, reinterpret_cast<WPARAM>(themed->Font().Handle()), TRUE);
    ::SendMessageW(platform, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    const std::u16string text = Sample(kLong);
    ::SetWindowTextW(platform, reinterpret_cast<const wchar_t*>(text.c_str()));
    ::SendMessageW(platform, EM_SETSEL, kLong, kLong);
    themed->SetText(text);
    themed->SetSelection(kLong, kLong);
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

// One edit, its text switched between the two lengths before each batch:
// two edits would differ in more than their texts (the one with the focus
// hides and shows its caret around every paint).
void BM_EditPaintLongVsShort(benchmark::State& state) {
  TBench bench;
  TTeEdit& edit = *bench.themed;
  edit.SetPasswordKind(static_cast<TTePasswordKind>(state.range(0)));
  const std::u16string longer = Sample(kLong);
  const std::u16string shorter = Sample(kShort);
  const auto paintsHolding = [&](const std::u16string& text) {
    return [&edit, &text] {
      edit.SetText(text);
      const int end = static_cast<int>(text.size());
      edit.SetSelection(end, end);
      Repaint(edit.Handle());
      return SecondsFor([&] { Repaint(edit.Handle()); });
    };
  };
  bench::CompareInTurn(state, paintsHolding(shorter), paintsHolding(longer), kBatch, "short_us", "long_us", 1e6);
}
BENCHMARK(BM_EditPaintLongVsShort)
    ->Arg(static_cast<int>(TTePasswordKind::pkNone))
    ->Arg(static_cast<int>(TTePasswordKind::pkChar))
    ->Arg(static_cast<int>(TTePasswordKind::pkRect))
    ->Arg(static_cast<int>(TTePasswordKind::pkCircle))
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
