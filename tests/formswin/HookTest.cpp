// Window hooks on real forms: the order of the two phases over two hooks,
// messages marked handled, WM_DESTROY and WM_QUIT, handlers that detach hooks
// or raise, a re-created window, a foreign window procedure above the hook,
// forms freed with a private message still on its way, and private messages
// from any sender.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/win/Hooks.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using testing::TApplicationErrors;

// A private message number used only as the probe in these tests.
constexpr UINT kProbe = WM_USER + 0x3A1;

using TLog = std::vector<std::string>;

// What a recording hook does with the probe in the before phase.
enum class TProbeAction { paPass, paHandle, paRaise, paHandleThenRaise, paDetachOther, paDetachSelf };

// A hook that logs the before and after phases of its watched message and, in the before phase,
// does what action says. Other messages go to the base class untouched.
class TRecordingHook : public TTeHook {
public:
  TRecordingHook(TComponent* owner, std::string name, TLog& log) : TTeHook(owner), name_(std::move(name)), log_(log) {}

  TProbeAction action = TProbeAction::paPass;
  // The probe by default; the destroy and quit test changes it to those messages.
  UINT watched = kProbe;
  // The hook that paDetachOther detaches; it must be set before the probe is sent.
  TTeHook* other = nullptr;
  // Counts of ControlHooked and ControlUnhooked calls, showing how often the window was hooked and
  // let go.
  int hooked = 0;
  int unhooked = 0;

  // The before phase. For the watched message the base Dispatch is never called. paHandleThenRaise
  // sets the result and marks the message handled before it throws.
  void Dispatch(TMessage& message) override {
    if (message.Msg != watched) return TTeHook::Dispatch(message);
    log_.push_back(name_ + ":before");
    switch (action) {
      case TProbeAction::paPass:
        return;
      case TProbeAction::paHandle:
        message.Result = 42;
        MarkHandled();
        return;
      case TProbeAction::paRaise:
        throw std::runtime_error("hook " + name_ + " failed");
      case TProbeAction::paHandleThenRaise:
        message.Result = 43;
        MarkHandled();
        throw std::runtime_error("hook " + name_ + " failed after handling");
      case TProbeAction::paDetachOther:
        other->SetActive(false);
        return;
      case TProbeAction::paDetachSelf:
        SetActive(false);
        return;
    }
  }
  // Logs the watched message, then hands over to the base class with the same handled flag.
  void AfterMessage(TMessage& message, bool& handled) override {
    if (message.Msg == watched) log_.push_back(name_ + ":after");
    TTeHook::AfterMessage(message, handled);
  }
  void ControlHooked() override { ++hooked; }
  void ControlUnhooked() override { ++unhooked; }

private:
  std::string name_;
  TLog& log_;
};

// A form that logs the probe and answers 7.
class TProbeForm : public TForm {
public:
  TProbeForm(TLog& log) : TForm(nullptr), log_(log) {}
  UINT watched = kProbe;
  bool raise = false;
  // Logs its watched message and may throw. Only the probe is answered with 7 without the base
  // class; a watched WM_QUIT or WM_DESTROY still goes on to TForm.
  void Dispatch(TMessage& message) override {
    if (message.Msg == watched) {
      log_.push_back("form");
      if (raise) throw std::runtime_error("form failed");
      if (message.Msg == kProbe) {
        message.Result = 7;
        return;
      }
    }
    TForm::Dispatch(message);
  }

private:
  TLog& log_;
};

