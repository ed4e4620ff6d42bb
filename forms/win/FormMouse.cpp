// TTeDefaultForm: the frame's own mouse handling (caption buttons, the
// caption drag, the system-menu clicks), the hover timer and the looks of
// the caption buttons.
#include <windowsx.h>

#include "forms/win/DefaultForm.h"

#include <utility>
#include "controls/win/OpenCombo.h"
#include "framework/win/Application.h"
#include "framework/win/MouseCapture.h"

namespace kestrune {

namespace {

// The platform packs the screen point as two signed 16-bit halves, and GET_X_LPARAM/GET_Y_LPARAM
// sign-extend them, so points on a monitor left of or above the primary one stay negative.
TPoint ScreenPointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

TFrameButtonLook TTeDefaultForm::ButtonLook(TFrameArea button) const {
  // This works on a copy, so mouse_ itself is left untouched; the look reflects whether the left
  // button is held right now, which tells a pressed button from one that is only hovered.
  TFrameMouse mouse = mouse_;
  mouse.LeftHeld = buttonsHeld_.Contains(TShiftStateFlag::ssLeft);
  return FrameButtonLook(button, mouse);
}

void TTeDefaultForm::SetHotArea(TFrameArea area) {
  // Repaints only on a change, so moving within one area does not redraw the frame at every step.
  if (mouse_.Hot == area) return;
  mouse_.Hot = area;
  RepaintFrame();
}

// ---- the platform's non-client mouse messages

void TTeDefaultForm::WMNCMouse(TMessage& message) {
  const TPoint p = ScreenToWindow(ScreenPointOf(message.LParam));
  const TShiftState left{TShiftStateFlag::ssLeft};
  const TShiftState right{TShiftStateFlag::ssRight};
  switch (message.Msg) {
    case WM_NCLBUTTONDOWN:
      // A press on an inactive frame brings the window to the front before the frame acts on the
      // press.
      if (!mouse_.FrameActive) {
        if (HWND window = FormWindow()) ::SetForegroundWindow(window);
      }
      // The press never reaches an open combo list's window: close it here.
      CloseOpenCombo();
      buttonsHeld_ = left;
      FrameMouseDown(TMouseButton::mbLeft, left, p.X, p.Y);
      break;
    case WM_NCLBUTTONUP:
      buttonsHeld_ = {};
      FrameMouseUp(TMouseButton::mbLeft, {}, p.X, p.Y);
      break;
    case WM_NCLBUTTONDBLCLK: {
      // The double click is replayed as a press and a release carrying ssDouble, so FrameMouseUp
      // takes its double-click branch (maximize or restore on the caption, close on the system
      // icon).
      const TShiftState twice = left + TShiftStateFlag::ssDouble;
      FrameMouseDown(TMouseButton::mbLeft, twice, p.X, p.Y);
      FrameMouseUp(TMouseButton::mbLeft, twice, p.X, p.Y);
      buttonsHeld_ = {};
      message.Result = 1;
      MarkHandled();
      return;
    }
    case WM_NCRBUTTONDOWN:
      if (!mouse_.FrameActive) {
        if (HWND window = FormWindow()) ::SetForegroundWindow(window);
      }
      buttonsHeld_ = right;
      FrameMouseDown(TMouseButton::mbRight, right, p.X, p.Y);
      break;
    case WM_NCRBUTTONUP:
      buttonsHeld_ = {};
      FrameMouseUp(TMouseButton::mbRight, {}, p.X, p.Y);
      break;
    case WM_NCMOUSEMOVE:
      // In this mode the frame lies under the controls, so hints must be fed from here, or they
      // would not follow the mouse over them.
      if (disabledNCArea_) {
        // The frame is the controls' ground: their hints follow the mouse.
        if (TCustomForm* form = OwnerForm()) {
          TControl* control = form->ControlAtPos(WindowToClient(p));
          Application().HintMouseMessage(control ? control : form);
        }
      }
      FrameMouseMove(buttonsHeld_, p.X, p.Y);
      break;
    default: return;
  }
  message.Result = 0;
  message.Msg = 0;
  MarkHandled();
}

// While the frame holds the mouse, its moves and the release come as client
// messages; the form sees them too.
void TTeDefaultForm::WMClientMouse(TMessage& message) {
  HWND window = FormWindow();
  if (!window) return;
  // Client messages carry client coordinates; they pass through the screen so that p is in the
  // same window coordinates the non-client path uses.
  POINT client{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
  ::ClientToScreen(window, &client);
  const TPoint p = ScreenToWindow({client.x, client.y});
  if (message.Msg == WM_MOUSEMOVE) {
    // The pointer is over the client area, so a lit caption button goes dark unless the left
    // button still holds it pressed.
    if (IsButtonArea(mouse_.Hot) && !buttonsHeld_.Contains(TShiftStateFlag::ssLeft)) {
      mouse_.Hot = TFrameArea::kfaClient;
      RepaintFrame();
    }
    // Moves reach the frame only while a button is held; other client moves belong to the form.
    if (!buttonsHeld_.Empty()) FrameMouseMove(buttonsHeld_, p.X, p.Y);
  } else if (message.Msg == WM_LBUTTONUP && !buttonsHeld_.Empty()) {
    buttonsHeld_ = {};
    FrameMouseUp(TMouseButton::mbLeft, {}, p.X, p.Y);
  }
}

// ---- the three steps

TPoint TTeDefaultForm::WindowToClient(TPoint windowPoint) const {
  POINT origin{0, 0};
  if (HWND window = FormWindow()) ::ClientToScreen(window, &origin);
  const TPoint windowOrigin = WindowOrigin();
  // The difference between the two origins is the client's offset inside the window. For example,
  // with the window at screen (100,50) and the client at (108,81), the offset is (8,31), and
  // window point (20,40) becomes client point (12,9).
  return {windowPoint.X - (origin.x - windowOrigin.X), windowPoint.Y - (origin.y - windowOrigin.Y)};
}

TControl* TTeDefaultForm::WindowlessControlAt(TPoint windowPoint) const {
  TCustomForm* form = OwnerForm();
  if (!form) return nullptr;
  TControl* control = form->ControlAtPos(WindowToClient(windowPoint));
  // Only windowless controls are returned; a TWinControl has its own window and gets its mouse
  // messages itself.
  return control && !dynamic_cast<TWinControl*>(control) ? control : nullptr;
}

void TTeDefaultForm::SendToControl(TControl& control, UINT msg, WPARAM keys, TPoint windowPoint) const {
  const TPoint client = WindowToClient(windowPoint);
  const int x = client.X - control.Left();
  const int y = client.Y - control.Top();
  // Each coordinate is cut to 16 bits, so an offset such as -3 travels as 0xFFFD and comes back as
  // -3 when it is read as signed.
  control.Perform(msg, keys, MAKELPARAM(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
}

void TTeDefaultForm::FrameMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  (void)shift;
  if (disabledNCArea_) {
    if (TControl* control = WindowlessControlAt({x, y})) {
      const bool left = button == TMouseButton::mbLeft;
      // The control keeps the rest of the press (its moves and its release) until the button goes
      // up; FreeNotification asks that this component be told if the control is freed.
      capturedControl_ = control;
      control->FreeNotification(this);
      SendToControl(*control, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, left ? MK_LBUTTON : MK_RBUTTON, {x, y});
      return;
    }
  }
  // Right presses do nothing here; a right release on the caption opens the system menu in
  // FrameMouseUp.
  if (button != TMouseButton::mbLeft) return;
  mouse_.Pressed = mouse_.Hot = HitTest(x, y);
  // dragAnchor_ and lastDragPoint_ start at the press point, which DragStep measures from.
  dragAnchor_ = lastDragPoint_ = {x, y};
  RepaintFrame();
  HWND window = FormWindow();
  if (IsDragArea(mouse_.Pressed)) {
    mouse_.Dragging = true;
    if (dragging_->DragMode() == TTeFormDragMode::kfdmBorder) BeginOutlineDrag();
    // Posted to match the WM_EXITSIZEMOVE that FrameMouseUp or CancelFrameMouse posts when the
    // drag ends.
    if (window) ::PostMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
  }
  // captured_ keeps the capture from being taken twice when the frame already holds it.
  if (window && !captured_) {
    captured_ = true;
    BeginCapture(window);
  }
}

void TTeDefaultForm::FrameMouseMove(TShiftState shift, int x, int y) {
  if (disabledNCArea_ && capturedControl_) {
    SendToControl(*capturedControl_, WM_MOUSEMOVE, shift.Contains(TShiftStateFlag::ssLeft) ? MK_LBUTTON : 0, {x, y});
    return;
  }
  if (!shift.Contains(TShiftStateFlag::ssLeft) || !mouse_.Dragging) {
    SetHotArea(HitTest(x, y));
    return;
  }
  DragStep(x, y);
}

void TTeDefaultForm::FrameMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  HWND window = FormWindow();
  // Both values are read before they are reset below, because the double-click and button
  // decisions depend on them.
  const TFrameArea pressed = mouse_.Pressed;
  const bool dragged = mouse_.Dragging;
  if (dragged && window) ::PostMessageW(window, WM_EXITSIZEMOVE, 0, 0);
  if (button == TMouseButton::mbLeft && outlineDrag_) EndOutlineDrag(x, y);
  // std::exchange clears the control in every case, but only in the disabledNCArea_ mode does the
  // release go to the control.
  if (TControl* control = std::exchange(capturedControl_, nullptr)) {
    if (disabledNCArea_) {
      SendToControl(*control, button == TMouseButton::mbLeft ? WM_LBUTTONUP : WM_RBUTTONUP, 0, {x, y});
      return;
    }
  }
  const TFrameArea area = HitTest(x, y);
  if (button == TMouseButton::mbLeft) {
    ReleaseFrameCapture();
    mouse_.Pressed = TFrameArea::kfaClient;
    mouse_.Dragging = false;
    if (shift.Contains(TShiftStateFlag::ssDouble)) {
      if (borderIcons_.Contains(TTeBorderIcon::kbiMaximize) && pressed == TFrameArea::kfaCaption) {
        if (windowState_ == TTeWindowState::kwsMinimized) {
          DoRestore();
        } else {
          DoMaximize();
        }
        return;
      }
      if (pressed == TFrameArea::kfaSysMenu) {
        DoClose();
        return;
      }
    }
    // A button acts only if it is released over the same button it was pressed on, so sliding off
    // it before release cancels the action.
    if (pressed == area && IsButtonArea(area)) {
      RepaintFrame();
      ActOnArea(area);
      return;
    }
    RepaintFrame();
    return;
  }
  if (button == TMouseButton::mbRight && area == TFrameArea::kfaCaption) {
    POINT cursor{};
    ::GetCursorPos(&cursor);
    // systemMenuPos_ is set only for this one call, then cleared.
    systemMenuPos_ = {cursor.x, cursor.y};
    ShowSystemMenu();
    systemMenuPos_ = {};
  }
  // This line is reached only by a release that is not a left one, since left releases return
  // above.
  mouse_.Pressed = TFrameArea::kfaClient;
}

void TTeDefaultForm::ActOnArea(TFrameArea area) {
  switch (area) {
    case TFrameArea::kfaClose: DoClose(); break;
    case TFrameArea::kfaHelp: DoHelp(); break;
    case TFrameArea::kfaMinimize: DoMinimize(); break;
    case TFrameArea::kfaMaximize: DoMaximize(); break;
    case TFrameArea::kfaRollup: DoRollup(); break;
    case TFrameArea::kfaTray: DoMinimizeToTray(); break;
    case TFrameArea::kfaSysMenu: {
      // Below the window icon, or at the client origin without one.
      const TRect icon = GetButtonRect(TTeBorderIcon::kbiSystemMenu);
      const TPoint origin = WindowOrigin();
      TPoint at;
      if (icon.IsEmpty()) {
        const TRect client = GetClientArea();
        at = {origin.X + client.Left, origin.Y + client.Top};
      } else {
        // The menu opens below the icon; with the origin at (200,100) and an icon of Left 6 and
        // Bottom 26, it opens at (206,126).
        at = {origin.X + icon.Left, origin.Y + icon.Bottom};
      }
      systemMenuPos_ = at;
      ShowSystemMenu();
      systemMenuPos_ = {};
      break;
    }
    default: break;
  }
}

// ---- the mouse lost

void TTeDefaultForm::ReleaseFrameCapture() {
  if (!captured_) return;
  // Cleared first: the release itself reports the capture as lost.
  captured_ = false;
  EndCapture();
}

void TTeDefaultForm::WMCaptureLost(TMessage& message) {
  (void)message;
  // Returns early if the frame holds no capture, so a capture change the frame did not start
  // leaves the frame's state alone.
  if (!captured_) return;
  captured_ = false;
  // For WM_CAPTURECHANGED another window already holds the mouse, so CaptureTakenFrom is called
  // instead of EndCapture.
  if (HWND window = FormWindow(); message.Msg == WM_CAPTURECHANGED && window) {
    CaptureTakenFrom(window);
  } else {
    EndCapture();
  }
  CancelFrameMouse();
}

// A press or drag ends without action: the window never follows a mouse
// with no button held.
void TTeDefaultForm::CancelFrameMouse() {
  // This is read before the reset, so that the WM_EXITSIZEMOVE matching the drag's start is still
  // posted.
  const bool dragged = mouse_.Dragging;
  buttonsHeld_ = {};
  capturedControl_ = nullptr;
  mouse_.Pressed = TFrameArea::kfaClient;
  mouse_.Dragging = false;
  if (captured_) ReleaseFrameCapture();
  CancelOutlineDrag();
  HWND window = FormWindow();
  if (dragged && window) ::PostMessageW(window, WM_EXITSIZEMOVE, 0, 0);
  // The repaint drops the pressed look of a button or area.
  if (window) RepaintFrame();
}

// ---- hover

void TTeDefaultForm::HoverTick(TObject*) {
  if (Loading() || ComponentState().Contains(TComponentState::csDestroying)) return;
  // The timer acts only while a button is lit; it re-tests the cursor so the button can go dark
  // even when no frame move message arrives.
  if (!IsButtonArea(mouse_.Hot) || !FormWindow()) return;
  POINT cursor{};
  if (!::GetCursorPos(&cursor)) return;
  const TPoint p = ScreenToWindow({cursor.x, cursor.y});
  SetHotArea(HitTest(p.X, p.Y));
}

}  // namespace kestrune
