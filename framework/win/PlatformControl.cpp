/*
 * Hands a platform-drawn window the control's font. It does this once right after the window is
 * made, without a redraw, and again with a redraw whenever the font changes.
 */
#include "framework/win/PlatformControl.h"

#include "framework/core/ClassInfo.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TPlatformControl)

TPlatformControl::TPlatformControl(TComponent* owner) : TWinControl(owner) {
  // The platform control takes the mouse itself while a button is down.
  SetControlStyle(ControlStyle() - TControlStyleFlag::csCaptureMouse);
}

void TPlatformControl::CreateWnd() {
  inherited::CreateWnd();
  SendFont(false);
}

void TPlatformControl::SendFont(bool redraw) {
  // Before a handle exists nothing is sent; CreateWnd sends the font once the window is made.
  if (HWND window = HandleIfAllocated()) {
    ::SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), redraw ? TRUE : FALSE);
  }
}

void TPlatformControl::Dispatch(TMessage& message) {
  if (message.Msg == CM_FONTCHANGED) SendFont(true);
  inherited::Dispatch(message);
}

}  // namespace kestrune
