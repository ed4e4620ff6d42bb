// The control gallery under Wine: its whole window (frame, every control)
// repainted under each theme against a window of platform controls laid out
// as the gallery's, the platform's visual style active (the program carries
// a manifest for version 6 of the common controls). Target: at most 1.5
// under RevUdavi; the other themes are reported.
//
// The platform window mirrors the gallery control by control: each themed
// control becomes the platform control of its kind at the same place, with
// the same caption, items and tabs; a container becomes a plain static
// window holding the mirrors of its children.
#include <benchmark/benchmark.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/win/TeCheckBox.h"
#include "controls/win/TeComboBox.h"
#include "controls/win/TeEdit.h"
#include "controls/win/TeListBox.h"
#include "controls/win/TeRadioButton.h"
#include "controls/win/TeStatusBar.h"
#include "controls/win/TeTabControl.h"
#include "engine/ThemeManager.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/FormResources.h"
#include "framework/win/WinClasses.h"
#include "tools/gallery/GalleryForm.h"
#include "WinBenchSupport.h"

using namespace kestrune;

namespace {

constexpr int kRepaints = 4;
constexpr wchar_t kPlatformWindowClass[] = L"KestruneGalleryBaseline";

const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

std::wstring WideOf(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// The whole window, frame and every child, painted before this returns.
void Repaint(HWND window) {
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

struct TPlatformKind {
  const wchar_t* ClassName;
  DWORD Style;
  DWORD ExStyle;
};

// The platform control that shows what a themed control of that class shows.
TPlatformKind PlatformKindOf(const TControl& control) {
  const std::string& name = control.ClassName();
  if (name == "TTeButton" || name == "TTeSpeedButton") return {L"Button", BS_PUSHBUTTON, 0};
  if (name == "TTeCheckBox") return {L"Button", BS_AUTO3STATE, 0};
  if (name == "TTeRadioButton") return {L"Button", BS_AUTORADIOBUTTON, 0};
  if (name == "TTeEdit" || name == "TTeSpinEdit") return {L"Edit", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
  if (name == "TTeComboBox") return {L"ComboBox", CBS_DROPDOWN | CBS_AUTOHSCROLL, 0};
  if (name == "TTeListBox") return {L"ListBox", LBS_NOINTEGRALHEIGHT | WS_VSCROLL, WS_EX_CLIENTEDGE};
  if (name == "TTeScrollBar")
    return {L"ScrollBar", static_cast<DWORD>(control.Width() >= control.Height() ? SBS_HORZ : SBS_VERT), 0};
  if (name == "TTeSpinButton") return {L"msctls_updown32", 0, 0};
  if (name == "TTeStatusBar") return {STATUSCLASSNAMEW, CCS_NOPARENTALIGN | CCS_NORESIZE, 0};
  if (name == "TTeTabControl") return {WC_TABCONTROLW, 0, 0};
  return {L"Static", 0, 0};
}

// Styles that show the control's state the way the themed one does.
DWORD StateStyle(const TControl& control) {
  DWORD style = control.Enabled() ? 0 : WS_DISABLED;
  if (const auto* edit = dynamic_cast<const TTeEdit*>(&control)) {
    if (edit->ReadOnly()) style |= ES_READONLY;
    if (edit->PasswordKind() != TTePasswordKind::pkNone) style |= ES_PASSWORD;
  }
  return style;
}

// Controls whose platform counterpart draws their inner parts itself (a
// list box's scroll bar, a spin button's arrows): their children are not
// mirrored.
bool DrawsItsOwnParts(const TControl& control) {
  const std::string& name = control.ClassName();
  return name == "TTeListBox" || name == "TTeSpinButton" || name == "TTeComboBox" || name == "TTeScrollBar";
}

void CopyItems(const TStrings& items, HWND window, UINT add) {
  for (int i = 0; i < items.Count(); ++i) {
    const std::wstring text = WideOf(items.Strings(i));
    ::SendMessageW(window, add, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

void CopyTabs(const TStrings& tabs, HWND window) {
  for (int i = 0; i < tabs.Count(); ++i) {
    std::wstring text = WideOf(tabs.Strings(i));
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    ::SendMessageW(window, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
}

void CopyPanels(const TTeStatusBar& status, HWND window) {
  const TTeStatusPanels& panels = status.Panels();
  std::vector<int> rights;
  int right = 0;
  for (int i = 0; i < panels.Count(); ++i) rights.push_back(right += panels.Items(i)->Width());
  if (!rights.empty()) rights.back() = -1;  // the last panel takes the rest
  ::SendMessageW(window, SB_SETPARTS, rights.size(), reinterpret_cast<LPARAM>(rights.data()));
  for (int i = 0; i < panels.Count(); ++i) {
    ::SendMessageW(window, SB_SETTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(Wide(panels.Items(i)->Text())));
  }
}

// Mirrors control (and, for a container, its children) into parent.
void Mirror(const TControl& control, HWND parent, HFONT font) {
  if (!control.Visible()) return;
  const TPlatformKind kind = PlatformKindOf(control);
  const HWND window = ::CreateWindowExW(kind.ExStyle, kind.ClassName, Wide(control.WideCaption()),
                                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.Style | StateStyle(control),
                                        control.Left(),
                                        control.Top(), control.Width(), control.Height(), parent, nullptr,
                                        ::GetModuleHandleW(nullptr), nullptr);
  if (!window) return;
  ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (const auto* combo = dynamic_cast<const TTeComboBox*>(&control)) {
    CopyItems(combo->Items(), window, CB_ADDSTRING);
    ::SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(combo->ItemIndex()), 0);
  } else if (const auto* list = dynamic_cast<const TTeListBox*>(&control)) {
    CopyItems(list->Items(), window, LB_ADDSTRING);
  } else if (const auto* tabs = dynamic_cast<const TTeTabControl*>(&control)) {
    CopyTabs(tabs->Tabs(), window);
  } else if (const auto* status = dynamic_cast<const TTeStatusBar*>(&control)) {
    CopyPanels(*status, window);
  } else if (const auto* check = dynamic_cast<const TTeCheckBox*>(&control)) {
    const TTeCheckBoxState state = check->State();
    ::SendMessageW(window, BM_SETCHECK,
                   state == TTeCheckBoxState::kcbsChecked ? BST_CHECKED
                   : state == TTeCheckBoxState::kcbsMixed ? BST_INDETERMINATE
                                                          : BST_UNCHECKED,
                   0);
  } else if (const auto* radio = dynamic_cast<const TTeRadioButton*>(&control)) {
    ::SendMessageW(window, BM_SETCHECK, radio->Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  if (DrawsItsOwnParts(control)) return;
  if (const auto* container = dynamic_cast<const TWinControl*>(&control)) {
    for (int i = 0; i < container->ControlCount(); ++i) Mirror(*container->Controls(i), window, font);
  }
}

void RegisterPlatformWindowClass() {
  static const bool registered = [] {
    WNDCLASSW kind{};
    kind.lpfnWndProc = ::DefWindowProcW;
    kind.hInstance = ::GetModuleHandleW(nullptr);
    kind.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* the arrow */);
    kind.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    kind.lpszClassName = kPlatformWindowClass;
    return ::RegisterClassW(&kind) != 0;
  }();
  (void)registered;
}

struct TWindowDeleter {
  void operator()(HWND window) const { ::DestroyWindow(window); }
};
using TWindowHandle = std::unique_ptr<std::remove_pointer_t<HWND>, TWindowDeleter>;

// The platform window of the gallery's size, title and layout, in its place
// (the one timed is brought to the top first: a covered window paints
// only what shows).
TWindowHandle PlatformGallery(TfGallery& gallery) {
  RegisterPlatformWindowClass();
  const int width = gallery.Width(), height = gallery.Height();
  TWindowHandle window(::CreateWindowExW(0, kPlatformWindowClass, Wide(gallery.WideCaption()),
                                         WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, gallery.Left(),
                                         gallery.Top(), width, height, nullptr, nullptr,
                                         ::GetModuleHandleW(nullptr), nullptr));
  if (!window) return window;
  // The client of the gallery's size, whatever frame each window has.
  RECT client{};
  ::GetClientRect(gallery.Handle(), &client);
  RECT outer{0, 0, client.right, client.bottom};
  ::AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
  ::SetWindowPos(window.get(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const auto font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  for (int i = 0; i < gallery.ControlCount(); ++i) Mirror(*gallery.Controls(i), window.get(), font);
  ::ShowWindow(window.get(), SW_SHOWNOACTIVATE);
  return window;
}

BOOL CALLBACK CountWindow(HWND, LPARAM counter) {
  ++*reinterpret_cast<int*>(counter);
  return TRUE;
}

int DescendantCount(HWND window) {
  int count = 0;
  ::EnumChildWindows(window, CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

// Whether the platform draws its edits with a visual style.
bool PlatformStyled(HWND window) {
  static HMODULE library = ::LoadLibraryW(L"uxtheme.dll");
  if (!library) return false;
  auto* open = reinterpret_cast<HANDLE(WINAPI*)(HWND, LPCWSTR)>(
      reinterpret_cast<void (*)()>(::GetProcAddress(library, "OpenThemeData")));
  auto* close = reinterpret_cast<HRESULT(WINAPI*)(HANDLE)>(
      reinterpret_cast<void (*)()>(::GetProcAddress(library, "CloseThemeData")));
  if (!open || !close) return false;
  HANDLE data = open(window, L"Edit");
  if (data) close(data);
  return data != nullptr;
}

std::unique_ptr<TfGallery> LoadGallery() {
  static const bool registered = [] {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterGalleryClasses();
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&classes);
    return true;
  }();
  (void)registered;
  auto gallery = std::make_unique<TfGallery>(nullptr);
  TFileStream description(KESTRUNE_BINARY_DIR "/tools/gallery/fGallery.desc", TFileMode::fmOpenRead);
  ReadForm(*gallery, description);
  gallery->DoCreate();
  gallery->Show();
  return gallery;
}

const char* const kThemes[] = {"RevUdavi", "light", "Flat", "OfficeXP", "No theme"};

// Argument: the index in kThemes.
void BM_GalleryRepaintVsPlatform(benchmark::State& state) {
  const std::string theme = kThemes[state.range(0)];
  std::unique_ptr<TfGallery> gallery = LoadGallery();
  if (!gallery->SelectTheme(theme)) {
    state.SkipWithError(("the gallery could not select " + theme).c_str());
    return;
  }
  TWindowHandle platform = PlatformGallery(*gallery);
  if (!platform) {
    state.SkipWithError("the platform window could not be made");
    return;
  }
  bench::PumpFor(300);
  state.counters["platform_styled"] = PlatformStyled(platform.get()) ? 1 : 0;
  // Windows on either side: the mirror is whole when the platform's count is
  // the gallery's less what its controls make inside themselves.
  state.counters["platform_windows"] = DescendantCount(platform.get());
  state.counters["gallery_windows"] = DescendantCount(gallery->Handle());
  const HWND ours = gallery->Handle();
  const auto repaints = [](HWND window) {
    return [window] {
      ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      return bench::SecondsFor([window] {
        for (int i = 0; i < kRepaints; ++i) Repaint(window);
      });
    };
  };
  bench::CompareInTurn(state, repaints(platform.get()), repaints(ours), kRepaints, "platform_us", "gallery_us", 1e6);
  platform.reset();
  gallery.reset();
  RemoveCurrentTheme();
}
BENCHMARK(BM_GalleryRepaintVsPlatform)
    ->ArgName("theme")
    ->DenseRange(0, static_cast<int>(std::size(kThemes)) - 1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
