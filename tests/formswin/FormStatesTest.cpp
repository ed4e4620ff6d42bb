// The window states of a skinned form on real windows: every action from
// every state with the geometry it leaves, rollup and restore sizes, the
// notification icon and its clicks, the application minimized with the
// form, the stored state at load, the minimize a window without owner
// posts itself, the application's notices given back in any order, and
// extreme position changes.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "forms/menus/win/ItemView.h"
#include "forms/win/FormTray.h"
#include "framework/core/Messages.h"
#include "framework/win/Application.h"
#include "tests/formswin/FormFrameFixture.h"

namespace kestrune {
namespace {

using S = TTeWindowState;

enum class TAction { Maximize, Minimize, Rollup, Tray, Restore };

const char* NameOf(S state) {
  switch (state) {
    case S::kwsNormal: return "normal";
    case S::kwsMaximized: return "maximized";
    case S::kwsMinimized: return "minimized";
    case S::kwsRollup: return "rollup";
    case S::kwsTray: return "tray";
  }
  return "?";
}

const char* NameOf(TAction action) {
  switch (action) {
    case TAction::Maximize: return "maximize";
    case TAction::Minimize: return "minimize";
    case TAction::Rollup: return "rollup";
    case TAction::Tray: return "tray";
    case TAction::Restore: return "restore";
  }
  return "?";
}

// Whether the shell holds the icon of this record.
bool ShellHasIcon(HWND window, UINT id) {
  // Asks the shell to change the tip of the icon with this window and id. NIM_MODIFY fails when
  // the shell holds no such icon, so success means the icon is there. As a side effect, the tip
  // becomes "probe".
  NOTIFYICONDATAA data{};
  data.cbSize = NOTIFYICONDATAA_V1_SIZE;
  data.hWnd = window;
  data.uID = id;
  data.uFlags = NIF_TIP;
  std::strcpy(data.szTip, "probe");
  return ::Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
}

// A top-level window of the thread that answers the tray question.
class TVetoWindow {
public:
  // answer_ is static, so every instance answers with the value given to the last one constructed.
  // A second construction finds the class already registered and still creates its window from it.
  explicit TVetoWindow(LRESULT answer) {
    answer_ = answer;
    WNDCLASSW cls{};
    cls.lpfnWndProc = &Proc;
    cls.hInstance = ::GetModuleHandleW(nullptr);
    cls.lpszClassName = L"KestruneTrayVeto";
    ::RegisterClassW(&cls);
    window_.reset(::CreateWindowExW(0, cls.lpszClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                    cls.hInstance, nullptr));
  }
  // Counts the tray questions received by all instances together, so a test zeroes it after
  // constructing its veto window and before acting.
  static inline int asked = 0;

private:
  // Answers only the tray question with the stored value; with 1, VetoedTrayLeavesTheFormAsItWas
  // expects the form to stay normal. Every other message goes to the default procedure.
  static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TETRAYVETO) {
      ++asked;
      return answer_;
    }
    return ::DefWindowProcW(w, msg, wp, lp);
  }
  static inline LRESULT answer_ = 0;
  TWindowHandle window_;
};

// The menu runs its own loop: it is looked at from a timer inside it, and
// closed once seen.
// Sees the tray menu open (the themed one, in its loop) and closes it.
struct TMenuProbe {
  // A thread timer, so it fires from whatever loop dispatches messages, including the menu's own
  // loop. It waits until the innermost item view is looping and no longer opening, so seen is set
  // only once the menu is really up.
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    TTeItemView* loop = TTeItemView::Innermost();
    if (loop && loop->Looping() && !loop->Opening()) {
      *seen = true;
      loop->CloseAll();
    }
  }
  // Points at a local of the test; it is set before the timer starts.
  static inline bool* seen = nullptr;
};

class FormStatesTest : public FormFrameTest {
protected:
  // A test that leaves the application minimized would hide the forms of the next test, so the
  // application is restored before the fixture tears down.
  void TearDown() override {
    if (Application().Minimized()) Application().Restore();
    FormFrameTest::TearDown();
  }

