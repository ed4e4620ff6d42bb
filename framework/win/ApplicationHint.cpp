// Hints: the long hint of the control under the pointer becomes the
// application's Hint (OnHint); after HintPause the short hint shows in the
// hint window below the pointer, and goes after HintHidePause, at a key or
// a click, or when the pointer moves to another control.
#include <windowsx.h>

#include "framework/core/ClassInfo.h"
#include "framework/core/ControlText.h"
#include "framework/win/Application.h"
#include "framework/win/HintWindow.h"
#include "framework/win/Timer.h"
#include "framework/win/WinControl.h"

namespace kestrune {

namespace {

// The control's hint, or its nearest parent's when it has none.
std::string HintOf(const TControl* control) {
  for (; control; control = control->Parent()) {
    if (!control->Hint().empty()) return control->Hint();
  }
  return {};
}

// The control under the pointer for a mouse message to one of our windows.
TControl* ControlUnderPointer(const MSG& msg) {
  TWinControl* window = TWinControl::FromHandle(msg.hwnd);
  if (!window) return nullptr;
  TControl* child = window->ControlAtPos({GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)}, true);
  return child ? child : window;
}

bool EndsHint(UINT msg) {
  switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_MOUSEWHEEL:
      return true;
    default:
      return false;
  }
}

// A hint window of the class (a plain one when the class makes none).
std::unique_ptr<THintWindow> MakeHintWindow(const TClassInfo& cls) {
  std::unique_ptr<TObject> made(cls.CanCreate() ? cls.NewInstance(nullptr) : nullptr);
  if (auto* window = dynamic_cast<THintWindow*>(made.get())) {
    made.release();
    return std::unique_ptr<THintWindow>(window);
  }
  return std::make_unique<THintWindow>(nullptr);
}

}  // namespace

const TClassInfo& TApplication::HintWindowClass() const {
  return hintWindowClass_ ? *hintWindowClass_ : THintWindow::StaticClassInfo();
}

void TApplication::SetHintWindowClass(const TClassInfo& value) {
  if (!value.InheritsFrom(&THintWindow::StaticClassInfo())) {
    throw EInvalidOperation("'" + value.ClassName() + "' is no hint window class");
  }
  hintWindowClass_ = &value;
  CancelHint();
  hintWindow_.reset();
}

void TApplication::SetHint(const std::string& value) {
  if (hint_ == value) return;
  hint_ = value;
  OnHint(this);
}

void TApplication::SetShowHint(bool value) {
  if (showHint_ == value) return;
  showHint_ = value;
  if (!value) {
    CancelHint();
    hintWindow_.reset();
  }
}

void TApplication::IsHintMsg(const MSG& msg) {
  if (msg.message == WM_MOUSEMOVE) {
    // The hint window itself is no control with a hint.
    if (hintWindow_ && msg.hwnd == hintWindow_->HandleIfAllocated()) return;
    HintMouseMessage(ControlUnderPointer(msg));
  } else if (EndsHint(msg.message) && hintControl_) {
    CancelHint();
  }
}

void TApplication::HintMouseMessage(TControl* control) {
  SetHint(GetLongHint(HintOf(control)));
  if (control == hintControl_) return;
  bool wasShowing = hintWindow_ && hintWindow_->Visible();
  CancelHint();
  if (!showHint_ || !control || !control->ShowHint() || GetShortHint(HintOf(control)).empty()) return;
  hintControl_ = control;
  hintControl_->FreeNotification(this);
  StartHintTimer(OwnTimer(showHintTimer_, TNotifyEvent::Bind<&TApplication::ShowHintTimerExpired>(this)),
                 wasShowing ? hintShortPause_ : hintPause_);
}

void TApplication::CancelHint() {
  StopHintTimers();
  HideHint();
  if (hintControl_) {
    TControl* control = std::exchange(hintControl_, nullptr);
    control->RemoveFreeNotification(this);
  }
}

void TApplication::HideHint() {
  if (hintWindow_) hintWindow_->ReleaseHandle();
}

void TApplication::StartHintTimer(TTimer& timer, int milliseconds) {
  StopHintTimers();
  timer.SetInterval(static_cast<unsigned>(milliseconds > 0 ? milliseconds : 1));
  timer.SetEnabled(true);
}

void TApplication::StopHintTimers() {
  if (showHintTimer_) showHintTimer_->SetEnabled(false);
  if (hideHintTimer_) hideHintTimer_->SetEnabled(false);
}

void TApplication::ShowHintTimerExpired(TObject*) {
  StopHintTimers();
  POINT pos{};
  ::GetCursorPos(&pos);
  ActivateHint({pos.x, pos.y});
}

void TApplication::HideHintTimerExpired(TObject*) {
  StopHintTimers();
  // Gone until the pointer reaches another control.
  HideHint();
}

void TApplication::ActivateHint(TPoint screenPos) {
  if (!hintControl_ || !showHint_) return;
  std::string text = GetShortHint(HintOf(hintControl_));
  if (text.empty()) return;
  if (!hintWindow_) hintWindow_ = MakeHintWindow(HintWindowClass());
  hintWindow_->SetColor(hintColor_);
  TRect size = hintWindow_->CalcHintRect(::GetSystemMetrics(SM_CXSCREEN) / 3, text);
  // Below the pointer, clear of the arrow.
  int below = ::GetSystemMetrics(SM_CYCURSOR) * 3 / 4;
  hintWindow_->ActivateHint(Bounds(screenPos.X, screenPos.Y + below, size.Width(), size.Height()), text);
  StartHintTimer(OwnTimer(hideHintTimer_, TNotifyEvent::Bind<&TApplication::HideHintTimerExpired>(this)),
                 hintHidePause_);
}

}  // namespace kestrune
