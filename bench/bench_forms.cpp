// Form skinning. Native and Win32: laying out the items of a 1,000-item
// menu against measuring their captions alone (target: at most 1.3 times).
//
// Win32 only, under Wine. A message no hook handles (an unused WM_USER
// number sent on the same thread), to a hooked form against the same form
// unhooked: the hook's whole cost per message (target: at most 1.1 times).
// WM_NCHITTEST answered by the skinned frame against the platform's own
// answer for a window of the same size and style (target: at most 1.2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "forms/menus/MenuLayout.h"

using namespace kestrune;

namespace {

// Advance widths by character, as a font's metrics would give them.
class TTableMeasure : public TMenuTextMeasure {
public:
  TTableMeasure() {
    for (std::size_t c = 0; c < widths_.size(); ++c) widths_[c] = 4 + static_cast<std::int32_t>(c * 7 % 5);
  }
  TSize TextSize(std::u16string_view text) override {
    std::int32_t width = 0;
    for (char16_t c : text) width += widths_[c & 0xFF];
    return {width, 13};
  }

private:
  std::array<std::int32_t, 256> widths_{};
};

struct TMenuOf1000 {
  std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
  TTeItem* root = new TTeItem(owner.get());
  TMenuOf1000() {
    for (int i = 0; i < 1000; ++i) {
      auto* item = new TTeItem(owner.get());
      std::string caption = i % 25 == 0 ? "-" : "Menu &item number " + std::to_string(i);
      item->SetCaption(std::u16string(caption.begin(), caption.end()));
      if (i % 10 == 3) item->SetShortCut(TextToShortCut("Ctrl+F" + std::to_string(i % 12 + 1)));
      root->Add(item);
    }
  }
};

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

double Seconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Through the interface, as the layout asks: the compiler may not see which
// measure it is and inline it here alone.
[[gnu::noinline]] double MeasureCaptionsSeconds(const TTeItem& root, TMenuTextMeasure& measure) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < root.Count(); ++i) benchmark::DoNotOptimize(measure.TextSize(root.Items(i)->Caption()));
  return Seconds(start);
}

[[gnu::noinline]] double LayoutSeconds(TTeItem& root, TMenuTextMeasure& measure) {
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(LayoutView(root, TMenuOrientation::kmoVertical, {3, 3}, measure, {19, {}}));
  return Seconds(start);
}

// Both in turn, so that both see the same machine; "ratio" compares the
// fastest round of each, "median_ratio" the medians.
void BM_MenuLayoutVsMeasuringCaptions(benchmark::State& state) {
  TMenuOf1000 menu;
  TTableMeasure measure;
  std::vector<double> measured, laidOut;
  for (auto _ : state) {
    const double m = MeasureCaptionsSeconds(*menu.root, measure);
    const double l = LayoutSeconds(*menu.root, measure);
    measured.push_back(m);
    laidOut.push_back(l);
    state.SetIterationTime(l);
  }
  state.counters["measure_us"] = Median(measured) * 1e6;
  state.counters["layout_us"] = Median(laidOut) * 1e6;
  state.counters["ratio"] = *std::min_element(laidOut.begin(), laidOut.end()) /
                            *std::min_element(measured.begin(), measured.end());
  state.counters["median_ratio"] = Median(laidOut) / Median(measured);
}
BENCHMARK(BM_MenuLayoutVsMeasuringCaptions)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace

#ifdef _WIN32
#include <windows.h>

#include "forms/win/DefaultForm.h"
#include "forms/win/Hooks.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"

namespace {

constexpr UINT kUnhandled = WM_USER + 0x2F1;
constexpr int kBatch = 2000;

// A hook like the form component: it handles its own messages and lets the
// rest through.
class TPassingHook : public TTeHook {
public:
  using TTeHook::TTeHook;
};

double SecondsFor(HWND window) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(::SendMessageW(window, kUnhandled, i, 0));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct TForms {
  std::unique_ptr<TForm> plain = std::make_unique<TForm>(nullptr);
  std::unique_ptr<TForm> hooked = std::make_unique<TForm>(nullptr);
  TForms() {
    plain->HandleNeeded();
    auto* hook = new TPassingHook(hooked.get());
    hook->SetControl(hooked.get());
    hook->SetActive(true);
  }
};

// Both windows in turn, batch by batch, so that both see the same machine.
// The time reported is the hooked batch; "ratio" compares the fastest batch
// of each (the least disturbed by other programs on a busy machine),
// "median_ratio" the medians.
void BM_UnhandledMessageHookedVsUnhooked(benchmark::State& state) {
  TForms forms;
  std::vector<double> plain, hooked;
  for (auto _ : state) {
    const double p = SecondsFor(forms.plain->Handle());
    const double h = SecondsFor(forms.hooked->Handle());
    plain.push_back(p);
    hooked.push_back(h);
    state.SetIterationTime(h / kBatch);
  }
  state.counters["unhooked_ns"] = Median(plain) / kBatch * 1e9;
  state.counters["hooked_ns"] = Median(hooked) / kBatch * 1e9;
  state.counters["ratio"] = *std::min_element(hooked.begin(), hooked.end()) /
                            *std::min_element(plain.begin(), plain.end());
  state.counters["median_ratio"] = Median(hooked) / Median(plain);
}
BENCHMARK(BM_UnhandledMessageHookedVsUnhooked)->UseManualTime()->Iterations(100)->Unit(benchmark::kNanosecond);

// The caption's point: the platform and the frame both find the caption
// after looking at the buttons and the edges.
double HitTestSecondsFor(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  const LPARAM point = MAKELPARAM(r.left + (r.right - r.left) / 3, r.top + 8);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(::SendMessageW(window, WM_NCHITTEST, 0, point));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct TFrames {
  std::unique_ptr<TForm> plain = std::make_unique<TForm>(nullptr);
  std::unique_ptr<TForm> skinned = std::make_unique<TForm>(nullptr);
  TFrames() {
    for (TForm* form : {plain.get(), skinned.get()}) {
      form->SetBorderStyle(TFormBorderStyle::bsDialog);
      form->SetBounds(100, 100, 760, 540);
      form->HandleNeeded();
    }
    auto* skin = new TTeDefaultForm(skinned.get());
    skin->SetBorderStyle(TTeBorderStyle::kbsDialog);
    skin->Loaded();
    skinned->SetBounds(100, 100, 760, 540);
  }
};

void BM_HitTestSkinnedVsPlatform(benchmark::State& state) {
  TFrames frames;
  std::vector<double> plain, skinned;
  for (auto _ : state) {
    const double p = HitTestSecondsFor(frames.plain->Handle());
    const double s = HitTestSecondsFor(frames.skinned->Handle());
    plain.push_back(p);
    skinned.push_back(s);
    state.SetIterationTime(s / kBatch);
  }
  state.counters["platform_ns"] = Median(plain) / kBatch * 1e9;
  state.counters["skinned_ns"] = Median(skinned) / kBatch * 1e9;
  state.counters["ratio"] = Median(skinned) / Median(plain);
}
BENCHMARK(BM_HitTestSkinnedVsPlatform)->UseManualTime()->Iterations(60)->Unit(benchmark::kNanosecond);

}  // namespace

#endif  // _WIN32

BENCHMARK_MAIN();
