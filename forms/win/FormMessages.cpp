// TTeDefaultForm: the messages the hook answers before the form sees them,
// and the after phase.
#include <windowsx.h>

#include "forms/win/DefaultForm.h"

#include "controls/win/TeControl.h"
#include "effects/win/EffectsWin.h"
#include "forms/WindowGeometry.h"
#include "forms/menus/win/MenuBar.h"
#include "forms/win/FormStates.h"
#include "framework/core/Messages.h"
#include "framework/win/Application.h"
#include "framework/win/MouseCapture.h"

namespace kestrune {

namespace {

// WM_TESKIN_FRAMECHANGED's wParam that also puts the caption style back.
constexpr WPARAM kCaptionStyleBack = 13;

TPoint ScreenPointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

TPoint TTeDefaultForm::WindowOrigin() const {
  RECT r{};
  if (HWND window = FormWindow()) ::GetWindowRect(window, &r);
  return {r.left, r.top};
}

TPoint TTeDefaultForm::ScreenToWindow(TPoint screen) const {
  TPoint origin = WindowOrigin();
  return {SaturateToInt32(std::int64_t{screen.X} - origin.X), SaturateToInt32(std::int64_t{screen.Y} - origin.Y)};
}

void TTeDefaultForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_NCCALCSIZE: WMNCCalcSize(message); return;
    case WM_NCHITTEST: WMNCHitTest(message); return;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMOUSEMOVE: WMNCMouse(message); return;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: WMClientMouse(message); return;
    case WM_SETCURSOR: WMSetCursor(message); return;
    case WM_NCACTIVATE: WMNCActivate(message); return;
    case WM_ACTIVATE: WMActivate(message); return;
    case WM_SYSCOMMAND: WMSysCommand(message); return;
    case WM_WINDOWPOSCHANGING: WMWindowPosChanging(message); return;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE: WMCaptureLost(message); return;
    case WM_THEMECHANGED: WMThemeChanged(message); return;
    case WM_NCPAINT: WMNCPaint(message); return;
    case WM_PRINT: WMPrint(message); return;
    case WM_PAINT: WMPaint(message); return;
    case WM_ERASEBKGND: WMEraseBkgnd(message); return;
    case WM_ENTERMENULOOP:
      RepaintFrame();
      message.Result = 0;
      MarkHandled();
      return;
    case CM_TEPAINTFRAME: CMPaintFrame(message); return;
    case WM_TESKIN_FRAMECHANGED: WMFrameChanged(message); return;
    case WM_TESKIN_MAXIMIZE:
      DoMaximize();
      message.Result = 0;
      MarkHandled();
      return;
    case WM_TESKIN_APPLYSTATE:
      ApplyStateMessage(message);
      return;
    default: inherited::Dispatch(message);
  }
}

void TTeDefaultForm::AfterMessage(TMessage& message, bool& handled) {
  inherited::AfterMessage(message, handled);
  switch (message.Msg) {
    case WM_SETTEXT: AfterSetText(message); break;
    case WM_SETICON:
      // A changed icon shows only if the copy is taken again.
      BuildWindowIcon();
      RepaintFrame();
      break;
    case WM_NCACTIVATE:
      if (HWND window = FormWindow(); window && !::GetWindow(window, GW_OWNER)) RepaintFrame();
      break;
    case WM_SYSCOMMAND:
      if ((message.WParam & 0xFFF0) == SC_CONTEXTHELP) RepaintFrame();
      break;
    default: break;
  }
}

// ---- non-client size and hit test

void TTeDefaultForm::WMNCCalcSize(TMessage& message) {
  TFrameMargins margins;
  if (!disabledNCArea_) {
    const TRect client = GetClientArea();
    // The shadow lies inside the window, beside and below the form.
    margins = MarginsOfClient(client, windowSize_.X, windowSize_.Y);
  }
  auto shrink = [&margins](RECT& r) {
    const TRect shrunk = ShrinkByMargins(Rect(r.left, r.top, r.right, r.bottom), margins);
    r = {shrunk.Left, shrunk.Top, shrunk.Right, shrunk.Bottom};
  };
  if (message.LParam != 0) {
    if (message.WParam != 0) {
      auto& params = *reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam);
      shrink(params.rgrc[0]);
      params.rgrc[1] = params.rgrc[0];
    } else {
      // Asked for the client rectangle of a window rectangle: the same margins.
      shrink(*reinterpret_cast<RECT*>(message.LParam));
    }
  }
  message.Result = 0;
  MarkHandled();
}

void TTeDefaultForm::WMNCHitTest(TMessage& message) {
  const TPoint p = ScreenToWindow(ScreenPointOf(message.LParam));
  const TFrameArea area = FrameAreaOfCode(static_cast<std::int32_t>(HitTest(p.X, p.Y)));
  std::int32_t code = PlatformHitCode(area, dragging_->Moveable(), dragging_->Sizeable(), windowState_);
  if (disabledNCArea_ && code == hit_code::kClient) code = DisabledAreaHitCode(p);
  message.Result = code;
  MarkHandled();
}

