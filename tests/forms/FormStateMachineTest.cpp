// The window states of a skinned form without a window: action sequences per
// state and flags, the commands they ask for, stored states at load, and the
// cases where the form must not be left hidden, stuck or below the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/FormStateMachine.h"
#include "forms/WindowGeometry.h"

namespace kestrune {
namespace {

using S = TTeWindowState;
using K = TFormCommandKind;

// Maximized bounds equal this area, and its bottom of 1000 puts the 33 px minimized bar at Top
// 967.
constexpr TRect kWorkArea{0, 0, 1280, 1000};
// Sets the rolled-up height: the rolled rect in the cases keeps kNormal's top of 100 and ends at
// 133.
constexpr std::int32_t kNonClientHeight = 33;
constexpr TRect kNormal{100, 100, 860, 604};  // 760 x 504

// A form whose bounds follow the commands as a window's would.
class TFakeForm : public TFormStateHost {
public:
  // Starts at kNormal. Only kfcSetBoundsLimited commands move it, apart from the Drag step, which
  // changes it directly as a user would.
  TRect bounds = kNormal;
  // When set, adding the tray icon reports failure, so tests can check that the form is not hidden
  // without an icon.
  bool iconFails = false;
  bool vetoed = false;
  // Lists the actions AllowAction refuses. The asked list logs every action the machine queries,
  // whether allowed or not.
  std::vector<TFormAction> cancelled;
  std::vector<TFormCommand> commands;
  std::vector<TFormAction> asked;

  bool AllowAction(TFormAction action) override {
    asked.push_back(action);
    for (TFormAction a : cancelled) {
      if (a == action) return false;
    }
    return true;
  }
  bool TrayVetoed() override { return vetoed; }
  bool Execute(const TFormCommand& command) override {
    commands.push_back(command);
    if (command.Kind == K::kfcSetBoundsLimited) {
      // The requested rect is clamped between the minimum track size from the non-client height
      // and the maximum from the work area before it becomes the bounds.
      bounds = LimitBounds(command.Rect, MinTrackSize(kNonClientHeight, {}), MaxTrackSize(kWorkArea, {}));
    }
    // Every command reports success except adding the tray icon while iconFails is set.
    return !(command.Kind == K::kfcAddTrayIcon && iconFails);
  }
  TRect FormBounds() override { return bounds; }
  TRect WorkArea() override { return kWorkArea; }
  // Both rects come from the shared geometry functions. The rollup rect is taken from the current
  // bounds; the minimized bar is 160 x 33 in the work area, which the cases expect at {0, 967,
  // 160, 1000}.
  TRect RollupRect() override { return kestrune::RollupRect(bounds, kNonClientHeight); }
  TRect MinimizedRect() override { return kestrune::MinimizedRect(kWorkArea, 160, kNonClientHeight); }