  // Each action is followed by a flush, so the checks after it see the state and geometry left
  // once the messages it caused have been handled.
  void Act(TAction action) {
    switch (action) {
      case TAction::Maximize: skin->DoMaximize(); break;
      case TAction::Minimize: skin->DoMinimize(); break;
      case TAction::Rollup: skin->DoRollup(); break;
      case TAction::Tray: skin->DoMinimizeToTray(); break;
      case TAction::Restore: skin->DoRestore(); break;
    }
    testing::Flush(form.Handle());
  }
  // The height left when only the frame remains, used for both the rolled-up and the minimized
  // window.
  int NonClientHeight() const { return margins.Top + margins.Bottom; }
  TRect Window() const {
    RECT r = WindowRect();
    return Rect(r.left, r.top, r.right, r.bottom);
  }
  // HandleIfAllocated keeps the check from creating a handle for a form whose window is gone.
  bool Visible() const { return ::IsWindowVisible(form.HandleIfAllocated()) != FALSE; }
  // Asks the shell rather than the skin, so ExpectGeometry can compare the shell's answer with the
  // skin's own flag.
  bool IconShown() const { return ShellHasIcon(skin->UtilityWindow(), skin->TrayIconId()); }

  void ExpectStoredState(const char* value, S expected);

  // The window as the state leaves it; normal is the bounds the form had.
  // A form rolled up from elsewhere than normal comes back where its bar
  // was: exactPlace false checks the size alone.
  void ExpectGeometry(S state, const TRect& normal, bool exactPlace = true) {
    SCOPED_TRACE(NameOf(state));
    // The skin's state, the window's visibility, the skin's icon flag and the shell's icon must
    // all agree. Only the tray hides the window and shows an icon.
    EXPECT_EQ(skin->WindowState(), state);
    EXPECT_EQ(Visible(), state != S::kwsTray);
    EXPECT_EQ(skin->TrayIconShown(), state == S::kwsTray);
    EXPECT_EQ(IconShown(), state == S::kwsTray);
    const TRect w = Window();
    switch (state) {
      case S::kwsNormal:
        EXPECT_EQ(w.Width(), normal.Width());
        EXPECT_EQ(w.Height(), normal.Height());
        if (exactPlace) EXPECT_EQ(w, normal);
        break;
      case S::kwsMaximized: EXPECT_EQ(w, skin->GetWorkArea()); break;
      // Minimized, the window shrinks to its bar and sits at the bottom-left corner of the skin's
      // minimized rectangle.
      case S::kwsMinimized:
        EXPECT_EQ(w.Height(), NonClientHeight());
        EXPECT_EQ(w.Bottom, skin->GetMinimizedRect().Bottom);
        EXPECT_EQ(w.Left, skin->GetMinimizedRect().Left);
        break;
      case S::kwsRollup: EXPECT_EQ(w.Height(), NonClientHeight()); break;
      // In the tray the window is hidden, so its geometry is not checked.
      case S::kwsTray: break;
    }
  }
};

// ---- every action from every state

