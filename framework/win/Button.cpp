/*
 * Implements TButton on the platform BUTTON class. Notifications come back as CN_COMMAND, and
 * BN_CLICKED runs Click. Which button Enter presses is kept in active_: CreateWnd starts it from
 * Default, each CM_FOCUSCHANGED recomputes it, and SetButtonStyle mirrors it in the platform's
 * default frame. CM_DIALOGKEY and CM_DIALOGCHAR click on a match and set Result to 1; anything
 * else goes to the inherited handling.
 */
#include "framework/win/Button.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/ControlText.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TButton)

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  // The platform button presses, captures and clicks by itself.
  SetControlStyle(ControlStyle() - TControlStyleFlag::csClickEvents - TControlStyleFlag::csCaptureMouse);
  SetColor(clBtnFace);
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

void TButton::DescribeProperties(TPropertyList& list) {
  list.Bool("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false);
  list.Bool("Default", &TButton::Default, &TButton::SetDefault).Default(false);
  list.Int("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(mrNone);
  // A button is a tab stop unless told otherwise.
  list.Bool("TabStop", &TButton::TabStop, &TButton::SetTabStop).Default(true);
}

void TButton::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.PlatformClass = "BUTTON";
  params.Style |= WS_TABSTOP | (default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
}

void TButton::CreateWnd() {
  inherited::CreateWnd();
  // Until the first focus change, Enter presses the button only if it is the default.
  active_ = default_;
}

void TButton::SetDefault(bool value) {
  if (default_ == value) return;
  default_ = value;
  // Without a handle only the flag changes, and CreateWnd picks it up later.
  if (!HandleAllocated()) return;
  // The buttons of the form sort out again which one Enter presses.
  if (TCustomForm* form = GetParentForm(this)) {
    // Sends the current active control as a focus change, so every button of the form recomputes
    // active_ and its frame.
    form->NotifyTree(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->ActiveControl()));
  } else {
    active_ = value;
    SetButtonStyle(value);
  }
}

void TButton::Click() {
  // mrNone leaves the form's result untouched.
  if (modalResult_ != mrNone) {
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
  }
  inherited::Click();
}

void TButton::SetButtonStyle(bool isDefault) {
  HWND window = HandleIfAllocated();
  if (!window) return;
  LONG_PTR style = isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  // Only the type bits are compared, and BM_SETSTYLE is sent only on a change, with a redraw.
  if ((::GetWindowLongPtrA(window, GWL_STYLE) & BS_TYPEMASK) != style) {
    ::SendMessageA(window, BM_SETSTYLE, static_cast<WPARAM>(style), TRUE);
  }
}

void TButton::CMDialogKey(TMessage& message) {
  // Enter presses only the active button, while Escape presses any cancel button.
  bool pressed = (message.WParam == VK_RETURN && active_) || (message.WParam == VK_ESCAPE && cancel_);
  // A held Shift, Ctrl or Alt leaves the key alone. Alt's flag sits in the high word of lParam,
  // hence the shift by 16.
  bool plain = ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0 &&
               !(message.LParam & (static_cast<LPARAM>(KF_ALTDOWN) << 16));
  // CanFocus keeps a disabled or hidden button from clicking.
  if (pressed && plain && CanFocus()) {
    Click();
    message.Result = 1;
    return;
  }
  inherited::Dispatch(message);
}

void TButton::CMFocusChanged(TMessage& message) {
  auto* focused = reinterpret_cast<TWinControl*>(message.LParam);
  // Compared by address only: the focused control may be of any class.
  bool focusedIsButton = focused && dynamic_cast<TButton*>(focused);
  // If focus moves to button B, B becomes active and the default button A drops its frame. If
  // focus moves to an edit, A becomes active again.
  active_ = focusedIsButton ? focused == this : default_;
  SetButtonStyle(active_);
  inherited::Dispatch(message);
}

void TButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      // Every other notification is dropped.
      if (HIWORD(message.WParam) == BN_CLICKED) Click();
      return;
    case CM_DIALOGKEY:
      CMDialogKey(message);
      return;
    case CM_DIALOGCHAR:
      if (IsAccel(static_cast<char16_t>(message.WParam), WideCaption()) && CanFocus()) {
        Click();
        message.Result = 1;
        return;
      }
      inherited::Dispatch(message);
      return;
    case CM_FOCUSCHANGED:
      CMFocusChanged(message);
      return;
    default:
      inherited::Dispatch(message);
  }
}

}  // namespace kestrune