// Handles what is posted to the hook list's window now.
void PumpHookList() {
  // Removes and dispatches only what is queued for the hook list's window, so posted re-installs
  // and releases are handled at this point.
  MSG msg;
  while (::PeekMessageW(&msg, HookList().Handle(), 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

// The form owns both hooks. They are attached in the order first, then second, and the log is
// shared by form and hooks.
struct THookPair {
  TLog log;
  std::unique_ptr<TProbeForm> form = std::make_unique<TProbeForm>(log);
  TRecordingHook* first = nullptr;
  TRecordingHook* second = nullptr;
  THookPair() {
    first = new TRecordingHook(form.get(), "first", log);
    second = new TRecordingHook(form.get(), "second", log);
    for (TRecordingHook* hook : {first, second}) {
      hook->SetControl(form.get());
      hook->SetActive(true);
    }
  }
  // Sent, so the result is the one the hooks or the form left in the message.
  LRESULT Probe() { return ::SendMessageW(form->Handle(), kProbe, 0, 0); }
};

struct TOrderCase {
  const char* name;
  TProbeAction firstAction;
  TProbeAction secondAction;
  LRESULT result;
  TLog log;
  int errors;
};

// Lets gtest print a case by its name.
void PrintTo(const TOrderCase& c, std::ostream* out) { *out << c.name; }

class HookOrderTest : public ::testing::TestWithParam<TOrderCase> {};

TEST_P(HookOrderTest, TheLaterHookHasTheFirstWordInBothPhases) {
  const TOrderCase& c = GetParam();
  TApplicationErrors errors;
  THookPair pair;
  pair.first->action = c.firstAction;
  pair.second->action = c.secondAction;
  pair.first->other = pair.second;
  pair.second->other = pair.first;
  EXPECT_EQ(pair.Probe(), c.result);
  EXPECT_EQ(pair.log, c.log);
  // A hook's error is reported through the application rather than thrown out of SendMessage.
  EXPECT_EQ(static_cast<int>(errors.messages.size()), c.errors);
  // The window goes on answering whatever happened to the hooks.
  pair.first->action = pair.second->action = TProbeAction::paPass;
  pair.log.clear();
  EXPECT_EQ(pair.Probe(), 7);
}

using P = TProbeAction;
// The later hook, second, comes first in both phases. A hook that handles the message in the
// before phase stops everything after it, including the form and the after phase. A hook that
// raises counts as passing, with one error reported. A detached hook is skipped for the rest of
// the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, HookOrderTest,
    ::testing::Values(
        TOrderCase{"none_handles", P::paPass, P::paPass, 7,
                   {"second:before", "first:before", "form", "second:after", "first:after"}, 0},
        TOrderCase{"later_handles", P::paPass, P::paHandle, 42, {"second:before"}, 0},
        TOrderCase{"earlier_handles", P::paHandle, P::paPass, 42, {"second:before", "first:before"}, 0},
        TOrderCase{"later_raises", P::paPass, P::paRaise, 7,
                   {"second:before", "first:before", "form", "second:after", "first:after"}, 1},
        // The flag set before the handler raised still counts.
        TOrderCase{"later_handles_then_raises", P::paPass, P::paHandleThenRaise, 43, {"second:before"}, 1},
        TOrderCase{"later_detaches_earlier", P::paPass, P::paDetachOther, 7,
                   {"second:before", "form", "second:after"}, 0},
        TOrderCase{"later_detaches_itself", P::paPass, P::paDetachSelf, 7,
                   {"second:before", "first:before", "form", "first:after"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A sent WM_QUIT skips the before phase of both hooks. A WM_DESTROY handled by second still
// reaches the form and both after phases, while first's before phase is skipped.
TEST(HookTest, DestroyReachesTheFormEvenWhenHandledAndQuitSkipsTheBeforePhase) {
  THookPair pair;
  for (TRecordingHook* hook : {pair.first, pair.second}) hook->watched = WM_QUIT;
  pair.form->watched = WM_QUIT;
  ::SendMessageW(pair.form->Handle(), WM_QUIT, 0, 0);
  EXPECT_EQ(pair.log, (TLog{"form", "second:after", "first:after"}));

  pair.log.clear();
  for (TRecordingHook* hook : {pair.first, pair.second}) hook->watched = WM_DESTROY;
  pair.form->watched = WM_DESTROY;
  pair.second->action = TProbeAction::paHandle;
  ::DestroyWindow(pair.form->Handle());
  EXPECT_EQ(pair.log, (TLog{"second:before", "form", "second:after", "first:after"}));
}

// The form's error is reported once, and both after phases still run.
TEST(HookTest, TheAfterPhaseRunsWhenTheFormRaisesAndTheErrorIsReportedOnce) {
  TApplicationErrors errors;
  THookPair pair;
  pair.form->raise = true;
  pair.Probe();
  EXPECT_EQ(pair.log, (TLog{"second:before", "first:before", "form", "second:after", "first:after"}));
  EXPECT_EQ(errors.messages, std::vector<std::string>{"form failed"});
}

TEST(HookTest, ARecreatedWindowIsHookedAgainOnceThePostedMessageArrives) {
  THookPair pair;
  EXPECT_EQ(pair.first->hooked, 1);
  HWND before = pair.form->Handle();
  // Destroying the old window lets go of the hooks at once. Hooking the new window waits for the
  // posted message that PumpHookList dispatches.
  pair.form->RecreateWnd();
  ASSERT_NE(pair.form->Handle(), nullptr);
  EXPECT_EQ(pair.first->unhooked, 1);
  PumpHookList();
  EXPECT_EQ(pair.first->hooked, 2);
  EXPECT_EQ(pair.second->hooked, 2);
  pair.log.clear();
  // Once hooked again, the new window goes through both hooks in the usual order.
  EXPECT_EQ(pair.Probe(), 7);
  EXPECT_EQ(pair.log, (TLog{"second:before", "first:before", "form", "second:after", "first:after"}));
  (void)before;
}

// A window procedure put above everything, as another program's subclassing
// would: it counts the probe and passes every message on.
WNDPROC foreignPrevious = nullptr;
// Counts the probes that pass through the foreign procedure.
int foreignSeen = 0;
LRESULT CALLBACK ForeignProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kProbe) ++foreignSeen;
  return ::CallWindowProcW(foreignPrevious, window, msg, wParam, lParam);
}

// first is inactive throughout. The foreign procedure sits above the hook's subclass, so detaching
// and attaching second must work without removing it.
TEST(HookTest, DetachAndReattachUnderAForeignProcedureReachTheFormOnce) {
  THookPair pair;
  pair.first->SetActive(false);
  HWND window = pair.form->Handle();
  foreignSeen = 0;
  foreignPrevious = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ForeignProc)));

  struct TStep {
    bool active;
    TLog log;
  };
  const TStep steps[] = {
      {true, {"second:before", "form", "second:after"}},
      {false, {"form"}},
      {true, {"second:before", "form", "second:after"}},
      {true, {"second:before", "form", "second:after"}},  // attaching again changes nothing
  };
  // foreignSeen equal to probes after each step shows that every probe passed through the foreign
  // procedure exactly once.
  int probes = 0;
  for (const TStep& step : steps) {
    // Every step starts detached. An active step attaches through SetActive and then calls
    // HookControl as well, and the log shows that the second attach adds no second pass.
    pair.second->SetActive(false);
    if (step.active) pair.second->SetActive(true);
    if (step.active) pair.second->HookControl();
    pair.log.clear();
    EXPECT_EQ(pair.Probe(), 7);
    ++probes;
    EXPECT_EQ(pair.log, step.log);
    EXPECT_EQ(foreignSeen, probes);
    // Handles what the detach or attach posted before the next step.
    PumpHookList();
  }
  ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(foreignPrevious));
}

