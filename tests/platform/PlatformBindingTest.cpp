// The optional platform services bound at run time, under Wine: the real
// modules, a loader that hides some of them, one monitor, and the prefix's
// visual style switched on and off for a child process.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/win/Handles.h"
#include "platform/PlatformBinding.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/VisualStyleSettings.h"

namespace kestrune {
namespace {

// The platform's loader, with modules and entry points that can be hidden
// and every load and free counted by module name.
class TTestLoader : public TModuleLoader {
public:
  // Names for which Load and Find answer null, as if the module were not there; a name must match
  // exactly to be hidden.
  std::set<std::string> HiddenModules;
  // Entry names that Entry answers null for, whichever module is asked.
  std::set<std::string> HiddenEntries;
  // Only successful loads are counted, so a hidden module never appears here.
  std::map<std::string, int> Loads;
  // Charged to the name that Load recorded for the handle, so these counts line up with Loads
  // module by module.
  std::map<std::string, int> Frees;
  // Counts every lookup, including lookups of hidden modules.
  std::map<std::string, int> Finds;

  // A hidden module is turned away before the system loader is reached, so nothing is loaded,
  // counted or named for it. A successful load records its handle's name so that Free can charge
  // the matching module.
  HMODULE Load(const char* fileName) override {
    if (HiddenModules.count(fileName)) return nullptr;
    HMODULE module = system_.Load(fileName);
    if (module) {
      ++Loads[fileName];
      names_[module] = fileName;
    }
    return module;
  }
  // The count comes before the hidden check, so a test can see that a module was looked up even
  // when the lookup answered null.
  HMODULE Find(const char* fileName) override {
    ++Finds[fileName];
    return HiddenModules.count(fileName) ? nullptr : system_.Find(fileName);
  }
  // The free is counted under the name recorded by Load for this handle, then passed on to the
  // real loader.
  void Free(HMODULE module) override {
    ++Frees[names_[module]];
    system_.Free(module);
  }
  // Hiding goes by entry name alone, so one name hides that entry in every module.
  FARPROC Entry(HMODULE module, const char* name) override {
    return HiddenEntries.count(name) ? nullptr : system_.Entry(module, name);
  }
  // Sums all loads minus all frees across modules. For example, one load each of uxtheme and
  // user32 with one free each gives 2 - 2 = 0, meaning nothing the binding loaded is still held.
  int Outstanding() const {
    int count = 0;
    for (const auto& [name, loads] : Loads) count += loads;
    for (const auto& [name, frees] : Frees) count -= frees;
    return count;
  }

private:
  // Does the real loading, finding, freeing and entry lookup behind the counting and hiding.
  TSystemModuleLoader system_;
  // Maps each handle Load returned to its file name, for charging frees.
  std::map<HMODULE, std::string> names_;
};

// The facts of an NT platform that is not version 4, the first case in the transparent-blit table
// below.
TPlatformFacts NtFacts() { return TPlatformFacts{true, false}; }

// Casts each index from 0 up to kStylesEntryCount to a styles entry and answers false at the first
// bound one. An empty set of entries counts as all absent.
bool AllStylesEntriesAbsent(const TPlatformBinding& binding) {
  for (std::size_t i = 0; i < kStylesEntryCount; ++i)
    if (binding.StylesEntry<void()>(static_cast<TStylesEntry>(i))) return false;
  return true;
}

// Platform id 2 at version 5.1 or higher passes. The major version decides before the minor, so
// 4.90 fails despite its large minor, while 6.0 and 10.0 pass. Ids 1 and 0 fail even at 5.1 or
// 6.0, and no version record fails.
TEST(PlatformVersion, NT51OrLaterIsAnNTOfVersion51OrHigher) {
  struct TCase {
    std::optional<TPlatformVersion> version;
    bool expected;
  };
  const TCase cases[] = {
      {std::nullopt, false},
      {TPlatformVersion{2, 5, 0}, false},
      {TPlatformVersion{2, 5, 1}, true},
      {TPlatformVersion{2, 5, 2}, true},
      {TPlatformVersion{2, 6, 0}, true},
      {TPlatformVersion{2, 10, 0}, true},
      {TPlatformVersion{2, 4, 90}, false},
      {TPlatformVersion{1, 5, 1}, false},
      {TPlatformVersion{0, 6, 0}, false},
  };
  // Labels any failure with the case, as "2/5.1" or "none".
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.version ? std::to_string(c.version->PlatformId) + "/" + std::to_string(c.version->MajorVersion) +
                                 "." + std::to_string(c.version->MinorVersion)
                           : std::string("none"));
    EXPECT_EQ(IsNT51OrLater(c.version), c.expected);
  }
}

