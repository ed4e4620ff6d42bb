// The message chain of controls and windows: links removed in any order,
// a chain that survives a new window, windows this framework did not make, a
// wrapped common control; and what rides on it: Release from a handler,
// platform broadcasts and lost capture reaching controls.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WindowTesting.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/GraphicControl.h"
#include "framework/win/MouseCapture.h"
#include "framework/win/Panel.h"
#include "framework/win/Subclass.h"

namespace kestrune {
namespace {

// A private message: TProbeForm answers it with 7 and PlainProc with 42, so each result shows
// which window ended the chain.
constexpr UINT kProbe = WM_APP + 21;

// A link that records what it saw and passes everything on.
struct TLinkProbe {
  std::string name;
  std::vector<std::string>* log = nullptr;
  TSubclass link;
  bool removeSelfOnProbe = false;
  // Logs before passing the message on, so the log lists the links from the newest down to the
  // window. A link that removes itself still calls CallPrevious afterwards.
  void Proc(TMessage& message) {
    if (message.Msg == kProbe) {
      log->push_back(name);
      if (removeSelfOnProbe) link.Remove();
    }
    link.CallPrevious(message);
  }
  // Each install puts the new link in front of the earlier ones.
  void Install(HWND window) { link = TSubclass(window, TWndMethod::Bind<&TLinkProbe::Proc>(this)); }
};

// The end of every chain: a form that answers the probe.
class TProbeForm : public TForm {
public:
  using TForm::TForm;
  std::vector<std::string>* log = nullptr;
  // Ends the probe here with result 7 and skips the base dispatch. Every other message goes on to
  // TForm as usual.
  void Dispatch(TMessage& message) override {
    if (message.Msg == kProbe) {
      log->push_back("window");
      message.Result = 7;
      return;
    }
    TForm::Dispatch(message);
  }
};

// The parameter chooses which of the two links is removed first.
class SubclassOrderTest : public ::testing::TestWithParam<bool> {};

TEST_P(SubclassOrderTest, TwoHooksRemovedInEitherOrderLeaveTheWindowWorking) {
  std::vector<std::string> log;
  TProbeForm form(nullptr);
  form.log = &log;
  TLinkProbe first{"first", &log}, second{"second", &log};
  first.Install(form.Handle());
  second.Install(form.Handle());
  EXPECT_EQ(::SendMessageA(form.Handle(), kProbe, 0, 0), 7);
  // The link installed last runs first.
  EXPECT_EQ(log, (std::vector<std::string>{"second", "first", "window"}));

  const bool firstGoesFirst = GetParam();
  (firstGoesFirst ? first : second).link.Remove();
  log.clear();
  EXPECT_EQ(::SendMessageA(form.Handle(), kProbe, 0, 0), 7);
  EXPECT_EQ(log, (std::vector<std::string>{firstGoesFirst ? "second" : "first", "window"}));

  (firstGoesFirst ? second : first).link.Remove();
  log.clear();
  EXPECT_EQ(::SendMessageA(form.Handle(), kProbe, 0, 0), 7);
  EXPECT_EQ(log, (std::vector<std::string>{"window"}));
  // Once both links are gone, the form's own chain holds no links.
  EXPECT_EQ(form.MessageChain().LinkCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, SubclassOrderTest, ::testing::Bool());

TEST(SubclassTest, AHookRemovingItselfMidMessageStillPassesItOn) {
  std::vector<std::string> log;
  TProbeForm form(nullptr);
  form.log = &log;
  TLinkProbe lower{"lower", &log}, upper{"upper", &log};
  lower.Install(form.Handle());
  upper.Install(form.Handle());
  // Only the upper link removes itself, and it does so during its own handling of the probe.
  upper.removeSelfOnProbe = true;
  EXPECT_EQ(::SendMessageA(form.Handle(), kProbe, 0, 0), 7);
  EXPECT_EQ(log, (std::vector<std::string>{"upper", "lower", "window"}));
  log.clear();
  ::SendMessageA(form.Handle(), kProbe, 0, 0);
  // The removed link no longer sees the probe, but the lower one and the window still do.
  EXPECT_EQ(log, (std::vector<std::string>{"lower", "window"}));
}

TEST(SubclassTest, TheChainSurvivesRecreateWnd) {
  std::vector<std::string> log;
  TProbeForm form(nullptr);
  form.log = &log;
  TLinkProbe probe{"hook", &log};
  probe.Install(form.Handle());
  HWND before = form.Handle();
  form.SetBorderStyle(TFormBorderStyle::bsDialog);  // a style the window cannot take afterwards
  HWND after = form.Handle();
  ASSERT_NE(before, after);
  // Only the new handle is probed, so the link must have been carried over to the recreated
  // window.
  EXPECT_EQ(::SendMessageA(after, kProbe, 0, 0), 7);
  EXPECT_EQ(log, (std::vector<std::string>{"hook", "window"}));
}

// A window made with the platform alone, as a popup menu or a dialog is.
LRESULT CALLBACK PlainProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kProbe) return 42;
  return ::DefWindowProcA(window, msg, wParam, lParam);
}

HWND MakePlainWindow() { return testing::MakePlatformWindow(&PlainProc, false); }

TEST_P(SubclassOrderTest, AForeignWindowGetsItsOwnProcedureBackWhenTheLastLinkGoes) {
  std::vector<std::string> log;
  HWND window = MakePlainWindow();
  ASSERT_NE(window, nullptr);
  // Kept so the test can check that the window's own procedure is back once no link is left.
  const LONG_PTR original = ::GetWindowLongPtrA(window, GWLP_WNDPROC);
  {
    TLinkProbe first{"first", &log}, second{"second", &log};
    first.Install(window);
    second.Install(window);
    // Installing a link replaces the window procedure of a window the framework did not create.
    EXPECT_NE(::GetWindowLongPtrA(window, GWLP_WNDPROC), original);
    EXPECT_EQ(::SendMessageA(window, kProbe, 0, 0), 42);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
    (GetParam() ? first : second).link.Remove();
    log.clear();
    EXPECT_EQ(::SendMessageA(window, kProbe, 0, 0), 42);
    EXPECT_EQ(log.size(), 1u);
  }
  // Leaving the block destroys both probes, and with them the last link.
  EXPECT_EQ(::GetWindowLongPtrA(window, GWLP_WNDPROC), original);
  EXPECT_EQ(::SendMessageA(window, kProbe, 0, 0), 42);
  ::DestroyWindow(window);
}

TEST(SubclassTest, AForeignWindowDestroyedUnderItsLinksLeavesThemInert) {
  std::vector<std::string> log;
  HWND window = MakePlainWindow();
  TLinkProbe probe{"probe", &log};
  probe.Install(window);
  ::DestroyWindow(window);
  // After the window is gone the link reports it is not installed, and Remove on it has nothing to
  // undo.
  EXPECT_FALSE(probe.link.Installed());
  probe.link.Remove();  // nothing left to remove from
}

// A control around the platform's progress bar.
class TProgressWrap : public TWinControl {
public:
  using TWinControl::TWinControl;

protected:
  // The window is built on the platform's progress bar class, but the test expects its class name
  // to be WinClassName.
  void CreateParams(TCreateParams& params) override {
    TWinControl::CreateParams(params);
    params.PlatformClass = PROGRESS_CLASSA;
    params.WinClassName = "TKestruneTestProgress";
  }
};

TEST(SubclassTest, AControlWrapsACommonControlThroughItsChain) {
  std::vector<std::string> log;
  TForm form(nullptr);
  form.SetBounds(30, 30, 300, 120);
  auto* bar = new TProgressWrap(&form);
  bar->SetBounds(10, 10, 200, 20);
  bar->SetParent(&form);
  form.Show();
  TLinkProbe probe{"hook", &log};
  std::vector<UINT> seen;
  struct TWatch {
    TSubclass link;
    std::vector<UINT>* seen;
    void Proc(TMessage& message) {
      seen->push_back(message.Msg);
      link.CallPrevious(message);
    }
  } watch{{}, &seen};
  // Hooks the control's message chain instead of a window handle. It therefore sees messages sent
  // through Perform as well as those sent to the window.
  watch.link = TSubclass(bar->MessageChain(), TWndMethod::Bind<&TWatch::Proc>(&watch));

  char name[64] = {};
  ::GetClassNameA(bar->Handle(), name, sizeof(name));
  EXPECT_STREQ(name, "TKestruneTestProgress");
  bar->Perform(PBM_SETRANGE32, 0, 100);
  bar->Perform(PBM_SETPOS, 100);
  // A message sent straight to the window also passes the watch; the next check confirms this for
  // PBM_GETPOS.
  EXPECT_EQ(::SendMessageA(bar->Handle(), PBM_GETPOS, 0, 0), 100);
  EXPECT_NE(std::find(seen.begin(), seen.end(), PBM_SETPOS), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), PBM_GETPOS), seen.end());
  // The platform class paints its bar: a full bar differs from an empty one.
  testing::Flush(bar->Handle());
  // The sample point is the middle of the 200 by 20 bar: filled at 100 and empty at 0.
  const std::uint32_t full = testing::TPixels::Client(bar->Handle()).At(100, 10);
  bar->Perform(PBM_SETPOS, 0);
  testing::Flush(bar->Handle());
  const std::uint32_t empty = testing::TPixels::Client(bar->Handle()).At(100, 10);
  EXPECT_NE(full, empty);
}