TEST(HookTest, AControlHookLeftWithoutHooksIsFreedByThePostedMessageOnly) {
  PumpHookList();
  // Taken after a pump, so only records left from earlier tests count.
  const int baseline = HookList().Count();
  TLog log;
  auto form = std::make_unique<TProbeForm>(log);
  auto* hook = new TRecordingHook(form.get(), "hook", log);
  hook->SetControl(form.get());
  hook->SetActive(true);
  // The record of the hooked form in the hook list.
  TControlHook* controlHook = hook->Attachment();
  ASSERT_NE(controlHook, nullptr);
  EXPECT_EQ(HookList().FindControlHook(form.get()), controlHook);
  EXPECT_EQ(HookList().Count(), baseline + 1);

  // Without a control, the hook stays active but has no record. The record stays in the list until
  // the posted release is handled, and meanwhile the probe reaches only the form.
  hook->SetControl(nullptr);
  EXPECT_TRUE(hook->Active());  // waits for a control
  EXPECT_EQ(hook->Attachment(), nullptr);
  EXPECT_TRUE(HookList().Contains(controlHook));
  log.clear();
  EXPECT_EQ(::SendMessageW(form->Handle(), kProbe, 0, 0), 7);
  EXPECT_EQ(log, TLog{"form"});
  PumpHookList();
  EXPECT_FALSE(HookList().Contains(controlHook));
  EXPECT_EQ(HookList().Count(), baseline);

  // Given a control again, the active hook attaches by itself.
  hook->SetControl(form.get());
  ASSERT_NE(hook->Attachment(), nullptr);
  log.clear();
  ::SendMessageW(form->Handle(), kProbe, 0, 0);
  EXPECT_EQ(log, (TLog{"hook:before", "form", "hook:after"}));

  // Freeing the form frees the hook it owns; the list lets go after the post.
  form.reset();
  // Handles the posted release, after which the list is back to its count before the test.
  PumpHookList();
  EXPECT_EQ(HookList().Count(), baseline);
}

