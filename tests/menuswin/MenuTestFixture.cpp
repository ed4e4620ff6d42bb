/*
 * Runs test steps from inside a menu's modal loop and provides the shared fixture for the
 * themed-menu tests. TMenuProbe keeps a function-local queue of steps and a thread-timer id: Start
 * replaces the queue and starts a 20 ms timer, Tick runs at most one step per tick, and Stop kills
 * the timer and empties the queue. Tick runs a step only while the innermost item view is looping
 * and not opening. MenuTest registers the classes once per suite, then for each test sets the
 * theme and reads and shows a skinned form, and TearDown reverses this.
 */
#include "tests/menuswin/MenuTestFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/ThemeManager.h"
#include "engine/win/ThemeEngineWin.h"
#include "forms/menus/win/ItemView.h"
#include "forms/menus/win/MenuResources.h"
#include "forms/menus/win/PopupWindow.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/StrUtils.h"
#include "framework/core/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/FormResources.h"
#include "framework/win/WinClasses.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/RevUdaviTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune::testing {

namespace {

// Created on first use and shared by every probe call; the front element is the next step to run.
std::deque<std::function<void()>>& Steps() {
  static std::deque<std::function<void()>> steps;
  return steps;
}

// Zero means no probe timer is running.
UINT_PTR& ProbeTimer() {
  static UINT_PTR timer = 0;
  return timer;
}

}  // namespace

void TMenuProbe::Start(std::vector<std::function<void()>> steps) {
  // Stopping first means a Start, even one called from inside a running step, drops whatever was
  // still queued.
  Stop();
  for (auto& step : steps) Steps().push_back(std::move(step));
  // A null window with id 0 makes the platform pick a new timer id, which is kept so Stop can kill
  // it.
  ProbeTimer() = ::SetTimer(nullptr, 0, 20, &Tick);
}

void TMenuProbe::Stop() {
  if (ProbeTimer()) ::KillTimer(nullptr, ProbeTimer());
  ProbeTimer() = 0;
  Steps().clear();
}

bool TMenuProbe::Done() { return Steps().empty(); }

// While done() is false and ticks remain, a copy with one tick fewer goes to the front, so it is
// retried before later steps. With maxTicks 2 and done() always false: 2 pushes 1, 1 pushes 0, and
// 0 neither calls done() nor pushes, so the next step then runs anyway.
std::function<void()> TMenuProbe::WaitFor(std::function<bool()> done, int maxTicks) {
  return [done, maxTicks] {
    if (maxTicks > 0 && !done()) Steps().push_front(WaitFor(done, maxTicks - 1));
  };
}

void CALLBACK TMenuProbe::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (Steps().empty()) {
    // With nothing queued the timer is killed so it stops firing.
    Stop();
    return;
  }
  // Steps run inside a menu's loop (not in the pump that runs before a
  // level opens, which would hand their keys to the form).
  const TTeItemView* loop = TTeItemView::Innermost();
  // The step stays queued and is tried again on a later tick.
  if (!loop || !loop->Looping() || loop->Opening()) return;
  // The step is taken out before it runs because it may push to the front (WaitFor) or clear the
  // queue through Start or Stop.
  auto step = std::move(Steps().front());
  Steps().pop_front();
  step();
}

namespace {

BOOL CALLBACK CountPopup(HWND window, LPARAM data) {
  const LONG_PTR ex = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
  // Counts only visible windows having both the tool-window and topmost extended styles; returning
  // TRUE keeps the enumeration going.
  if (::IsWindowVisible(window) && (ex & WS_EX_TOOLWINDOW) && (ex & WS_EX_TOPMOST)) ++*reinterpret_cast<int*>(data);
  return TRUE;
}

}  // namespace

int VisiblePopupWindows() {
  int count = 0;
  ::EnumThreadWindows(::GetCurrentThreadId(), &CountPopup, reinterpret_cast<LPARAM>(&count));
  return count;
}

void TClickLog::Click(TObject* sender) {
  if (auto* item = dynamic_cast<TTeItem*>(sender)) clicked.push_back(Utf16ToUtf8(item->Caption()));
  // Sticky: once set it stays true until the log is reset.
  popupShownAtClick = popupShownAtClick || VisiblePopupWindows() > 0 || CurrentPopupMenu() != nullptr;
}

void MenuTest::SetUpTestSuite() {
  StartThemeEngine();
  RegisterMsStylesTheme();
  RegisterCoreClasses();
  RegisterWinClasses();
  RegisterFormSkinClasses();
}

void MenuTest::SetUp() {
  auto theme = RevUdavi();
  ASSERT_NE(theme, nullptr);
  SetCurrentTheme(std::move(theme));
  form = std::make_unique<TForm>(nullptr);
  const std::string text = FrameFormDescription("TTeForm", "kbsStandard");
  TReadOnlyMemoryStream stream(text.data(), text.size());
  ReadForm(*form, stream);
  skin = dynamic_cast<TTeDefaultForm*>(form->FindComponent("TeForm1"));
  ASSERT_NE(skin, nullptr);
  // Close actions of the skin are recorded in closes.
  skin->OnClose = TTeFormActionEvent::Bind<&TCloseLog::OnClose>(&closes);
  form->Show();
  ::SetForegroundWindow(form->Handle());
  Flush(form->Handle());
}

void MenuTest::TearDown() {
  // Stopped first so no timer step runs against the menu the form frees below.
  TMenuProbe::Stop();
  MouseButton(true, false);
  // The pointer goes out of the way of the next test's windows.
  MouseTo({::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2});
  form.reset();
  // Handles messages posted while the form was destroyed, before the theme goes.
  Application().ProcessMessages();
  RemoveCurrentTheme();
}

TTeItem* MenuTest::AddItem(TTeItem& parent, const std::u16string& caption, TTePopupMenu& menu) {
  // The menu owns the item as a component; parent.Add only places it in the tree.
  auto* item = new TTeItem(&menu);
  item->SetCaption(caption);
  item->OnClick = TNotifyEvent::Bind<&TClickLog::Click>(&clicks);
  parent.Add(item);
  return item;
}

TTePopupMenu& MenuTest::StandardMenu() {
  auto* menu = new TTePopupMenu(form.get());
  TTeItem& root = *menu->Items();
  AddItem(root, u"&Alpha", *menu);
  AddItem(root, u"-", *menu);
  TTeItem* beta = AddItem(root, u"&Beta", *menu);
  AddItem(*beta, u"&One", *menu);
  AddItem(*beta, u"&Two", *menu);
  // Indexes in the root: 0 Alpha, 1 separator, 2 Beta, 3 Gamma, 4 Delta.
  AddItem(root, u"&Gamma", *menu)->SetEnabled(false);
  AddItem(root, u"&Delta", *menu);
  return *menu;
}

void MenuTest::Key(WORD key, bool system) {
  ::PostMessageW(form->Handle(), system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, system ? (1 << 29) : 0);
}

}  // namespace kestrune::testing