// ---- Release

// Frees its form from a click handler and checks, after the click has gone
// through the window, that the form was still there.
struct TReleaser {
  TForm* form = nullptr;
  bool freed = false;
  bool wholeAfterClick = false;
  TSubclass link;
  void Click(TObject*) { form->Release(); }
  // Calls the rest of the chain first, so the check runs after the click handler, and with it
  // Release, has already run.
  void Proc(TMessage& message) {
    link.CallPrevious(message);
    // The after-phase of a hook: the form must not be gone yet.
    if (message.Msg == WM_LBUTTONUP) wholeAfterClick = !freed && form->HandleAllocated();
  }
};

// Takes any removal notice as the form being freed. It is reached through the FreeNotification
// registered in the test.
class TFreeWatch : public TComponent {
public:
  TFreeWatch(bool& freed) : TComponent(nullptr), freed_(freed) {}
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    // The flag is a reference into the test's TReleaser, so it must outlive this watcher.
    if (operation == TOperation::opRemove) freed_ = true;
  }

private:
  bool& freed_;
};

TEST(ReleaseTest, ReleaseFromAClickHandlerFreesTheFormFromTheLoopAfterwards) {
  TReleaser releaser;
  TFreeWatch watch(releaser.freed);
  releaser.form = new TForm(nullptr);
  releaser.form->SetBounds(40, 40, 200, 120);
  // Release is called from inside the click handler that the button-up message triggers.
  releaser.form->OnClick = TNotifyEvent::Bind<&TReleaser::Click>(&releaser);
  releaser.form->FreeNotification(&watch);
  releaser.form->Show();
  HWND window = releaser.form->Handle();
  releaser.link = TSubclass(window, TWndMethod::Bind<&TReleaser::Proc>(&releaser));
  ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  ::SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  EXPECT_TRUE(releaser.wholeAfterClick);
  // Release only schedules the freeing: the form is still there when SendMessageA returns.
  EXPECT_FALSE(releaser.freed);
  // The message loop must run before the form is freed. Its window and the link on it go with it.
  EXPECT_TRUE(testing::PumpUntil([&] { return releaser.freed; }));
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_FALSE(releaser.link.Installed());
}