TEST(HookTest, AFormFreedBeforeItsReinstallArrivesIsNeverTouchedAgain) {
  PumpHookList();
  const int baseline = HookList().Count();
  TLog log;
  auto form = std::make_unique<TProbeForm>(log);
  // The hook is not the form's: it outlives the form and must let go of it.
  TRecordingHook hook(nullptr, "hook", log);
  // Owned by no component and on the stack, so it outlives the form.
  hook.SetControl(form.get());
  hook.SetActive(true);
  TControlHook* controlHook = hook.Attachment();
  form->RecreateWnd();  // posts the re-install
  const void* oldAddress = form.get();
  form.reset();
  // Freeing the form clears the hook's control but leaves it active, waiting for another control.
  EXPECT_EQ(hook.Control(), nullptr);
  EXPECT_TRUE(hook.Active());
  // The record may already be gone; if it is still listed, it no longer points at the freed form.
  if (HookList().Contains(controlHook)) {
    EXPECT_EQ(controlHook->Control(), nullptr);
  }
  // Looking up the freed address finds nothing, so a pending re-install has nothing to act on.
  EXPECT_EQ(HookList().FindControlHook(static_cast<const TWinControl*>(oldAddress)), nullptr);
  PumpHookList();
  EXPECT_EQ(HookList().Count(), baseline);

  // A new form, wherever it lands, is not mistaken for the old one.
  auto next = std::make_unique<TProbeForm>(log);
  // A new form, even one placed at the freed address, has no record until a hook attaches to it.
  EXPECT_EQ(HookList().FindControlHook(next.get()), nullptr);
  next->HandleNeeded();
  log.clear();
  EXPECT_EQ(::SendMessageW(next->Handle(), kProbe, 0, 0), 7);
  EXPECT_EQ(log, TLog{"form"});
}

// Arbitrary values are both sent and posted as the two private messages: plain numbers, a stack
// address, the form and a hook. Afterwards the list keeps its count and record, and the probe
// passes through both hooks as before.
TEST(HookTest, PrivateMessagesFromAnySenderActOnlyOnListedObjects) {
  THookPair pair;
  PumpHookList();
  const int count = HookList().Count();
  TControlHook* controlHook = pair.first->Attachment();
  int local = 0;
  const LPARAM values[] = {0, 1, -1, 0x7FFFFFFF, static_cast<LPARAM>(0x80000000u),
                           reinterpret_cast<LPARAM>(&local), reinterpret_cast<LPARAM>(pair.form.get()),
                           reinterpret_cast<LPARAM>(pair.first)};
  // Both private messages get every value; the posted copies carry 0xFFFF as their word parameter.
  for (UINT msg : {WM_TEHOOK_REINSTALL, WM_TEHOOK_RELEASE}) {
    for (LPARAM value : values) {
      ::SendMessageW(HookList().Handle(), msg, 0, value);
      ::PostMessageW(HookList().Handle(), msg, 0xFFFF, value);
    }
  }
  // A listed object with hooks is neither freed nor installed twice.
  ::SendMessageW(HookList().Handle(), WM_TEHOOK_RELEASE, 0, reinterpret_cast<LPARAM>(controlHook));
  ::SendMessageW(HookList().Handle(), WM_TEHOOK_REINSTALL, 0, reinterpret_cast<LPARAM>(controlHook));
  // Handles all the posted copies before the list is counted.
  PumpHookList();
  EXPECT_EQ(HookList().Count(), count);
  EXPECT_TRUE(HookList().Contains(controlHook));
  pair.log.clear();
  EXPECT_EQ(pair.Probe(), 7);
  EXPECT_EQ(pair.log, (TLog{"second:before", "first:before", "form", "second:after", "first:after"}));
}

// Setting the same control and active state again keeps the same record and the hook order first,
// second. ControlHooked runs no second time and ControlUnhooked never runs.
TEST(HookTest, SettingTheSameValueAgainDoesNothing) {
  THookPair pair;
  TControlHook* controlHook = pair.first->Attachment();
  pair.first->SetControl(pair.form.get());
  pair.first->SetActive(true);
  EXPECT_EQ(pair.first->Attachment(), controlHook);
  EXPECT_EQ(controlHook->Hooks(), (std::vector<TTeHook*>{pair.first, pair.second}));
  EXPECT_EQ(pair.first->hooked, 1);
  EXPECT_EQ(pair.first->unhooked, 0);
  EXPECT_EQ(pair.first->Form(), pair.form.get());
  EXPECT_EQ(pair.first->Handle(), pair.form->Handle());
}

}  // namespace
}  // namespace kestrune
