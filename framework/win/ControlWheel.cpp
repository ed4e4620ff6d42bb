// The wheel: a platform wheel message becomes the wheel notification
// (CM_MOUSEWHEEL) of the form's focused control, which goes up the parents
// until one of them handles it.
#include <windowsx.h>

#include "framework/win/Control.h"
#include "framework/win/Form.h"
#include "framework/win/WinControl.h"

namespace kestrune {

void TControl::WMMouseWheel(TMessage& message) {
  MouseWheelHandler(message);
}

// A control inside a form hands the message to that form's handler. Only the form itself, or a
// control with no form, turns it into CM_MOUSEWHEEL on itself.
void TControl::MouseWheelHandler(TMessage& message) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != this) {
    form->MouseWheelHandler(message);
    return;
  }
  message.Result = Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
}

void TControl::CMMouseWheel(TMessage& message) {
  TShiftState shift = MouseShiftState(GET_KEYSTATE_WPARAM(message.WParam));
  int delta = GET_WHEEL_DELTA_WPARAM(message.WParam);
  TPoint pos{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
  message.Result = 0;
  if (DoMouseWheel(shift, delta, pos)) {
    message.Result = 1;
  } else if (parent_) {
    message.Result = parent_->Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
  }
}

bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  bool handled = false;
  OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
  if (handled) return true;
  // Add turns the delta into a signed count of notches, so at most one of the two loops runs. Each
  // handler call comes before the ||, so every notch reaches its handler even after an earlier one
  // was handled.
  int notches = wheel_.Add(wheelDelta);
  // Every whole notch is one call.
  for (; notches > 0; --notches) handled = DoMouseWheelUp(shift, mousePos) || handled;
  for (; notches < 0; ++notches) handled = DoMouseWheelDown(shift, mousePos) || handled;
  return handled;
}

bool TControl::DoMouseWheelDown(TShiftState shift, TPoint mousePos) {
  bool handled = false;
  OnMouseWheelDown(this, shift, mousePos, handled);
  return handled;
}

bool TControl::DoMouseWheelUp(TShiftState shift, TPoint mousePos) {
  bool handled = false;
  OnMouseWheelUp(this, shift, mousePos, handled);
  return handled;
}

std::uint32_t WheelScrollLines() {
  // 3 is both the starting value and the value used when the query fails.
  UINT lines = 3;
  if (!::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) lines = 3;
  return lines;
}

}  // namespace kestrune
