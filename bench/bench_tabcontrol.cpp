// The themed tab control against the platform's tab control under Wine, both
// 400 x 300 with the same 1,000 captions in the same font, classic look (no
// visual styles), single-line and multi-line: hit testing points across the
// tab band (goal: at most 1.0), a full repaint (at most 1.5) and selecting
// the last tab and then the first again (at most 1.0).
#include <benchmark/benchmark.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "WinBenchSupport.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/TeTabControl.h"
#include "engine/ThemeManager.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Form.h"

using namespace kestrune;
using namespace kestrune::bench;

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kTabs = 1000;

std::string Caption(int index) {
  static const char* const kWords[] = {"Tab", "Page", "Sheet", "Options", "Preview", "Details"};
  return std::string(kWords[index % 6]) + " " + std::to_string(index);
}

struct TTabPair {
  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TTeTabControl* themed = nullptr;
  HWND host = nullptr;
  HWND platform = nullptr;

  explicit TTabPair(bool multiLine) {
    RemoveCurrentTheme();
    form->SetBounds(20, 20, kWidth + 40, kHeight + 60);
    themed = new TTeTabControl(form.get());
    themed->SetParent(form.get());
    themed->SetBounds(10, 10, kWidth, kHeight);
    themed->SetMultiLine(multiLine);
    themed->Tabs().BeginUpdate();
    for (int i = 0; i < kTabs; ++i) themed->Tabs().Add(Caption(i));
    themed->Tabs().EndUpdate();
    themed->SetTabIndex(0);
    form->Show();

    INITCOMMONCONTROLSEX init{sizeof init, ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&init);
    host = ::CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 480, 20, kWidth + 40, kHeight + 60,
                             nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    platform = ::CreateWindowExW(0, WC_TABCONTROLW, L"",
                                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | (multiLine ? TCS_MULTILINE : 0), 10, 10,
                                 kWidth, kHeight, host, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    // The same font on both.
    ::SendMessageW(platform, WM_SETFONT, reinterpret_cast<WPARAM>(themed->Font().Handle()), FALSE);
    for (int i = 0; i < kTabs; ++i) {
      std::u16string text = Utf8ToUtf16(Caption(i));
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = reinterpret_cast<LPWSTR>(text.data());
      ::SendMessageW(platform, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    ::SendMessageW(platform, TCM_SETCURSEL, 0, 0);
    PumpFor(200);
  }
  ~TTabPair() { ::DestroyWindow(host); }
  TTabPair(const TTabPair&) = delete;
  TTabPair& operator=(const TTabPair&) = delete;
};

// The themed control would follow the platform's visual style where one is
// in force: the comparison is of the classic looks.
bool SkippedUnlessClassic(benchmark::State& state) {
  if (!PlatformStylesInForce()) return false;
  state.SkipWithError("the platform's visual style is in force: not the classic look");
  return true;
}

void Repaint(HWND window) {
  ::InvalidateRect(window, nullptr, TRUE);
  ::UpdateWindow(window);
}

// Points across the tab band (single-line: the strip's height; multi-line:
// the upper part of the control, where the rows stand).
std::vector<POINT> BandPoints(bool multiLine) {
  std::vector<POINT> points;
  const int depth = multiLine ? kHeight - 20 : 20;
  for (int y = 2; y < depth; y += 7) {
    for (int x = 3; x < kWidth; x += 13) points.push_back({x, y});
  }
  return points;
}

void BM_TabHitTest(benchmark::State& state) {
  const bool multiLine = state.range(0) != 0;
  TTabPair pair(multiLine);
  if (SkippedUnlessClassic(state)) return;
  const std::vector<POINT> points = BandPoints(multiLine);
  int hits = 0;
  for (const POINT& p : points) hits += pair.themed->TabAt(p.x, p.y) >= 0;
  CompareInTurn(
      state,
      [&] {
        return SecondsFor([&] {
          for (POINT p : points) {
            TCHITTESTINFO info{p, 0};
            benchmark::DoNotOptimize(::SendMessageW(pair.platform, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
          }
        });
      },
      [&] {
        return SecondsFor([&] {
          for (POINT p : points) benchmark::DoNotOptimize(pair.themed->TabAt(p.x, p.y));
        });
      },
      static_cast<int>(points.size()), "platform_ns", "themed_ns", 1e9);
  state.counters["points"] = static_cast<double>(points.size());
  state.counters["themed_hits"] = hits;
}
BENCHMARK(BM_TabHitTest)->ArgName("multiline")->Arg(0)->Arg(1)->UseManualTime()->Iterations(6)->Unit(
    benchmark::kNanosecond);

void BM_TabRepaint(benchmark::State& state) {
  TTabPair pair(state.range(0) != 0);
  if (SkippedUnlessClassic(state)) return;
  // The platform's wrapped control measures every caption at each paint.
  const int kRepaints = state.range(0) != 0 ? 2 : 10;
  auto repaints = [kRepaints](HWND window) {
    return [window, kRepaints] {
      return SecondsFor([&] {
        for (int i = 0; i < kRepaints; ++i) Repaint(window);
      });
    };
  };
  CompareInTurn(state, repaints(pair.platform), repaints(pair.themed->Handle()), kRepaints, "platform_us",
                "themed_us", 1e6);
}
BENCHMARK(BM_TabRepaint)->ArgName("multiline")->Arg(0)->Arg(1)->UseManualTime()->Iterations(4)->Unit(
    benchmark::kMicrosecond);

// The last tab selected and shown, then the first again.
void BM_TabSelectLast(benchmark::State& state) {
  TTabPair pair(state.range(0) != 0);
  if (SkippedUnlessClassic(state)) return;
  const int kRounds = state.range(0) != 0 ? 1 : 5;
  CompareInTurn(
      state,
      [&] {
        return SecondsFor([&] {
          for (int i = 0; i < kRounds; ++i) {
            ::SendMessageW(pair.platform, TCM_SETCURSEL, kTabs - 1, 0);
            ::UpdateWindow(pair.platform);
            ::SendMessageW(pair.platform, TCM_SETCURSEL, 0, 0);
            ::UpdateWindow(pair.platform);
          }
        });
      },
      [&] {
        return SecondsFor([&] {
          for (int i = 0; i < kRounds; ++i) {
            pair.themed->SetTabIndex(kTabs - 1);
            ::UpdateWindow(pair.themed->Handle());
            pair.themed->SetTabIndex(0);
            ::UpdateWindow(pair.themed->Handle());
          }
        });
      },
      2 * kRounds, "platform_us", "themed_us", 1e6);
  pair.themed->SetTabIndex(kTabs - 1);
  state.counters["last_selected"] = pair.themed->TabIndex() == kTabs - 1 ? 1 : 0;
}
BENCHMARK(BM_TabSelectLast)->ArgName("multiline")->Arg(0)->Arg(1)->UseManualTime()->Iterations(4)->Unit(
    benchmark::kMicrosecond);

}  // namespace

KESTRUNE_CLASSIC_BENCHMARK_MAIN()
