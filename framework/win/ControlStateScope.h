#pragma once
// Scopes around painting a control as a copy: a state flag set for as long as
// the scope lives, and the notice a windowless control gets while its
// parent's background is painted for it.
#include "framework/core/Messages.h"
#include "framework/win/Application.h"
#include "framework/win/WinControl.h"

namespace kestrune {

// Sets a state flag of a control for as long as the scope lives, and restores
// the flag as it was on every path.
class TStateFlagScope {
public:
  TStateFlagScope(TControl& control, TControlStateFlag flag)
      : control_(control), flag_(flag), had_(control.ControlState().Contains(flag)) {
    control_.SetControlState(control_.ControlState() + flag_);
  }
  ~TStateFlagScope() {
    if (!had_) control_.SetControlState(control_.ControlState() - flag_);
  }
  TStateFlagScope(const TStateFlagScope&) = delete;
  TStateFlagScope& operator=(const TStateFlagScope&) = delete;

private:
  TControl& control_;
  TControlStateFlag flag_;
  bool had_;
};

// Tells a windowless control that its parent's background is being painted
// for it (so it paints nothing of itself into that background), and that it
// is done, on every path.
class TParentPaintingScope {
public:
  explicit TParentPaintingScope(TControl& control) : control_(control), windowless_(!control.Is<TWinControl>()) {
    if (windowless_) control_.Perform(CM_TEPARENTPAINTING, 1);
  }
  ~TParentPaintingScope() {
    if (!windowless_) return;
    try {
      control_.Perform(CM_TEPARENTPAINTING, 0);
    } catch (...) {
      Application().HandleException(&control_);
    }
  }
  TParentPaintingScope(const TParentPaintingScope&) = delete;
  TParentPaintingScope& operator=(const TParentPaintingScope&) = delete;

private:
  TControl& control_;
  bool windowless_;
};

}  // namespace kestrune