TEST_F(FormStatesTest, EveryActionFromEveryStateLeavesItsGeometry) {
  struct TCase {
    S from;
    TAction action;
    S expected;
  };
  // 25 cases, each of the five states with each of the five actions. Repeating the action that led
  // to the current state goes back to normal, and restore always does.
  const TCase cases[] = {
      {S::kwsNormal, TAction::Maximize, S::kwsMaximized},   {S::kwsNormal, TAction::Minimize, S::kwsMinimized},
      {S::kwsNormal, TAction::Rollup, S::kwsRollup},        {S::kwsNormal, TAction::Tray, S::kwsTray},
      {S::kwsNormal, TAction::Restore, S::kwsNormal},       {S::kwsMaximized, TAction::Maximize, S::kwsNormal},
      {S::kwsMaximized, TAction::Minimize, S::kwsMinimized}, {S::kwsMaximized, TAction::Rollup, S::kwsRollup},
      {S::kwsMaximized, TAction::Tray, S::kwsTray},         {S::kwsMaximized, TAction::Restore, S::kwsNormal},
      {S::kwsMinimized, TAction::Maximize, S::kwsMaximized}, {S::kwsMinimized, TAction::Minimize, S::kwsNormal},
      {S::kwsMinimized, TAction::Rollup, S::kwsRollup},     {S::kwsMinimized, TAction::Tray, S::kwsTray},
      {S::kwsMinimized, TAction::Restore, S::kwsNormal},    {S::kwsRollup, TAction::Maximize, S::kwsMaximized},
      {S::kwsRollup, TAction::Minimize, S::kwsMinimized},   {S::kwsRollup, TAction::Rollup, S::kwsNormal},
      {S::kwsRollup, TAction::Tray, S::kwsTray},            {S::kwsRollup, TAction::Restore, S::kwsNormal},
      {S::kwsTray, TAction::Maximize, S::kwsMaximized},     {S::kwsTray, TAction::Minimize, S::kwsMinimized},
      {S::kwsTray, TAction::Rollup, S::kwsRollup},          {S::kwsTray, TAction::Tray, S::kwsNormal},
      {S::kwsTray, TAction::Restore, S::kwsNormal},
  };
  // With MinimizeApplication off, the minimize cases act on the form alone. With the default
  // description, a minimize also minimizes the application.
  Open("TTeForm", "kbsDialog", "    MinimizeApplication = False\n");
  // Taken once, so every case is measured against the same bounds.
  const TRect normal = Window();
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(NameOf(c.from)) + " then " + NameOf(c.action));
    // Each starting state is reached from normal by the action that leads to it.
    switch (c.from) {
      case S::kwsNormal: break;
      case S::kwsMaximized: Act(TAction::Maximize); break;
      case S::kwsMinimized: Act(TAction::Minimize); break;
      case S::kwsRollup: Act(TAction::Rollup); break;
      case S::kwsTray: Act(TAction::Tray); break;
    }
    // A starting state that was not reached would make this case and the following ones
    // meaningless, so the test stops.
    ASSERT_EQ(skin->WindowState(), c.from);
    Act(c.action);
    ExpectGeometry(c.expected, normal);
    // Back to normal for the next case, through the same actions.
    while (skin->WindowState() != S::kwsNormal) Act(TAction::Restore);
    ExpectGeometry(S::kwsNormal, normal, false);
    // The rollup cases can come back elsewhere, so the form is put back on its first bounds before
    // the next case.
    form.SetBounds(normal.Left, normal.Top, normal.Width(), normal.Height());
    testing::Flush(form.Handle());
  }
  // errors gathers the errors the application reported; none may appear in any of the cases.
  EXPECT_TRUE(errors.messages.empty());
}

// ---- rollup

TEST_F(FormStatesTest, RollupKeepsPlaceAndWidthAndRestoreComesBackWhereTheBarWasMoved) {
  Open();
  const TRect before = Window();
  Act(TAction::Rollup);
  // A rollup keeps the left, top and width, and leaves only the frame's height.
  EXPECT_EQ(Window(), Bounds(before.Left, before.Top, before.Width(), NonClientHeight()));
  // Moving the rolled-up bar by 70 across and 40 down; the restore must keep the new place and
  // bring back the full height.
  form.SetBounds(before.Left + 70, before.Top + 40, before.Width(), NonClientHeight());
  Act(TAction::Restore);
  EXPECT_EQ(Window(), Bounds(before.Left + 70, before.Top + 40, before.Width(), before.Height()));
  RECT client{};
  ::GetClientRect(form.Handle(), &client);
  // After the restore the client area is the fixture's full client size again.
  EXPECT_EQ(client.right, kClientWidth);
  EXPECT_EQ(client.bottom, kClientHeight);
  EXPECT_TRUE(errors.messages.empty());
}

// ---- the notification area

