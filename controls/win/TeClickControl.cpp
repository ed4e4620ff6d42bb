/*
 * Implements the press-and-act behaviour shared by the themed click controls. Mouse and Space
 * presses feed a TTeButtonPress, and the result it reports decides whether to repaint and whether
 * to call the derived class's Act. A left release is handled with releasing_ held by a flag guard,
 * so Dispatch's CancelsPress check can tell the capture that release ends apart from a cancelling
 * event. Theme notices and the theme link's removal go through ApplyThemeBounds or
 * TakeThemeObjectBounds with the current object name and link. The constructor joins the theme
 * clients, and the destructor leaves them before destruction begins.
 */
#include "controls/win/TeClickControl.h"

#include "controls/win/ParentBackground.h"
#include "controls/win/PressCancel.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/FlagGuard.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeClickControl)

TTeClickControl::TTeClickControl(TComponent* owner, int spacing, bool transparent)
    : TTeControl(owner), spacing_(spacing), transparent_(transparent), themeObject_(kDefaultThemeObject) {
  // These controls act by their own rules (release inside, Space up), not by
  // the base's.
  SetControlStyle(ControlStyle() - TControlStyleFlag::csClickEvents);
  // Each Default in DescribeProperties names the value set here, so a property left at that value
  // need not be stored.
  SetPerformance(TTePerformance::kspDoubleBuffer);
  SetTabStop(true);
  // Theme changes reach it as they reach every themed control.
  AddClient(*this);
}

TTeClickControl::~TTeClickControl() {
  // Undoes the constructor's AddClient before destruction starts.
  RemoveClient(*this);
  BeginDestruction();
}

void TTeClickControl::DescribeProperties(TPropertyList& list) {
  list.WideString("Caption", &TTeClickControl::Caption, &TTeClickControl::SetCaption).Default(std::u16string());
  list.Bool("WordWrap", &TTeClickControl::WordWrap, &TTeClickControl::SetWordWrap).Default(false);
  list.String("ThemeObject", &TTeClickControl::ThemeObject, &TTeClickControl::SetThemeObject)
      .Default(kDefaultThemeObject);
  list.Enum("Performance", &TTeClickControl::Performance, &TTeClickControl::SetPerformance)
      .Default(TTePerformance::kspDoubleBuffer);
  list.Bool("TabStop", &TTeClickControl::TabStop, &TTeClickControl::SetTabStop).Default(true);
}

// An unchanged value returns before Invalidate, as in the other setters, so assigning the same
// value causes no repaint.
void TTeClickControl::SetSpacing(int value) {
  if (spacing_ == value) return;
  spacing_ = value;
  Invalidate();
}

void TTeClickControl::SetWordWrap(bool value) {
  if (wordWrap_ == value) return;
  wordWrap_ = value;
  Invalidate();
}

void TTeClickControl::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  Invalidate();
}

void TTeClickControl::SetThemeObject(const std::string& value) {
  if (themeObject_ == value) return;
  themeObject_ = value;
  // A new object name has the theme's bounds for it applied again through the current link.
  ApplyThemeBounds(*this, themeLink_, themeObject_, true);
}

void TTeClickControl::SetThemeLink(TteCustomThemeLink* value) {
  // When ReplaceReference reports no replacement, the bounds are left as they are.
  if (!ReplaceReference(*this, themeLink_, value)) return;
  ApplyThemeBounds(*this, themeLink_, themeObject_, true);
}

// A freed link is forgotten: the next paint would otherwise ask it for its
// theme.
void TTeClickControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == TOperation::opRemove && component == themeLink_) {
    themeLink_ = nullptr;
    Invalidate();
  }
}

// Codes 0 and 3 (a theme taken into use, its looks changed) place the
// control exactly where the theme puts its object, without the adjustments
// of the theme-bounds rule.
void TTeClickControl::ThemeChanged(WPARAM code) {
  if (code == 0 || code == 3) {
    TakeThemeObjectBounds(*this, themeLink_, themeObject_);
  } else {
    // Other codes keep the current bounds and only repaint.
    Invalidate();
  }
}

void TTeClickControl::CancelPress() {
  // A repaint is queued only when the press reports that something was cancelled.
  if (press_.Cancel()) Invalidate();
}

void TTeClickControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft && Enabled()) {
    // The focus is taken before the press starts, except at design time, where the focus is left
    // alone.
    if (!HasFocus() && CanFocus() && !ComponentState().Contains(TComponentState::csDesigning)) SetFocus();
    press_.MouseDown();
    Invalidate();
  }
  inherited::MouseDown(button, shift, x, y);
}

void TTeClickControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft) {
    // ReleaseInside decides whether the release ends the press inside. kpeNone means the release
    // ended nothing, so nothing repaints. Only kpeClicked acts, after the repaint is queued.
    const TTePressEnd end = press_.MouseUp(ReleaseInside({x, y}));
    if (end != TTePressEnd::kpeNone) Invalidate();
    if (end == TTePressEnd::kpeClicked) Act();
  }
  inherited::MouseUp(button, shift, x, y);
}

void TTeClickControl::KeyDown(WORD& key, TShiftState shift) {
  // Alt+Space is passed on untouched; any other Space starts a Space press.
  if (key == VK_SPACE && !shift.Contains(TShiftStateFlag::ssAlt)) {
    press_.SpaceDown();
    Invalidate();
  }
  inherited::KeyDown(key, shift);
}

void TTeClickControl::KeyUp(WORD& key, TShiftState shift) {
  if (key == VK_SPACE && press_.SpaceUp() == TTePressEnd::kpeClicked) {
    // Zeroing key marks the Space as consumed; the method then returns without calling the
    // inherited handler.
    key = 0;
    Invalidate();
    Act();
    return;
  }
  inherited::KeyUp(key, shift);
}

void TTeClickControl::HoverChange(TMessage& message) {
  Invalidate();
  RecordHover(message);
}

void TTeClickControl::WndProc(TMessage& message) {
  if (message.Msg == WM_LBUTTONUP) {
    // Holds releasing_ for all of the inherited handling of WM_LBUTTONUP, so everything that
    // release sets off, Dispatch included, sees it set.
    TFlagGuard releasing(releasing_);
    inherited::WndProc(message);
    return;
  }
  inherited::WndProc(message);
}

void TTeClickControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_ENABLEDCHANGED:
      // The window's own enabled state follows Enabled only when a handle exists and only outside
      // design time.
      if (HWND window = HandleIfAllocated(); window && !ComponentState().Contains(TComponentState::csDesigning)) {
        ::EnableWindow(window, Enabled());
      }
      Invalidate();
      break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      HoverChange(message);
      // Returns without the inherited Dispatch, because HoverChange records the hover itself
      // through RecordHover.
      return;
    case CM_TEXTCHANGED:
      Invalidate();
      break;
    case WM_TETHEMECHANGE:
      ThemeChanged(message.WParam);
      return;
    case WM_TETHEMELINK:
      // Only a notice about this control's own link applies the bounds again; notices about other
      // links are swallowed.
      if (themeLink_ && reinterpret_cast<TteCustomThemeLink*>(message.LParam) == themeLink_) {
        ApplyThemeBounds(*this, themeLink_, themeObject_, true);
      }
      return;
    default:
      break;
  }
  inherited::Dispatch(message);
  // Runs after the inherited handling of every message that falls through. CancelsPress then
  // judges from the message, the window, the enabled state and releasing_ whether the pending
  // press must end without acting.
  if (CancelsPress(message, HandleIfAllocated(), Enabled(), releasing_)) CancelPress();
}

}  // namespace kestrune