// ---- notices

// Counts the notices it is given.
class TNoticeProbe : public TGraphicControl {
public:
  using TGraphicControl::TGraphicControl;
  std::vector<std::uint32_t> notices;
  void Dispatch(TMessage& message) override {
    // Records only framework notices, so Count can tell the kinds apart.
    if (IsFrameworkNotice(message.Msg)) notices.push_back(message.Msg);
    TGraphicControl::Dispatch(message);
  }
  int Count(std::uint32_t msg) const { return static_cast<int>(std::count(notices.begin(), notices.end(), msg)); }
};

struct TAppHook {
  int sysColorChanges = 0;
  // Counts the colour change and leaves the handled flag as it is.
  void Hook(TMessage& message, bool&) {
    if (message.Msg == WM_SYSCOLORCHANGE) ++sysColorChanges;
  }
};

TEST(SystemNoticeTest, ABroadcastColourChangeReachesControlsAndTheApplicationHook) {
  TForm form(nullptr);
  form.SetBounds(30, 30, 200, 120);
  auto* panel = new TPanel(&form);
  panel->SetBounds(5, 5, 100, 80);
  panel->SetParent(&form);
  auto* probe = new TNoticeProbe(&form);
  probe->SetBounds(5, 5, 20, 20);
  probe->SetParent(panel);
  form.Show();
  TAppHook hook;
  const TApplicationHook bound = TApplicationHook::Bind<&TAppHook::Hook>(&hook);
  Application().HookMainWindow(bound);
  Application().Handle();
  ::PostMessageA(HWND_BROADCAST, WM_SYSCOLORCHANGE, 0, 0);
  // The probe sits inside the panel, so the notice must travel down two levels. It is posted, not
  // sent, so the queue has to be pumped.
  EXPECT_TRUE(testing::PumpUntil([&] { return probe->Count(CM_SYSCOLORCHANGE) >= 1; }));
  EXPECT_GE(hook.sysColorChanges, 1);
  // Unhooked before the stack object it is bound to goes away.
  Application().UnhookMainWindow(bound);
}