TEST_F(FormStatesTest, TrayIconHidesTheFormAndItsDoubleClickBringsItBack) {
  Open("TTeForm", "kbsDialog", "    MinimizeApplication = False\n");
  const TRect normal = Window();
  HWND utility = skin->UtilityWindow();
  // A hidden top-level window: the shell and the session's end reach it.
  EXPECT_EQ(::GetAncestor(utility, GA_PARENT), ::GetDesktopWindow());
  EXPECT_FALSE(::IsWindowVisible(utility));
  // Answering 1 to the end-of-session query lets the session end.
  EXPECT_EQ(::SendMessageW(utility, WM_QUERYENDSESSION, 0, 0), 1);
  Act(TAction::Tray);
  ExpectGeometry(S::kwsTray, normal);
  // Only the two clicks act.
  for (LPARAM other : {LPARAM{WM_MOUSEMOVE}, LPARAM{WM_LBUTTONDOWN}, LPARAM{WM_LBUTTONUP}, LPARAM{WM_RBUTTONDOWN}}) {
    ::SendMessageW(utility, WM_TETRAYCALLBACK, skin->TrayIconId(), other);
  }
  // Mouse moves, left press and release, and right press must all leave the form in the tray.
  testing::Flush(form.Handle());
  ExpectGeometry(S::kwsTray, normal);
  ::SendMessageW(utility, WM_TETRAYCALLBACK, skin->TrayIconId(), WM_LBUTTONDBLCLK);
  testing::Flush(form.Handle());
  ExpectGeometry(S::kwsNormal, normal);
  // The form is activated and takes the foreground. Wine's shell hides its
  // own tray window when the last icon goes, and now and then hands the
  // foreground to a window of its own on the way: a window of another
  // process may end up with it, but no other window of this one.
  std::string foreground;
  // Pump polls until the foreground is the form itself or a window of another process. A null
  // window or another window of this process keeps it waiting, and foreground keeps the last one
  // seen for the failure message.
  EXPECT_TRUE(Pump([&] {
    HWND window = ::GetForegroundWindow();
    if (window == form.Handle()) return true;
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    char name[64]{};
    ::GetClassNameA(window, name, sizeof name);
    foreground = std::string(name) + (process == ::GetCurrentProcessId() ? " (this process)" : " (another process)");
    return window && process != ::GetCurrentProcessId();
  })) << "foreground: " << foreground;
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormStatesTest, RightClickOnTheIconShowsTheTrayMenu) {
  Open("TTeForm", "kbsDialog", "    MinimizeApplication = False\n");
  Act(TAction::Tray);
  ASSERT_EQ(skin->WindowState(), S::kwsTray);
  bool shown = false;
  TMenuProbe::seen = &shown;
  // A thread timer every 50 ms, not tied to a window, so it reaches TMenuProbe::Tick from inside
  // the menu's loop.
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &TMenuProbe::Tick);
  ::PostMessageW(skin->UtilityWindow(), WM_TETRAYCALLBACK, skin->TrayIconId(), WM_RBUTTONUP);
  Pump([&] { return shown; });
  ::KillTimer(nullptr, timer);
  EXPECT_TRUE(shown);
  // Showing the menu does not leave the tray.
  EXPECT_EQ(skin->WindowState(), S::kwsTray);
  // The restore takes the icon away before the fixture tears down.
  Act(TAction::Restore);
  EXPECT_TRUE(errors.messages.empty());
}

// The icon lives from the tray until the restore, and the session's end
// takes it away.
TEST_F(FormStatesTest, SessionEndRemovesTheIcon) {
  Open("TTeForm", "kbsDialog", "    MinimizeApplication = False\n");
  Act(TAction::Tray);
  ASSERT_EQ(skin->WindowState(), S::kwsTray);
  ASSERT_TRUE(IconShown());
  ::SendMessageW(skin->UtilityWindow(), WM_ENDSESSION, TRUE, 0);
  EXPECT_FALSE(IconShown());
  EXPECT_FALSE(skin->TrayIconShown());
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormStatesTest, VetoedTrayLeavesTheFormAsItWas) {
  Open("TTeForm", "kbsDialog", "    MinimizeApplication = False\n");
  const TRect normal = Window();
  TVetoWindow veto(1);
  // asked is shared by all instances, so it is zeroed here, after construction.
  TVetoWindow::asked = 0;
  Act(TAction::Tray);
  // At least one question must reach the window; it may be asked more than once.
  EXPECT_GE(TVetoWindow::asked, 1);
  ExpectGeometry(S::kwsNormal, normal);
  EXPECT_TRUE(errors.messages.empty());
}