// With uxtheme hidden, the binding never gets the library at construction, and a later LoadStyles
// cannot get it either. Styles stay inactive and every entry stays null.
TEST(PlatformBinding, WithoutTheStylesLibraryEveryStylesEntryIsAbsent) {
  TTestLoader loader;
  loader.HiddenModules = {"uxtheme.dll"};
  TPlatformBinding binding(loader, NtFacts());
  EXPECT_FALSE(binding.StylesLoaded());
  EXPECT_FALSE(binding.StylesActive());
  EXPECT_FALSE(binding.LoadStyles());
  EXPECT_FALSE(binding.StylesActive());
  EXPECT_TRUE(AllStylesEntriesAbsent(binding));
  // The other services do not depend on it.
  EXPECT_TRUE(binding.LayeredAvailable());
  // Transparent blitting still binds on NT even without the styles library.
  EXPECT_TRUE(binding.TransparentBltAvailable());
}

// Construction already binds the styles library and holds one reference to it. The six listed
// entries must resolve.
TEST(PlatformBinding, BindsEveryStylesEntryOfThePlatformsLibrary) {
  TTestLoader loader;
  TPlatformBinding binding(loader, NtFacts());
  ASSERT_TRUE(binding.StylesLoaded());
  EXPECT_EQ(binding.StylesReferences(), 1);
  for (TStylesEntry entry : {TStylesEntry::OpenThemeData, TStylesEntry::CloseThemeData,
                             TStylesEntry::DrawThemeBackground, TStylesEntry::IsThemeActive,
                             TStylesEntry::IsAppThemed, TStylesEntry::SetWindowTheme})
    EXPECT_NE(binding.StylesEntry<void()>(entry), nullptr) << StylesEntryName(entry);
  // Only the names of these two entries are checked, not whether they are bound.
  EXPECT_STREQ(StylesEntryName(TStylesEntry::EnableTheming), "EnableTheming");
  EXPECT_STREQ(StylesEntryName(TStylesEntry::GetThemeBackgroundContentRect), "GetThemeBackgroundContentRect");
}

// Construction's reference plus one LoadStyles makes two, yet the module was loaded only once.
// Five frees drop the count to zero and stop there, and the module is freed only on the step that
// reaches zero.
TEST(PlatformBinding, FreeStylesPastZeroKeepsTheCountAtZeroAndFreesOnce) {
  TTestLoader loader;
  TPlatformBinding binding(loader, NtFacts());
  ASSERT_TRUE(binding.StylesLoaded());
  EXPECT_TRUE(binding.LoadStyles());
  EXPECT_EQ(binding.StylesReferences(), 2);
  EXPECT_EQ(loader.Loads["uxtheme.dll"], 1);  // bound once
  for (int i = 0; i < 5; ++i) binding.FreeStyles();
  EXPECT_EQ(binding.StylesReferences(), 0);
  EXPECT_EQ(loader.Frees["uxtheme.dll"], 1);
  EXPECT_FALSE(binding.StylesLoaded());
  EXPECT_FALSE(binding.StylesActive());
  EXPECT_TRUE(AllStylesEntriesAbsent(binding));
  // Loading again binds anew.
  EXPECT_TRUE(binding.LoadStyles());
  EXPECT_EQ(binding.StylesReferences(), 1);
  EXPECT_EQ(loader.Loads["uxtheme.dll"], 2);
  EXPECT_NE(binding.StylesEntry<void()>(TStylesEntry::OpenThemeData), nullptr);
}

