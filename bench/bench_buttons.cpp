// The themed buttons under Wine (Win32 only; natively this program has no
// benchmarks). The program carries a manifest for version 6 of the common
// controls, so the platform's buttons draw with its visual style.
//
// - A form of 20 push buttons, 20 check boxes and 20 speed buttons repainted
//   whole against the same form of 60 platform buttons: under the launcher's
//   theme against the platform's visual style (target: at most 1.0); the
//   code-drawn themes against the platform's classic buttons; no theme
//   (where the platform's visual style is in force, ours draw its parts)
//   against the platform's visual style.
// - A hover change of a push button (stop, two renders, start of the fade)
//   against one plain repaint of it, under the launcher's theme (target: at
//   most 2.5).
// - ThemeBuilding "Flat" to "OfficeXP" with the form shown, until repainted,
//   against a plain repaint of the form (target: at most 2.0).
#include <benchmark/benchmark.h>

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "controls/win/TeButton.h"
#include "controls/win/TeCheckBox.h"
#include "controls/win/TeSpeedButton.h"
#include "engine/ThemeEngine.h"
#include "engine/ThemeManager.h"
#include "framework/core/Messages.h"
#include "framework/core/Stream.h"
#include "framework/win/Button.h"
#include "framework/win/Form.h"
#include "resources/themes/RevUdavi/ThemeBuild.h"
#include "themes/flat/win/FlatTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

using namespace kestrune;

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 10;
constexpr int kCellWidth = 80;
constexpr int kCellHeight = 28;

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

template <typename Step>
double SecondsFor(int times, Step step) {
  ::GdiFlush();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) step();
  ::GdiFlush();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Baseline and measured in turn; the ratio of the fastest batches (the least
// disturbed by other programs on the machine) and of the medians.
template <typename Baseline, typename Measured>
void CompareInTurn(benchmark::State& state, Baseline baseline, Measured measured, int operations,
                   const char* baselineName, const char* measuredName) {
  std::vector<double> base, measure;
  for (auto _ : state) {
    base.push_back(baseline());
    measure.push_back(measured());
    state.SetIterationTime(measure.back() / operations);
  }
  state.counters[baselineName] = Median(base) / operations * 1e6;
  state.counters[measuredName] = Median(measure) / operations * 1e6;
  state.counters["ratio"] = *std::min_element(measure.begin(), measure.end()) /
                            *std::min_element(base.begin(), base.end());
  state.counters["median_ratio"] = Median(measure) / Median(base);
}

void PumpFor(std::chrono::milliseconds time) {
  const auto until = std::chrono::steady_clock::now() + time;
  MSG msg;
  while (std::chrono::steady_clock::now() < until) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    ::Sleep(5);
  }
}

