#include "forms/FormStateMachine.h"

#include "framework/core/FlagGuard.h"

namespace kestrune {

namespace {

using S = TTeWindowState;
using K = TFormCommandKind;

}  // namespace

std::uintptr_t StoredStateValue(TTeWindowState state) {
  switch (state) {
    case S::kwsMaximized: return 1;
    case S::kwsMinimized: return 2;
    case S::kwsRollup: return 3;
    case S::kwsTray: return 4;
    case S::kwsNormal: break;
  }
  return 0;
}

bool TFormStateMachine::Run(TFormCommandKind kind, const TRect& rect) {
  TFormCommand command;
  command.Kind = kind;
  command.Rect = rect;
  return host_.Execute(command);
}

// Every action first clears the hot area, and does nothing at design time.
bool TFormStateMachine::Begin() {
  Run(K::kfcClearHotArea);
  return !flags_.Designing;
}

// The normal bounds are taken when leaving the normal state, not while a
// stored state is applied (taken at load) nor from the two states whose
// bounds are not the normal ones.
void TFormStateMachine::SaveBoundsUnless(TTeWindowState a, TTeWindowState b) {
  if (pending_ == S::kwsNormal && state_ != a && state_ != b) saved_ = host_.FormBounds();
}

// A hidden form in the notification area is brought back before another
// state is taken: no state but kwsTray leaves a hidden window or an icon.
// True when coming back already reached the target.
bool TFormStateMachine::LeaveTrayFor(TTeWindowState target) {
  if (state_ != S::kwsTray) return false;
  DoRestore();
  return state_ == target || state_ == S::kwsTray;
}

void TFormStateMachine::DoMaximize() {
  if (!Begin() || !host_.AllowAction(TFormAction::kfaMaximize)) return;
  if (LeaveTrayFor(S::kwsMaximized)) return;
  if (state_ == S::kwsMaximized) {
    DoRestore();
  } else {
    SaveBoundsUnless(S::kwsRollup, S::kwsMinimized);
    previous_ = state_;
    state_ = S::kwsMaximized;
    SetBoundsLimited(host_.WorkArea());
    // A stored state is applied while the window is still being laid out:
    // the second call fits it to the final frame.
    if (pending_ != S::kwsNormal) SetBoundsLimited(host_.WorkArea());
    Run(K::kfcRepaint);
  }
  pending_ = S::kwsNormal;
}

void TFormStateMachine::DoMinimize() {
  if (!Begin()) return;
  if (flags_.Modal && !flags_.MinimizeApplication) return;
  if (!host_.AllowAction(TFormAction::kfaMinimize)) return;
  if (LeaveTrayFor(S::kwsMinimized)) return;
  if (state_ == S::kwsMinimized) {
    DoRestore();
  } else {
    SaveBoundsUnless(S::kwsRollup, S::kwsMaximized);
    previous_ = state_;
    state_ = S::kwsMinimized;
    if (!flags_.HasOwnerWindow) {
      Run(K::kfcPostSysMinimize);
    } else if (flags_.MinimizeApplication) {
      Run(K::kfcMinimizeApp);
    } else {
      SetBoundsLimited(host_.MinimizedRect());
    }
  }
  pending_ = S::kwsNormal;
}

void TFormStateMachine::DoRollup() {
  if (!Begin() || !host_.AllowAction(TFormAction::kfaRollup)) return;
  if (LeaveTrayFor(S::kwsRollup)) return;
  if (state_ == S::kwsRollup) {
    DoRestore();
  } else {
    if (state_ != S::kwsMinimized && state_ != S::kwsMaximized) saved_ = host_.FormBounds();
    previous_ = state_;
    state_ = S::kwsRollup;
    SetBoundsLimited(host_.RollupRect());
  }
  pending_ = S::kwsNormal;
}

void TFormStateMachine::DoMinimizeToTray() {
  if (!Begin() || flags_.Modal || host_.TrayVetoed()) return;
  if (!host_.AllowAction(TFormAction::kfaTray)) return;
  if (state_ == S::kwsTray) {
    DoRestore();
    pending_ = S::kwsNormal;
    return;
  }
  const S before = state_;
  const S previousBefore = previous_;
  const TRect savedBefore = saved_;
  if (pending_ == S::kwsNormal && before != S::kwsMaximized && before != S::kwsMinimized && before != S::kwsRollup) {
    saved_ = host_.FormBounds();
  }
  previous_ = before;
  state_ = S::kwsTray;
  // The icon comes first: a window hidden without one could not be brought
  // back. When it cannot be added the form stays as it was.
  TFormCommand icon;
  icon.Kind = K::kfcAddTrayIcon;
  icon.FromApplication = flags_.MinimizeApplication;
  if (!host_.Execute(icon)) {
    state_ = before;
    previous_ = previousBefore;
    saved_ = savedBefore;
    pending_ = S::kwsNormal;
    return;
  }
  if (flags_.MinimizeApplication) {
    Run(K::kfcMinimizeApp);
    Run(K::kfcHideApp);
  } else {
    Run(K::kfcHideForm);
  }
  pending_ = S::kwsNormal;
}

// Back to a maximized or rolled-up state the form was in before; the
// previous state is spent then.
void TFormStateMachine::ReturnTo(TTeWindowState previous) {
  if (previous == S::kwsMaximized) DoMaximize();
  if (previous == S::kwsRollup) DoRollup();
  previous_ = S::kwsNormal;
}

void TFormStateMachine::RestoreFromMaximized() {
  if (previous_ == S::kwsMinimized) {
    // The application's own restore brings a minimized application back; a
    // restore of the form here is swallowed once, not for ever.
    if (flags_.MinimizeApplication) {
      previous_ = S::kwsNormal;
      return;
    }
    state_ = S::kwsNormal;
    SetBoundsLimited(saved_);
    ReturnTo(S::kwsMaximized);
  } else if (previous_ == S::kwsRollup) {
    state_ = S::kwsNormal;
    SetBoundsLimited(saved_);
    ReturnTo(S::kwsRollup);
  } else {
    previous_ = S::kwsMaximized;
    state_ = S::kwsNormal;
    SetBoundsLimited(saved_);
    if (flags_.Shadow) Run(K::kfcRepaint);
  }
}

void TFormStateMachine::RestoreFromRollup() {
  const TRect bounds = host_.FormBounds();
  if (host_.WorkArea().Width64() == bounds.Width64() || previous_ == S::kwsMaximized) {
    ReturnTo(S::kwsMaximized);
    return;
  }
  state_ = S::kwsNormal;
  // A rolled-up window keeps the place it was dragged to.
  const std::int64_t width = saved_.Width64();
  const std::int64_t height = saved_.Height64();
  saved_ = {bounds.Left, bounds.Top, SaturateToInt32(bounds.Left + width), SaturateToInt32(bounds.Top + height)};
  SetBoundsLimited(saved_);
}

void TFormStateMachine::RestoreFromTray() {
  Run(flags_.MinimizeApplication ? K::kfcShowApp : K::kfcShowForm);
  Run(K::kfcRemoveTrayIcon);
  // The window is shown again: whatever follows, it is no longer in the
  // notification area, even when the event of the state it returns to says no.
  state_ = S::kwsNormal;
  const S previous = previous_;
  if (previous == S::kwsMaximized || previous == S::kwsRollup) {
    // The saved bounds stay the normal ones, not those the form had when
    // it went to the notification area.
    const TRect keep = saved_;
    ReturnTo(previous);
    saved_ = keep;
    return;
  }
  SetBoundsLimited(saved_);
}

void TFormStateMachine::DoRestore() {
  if (!Begin()) return;
  switch (state_) {
    case S::kwsMaximized: RestoreFromMaximized(); break;
    case S::kwsMinimized:
      if (previous_ == S::kwsMaximized || previous_ == S::kwsRollup) {
        ReturnTo(previous_);
        break;
      }
      state_ = S::kwsNormal;
      SetBoundsLimited(saved_);
      break;
    case S::kwsNormal: SetBoundsLimited(saved_); break;
    case S::kwsRollup: RestoreFromRollup(); break;
    case S::kwsTray: RestoreFromTray(); break;
  }
}

void TFormStateMachine::SetWindowState(TTeWindowState state) {
  switch (state) {
    case S::kwsNormal: DoRestore(); break;
    case S::kwsMaximized: DoMaximize(); break;
    case S::kwsMinimized: DoMinimize(); break;
    case S::kwsRollup: DoRollup(); break;
    case S::kwsTray: DoMinimizeToTray(); break;
  }
}

void TFormStateMachine::SetStateWhileLoading(TTeWindowState state) { pending_ = state; }

void TFormStateMachine::Loaded() {
  if (pending_ == S::kwsNormal || flags_.Designing) {
    pending_ = S::kwsNormal;
    return;
  }
  if (pending_ == S::kwsRollup) {
    DoRollup();
    pending_ = S::kwsNormal;
    return;
  }
  saved_ = host_.FormBounds();
  Run(K::kfcShowBelowScreen);
  TFormCommand post;
  post.Kind = K::kfcPostStoredState;
  post.State = pending_;
  host_.Execute(post);
}

void TFormStateMachine::ApplyStoredState(std::uintptr_t value) {
  if (applying_ || value < 1 || value > 4) return;
  TFlagGuard guard(applying_);
  const bool wasPending = pending_ != S::kwsNormal;
  switch (value) {
    case 1: DoMaximize(); break;
    case 2: DoMinimize(); break;
    case 3: DoRollup(); break;
    default: DoMinimizeToTray(); break;
  }
  // Cancelled or refused: the state is spent all the same, and the window
  // waiting below the screen comes back to its place.
  pending_ = S::kwsNormal;
  if (wasPending && state_ == S::kwsNormal) SetBoundsLimited(saved_);
}

void TFormStateMachine::SysMinimize() {
  if (state_ != S::kwsMinimized && state_ != S::kwsTray) DoMinimize();
}

void TFormStateMachine::SysRestore() { DoRestore(); }

void TFormStateMachine::ApplicationMinimized() {
  if (flags_.MinimizeApplication && state_ != S::kwsMinimized && state_ != S::kwsTray) DoMinimize();
}

void TFormStateMachine::ApplicationRestored() {
  if (state_ != S::kwsMinimized || !flags_.MinimizeApplication) return;
  DoRestore();
  Run(K::kfcRepaint);
}

}  // namespace kestrune