// Two threads each run 200 load/free pairs on one binding. The final count must be zero, and
// module loads and frees must balance exactly.
TEST(PlatformBinding, LoadAndFreeFromSeveralThreadsKeepTheCountConsistent) {
  TTestLoader loader;
  TPlatformBinding binding(loader, NtFacts());
  // Drops construction's reference to zero, so a thread's LoadStyles may find the count at zero
  // and load the module again.
  binding.FreeStyles();  // from 0, every cycle may bind and free the module
  auto work = [&binding] {
    for (int i = 0; i < 200; ++i) {
      binding.LoadStyles();
      binding.FreeStyles();
    }
  };
  std::thread first(work), second(work);
  first.join();
  second.join();
  EXPECT_EQ(binding.StylesReferences(), 0);
  EXPECT_FALSE(binding.StylesLoaded());
  EXPECT_TRUE(AllStylesEntriesAbsent(binding));
  // One load comes from construction. After the free on the line above, the first LoadStyles must
  // load again, so at least 2 loads are certain.
  EXPECT_GE(loader.Loads["uxtheme.dll"], 2);
  EXPECT_EQ(loader.Loads["uxtheme.dll"], loader.Frees["uxtheme.dll"]);
}

// Two extra loads raise the styles count to 3. Destruction must still free uxtheme exactly once,
// and must leave every module the binding loaded freed (Outstanding zero).
TEST(PlatformBinding, EndingReleasesOnlyWhatItLoaded) {
  TTestLoader loader;
  {
    TPlatformBinding binding(loader, NtFacts());
    binding.LoadStyles();
    binding.LoadStyles();
  }
  EXPECT_EQ(loader.Outstanding(), 0);
  EXPECT_EQ(loader.Frees["uxtheme.dll"], 1);
  EXPECT_EQ(loader.Frees["msimg32.dll"], loader.Loads["msimg32.dll"]);
  EXPECT_EQ(loader.Frees["dwmapi.dll"], loader.Loads["dwmapi.dll"]);
  // user32 was loaded once for the layered windows and looked up (never
  // loaded) for monitors and scroll bars.
  EXPECT_EQ(loader.Loads["user32.dll"], 1);
  EXPECT_EQ(loader.Frees["user32.dll"], 1);
  EXPECT_GE(loader.Finds["user32.dll"], 1);
}

// Each case gives facts, whether both layered windows and uxtheme are hidden, and whether
// TransparentBlt should be bound. On a non-NT platform the blit binds only when layered windows or
// styles are there, and msimg32 is loaded only when it binds.
TEST(PlatformBinding, TransparentBlitIsBoundOnlyOnTheStatedPlatforms) {
  struct TCase {
    TPlatformFacts Facts;
    bool HideLayeredAndStyles;
    bool Bound;
  };
  const TCase cases[] = {
      {{true, false}, false, true},   // NT 5 and later
      {{true, true}, false, false},   // version 4 never
      {{false, false}, false, true},  // 9x with layered windows or styles
      {{false, false}, true, false},  // 9x with neither
  };
  for (const TCase& c : cases) {
    TTestLoader loader;
    // Hiding the uxtheme module and the SetLayeredWindowAttributes entry leaves the fourth case
    // with neither layered windows nor styles.
    if (c.HideLayeredAndStyles) {
      loader.HiddenModules = {"uxtheme.dll"};
      loader.HiddenEntries = {"SetLayeredWindowAttributes"};
    }
    TPlatformBinding binding(loader, c.Facts);
    EXPECT_EQ(binding.TransparentBltAvailable(), c.Bound);
    EXPECT_EQ(loader.Loads.count("msimg32.dll") > 0, c.Bound);
  }
}