// TipText cuts the UTF-16 text to at most 63 bytes. The cases sit on the limit: 63 characters stay
// whole, while 64 and 200 are cut to 63.
TEST_F(FormStatesTest, TipIsCutToSixtyThreeBytes) {
  struct TCase {
    std::u16string text;
    std::size_t bytes;
  };
  const TCase cases[] = {
      {u"", 0},
      {u"Kestrune 1.0", 12},
      {std::u16string(63, u'x'), 63},
      {std::u16string(64, u'x'), 63},
      {std::u16string(200, u'y'), 63},
  };
  for (const TCase& c : cases) {
    // Traced by the length of the text, which tells the cases apart.
    SCOPED_TRACE(c.text.size());
    EXPECT_EQ(TFormTrayIcon::TipText(c.text).size(), c.bytes);
  }
}

// ---- the application

TEST_F(FormStatesTest, MinimizeMinimizesTheApplicationAndItsRestoreBringsTheFormBack) {
  // With the default description, a minimize takes the application down with the form and hides
  // the form. The application's restore brings the form back to normal on its first bounds.
  Open();
  const TRect normal = Window();
  Act(TAction::Minimize);
  EXPECT_TRUE(Application().Minimized());
  EXPECT_FALSE(Visible());
  EXPECT_EQ(skin->WindowState(), S::kwsMinimized);
  Application().Restore();
  testing::Flush(form.Handle());
  EXPECT_EQ(skin->WindowState(), S::kwsNormal);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(Window(), normal);
  EXPECT_TRUE(errors.messages.empty());
}

// Maximized while the application was minimized: the first restore is
// the application's business, the second restores the form.
TEST_F(FormStatesTest, RestoreOfAFormMaximizedWhileMinimizedIsSwallowedOnce) {
  Open();
  const TRect normal = Window();
  Act(TAction::Minimize);
  ASSERT_EQ(skin->WindowState(), S::kwsMinimized);
  Act(TAction::Maximize);
  ASSERT_EQ(skin->WindowState(), S::kwsMaximized);
  // The skin records that the maximize came from the minimized state, and this is what makes the
  // first restore below a no-op.
  ASSERT_EQ(skin->PreviousState(), S::kwsMinimized);
  Act(TAction::Restore);
  EXPECT_EQ(skin->WindowState(), S::kwsMaximized);
  Act(TAction::Restore);
  EXPECT_EQ(skin->WindowState(), S::kwsNormal);
  // The application is still minimized from the first action; restoring it must put the window on
  // its first bounds.
  Application().Restore();
  testing::Flush(form.Handle());
  EXPECT_EQ(Window(), normal);
  EXPECT_TRUE(errors.messages.empty());
}

// Counts how often the application's minimize and restore notices reach the test.
struct TNoticeCount {
  int minimized = 0;
  int restored = 0;
  void Minimized(TObject*) { ++minimized; }
  void Restored(TObject*) { ++restored; }
};

