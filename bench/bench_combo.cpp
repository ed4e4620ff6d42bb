// The themed combo box against the platform's own under Wine, both 200
// pixels wide with 10,000 items and the middle one chosen: a drop-down to a
// painted list (timed), closed again outside the timing. Classic look (the
// goal: at most 1.5) and the launcher's theme (reported).
#include <benchmark/benchmark.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "WinBenchSupport.h"
#include "controls/win/TeComboBox.h"
#include "engine/ThemeManager.h"
#include "framework/win/Form.h"
#include "resources/themes/RevUdavi/MakeCurrent.h"

using namespace kestrune;
using namespace kestrune::bench;

namespace {

// 10,000 items, with item 5000 as the chosen middle one.
constexpr int kItems = 10000;
constexpr int kChosen = kItems / 2;
constexpr int kWidth = 200;
constexpr int kDropDowns = 10;

// Each caption is distinct and carries its index.
std::string Caption(int index) { return "Item " + std::to_string(index) + " of the benchmark combo"; }

struct TPlatformCombo {
  HWND host = nullptr;
  HWND combo = nullptr;
  HWND list = nullptr;
  TPlatformCombo() {
    // A visible top-level STATIC window hosts the combo at x 420, beside the themed form at x 20.
    host = ::CreateWindowExW(0, L"STATIC", L"platform", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 420, 20, 300, 300, nullptr,
                             nullptr, ::GetModuleHandleW(nullptr), nullptr);
    // The height of 200 is the drop-down list's room, not the closed box's.
    combo = ::CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 10, 10,
                              kWidth, 200, host, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    ::SendMessageW(combo, CB_INITSTORAGE, kItems, kItems * 40);
    // The captions are narrow strings, so the ANSI add message is used.
    for (int i = 0; i < kItems; ++i) {
      const std::string caption = Caption(i);
      ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(caption.c_str()));
    }
    ::SendMessageW(combo, CB_SETCURSEL, kChosen, 0);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    // The list window stays null if the info call fails; the benchmark checks for that and skips.
    if (::GetComboBoxInfo(combo, &info)) list = info.hwndList;
  }
  ~TPlatformCombo() { ::DestroyWindow(host); }
  TPlatformCombo(const TPlatformCombo&) = delete;
  TPlatformCombo& operator=(const TPlatformCombo&) = delete;
  // UpdateWindow makes the list paint before Open returns, so the timing includes the painted
  // list.
  void Open() {
    ::SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    ::UpdateWindow(list);
  }
  // Closing happens outside the timing; batch calls it after each timed Open.
  void Close() { ::SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0); }
};

struct TThemedCombo {
  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TTeComboBox* combo = nullptr;
  TThemedCombo() {
    form->SetBounds(20, 20, 300, 300);
    combo = new TTeComboBox(form.get());
    combo->SetParent(form.get());
    combo->SetBounds(10, 10, kWidth, 21);
    // The 10,000 adds are grouped between BeginUpdate and EndUpdate.
    combo->Items().BeginUpdate();
    for (int i = 0; i < kItems; ++i) combo->Items().Add(Caption(i));
    combo->Items().EndUpdate();
    combo->SetComboStyle(TTeComboStyle::kcsDropDownList);
    combo->SetItemIndex(kChosen);
    form->Show();
  }
  // Updates the combo's window so that its painting falls inside the timed Open.
  void Open() {
    combo->DropDown();
    ::UpdateWindow(combo->ComboWindow()->Handle());
  }
  void Close() { combo->CloseUp(); }
};

enum TLook : int { kClassic = 0, kThemed = 1 };

void BM_ComboDropDown(benchmark::State& state) {
  // Argument 1 makes the launcher's theme from its source and skips on failure; argument 0 removes
  // any theme.
  if (state.range(0) == kThemed) {
    if (!revudavi::MakeCurrentFromSource(KESTRUNE_SOURCE_DIR)) {
      state.SkipWithError("the launcher's theme could not be made");
      return;
    }
  } else {
    RemoveCurrentTheme();
  }
  TPlatformCombo platform;
  TThemedCombo themed;
  // Lets both windows be shown and painted before the checks and the timing.
  PumpFor(200);
  if (!platform.list || themed.combo->Items().Count() != kItems) {
    state.SkipWithError("the combo boxes were not filled");
    return;
  }
  // A trial drop-down confirms the themed list opens at item 5000. Only the Open steps are timed
  // later, so a list that opened elsewhere would skew them; the run skips instead.
  themed.Open();
  const bool shown = themed.combo->DroppedDown() && themed.combo->ListBox()->Current() == kChosen;
  themed.Close();
  if (!shown) {
    state.SkipWithError("the themed list did not open at the chosen item");
    return;
  }
  // Returns, for one side, a batch that sums the times of 10 Opens. Close and Settle stay untimed,
  // and Settle drains the messages from each close before the next Open.
  auto batch = [](auto& side) {
    return [&side] {
      double seconds = 0;
      for (int i = 0; i < kDropDowns; ++i) {
        seconds += SecondsFor([&] { side.Open(); });
        side.Close();
        Settle();
      }
      return seconds;
    };
  };
  // The factor 1e3 reports milliseconds per drop-down: a median batch of 0.05 s gives 0.05 / 10 *
  // 1e3 = 5 ms.
  CompareInTurn(state, batch(platform), batch(themed), kDropDowns, "platform_ms", "themed_ms", 1e3);
}
// Runs once classic and once themed, 5 iterations each, with the manual time being the themed
// side's time per drop-down.
BENCHMARK(BM_ComboDropDown)->ArgName("themed")->Arg(kClassic)->Arg(kThemed)->UseManualTime()->Iterations(5)->Unit(
    benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