// Version record 2/5.1 gives NT, not version 4. Record 1/4.10 gives version 4, not NT. No record
// gives not NT.
TEST(PlatformBinding, PlatformFactsFollowTheVersionRecord) {
  EXPECT_TRUE(PlatformFactsOf(TPlatformVersion{2, 5, 1}).IsNT);
  EXPECT_FALSE(PlatformFactsOf(TPlatformVersion{2, 5, 1}).IsVersion4);
  EXPECT_TRUE(PlatformFactsOf(TPlatformVersion{1, 4, 10}).IsVersion4);
  EXPECT_FALSE(PlatformFactsOf(TPlatformVersion{1, 4, 10}).IsNT);
  EXPECT_FALSE(PlatformFactsOf(std::nullopt).IsNT);
  // PlatformBinding() reads the running system, so this line depends on the host reporting an NT
  // platform.
  EXPECT_EQ(PlatformBinding().IsNT(), true);  // Wine reports an NT platform
}

// The source is a 4x1 row with the key at x=0 and x=2, and the target is filled with RGB(1,2,3).
// After the blit, x=0 and x=2 must keep the target colour, while x=1 and x=3 take the source
// colours.
TEST(PlatformBinding, TransparentBlitLeavesTheKeyColourOut) {
  TTestLoader loader;
  TPlatformBinding binding(loader, NtFacts());
  ASSERT_TRUE(binding.TransparentBltAvailable());
  HDC screen = ::GetDC(nullptr);
  TMemoryDC sourceDC(::CreateCompatibleDC(screen));
  TMemoryDC targetDC(::CreateCompatibleDC(screen));
  TBitmapHandle sourceBitmap(::CreateCompatibleBitmap(screen, 4, 1));
  TBitmapHandle targetBitmap(::CreateCompatibleBitmap(screen, 4, 1));
  ::ReleaseDC(nullptr, screen);
  // The bitmaps are selected so that SetPixel and GetPixel have a surface. The old objects are
  // kept and selected back at the end, because GDI does not delete a bitmap still selected into a
  // DC.
  HGDIOBJ oldSource = ::SelectObject(sourceDC.get(), sourceBitmap.get());
  HGDIOBJ oldTarget = ::SelectObject(targetDC.get(), targetBitmap.get());
  // Magenta serves as the colour key passed to TransparentBlt.
  const COLORREF key = RGB(255, 0, 255);
  const COLORREF source[4] = {key, RGB(10, 20, 30), key, RGB(40, 50, 60)};
  for (int x = 0; x < 4; ++x) {
    ::SetPixel(sourceDC.get(), x, 0, source[x]);
    ::SetPixel(targetDC.get(), x, 0, RGB(1, 2, 3));
  }
  EXPECT_TRUE(binding.TransparentBlt(targetDC.get(), 0, 0, 4, 1, sourceDC.get(), 0, 0, 4, 1, key));
  EXPECT_EQ(::GetPixel(targetDC.get(), 0, 0), RGB(1, 2, 3));
  EXPECT_EQ(::GetPixel(targetDC.get(), 1, 0), RGB(10, 20, 30));
  EXPECT_EQ(::GetPixel(targetDC.get(), 2, 0), RGB(1, 2, 3));
  EXPECT_EQ(::GetPixel(targetDC.get(), 3, 0), RGB(40, 50, 60));
  ::SelectObject(sourceDC.get(), oldSource);
  ::SelectObject(targetDC.get(), oldTarget);
}

// A plain top-level window for the window queries.
class TPlainWindow {
public:
  // Creates a 120x90 STATIC window at (20,20), owned by the process module. Creation can fail and
  // leave a null handle, which the tests check where it matters.
  explicit TPlainWindow(DWORD style, DWORD exStyle = 0)
      : handle_(::CreateWindowExA(exStyle, "STATIC", "", style, 20, 20, 120, 90, nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr)) {}
  // The wrapper keeps ownership, and the window is destroyed with this object.
  HWND Handle() const { return handle_.get(); }

private:
  TWindowHandle handle_;
};