  // Leaves out the hot-area clears that start every action, so sequence checks list only the
  // commands that matter. The commands list itself still holds them.
  std::vector<K> Kinds() const {
    std::vector<K> kinds;
    for (const auto& c : commands) {
      if (c.Kind != K::kfcClearHotArea) kinds.push_back(c.Kind);
    }
    return kinds;
  }
  bool Has(K kind) const {
    for (const auto& c : commands) {
      if (c.Kind == kind) return true;
    }
    return false;
  }
};

// Drag is not a machine call; it stands for the user moving the window between two actions.
enum class Step { Max, Min, Rollup, Tray, Restore, SysMin, AppMin, AppRestore, Drag };

void RunStep(TFormStateMachine& machine, TFakeForm& form, Step step) {
  switch (step) {
    case Step::Max: machine.DoMaximize(); break;
    case Step::Min: machine.DoMinimize(); break;
    case Step::Rollup: machine.DoRollup(); break;
    case Step::Tray: machine.DoMinimizeToTray(); break;
    case Step::Restore: machine.DoRestore(); break;
    case Step::SysMin: machine.SysMinimize(); break;
    case Step::AppMin: machine.ApplicationMinimized(); break;
    case Step::AppRestore: machine.ApplicationRestored(); break;
    // The user drags the window 200 right and 100 down.
    case Step::Drag: form.bounds = Bounds(form.bounds.Left + 200, form.bounds.Top + 100, form.bounds.Width(), form.bounds.Height()); break;
  }
}

TEST(FormStateMachineTest, ActionSequences) {
  struct TCase {
    const char* name;
    bool minimizeApplication;
    bool hasOwner;
    std::vector<Step> steps;
    S state;
    S previous;
    TRect bounds;
  };
  const TRect maximized = kWorkArea;
  const TRect rolled{100, 100, 860, 133};
  // Rollup of kNormal keeps Left, Top and Right and sets Bottom to 133. Dragging the rolled form
  // by (200, 100) gives {300, 200, 1060, 233}, and a restore brings back the full 504 height
  // there, {300, 200, 1060, 704}. The previous-state column shows what a later restore returns to.
  // A form rolled up from the tray after maximizing spans the full work-area width, {0, 0, 1280,
  // 33}.
  const TCase cases[] = {
      {"rollup keeps place and width, 760 x 33", true, false, {Step::Rollup}, S::kwsRollup, S::kwsNormal, rolled},
      {"restore where the rolled-up form was dragged", true, false, {Step::Rollup, Step::Drag, Step::Restore},
       S::kwsNormal, S::kwsNormal, {300, 200, 1060, 704}},
      {"rollup twice restores", true, false, {Step::Rollup, Step::Rollup}, S::kwsNormal, S::kwsNormal, kNormal},
      {"maximize fills the work area", true, false, {Step::Max}, S::kwsMaximized, S::kwsNormal, maximized},
      {"maximize twice restores", true, false, {Step::Max, Step::Max}, S::kwsNormal, S::kwsMaximized, kNormal},
      {"restore from maximized", true, false, {Step::Max, Step::Restore}, S::kwsNormal, S::kwsMaximized, kNormal},
      {"rollup of a maximized form, then restore maximizes", true, false, {Step::Max, Step::Rollup, Step::Restore},
       S::kwsMaximized, S::kwsNormal, maximized},
      {"maximized from rollup restores to rollup", true, false, {Step::Rollup, Step::Max, Step::Restore},
       S::kwsRollup, S::kwsNormal, rolled},
      {"minimize of an owned form without the application: the minimized bar", false, true, {Step::Min},
       S::kwsMinimized, S::kwsNormal, {0, 967, 160, 1000}},
      {"minimized bar restores", false, true, {Step::Min, Step::Restore}, S::kwsNormal, S::kwsNormal, kNormal},
      {"minimized from maximized returns to maximized", false, true, {Step::Max, Step::Min, Step::Restore},
       S::kwsMaximized, S::kwsNormal, maximized},
      {"minimized from rollup returns to rollup", false, true, {Step::Rollup, Step::Min, Step::Restore},
       S::kwsRollup, S::kwsNormal, {0, 967, 160, 1000}},
      {"the posted SC_MINIMIZE finds the form minimized and leaves it", true, false, {Step::Min, Step::SysMin},
       S::kwsMinimized, S::kwsNormal, kNormal},
      {"SC_MINIMIZE from normal minimizes", true, false, {Step::SysMin}, S::kwsMinimized, S::kwsNormal, kNormal},
      {"application minimize and restore", true, false, {Step::AppMin, Step::AppRestore}, S::kwsNormal,
       S::kwsNormal, kNormal},
      {"application restore of a form not minimized does nothing", true, false, {Step::Rollup, Step::AppRestore},
       S::kwsRollup, S::kwsNormal, rolled},
      {"tray from normal and back", true, false, {Step::Tray, Step::Restore}, S::kwsNormal, S::kwsNormal, kNormal},
      {"tray from maximized returns maximized", true, false, {Step::Max, Step::Tray, Step::Restore},
       S::kwsMaximized, S::kwsNormal, maximized},
      {"tray from maximized keeps the normal bounds for later", true, false,
       {Step::Max, Step::Tray, Step::Restore, Step::Restore}, S::kwsNormal, S::kwsMaximized, kNormal},
      {"tray from rollup returns rolled up, then the full height", true, false,
       {Step::Rollup, Step::Tray, Step::Restore, Step::Restore}, S::kwsNormal, S::kwsNormal, kNormal},
      {"application minimize is ignored in the tray", true, false, {Step::Tray, Step::AppMin}, S::kwsTray,
       S::kwsNormal, kNormal},
      {"SC_MINIMIZE is ignored in the tray", true, false, {Step::Tray, Step::SysMin}, S::kwsTray, S::kwsNormal,
       kNormal},
      {"maximize from the tray comes back first", true, false, {Step::Tray, Step::Max}, S::kwsMaximized,
       S::kwsNormal, maximized},
      {"rollup from the tray after maximized", true, false, {Step::Max, Step::Tray, Step::Rollup}, S::kwsRollup,
       S::kwsMaximized, {0, 0, 1280, 33}},
      {"maximize from the tray when it was maximized", true, false, {Step::Max, Step::Tray, Step::Max},
       S::kwsMaximized, S::kwsNormal, maximized},
  };
  // Each case runs on a fresh form and machine, with both flags set before the first step.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TFakeForm form;
    TFormStateMachine machine(form);
    machine.Flags().MinimizeApplication = c.minimizeApplication;
    machine.Flags().HasOwnerWindow = c.hasOwner;
    for (Step step : c.steps) RunStep(machine, form, step);
    EXPECT_EQ(machine.State(), c.state);
    EXPECT_EQ(machine.PreviousState(), c.previous);
    EXPECT_EQ(form.bounds, c.bounds);
  }
}

// The steps run in turn on one machine, so each action starts from the state the previous one
// left; the hot-area clear still comes first every time.
TEST(FormStateMachineTest, EveryActionClearsTheHotAreaFirst) {
  TFakeForm form;
  TFormStateMachine machine(form);
  for (Step step : {Step::Max, Step::Min, Step::Rollup, Step::Tray, Step::Restore}) {
    form.commands.clear();
    RunStep(machine, form, step);
    ASSERT_FALSE(form.commands.empty());
    EXPECT_EQ(form.commands.front().Kind, K::kfcClearHotArea);
  }
}

// The minimize command depends on both flags. Without an owner window it posts a system minimize
// whatever the application flag says. With an owner it minimizes the application, or, when that
// flag is off, moves the form to the minimized bar through a bounds command.
TEST(FormStateMachineTest, MinimizeAsksTheWindowSideByOwnerAndApplication) {
  struct TCase {
    bool hasOwner;
    bool minimizeApplication;
    K command;
  };
  for (const TCase& c : {TCase{false, true, K::kfcPostSysMinimize}, TCase{false, false, K::kfcPostSysMinimize},
                         TCase{true, true, K::kfcMinimizeApp}, TCase{true, false, K::kfcSetBoundsLimited}}) {
    TFakeForm form;
    TFormStateMachine machine(form);
    machine.Flags().HasOwnerWindow = c.hasOwner;
    machine.Flags().MinimizeApplication = c.minimizeApplication;
    machine.DoMinimize();
    EXPECT_EQ(form.Kinds(), std::vector<K>{c.command});
  }
}

// The icon is added before anything is hidden. On restore the application is shown before the icon
// is removed and the bounds are set back.
TEST(FormStateMachineTest, TrayHidesAfterTheIconAndRestoreShowsFirst) {
  TFakeForm form;
  TFormStateMachine machine(form);
  machine.DoMinimizeToTray();
  EXPECT_EQ(form.Kinds(), (std::vector<K>{K::kfcAddTrayIcon, K::kfcMinimizeApp, K::kfcHideApp}));
  // The commands list is indexed raw, with the hot-area clear recorded too. FromApplication is
  // true here, where MinimizeApplication is on, and false in the form-only run below.
  EXPECT_TRUE(form.commands[1].FromApplication);
  form.commands.clear();
  machine.DoRestore();
  EXPECT_EQ(form.Kinds(), (std::vector<K>{K::kfcShowApp, K::kfcRemoveTrayIcon, K::kfcSetBoundsLimited}));

  TFakeForm own;
  TFormStateMachine formOnly(own);
  formOnly.Flags().MinimizeApplication = false;
  formOnly.DoMinimizeToTray();
  // With MinimizeApplication off, only the form is hidden and the application is left alone.
  EXPECT_EQ(own.Kinds(), (std::vector<K>{K::kfcAddTrayIcon, K::kfcHideForm}));
  EXPECT_FALSE(own.commands[1].FromApplication);
}

// The icon fails, so the tray step stops there. State, previous state and the saved normal bounds
// stay as maximizing left them, and no hide command follows.
TEST(FormStateMachineTest, NoHiddenWindowWithoutAnIcon) {
  TFakeForm form;
  TFormStateMachine machine(form);
  machine.DoMaximize();
  form.iconFails = true;
  form.commands.clear();
  machine.DoMinimizeToTray();
  EXPECT_EQ(machine.State(), S::kwsMaximized);
  EXPECT_EQ(machine.PreviousState(), S::kwsNormal);
  EXPECT_EQ(machine.SavedBounds(), kNormal);
  EXPECT_EQ(form.Kinds(), std::vector<K>{K::kfcAddTrayIcon});
}

TEST(FormStateMachineTest, RefusedActionsDoNothingButClearTheHotArea) {
  struct TCase {
    const char* name;
    Step step;
    bool designing, modal, minimizeApplication, vetoed;
    std::vector<TFormAction> cancelled;
  };
  // A modal form cannot minimize without MinimizeApplication, and cannot go to the tray even with
  // it. A tray step is also refused when the host vetoes it.
  const TCase cases[] = {
      {"designing", Step::Max, true, false, true, false, {}},
      {"maximize cancelled", Step::Max, false, false, true, false, {TFormAction::kfaMaximize}},
      {"minimize cancelled", Step::Min, false, false, true, false, {TFormAction::kfaMinimize}},
      {"modal form without the application", Step::Min, false, true, false, false, {}},
      {"rollup cancelled", Step::Rollup, false, false, true, false, {TFormAction::kfaRollup}},
      {"tray of a modal form", Step::Tray, false, true, true, false, {}},
      {"tray vetoed", Step::Tray, false, false, true, true, {}},
      {"tray cancelled", Step::Tray, false, false, true, false, {TFormAction::kfaTray}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TFakeForm form;
    form.vetoed = c.vetoed;
    form.cancelled = c.cancelled;
    TFormStateMachine machine(form);
    // The aggregate sets designing, modal and MinimizeApplication in that order, and leaves the
    // last two flags false.
    machine.Flags() = {c.designing, c.modal, c.minimizeApplication, false, false};
    RunStep(machine, form, c.step);
    EXPECT_EQ(machine.State(), S::kwsNormal);
    // An empty Kinds means each refusal issues nothing beyond, at most, the hot-area clear.
    EXPECT_TRUE(form.Kinds().empty());
  }
}

// A maximize straight from minimized records Minimized as the previous state. The first restore
// only turns that into Normal and stays maximized; the second restore returns to kNormal.
TEST(FormStateMachineTest, RestoreOfMaximizedAfterMinimizedIsSwallowedOnceOnly) {
  TFakeForm form;
  TFormStateMachine machine(form);
  machine.Flags().HasOwnerWindow = true;
  machine.DoMinimize();
  machine.DoMaximize();  // maximized straight from minimized
  ASSERT_EQ(machine.State(), S::kwsMaximized);
  ASSERT_EQ(machine.PreviousState(), S::kwsMinimized);
  machine.DoRestore();
  EXPECT_EQ(machine.State(), S::kwsMaximized);
  EXPECT_EQ(machine.PreviousState(), S::kwsNormal);
  machine.DoRestore();
  EXPECT_EQ(machine.State(), S::kwsNormal);
  EXPECT_EQ(form.bounds, kNormal);
}

// A repaint follows a restore from maximized only when the Shadow flag is set.
TEST(FormStateMachineTest, ShadowRepaintsAfterRestoreFromMaximized) {
  for (bool shadow : {false, true}) {
    TFakeForm form;
    TFormStateMachine machine(form);
    machine.Flags().Shadow = shadow;
    machine.DoMaximize();
    form.commands.clear();
    machine.DoRestore();
    EXPECT_EQ(form.Has(K::kfcRepaint), shadow);
  }
}

// While loading, the stored state is not applied at once. Loaded shows the form below the screen
// and posts a message carrying the state. StoredStateValue maps maximized, minimized and tray to
// 1, 2 and 4; value 3 yields rollup in the reentrancy test below.
TEST(FormStateMachineTest, StoredStatesAtLoad) {
  struct TCase {
    S stored;
    std::uintptr_t value;
    S state;
  };
  for (const TCase& c : {TCase{S::kwsMaximized, 1, S::kwsMaximized}, TCase{S::kwsMinimized, 2, S::kwsMinimized},
                         TCase{S::kwsTray, 4, S::kwsTray}}) {
    TFakeForm form;
    TFormStateMachine machine(form);
    machine.SetStateWhileLoading(c.stored);
    machine.Loaded();
    EXPECT_EQ(form.Kinds(), (std::vector<K>{K::kfcShowBelowScreen, K::kfcPostStoredState}));
    EXPECT_EQ(form.commands.back().State, c.stored);
    EXPECT_EQ(StoredStateValue(c.stored), c.value);
    // Top 1024 lies below the work area's bottom of 1000, where the form was shown during loading.
    form.bounds = Bounds(0, 1024, 760, 504);  // shown below the screen
    machine.ApplyStoredState(c.value);
    EXPECT_EQ(machine.State(), c.state);
    // The saved bounds are kNormal, not the below-screen place, and PendingState back at Normal
    // shows the stored state was used up.
    EXPECT_EQ(machine.SavedBounds(), kNormal);
    EXPECT_EQ(machine.PendingState(), S::kwsNormal);
  }
}

TEST(FormStateMachineTest, StoredMaximizeFitsTwice) {
  TFakeForm form;
  TFormStateMachine machine(form);
  machine.SetStateWhileLoading(S::kwsMaximized);
  machine.Loaded();
  form.commands.clear();
  machine.ApplyStoredState(1);
  // Applying a stored maximize sends two limited bounds commands followed by a repaint.
  EXPECT_EQ(form.Kinds(), (std::vector<K>{K::kfcSetBoundsLimited, K::kfcSetBoundsLimited, K::kfcRepaint}));
}

// A stored rollup is in effect as soon as Loaded returns, with no below-screen show.
TEST(FormStateMachineTest, StoredRollupIsAppliedAtOnce) {
  TFakeForm form;
  TFormStateMachine machine(form);
  machine.SetStateWhileLoading(S::kwsRollup);
  machine.Loaded();
  EXPECT_EQ(machine.State(), S::kwsRollup);
  EXPECT_FALSE(form.Has(K::kfcShowBelowScreen));
  machine.DoRestore();
  EXPECT_EQ(form.bounds, kNormal);
}

// Whether the icon fails or the tray action is cancelled, the stored tray state is not taken. The
// state falls back to Normal, the form returns from below the screen to kNormal, and the
// application is never hidden.
TEST(FormStateMachineTest, AStoredStateNotTakenPutsTheBoundsBack) {
  for (bool iconFails : {true, false}) {
    TFakeForm form;
    form.iconFails = iconFails;
    if (!iconFails) form.cancelled = {TFormAction::kfaTray};
    TFormStateMachine machine(form);
    machine.SetStateWhileLoading(S::kwsTray);
    machine.Loaded();
    form.bounds = Bounds(0, 1024, 760, 504);
    machine.ApplyStoredState(4);
    EXPECT_EQ(machine.State(), S::kwsNormal);
    EXPECT_EQ(form.bounds, kNormal);
    EXPECT_FALSE(form.Has(K::kfcHideApp));
  }
}

// The values 0, 5 and the largest one lie outside 1 to 4. The machine neither changes state nor
// records any command, not even a hot-area clear.
TEST(FormStateMachineTest, StoredStateMessagesOutsideOneToFourAreIgnored) {
  for (std::uintptr_t value : {std::uintptr_t{0}, std::uintptr_t{5}, ~std::uintptr_t{0}}) {
    TFakeForm form;
    TFormStateMachine machine(form);
    machine.ApplyStoredState(value);
    EXPECT_EQ(machine.State(), S::kwsNormal);
    EXPECT_TRUE(form.commands.empty());
  }
}

// An event handler that applies another stored state while one is applied:
// the inner message is ignored.
class TReentrantForm : public TFakeForm {
public:
  // While set, every permission query applies stored state 3 from inside the outer apply.
  TFormStateMachine* machine = nullptr;
  bool AllowAction(TFormAction action) override {
    if (machine) machine->ApplyStoredState(3);
    return TFakeForm::AllowAction(action);
  }
};

TEST(FormStateMachineTest, AStoredStateArrivingWhileOneIsAppliedIsIgnored) {
  TReentrantForm form;
  TFormStateMachine machine(form);
  form.machine = &machine;
  // The outer maximize (1) completes and the nested rollup (3) is dropped. Once the hook is
  // cleared, the same value 3 is applied normally.
  machine.ApplyStoredState(1);
  EXPECT_EQ(machine.State(), S::kwsMaximized);
  form.machine = nullptr;
  machine.ApplyStoredState(3);
  EXPECT_EQ(machine.State(), S::kwsRollup);
}

// SetWindowState runs the matching action: Normal from rollup restores, and Tray sends the form to
// the tray.
TEST(FormStateMachineTest, SettingWindowStateRunsTheAction) {
  TFakeForm form;
  TFormStateMachine machine(form);
  machine.SetWindowState(S::kwsRollup);
  EXPECT_EQ(machine.State(), S::kwsRollup);
  machine.SetWindowState(S::kwsNormal);
  EXPECT_EQ(machine.State(), S::kwsNormal);
  machine.SetWindowState(S::kwsTray);
  EXPECT_EQ(machine.State(), S::kwsTray);
}

}  // namespace
}  // namespace kestrune