TEST_F(FormStatesTest, ApplicationNoticesComeBackWhicheverFormGoesFirst) {
  // Run twice, freeing the first form or the second one first.
  for (bool firstGoesFirst : {true, false}) {
    SCOPED_TRACE(firstGoesFirst);
    TNoticeCount count;
    const TNotifyEvent onMinimize = TNotifyEvent::Bind<&TNoticeCount::Minimized>(&count);
    const TNotifyEvent onRestore = TNotifyEvent::Bind<&TNoticeCount::Restored>(&count);
    Application().OnMinimize = onMinimize;
    Application().OnRestore = onRestore;
    // Two forms without owner, both loaded from the same description, so each has its own skin
    // named TeForm1.
    auto a = std::make_unique<TForm>(nullptr);
    auto b = std::make_unique<TForm>(nullptr);
    TTeDefaultForm* skins[2] = {};
    int i = 0;
    for (TForm* f : {a.get(), b.get()}) {
      std::string text = testing::FrameFormDescription("TTeForm", "kbsDialog");
      TReadOnlyMemoryStream stream(text.data(), text.size());
      ReadForm(*f, stream);
      skins[i++] = dynamic_cast<TTeDefaultForm*>(f->FindComponent("TeForm1"));
      f->Show();
      ::SetForegroundWindow(f->Handle());
      testing::Flush(f->Handle());
    }
    // Once the skins are loaded, the application's handler is no longer the test's one. The count
    // of 1 below shows that the notice still reaches the test's handler exactly once.
    ASSERT_NE(Application().OnMinimize, onMinimize);
    Application().Minimize();
    testing::Flush(a->Handle());
    EXPECT_EQ(skins[0]->WindowState(), S::kwsMinimized);
    EXPECT_EQ(skins[1]->WindowState(), S::kwsMinimized);
    EXPECT_EQ(count.minimized, 1);
    Application().Restore();
    testing::Flush(a->Handle());
    EXPECT_EQ(skins[0]->WindowState(), S::kwsNormal);
    EXPECT_EQ(skins[1]->WindowState(), S::kwsNormal);
    EXPECT_EQ(count.restored, 1);
    // With one form freed, in either order, the notices must still reach the test's handler.
    if (firstGoesFirst) {
      a.reset();
    } else {
      b.reset();
    }
    Application().Minimize();
    Application().Restore();
    EXPECT_EQ(count.minimized, 2);
    EXPECT_EQ(count.restored, 2);
    a.reset();
    b.reset();
    // With both forms freed, the application must have its own handlers back, exactly as set.
    EXPECT_EQ(Application().OnMinimize, onMinimize);
    EXPECT_EQ(Application().OnRestore, onRestore);
    // Cleared so no later notice calls into count, which ends with this iteration.
    Application().OnMinimize = {};
    Application().OnRestore = {};
  }
  EXPECT_TRUE(errors.messages.empty());
}

// ---- a window without owner

TEST_F(FormStatesTest, MinimizePostedToAWindowWithoutOwnerStaysMinimized) {
  Open();
  const TRect normal = Window();
  ::SetWindowLongPtrW(form.Handle(), GWLP_HWNDPARENT, 0);
  ASSERT_EQ(::GetWindow(form.Handle(), GW_OWNER), nullptr);
  Act(TAction::Minimize);
  // The minimize of a window without owner arrives posted, so the test pumps until the window is
  // iconic. After a flush it must still be iconic.
  ASSERT_TRUE(Pump([&] { return ::IsIconic(form.Handle()) != FALSE; }));
  testing::Flush(form.Handle());
  EXPECT_TRUE(::IsIconic(form.Handle()));
  EXPECT_EQ(skin->WindowState(), S::kwsMinimized);
  ::SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
  testing::Flush(form.Handle());
  EXPECT_FALSE(::IsIconic(form.Handle()));
  EXPECT_EQ(skin->WindowState(), S::kwsNormal);
  EXPECT_EQ(Window(), normal);
  EXPECT_TRUE(errors.messages.empty());
}

// ---- the stored state

void FormStatesTest::ExpectStoredState(const char* value, S expected) {
  // The stored state is applied after loading rather than within Open, so the test pumps until the
  // skin reports it.
  Open("TTeForm", "kbsDialog", std::string("    MinimizeApplication = False\n    WindowState = ") + value + "\n");
  ASSERT_TRUE(Pump([&] { return skin->WindowState() == expected; }));
  testing::Flush(form.Handle());
  EXPECT_EQ(Visible(), expected != S::kwsTray);
  // Only the maximized and rolled-up states have geometry to check here. The tray is checked by
  // visibility and the icon flag.
  if (expected == S::kwsMaximized) {
    EXPECT_EQ(Window(), skin->GetWorkArea());
  }
  if (expected == S::kwsRollup) {
    EXPECT_EQ(Window().Height(), NonClientHeight());
  }
  EXPECT_EQ(skin->TrayIconShown(), expected == S::kwsTray);
  while (skin->WindowState() != S::kwsNormal) Act(TAction::Restore);
  // Back where the description put it, not below the screen.
  EXPECT_EQ(Window().Top, 90);
  EXPECT_TRUE(Visible());
  EXPECT_TRUE(errors.messages.empty());
}