// With DisabledNCArea the whole window is client area: a windowless control
// keeps its clicks and the rest of the body moves the window. (The
// application has no screen-wide cursor that would keep the client's clicks.)
std::int32_t TTeDefaultForm::DisabledAreaHitCode(TPoint windowPoint) {
  return WindowlessControlAt(windowPoint) ? hit_code::kClient : hit_code::kCaption;
}

// ---- cursor

void TTeDefaultForm::WMSetCursor(TMessage& message) {
  const auto code = static_cast<std::int16_t>(LOWORD(message.LParam));
  // The client area's cursors are the form's and its controls'.
  if (code == hit_code::kClient) return;
  const TCursor cursor = SizingCursor(code, dragging_->Sizeable());
  HCURSOR next = CursorHandle(cursor);
  if (!next) next = ::LoadCursor(nullptr, IDC_ARROW);
  HCURSOR previous = ::SetCursor(next);
  message.Result = previous != next ? 1 : 0;
  MarkHandled();
}

// ---- activation

void TTeDefaultForm::WMNCActivate(TMessage& message) {
  mouse_.FrameActive = message.WParam != 0;
  if (minimizeApplication_ && !Designing()) states_->TakeApplicationNotices();
  RepaintFrame();
  HWND window = FormWindow();
  const bool owned = window && ::GetWindow(window, GW_OWNER) != nullptr;
  message.Result = (!mouse_.FrameActive || !owned) ? 1 : 0;
  MarkHandled();
}

void TTeDefaultForm::WMActivate(TMessage& message) {
  // Minimized from outside (the platform, the taskbar): the same rule as
  // SC_MINIMIZE, so the minimize a DoMinimize caused does not restore.
  if (!mouse_.FrameActive && HIWORD(message.WParam) != 0) RunStateAction(&TFormStateMachine::SysMinimize);
  RepaintFrame();
}

// ---- system commands

void TTeDefaultForm::WMSysCommand(TMessage& message) {
  switch (message.WParam & 0xFFF0) {
    case SC_KEYMENU:
    case SC_MOUSEMENU:
      // Alt with a letter goes to the form's menu bar; anything else opens
      // the hook's menu, which replaces the platform's.
      if ((message.WParam & 0xFFF0) == SC_KEYMENU && message.LParam != ' ' && message.LParam != '-' &&
          ::GetCapture() == nullptr) {
        if (TTeMenuBar* bar = menuBar_) {
          // The letter reaches the bar's loop, which opens its item.
          const auto letter = static_cast<char16_t>(message.LParam);
          if (letter != 0 && bar->Items()->FindAccelerator(letter)) {
            if (HWND window = FormWindow()) ::PostMessageW(window, WM_CHAR, letter, 0);
          }
          bar->EnterMenuMode();
          message.Result = 0;
          MarkHandled();
          break;
        }
      }
      ShowSystemMenu();
      message.Result = 0;
      MarkHandled();
      break;
    // The component's actions run these (or cancel them through their
    // events); the platform's own handling must not run them again.
    case SC_RESTORE:
      // The platform's own restore of a window it minimized (the taskbar)
      // brings the window back before the state's bounds are put back.
      if (HWND window = FormWindow(); window && ::IsIconic(window)) ::ShowWindow(window, SW_RESTORE);
      DoRestore();
      message.Result = 0;
      MarkHandled();
      break;
    case SC_MINIMIZE:
      // Already minimized: this is the SC_MINIMIZE DoMinimize posted to a
      // window without owner, which the platform carries out.
      if (windowState_ == TTeWindowState::kwsMinimized) break;
      RunStateAction(&TFormStateMachine::SysMinimize);
      message.Result = 0;
      MarkHandled();
      break;
    default: break;
  }
}

void TTeDefaultForm::ApplyStateMessage(TMessage& message) {
  message.Result = 0;
  MarkHandled();
  const std::uintptr_t value = message.WParam;
  RunStateAction([value](TFormStateMachine& machine) { machine.ApplyStoredState(value); });
}

// ---- position changes

