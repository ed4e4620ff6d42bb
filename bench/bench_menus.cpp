// Themed menus. Laying out the items of a 1,000-item menu against measuring
// their captions alone (target: at most 1.3 times): natively with widths
// from a table, under Wine with the platform's menu font in a device
// context, as the classic pop-up measures them.
//
// Win32 only, under Wine: a 20-item themed pop-up from the call to the end
// of its first WM_PAINT against the platform's own pop-up menu with the same
// items, each closed right after that paint returns (target: at most 1.5;
// the classic look and the launcher's theme are both reported).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/menus/MenuItem.h"
#include "forms/menus/MenuLayout.h"
#include "forms/menus/ShortCut.h"
#include "framework/core/Component.h"

#ifdef _WIN32
#include <windows.h>

#include "WinBenchSupport.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeEngineWin.h"
#include "forms/menus/win/MenuResources.h"
#include "forms/menus/win/PopupMenu.h"
#include "framework/win/Form.h"
#include "resources/themes/RevUdavi/MakeCurrent.h"
#endif

using namespace kestrune;

namespace {

std::u16string Widen(const std::string& text) { return {text.begin(), text.end()}; }

std::string CaptionOf(int index) { return index % 25 == 0 ? "-" : "Menu &item number " + std::to_string(index); }

struct TMenuOf {
  std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
  TTeItem* root = new TTeItem(owner.get());
  explicit TMenuOf(int count) {
    for (int i = 0; i < count; ++i) {
      auto* item = new TTeItem(owner.get());
      item->SetCaption(Widen(CaptionOf(i)));
      if (i % 10 == 3) item->SetShortCut(TextToShortCut("Ctrl+F" + std::to_string(i % 12 + 1)));
      root->Add(item);
    }
  }
};

#ifdef _WIN32
// Text sizes in the platform's menu font, as the classic pop-up measures.
class TCaptionMeasure : public TMenuTextMeasure {
public:
  TCaptionMeasure() : dc_(::CreateCompatibleDC(nullptr)) { old_ = ::SelectObject(dc_, MenuFont()); }
  ~TCaptionMeasure() override {
    ::SelectObject(dc_, old_);
    ::DeleteDC(dc_);
  }
  TCaptionMeasure(const TCaptionMeasure&) = delete;
  TCaptionMeasure& operator=(const TCaptionMeasure&) = delete;
  TSize TextSize(std::u16string_view text) override {
    SIZE size{};
    if (!text.empty()) {
      ::GetTextExtentPoint32W(dc_, reinterpret_cast<LPCWSTR>(text.data()), static_cast<int>(text.size()), &size);
    }
    return {size.cx, size.cy};
  }

private:
  HDC dc_;
  HGDIOBJ old_ = nullptr;
};
#else
// Advance widths by character, as a font's metrics would give them.
class TCaptionMeasure : public TMenuTextMeasure {
public:
  TCaptionMeasure() {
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
#endif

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
  TMenuOf menu(1000);
  TCaptionMeasure measure;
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

#ifdef _WIN32
constexpr int kPopupItems = 20;
constexpr UINT_PTR kStuckTimer = 0x5E11;

// Ends a menu right after the first WM_PAINT of its window returns: both
// menus paint their window by a sent WM_PAINT when they show it, which a
// hook on this thread sees return.
class TFirstPaintEnd {
public:
  // menuWindow: whether a window is the menu's; end: asks the menu to close.
  TFirstPaintEnd(std::function<bool(HWND)> menuWindow, std::function<void()> end)
      : menuWindow_(std::move(menuWindow)), end_(std::move(end)) {
    current_ = this;
    hook_ = ::SetWindowsHookExW(WH_CALLWNDPROCRET, &Returned, nullptr, ::GetCurrentThreadId());
    // A menu that never paints would hold the benchmark: it is closed after
    // a second and counted.
    timer_ = ::SetTimer(nullptr, kStuckTimer, 1000, &Stuck);
  }
  ~TFirstPaintEnd() {
    ::KillTimer(nullptr, timer_);
    ::UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  TFirstPaintEnd(const TFirstPaintEnd&) = delete;
  TFirstPaintEnd& operator=(const TFirstPaintEnd&) = delete;

  static inline int stuck = 0;

private:
  static LRESULT CALLBACK Returned(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && current_ && !current_->ended_ && sent->message == WM_PAINT &&
        current_->menuWindow_(sent->hwnd)) {
      current_->End();
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  }

  void End() {
    ended_ = true;
    end_();
  }

  static void CALLBACK Stuck(HWND, UINT, UINT_PTR, DWORD) {
    if (!current_ || current_->ended_) return;
    ++stuck;
    current_->End();
  }

  static inline TFirstPaintEnd* current_ = nullptr;
  std::function<bool(HWND)> menuWindow_;
  std::function<void()> end_;
  HHOOK hook_ = nullptr;
  UINT_PTR timer_ = 0;
  bool ended_ = false;
};

bool IsPlatformMenuWindow(HWND window) {
  wchar_t name[16]{};
  ::GetClassNameW(window, name, 16);
  return std::wstring(name) == L"#32768";
}

// The themed pop-up is a window of its own, shown on top without taking the
// activation; its view is recorded only after the first paint.
bool IsThemedPopupWindow(HWND window) {
  const LONG_PTR ex = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
  return (ex & WS_EX_TOOLWINDOW) && (ex & WS_EX_TOPMOST) && !IsPlatformMenuWindow(window);
}

struct TPopupSides {
  std::unique_ptr<TForm> owner = std::make_unique<TForm>(nullptr);
  HMENU platform = ::CreatePopupMenu();
  TTePopupMenu* themed = new TTePopupMenu(owner.get());
  POINT at{200, 150};

  TPopupSides() {
    for (int i = 0; i < kPopupItems; ++i) {
      const std::string caption = i == 10 ? "-" : CaptionOf(i + 1);
      if (caption == "-") {
        ::AppendMenuW(platform, MF_SEPARATOR, 0, nullptr);
      } else {
        const std::wstring text(caption.begin(), caption.end());
        ::AppendMenuW(platform, MF_STRING, 100 + i, text.c_str());
      }
      auto* item = new TTeItem(themed);
      item->SetCaption(Widen(caption));
      themed->Items()->Add(item);
    }
    owner->SetBounds(100, 100, 400, 300);
    owner->Show();
    ::SetForegroundWindow(owner->Handle());
    bench::PumpFor(300);
  }
  ~TPopupSides() { ::DestroyMenu(platform); }

  double PlatformSeconds() {
    return bench::SecondsFor([&] {
      TFirstPaintEnd end(&IsPlatformMenuWindow, [] { ::EndMenu(); });
      ::TrackPopupMenu(platform, TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, 0, owner->Handle(), nullptr);
    });
  }
  double ThemedSeconds() {
    return bench::SecondsFor([&] {
      // Escape at the first level closes the menu, through its own loop as
      // the platform's end goes through its loop.
      HWND painted = nullptr;
      TFirstPaintEnd end(
          [&](HWND window) {
            painted = window;
            return IsThemedPopupWindow(window);
          },
          [&] { ::PostMessageW(painted, WM_KEYDOWN, VK_ESCAPE, 0); });
      themed->Popup(at.x, at.y);
    });
  }
};

void PopupToFirstPaint(benchmark::State& state, bool underTheme) {
  StartThemeEngine();
  RegisterMsStylesTheme();
  if (underTheme && !revudavi::MakeCurrentFromSource(KESTRUNE_SOURCE_DIR)) {
    state.SkipWithError("the launcher's theme could not be built");
    return;
  }
  if (!underTheme) SetCurrentTheme(nullptr);
  TFirstPaintEnd::stuck = 0;
  {
    TPopupSides sides;
    bench::CompareInTurn(
        state, [&] { return sides.PlatformSeconds(); }, [&] { return sides.ThemedSeconds(); }, 1, "platform_us",
        "themed_us", 1e6);
  }
  state.counters["closed_by_timer"] = TFirstPaintEnd::stuck;
  SetCurrentTheme(nullptr);
}

void BM_PopupToFirstPaintClassicVsPlatform(benchmark::State& state) { PopupToFirstPaint(state, false); }
void BM_PopupToFirstPaintRevUdaviVsPlatform(benchmark::State& state) { PopupToFirstPaint(state, true); }
BENCHMARK(BM_PopupToFirstPaintClassicVsPlatform)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PopupToFirstPaintRevUdaviVsPlatform)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace

BENCHMARK_MAIN();