TEST(NoticeTest, AWindowlessControlHearsThatItLostTheMouse) {
  TForm form(nullptr);
  form.SetBounds(30, 30, 200, 120);
  auto* probe = new TNoticeProbe(&form);
  probe->SetBounds(10, 10, 50, 50);
  probe->SetParent(&form);
  form.Show();
  testing::Flush(form.Handle());
  ::SendMessageA(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  // The probe lies under (20, 20), so the form captures the mouse for the press.
  ASSERT_EQ(::GetCapture(), form.Handle());
  HWND other = MakePlainWindow();
  ::SetCapture(other);
  // Another window taking capture is turned into exactly one notice for the windowless control.
  // That notice also clears its pressed state.
  EXPECT_EQ(probe->Count(CM_CAPTURELOST), 1);
  EXPECT_FALSE(probe->ControlState().Contains(TControlStateFlag::csLButtonDown));
  ::ReleaseCapture();
  ::DestroyWindow(other);
}

TEST(NoticeTest, EnabledAndVisibleChangesAndTreeNoticesReachControls) {
  TForm form(nullptr);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  auto* probe = new TNoticeProbe(&form);
  probe->SetParent(panel);
  probe->SetEnabled(false);
  probe->SetVisible(false);
  // Each change produces exactly one notice, even though the control has no window and is shown by
  // nothing.
  EXPECT_EQ(probe->Count(CM_ENABLEDCHANGED), 1);
  EXPECT_EQ(probe->Count(CM_VISIBLECHANGED), 1);
  // The notice is sent from the form, and the probe inside the panel is expected to get it.
  form.NotifyTree(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(panel));
  EXPECT_EQ(probe->Count(CM_FOCUSCHANGED), 1);
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

TEST(NoticeTest, AControlsPressAndNestedCapturesShareOneCount) {
  TForm form(nullptr);
  form.SetBounds(30, 30, 200, 120);
  form.Show();
  testing::Flush(form.Handle());
  ::SendMessageA(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  ASSERT_EQ(::GetCapture(), form.Handle());
  // The form's own press counts as one capture.
  EXPECT_EQ(CaptureDepth(), 1);
  // A part pressed inside captures again: the press's release keeps the mouse.
  BeginCapture(form.Handle());
  ::SendMessageA(form.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  EXPECT_EQ(::GetCapture(), form.Handle());
  // Ending the last capture brings the count back to zero and releases the mouse.
  EndCapture();
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(CaptureDepth(), 0);
}

TEST(NoticeTest, AReleaseOnAControlThatDoesNotCaptureLeavesAnotherWindowsCapture) {
  TForm form(nullptr);
  form.SetBounds(30, 30, 220, 120);
  auto* holder = new TPanel(&form);
  holder->SetBounds(5, 5, 90, 90);
  holder->SetParent(&form);
  // Presses itself, as a platform control does: no capture of the framework's.
  auto* plain = new TPanel(&form);
  plain->SetBounds(110, 5, 90, 90);
  // Without csCaptureMouse, the panel's press and release must not touch the capture count.
  plain->SetControlStyle(plain->ControlStyle() - TControlStyleFlag::csCaptureMouse);
  plain->SetParent(&form);
  form.Show();
  testing::Flush(form.Handle());
  BeginCapture(holder->Handle());
  ::SendMessageA(plain->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  ::SendMessageA(plain->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  // The holder's capture and its count of 1 survive the other control's release.
  EXPECT_EQ(::GetCapture(), holder->Handle());
  EXPECT_EQ(CaptureDepth(), 1);
  EndCapture();
  EXPECT_EQ(::GetCapture(), nullptr);
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

struct TLoopHook {
  int seen = 0;
  void Message(MSG& msg, bool& handled) {
    if (msg.message != kProbe) return;
    ++seen;
    // Marking the message handled stops it before dispatch, so the form never logs it.
    handled = true;  // the window never gets it
  }
};

TEST(SystemNoticeTest, TheLoopsMessageHookSeesQueuedMessagesFirst) {
  std::vector<std::string> log;
  TProbeForm form(nullptr);
  form.log = &log;
  TLoopHook hook;
  Application().OnMessage = TMessageEvent::Bind<&TLoopHook::Message>(&hook);
  ::PostMessageA(form.Handle(), kProbe, 0, 0);
  EXPECT_TRUE(testing::PumpUntil([&] { return hook.seen == 1; }));
  // With the hook cleared, the next posted probe reaches the form and is logged once.
  Application().OnMessage = {};
  EXPECT_TRUE(log.empty());
  ::PostMessageA(form.Handle(), kProbe, 0, 0);
  EXPECT_TRUE(testing::PumpUntil([&] { return log.size() == 1; }));
}

}  // namespace
}  // namespace kestrune