// Alpha 128 set through the binding must read back through the system call with only LWA_ALPHA in
// the flags.
TEST(PlatformBinding, LayeredWindowsTakeTheirAttributes) {
  TTestLoader loader;
  TPlatformBinding binding(loader, NtFacts());
  ASSERT_TRUE(binding.LayeredAvailable());
  TPlainWindow window(WS_POPUP, WS_EX_LAYERED);
  ASSERT_TRUE(window.Handle());
  EXPECT_TRUE(binding.SetLayeredWindowAttributes(window.Handle(), 0, 128, LWA_ALPHA));
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(::GetLayeredWindowAttributes(window.Handle(), nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 128);
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
}

// With both layered entries hidden, LayeredAvailable is false and both calls answer false, even on
// a window created as layered.
TEST(PlatformBinding, WithoutTheLayeredEntriesTheCallsAnswerFalse) {
  TTestLoader loader;
  loader.HiddenEntries = {"SetLayeredWindowAttributes", "UpdateLayeredWindow"};
  TPlatformBinding binding(loader, NtFacts());
  EXPECT_FALSE(binding.LayeredAvailable());
  TPlainWindow window(WS_POPUP, WS_EX_LAYERED);
  EXPECT_FALSE(binding.SetLayeredWindowAttributes(window.Handle(), 0, 128, LWA_ALPHA));
  EXPECT_FALSE(binding.UpdateLayeredWindow(window.Handle(), nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                                           nullptr, 0));
}

// Reads the primary work area. A failed query records a test failure and returns an all-zero
// rectangle.
TRect WorkArea() {
  RECT area{};
  EXPECT_TRUE(::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
  return TRect{area.left, area.top, area.right, area.bottom};
}

// The primary screen, always anchored at (0,0).
TRect Screen() { return TRect{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

// Requires exactly one monitor. Here MultiMonitorUsable is false, and the work flag picks the work
// area (true) or the whole screen (false), even for a point far off the screen like (-5000, 9000).
TEST(PlatformBinding, OneMonitorAnswersTheDesktopAreas) {
  ASSERT_EQ(::GetSystemMetrics(SM_CMONITORS), 1);
  TTestLoader loader;
  TPlatformBinding binding(loader, NtFacts());
  EXPECT_FALSE(binding.MultiMonitorUsable());
  EXPECT_EQ(binding.MonitorRectAtPoint(TPoint{5, 5}, true), WorkArea());
  EXPECT_EQ(binding.MonitorRectAtPoint(TPoint{-5000, 9000}, false), Screen());
  TPlainWindow window(WS_POPUP);
  EXPECT_EQ(binding.MonitorRectOfWindow(window.Handle(), true), WorkArea());
  EXPECT_EQ(binding.MonitorRectOfWindow(window.Handle(), false), Screen());
}

// With all four monitor entries hidden, the binding still answers the desktop areas, even for a
// null window.
TEST(PlatformBinding, WithoutTheMonitorQueriesTheDesktopAreasStand) {
  TTestLoader loader;
  loader.HiddenEntries = {"MonitorFromRect", "MonitorFromPoint", "MonitorFromWindow", "GetMonitorInfoA"};
  TPlatformBinding binding(loader, NtFacts());
  EXPECT_FALSE(binding.MultiMonitorUsable());
  EXPECT_EQ(binding.MonitorRectAtPoint(TPoint{5, 5}, true), WorkArea());
  EXPECT_EQ(binding.MonitorRectOfWindow(nullptr, false), Screen());
}

// The window is shown so that its vertical scroll bar is visible. With the query, the bar must not
// be marked invisible and must have height. With GetScrollBarInfo hidden, the call answers false
// and still sets the checked bit in the first state entry.
TEST(PlatformBinding, ScrollBarInformationWithAndWithoutTheQuery) {
  TPlainWindow window(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
  ASSERT_TRUE(window.Handle());
  ::ShowWindow(window.Handle(), SW_SHOWNOACTIVATE);
  {
    TTestLoader loader;
    TPlatformBinding binding(loader, NtFacts());
    SCROLLBARINFO info{};
    EXPECT_TRUE(binding.ScrollBarInfo(window.Handle(), OBJID_VSCROLL, info));
    EXPECT_EQ(info.rgstate[0] & STATE_SYSTEM_INVISIBLE, 0u);
    EXPECT_GT(info.rcScrollBar.bottom, info.rcScrollBar.top);
  }
  {
    TTestLoader loader;
    loader.HiddenEntries = {"GetScrollBarInfo"};
    TPlatformBinding binding(loader, NtFacts());
    SCROLLBARINFO info{};
    EXPECT_FALSE(binding.ScrollBarInfo(window.Handle(), OBJID_VSCROLL, info));
    EXPECT_EQ(info.rgstate[0] & 0x8000u, 0x8000u);
  }
}

// With dwmapi hidden, composition is unavailable and disabled, and setting a window attribute
// answers false without reaching the system.
TEST(PlatformBinding, CompositionCallsAnswerFalseWithoutTheModule) {
  TTestLoader loader;
  loader.HiddenModules = {"dwmapi.dll"};
  TPlatformBinding binding(loader, NtFacts());
  EXPECT_FALSE(binding.CompositionAvailable());
  EXPECT_FALSE(binding.CompositionEnabled());
  DWORD value = 1;
  EXPECT_FALSE(binding.SetWindowAttribute(nullptr, 2, &value, sizeof value));
}

// ---- the prefix's visual style, seen by a child process

constexpr char kProbeVariable[] = "KESTRUNE_STYLES_PROBE";

// Run as the child: reports what a fresh binding sees into the file named by
// the variable. Skipped in an ordinary run.
TEST(StylesProbe, Report) {
  // The variable names the file the report goes to. It is set only for the child process.
  const char* file = std::getenv(kProbeVariable);
  if (!file) GTEST_SKIP() << "run by the visual-styles tests only";
  TTestLoader loader;
  TPlatformBinding binding(loader, NtFacts());
  // Streams the two booleans as 1 or 0, separated by a space, overwriting the file.
  std::ofstream(file) << binding.StylesLoaded() << ' ' << binding.StylesActive();
  // The same loader is reused, so a second binding sees IsAppThemed missing while everything else
  // stays in place.
  loader.HiddenEntries = {"IsAppThemed"};
  TPlatformBinding withoutAppQuery(loader, NtFacts());
  // Appends the third value, giving for example "1 1 0".
  std::ofstream(file, std::ios::app) << ' ' << withoutAppQuery.StylesActive();
}

// What a child process's binding reports: loaded, active, active with the
// application query hidden.
std::string ProbeChild() { return testing::RunSelfAsChild("StylesProbe.Report", kProbeVariable); }

// With the light style made active in the prefix, the child sees the library loaded and styles
// active. The binding without the application query reports inactive.
TEST(PlatformBinding, VisualStylesActiveInThePrefix) {
  testing::TThemeManagerSettings settings;
  settings.SetLightStyleActive();
  // Loaded, active; without the application query a style never counts as active.
  EXPECT_EQ(ProbeChild(), "1 1 0");
}

// With ThemeActive set to "0", the library still loads, but neither binding reports styles active.
TEST(PlatformBinding, VisualStylesInactiveInThePrefix) {
  testing::TThemeManagerSettings settings;
  settings.Set("ThemeActive", "0");
  EXPECT_EQ(ProbeChild(), "1 0 0");
}

}  // namespace
}  // namespace kestrune