// The whole form and every control in it, painted before this returns.
void Repaint(HWND window) {
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// What is invalid, painted before this returns.
void PaintInvalid(HWND window) { ::RedrawWindow(window, nullptr, nullptr, RDW_ALLCHILDREN | RDW_UPDATENOW); }

// The launcher's theme, compiled from its source text once.
std::unique_ptr<TteCustomTheme> RevUdavi() {
  static const std::vector<std::uint8_t> bytes = [] {
    TFileStream text(KESTRUNE_SOURCE_DIR "/resources/themes/RevUdavi/RevUdavi.ini", TFileMode::fmOpenRead);
    std::string ini(static_cast<std::size_t>(text.Size()), '\0');
    text.ReadBuffer(ini.data(), ini.size());
    TMsStylesData data;
    revudavi::BuildThemeData(data, ini);
    return revudavi::ThemeStreamBytes(data);
  }();
  TMemoryStream stream(bytes);
  auto theme = CreateTheme<TTeThemeMsStyles>();
  if (!theme->LoadFromStream(stream)) return nullptr;
  return theme;
}

void RegisterOnce() {
  static const bool registered = [] {
    RegisterMsStylesTheme();
    RegisterFlatThemes();
    return true;
  }();
  (void)registered;
}

// An entry point of the visual-styles library, or null.
template <typename F>
F* StylesEntry(const char* name) {
  static HMODULE library = ::LoadLibraryW(L"uxtheme.dll");
  if (!library) return nullptr;
  return reinterpret_cast<F*>(reinterpret_cast<void (*)()>(::GetProcAddress(library, name)));
}

// The platform's classic look for one window, whatever style is in force.
void ClassicLook(HWND window) {
  if (auto* set = StylesEntry<HRESULT WINAPI(HWND, LPCWSTR, LPCWSTR)>("SetWindowTheme")) set(window, L" ", L" ");
}

// Whether the platform draws its buttons with a visual style.
bool PlatformStyled(HWND button) {
  auto* open = StylesEntry<HANDLE WINAPI(HWND, LPCWSTR)>("OpenThemeData");
  auto* close = StylesEntry<HRESULT WINAPI(HANDLE)>("CloseThemeData");
  if (!open || !close) return false;
  HANDLE data = open(button, L"Button");
  if (data) close(data);
  return data != nullptr;
}

TForm* NewForm(int top) {
  auto* form = new TForm(nullptr);
  form->SetBorderStyle(TFormBorderStyle::bsNone);
  form->SetBounds(10, top, kColumns * kCellWidth + 10, kRows * kCellHeight + 10);
  return form;
}

std::u16string Caption(const char* stem, int i) {
  const std::string text = stem + std::to_string(i);
  return std::u16string(text.begin(), text.end());
}

// The two forms of 60 controls, shown one above the other.
struct TButtonForms {
  std::unique_ptr<TForm> ours{NewForm(10)};
  std::unique_ptr<TForm> platform{NewForm(kRows * kCellHeight + 40)};
  std::vector<TButton*> platformButtons;
  TTeButton* firstButton = nullptr;

  TButtonForms() {
    for (int i = 0; i < kColumns * kRows; ++i) {
      const int left = 5 + i % kColumns * kCellWidth, top = 5 + i / kColumns * kCellHeight;
      TControl* control = nullptr;
      if (i % 3 == 0) {
        auto* b = new TTeButton(ours.get());
        b->SetCaption(Caption("Button ", i));
        if (!firstButton) firstButton = b;
        control = b;
      } else if (i % 3 == 1) {
        auto* c = new TTeCheckBox(ours.get());
        c->SetCaption(Caption("Check ", i));
        control = c;
      } else {
        auto* s = new TTeSpeedButton(ours.get());
        s->SetCaption(Caption("Speed ", i));
        control = s;
      }
      control->SetParent(ours.get());
      control->SetBounds(left, top, 75, 25);
      auto* p = new TButton(platform.get());
      p->SetParent(platform.get());
      p->SetBounds(left, top, 75, 25);
      p->SetWideCaption(Caption("Button ", i));
      platformButtons.push_back(p);
    }
    ours->Show();
    platform->Show();
    PumpFor(std::chrono::milliseconds(300));
  }
  void PlatformClassic() {
    for (TButton* b : platformButtons) ClassicLook(b->Handle());
    Repaint(platform->Handle());
  }
};

constexpr int kRepaints = 4;

// Argument: 0 the launcher's theme, 1 "Flat", 2 "OfficeXP", 3 no theme.
void BM_FormRepaintThemedVsPlatform(benchmark::State& state) {
  RegisterOnce();
  TButtonForms forms;
  const int mode = static_cast<int>(state.range(0));
  TTeThemeEngine engine(nullptr);
  if (mode == 0) {
    std::unique_ptr<TteCustomTheme> theme = RevUdavi();
    if (!theme) {
      state.SkipWithError("the launcher's theme could not be made");
      return;
    }
    SetCurrentTheme(std::move(theme));
  } else if (mode == 1 || mode == 2) {
    engine.SetThemeBuilding(mode == 1 ? "Flat" : "OfficeXP");
  } else {
    RemoveCurrentTheme();
  }
  state.counters["platform_styled"] = PlatformStyled(forms.platformButtons.front()->Handle()) ? 1 : 0;
  if (mode == 1 || mode == 2) forms.PlatformClassic();
  PumpFor(std::chrono::milliseconds(100));
  CompareInTurn(
      state, [&] { return SecondsFor(kRepaints, [&] { Repaint(forms.platform->Handle()); }); },
      [&] { return SecondsFor(kRepaints, [&] { Repaint(forms.ours->Handle()); }); }, kRepaints, "platform_us",
      "ours_us");
  RemoveCurrentTheme();
}
BENCHMARK(BM_FormRepaintThemedVsPlatform)
    ->ArgName("theme")
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);

constexpr int kHoverChanges = 20;

void BM_HoverChangeVsRepaint(benchmark::State& state) {
  RegisterOnce();
  TButtonForms forms;
  std::unique_ptr<TteCustomTheme> theme = RevUdavi();
  if (!theme) {
    state.SkipWithError("the launcher's theme could not be made");
    return;
  }
  SetCurrentTheme(std::move(theme));
  PumpFor(std::chrono::milliseconds(100));
  TTeButton& button = *forms.firstButton;
  HWND window = button.Handle();
  bool inside = false;
  const auto hover = [&] {
    inside = !inside;
    button.Perform(inside ? CM_MOUSEENTER : CM_MOUSELEAVE);
  };
  const auto repaint = [&] { ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); };
  CompareInTurn(
      state, [&] { return SecondsFor(kHoverChanges, repaint); }, [&] { return SecondsFor(kHoverChanges, hover); },
      kHoverChanges, "repaint_us", "hover_us");
  state.counters["slot"] = button.AnimationSlot();
  RemoveCurrentTheme();
}
BENCHMARK(BM_HoverChangeVsRepaint)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);

void BM_ThemeBuildingChangeVsRepaint(benchmark::State& state) {
  RegisterOnce();
  TButtonForms forms;
  TTeThemeEngine engine(nullptr);
  HWND form = forms.ours->Handle();
  const auto change = [&] {
    engine.SetThemeBuilding("Flat");
    PaintInvalid(form);
    return SecondsFor(1, [&] {
      engine.SetThemeBuilding("OfficeXP");
      PaintInvalid(form);
    });
  };
  const auto repaint = [&] { return SecondsFor(1, [&] { Repaint(form); }); };
  CompareInTurn(state, repaint, change, 1, "repaint_us", "change_us");
  RemoveCurrentTheme();
}
BENCHMARK(BM_ThemeBuildingChangeVsRepaint)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif  // _WIN32

BENCHMARK_MAIN();