void TTeDefaultForm::WMWindowPosChanging(TMessage& message) {
  if (message.LParam == 0) return;
  auto& pos = *reinterpret_cast<WINDOWPOS*>(message.LParam);
  HWND window = FormWindow();
  TWindowPosChange change;
  change.Cx = pos.cx;
  change.Cy = pos.cy;
  change.NoSize = (pos.flags & SWP_NOSIZE) != 0;
  change.NoMove = (pos.flags & SWP_NOMOVE) != 0;
  change.FrameChanged = (pos.flags & SWP_FRAMECHANGED) != 0;
  change.ShowWindow = (pos.flags & SWP_SHOWWINDOW) != 0;
  TWindowPosForm form;
  form.State = windowState_;
  form.FormSize = formSize_;
  form.WindowSize = windowSize_;
  form.Blending = blending_->Enabled();
  form.ShadowSize = shadow_->DrawnSize();
  form.StatePending = states_->Machine().PendingState() != TTeWindowState::kwsNormal;
  // The platform's icon of a minimized window has its own size: no limits.
  const bool iconic = window && ::IsIconic(window);
  if (!iconic && !(change.NoSize && change.NoMove)) {
    form.MaxTrack = GetMaxTrackSize();
    form.MinTrack = GetMinTrackSize();
  }
  const TWindowPosPlan plan = PlanWindowPosChange(change, form);
  if (!iconic) {
    pos.cx = plan.Cx;
    pos.cy = plan.Cy;
  }
  if (plan.Resized && !iconic) {
    formSize_ = plan.FormSize;
    windowSize_ = plan.WindowSize;
    if (disabledNCArea_) InvalidateFrameControls();
  }
  if (plan.RepaintFrame) RepaintFrame();
  if (plan.Capture && !iconic) CaptureScreen(NewWindowRect(pos));
  if (plan.UpdateRegion && !iconic) UpdateRegion();
  if (plan.ShowAnimation) {
    if (CapturesScreen()) {
      ForgetCapture();
      CaptureScreen(NewWindowRect(pos));
    }
    // Run by BeforeMessage once this handler is done with the message.
    showRequested_ = true;
    showRect_ = NewWindowRect(pos);
  }
  if ((pos.flags & SWP_HIDEWINDOW) && showSlot_ >= 0) {
    // Hidden while its show plays: the transition ends here.
    StopAnimation(showSlot_, false);
  }
  if (plan.NoCopyBits) pos.flags |= SWP_NOCOPYBITS;
}

// The controls that paint the frame's ground behind them while the frame
// is client area: a new size moves that ground.
void TTeDefaultForm::InvalidateFrameControls() {
  TCustomForm* form = OwnerForm();
  if (!form) return;
  static constexpr std::string_view kGroundPainters[] = {"TTeTrackBar", "TTeRadioGroup", "TTeCheckBox",
                                                         "TTeRadioButton", "TTeGroupBox"};
  for (int i = 0; i < form->ControlCount(); ++i) {
    auto* control = dynamic_cast<TTeControl*>(form->Controls(i));
    if (!control || !control->HandleAllocated()) continue;
    for (std::string_view name : kGroundPainters) {
      if (control->ClassName() == name) {
        ::InvalidateRect(control->HandleIfAllocated(), nullptr, FALSE);
        break;
      }
    }
  }
}

// ---- caption and frame changes

void TTeDefaultForm::AfterSetText(TMessage& message) {
  HWND window = FormWindow();
  // The platform repaints its own caption for every successful WM_SETTEXT,
  // even for an unchanged text: repair after each one, and keep the result.
  if (!window || message.Result == 0) return;
  const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
  const LONG_PTR removed = style & WS_CAPTION;
  if (removed != 0) {
    captionBitsRemoved_ |= removed;
    ::SetWindowLongPtrW(window, GWL_STYLE, style & ~WS_CAPTION);
  }
  ::PostMessageW(window, WM_TESKIN_FRAMECHANGED, kCaptionStyleBack, 0);
  // How far the platform's caption band reached into the themed client area.
  const int reach = metrics_.CaptionHeight + metrics_.FrameWidth - GetClientArea().Top;
  TCustomForm* form = OwnerForm();
  if (reach <= 0 || !form) return;
  for (int i = 0; i < form->ControlCount(); ++i) {
    TControl* child = form->Controls(i);
    if (child->Top() <= reach) child->Invalidate();
  }
  RECT band{0, 0, formSize_.X, reach};
  ::InvalidateRect(window, &band, TRUE);
}

void TTeDefaultForm::WMFrameChanged(TMessage& message) {
  HWND window = FormWindow();
  if (window && message.WParam == kCaptionStyleBack && captionBitsRemoved_ != 0) {
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
    ::SetWindowLongPtrW(window, GWL_STYLE, style | captionBitsRemoved_);
    captionBitsRemoved_ = 0;
  }
  RepaintFrame();
  message.Result = 0;
  MarkHandled();
}

void TTeDefaultForm::WMThemeChanged(TMessage& message) {
  metrics_ = ReadPlainFrameMetrics();
  ReadCaptionFonts();
  message.Result = 0;
  MarkHandled();
}

void TTeDefaultForm::WMNCPaint(TMessage& message) {
  RepaintFrame();
  message.Result = 0;
  MarkHandled();
}

}  // namespace kestrune