// Each stored state is loaded, checked, then restored to the place the description gives.
TEST_F(FormStatesTest, StoredMaximizedStateIsTakenAfterLoading) { ExpectStoredState("kwsMaximized", S::kwsMaximized); }
TEST_F(FormStatesTest, StoredTrayStateStartsHiddenInTheNotificationArea) { ExpectStoredState("kwsTray", S::kwsTray); }
TEST_F(FormStatesTest, StoredRollupStateIsTakenAtLoading) { ExpectStoredState("kwsRollup", S::kwsRollup); }

// A stored state refused (here the tray, vetoed) must not leave the window
// waiting below the screen.
TEST_F(FormStatesTest, StoredStateNotTakenPutsTheWindowBack) {
  // Created before Open, so the tray question asked at load already gets the veto.
  TVetoWindow veto(1);
  Open("TTeForm", "kbsDialog", "    MinimizeApplication = False\n    WindowState = kwsTray\n");
  testing::Flush(form.Handle());
  // The refused state is undone through messages, so the test pumps until the window is back at
  // top 90.
  ASSERT_TRUE(Pump([&] { return Window().Top == 90; }));
  EXPECT_EQ(skin->WindowState(), S::kwsNormal);
  EXPECT_TRUE(Visible());
  EXPECT_FALSE(skin->TrayIconShown());
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormStatesTest, StateMessageOutsideItsValuesIsIgnored) {
  Open();
  const TRect normal = Window();
  // Zero, five, 0x100 and all bits set are not taken as states; the form stays normal on its
  // bounds.
  for (WPARAM value : {WPARAM{0}, WPARAM{5}, WPARAM{0x100}, ~WPARAM{0}}) {
    SCOPED_TRACE(value);
    ::SendMessageW(form.Handle(), WM_TESKIN_APPLYSTATE, value, 0);
    testing::Flush(form.Handle());
    EXPECT_EQ(skin->WindowState(), S::kwsNormal);
    EXPECT_EQ(Window(), normal);
  }
  ::SendMessageW(form.Handle(), WM_TESKIN_APPLYSTATE, 3, 0);
  EXPECT_EQ(skin->WindowState(), S::kwsRollup);
  EXPECT_TRUE(errors.messages.empty());
}

// ---- position changes

TEST_F(FormStatesTest, ExtremePositionChangesAreHeldWithinTheTrackingSizes) {
  Open();
  // Every size asked for must end up within these two limits.
  const TPoint maxSize = skin->GetMaxTrackSize();
  const TPoint minSize = skin->GetMinTrackSize();
  struct TCase {
    int cx, cy;
    int expectX, expectY;
  };
  // INT_MAX goes to the maximum and INT_MIN to the minimum. -1 takes the minimum width and 1 << 30
  // the maximum height, while 300 by 200 is kept as asked.
  const TCase cases[] = {
      {INT_MAX, INT_MAX, maxSize.X, maxSize.Y},
      {INT_MIN, INT_MIN, minSize.X, minSize.Y},
      {-1, 1 << 30, minSize.X, maxSize.Y},
      {300, 200, 300, 200},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.cx) + "," + std::to_string(c.cy));
    WINDOWPOS pos{};
    pos.hwnd = form.Handle();
    pos.cx = c.cx;
    pos.cy = c.cy;
    // SWP_NOSIZE is left out, so the handler must treat cx and cy as the size asked for.
    pos.flags = SWP_NOZORDER | SWP_NOACTIVATE;
    ::SendMessageW(form.Handle(), WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    EXPECT_EQ(pos.cx, c.expectX);
    EXPECT_EQ(pos.cy, c.expectY);
    // Even for the extreme cases, the size the skin keeps stays within 32767 on each axis.
    EXPECT_LE(skin->FormSize().X, 32767);
    EXPECT_LE(skin->FormSize().Y, 32767);
  }
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
