// TTeDefaultForm: the frame's geometry without a theme (from the platform's
// metrics), the window description handed to themes and the size limits.
#include "forms/win/DefaultForm.h"

#include <algorithm>

#include "controls/win/TeScrollBar.h"
#include "controls/win/TeStatusBar.h"
#include "forms/win/MDIFrameSkin.h"
#include "platform/PlatformBinding.h"

namespace kestrune {

TteWindowInfo TTeDefaultForm::WindowInfo() const {
  TteWindowInfo info;
  // The rectangle spans the form size, not the window size, so a drawn shadow lies outside what
  // themes are given.
  info.Rect = Rect(0, 0, formSize_.X, formSize_.Y);
  info.Active = mouse_.FrameActive;
  info.Buttons = FrameButtonSet(borderStyle_, borderIcons_, windowState_);
  info.PaintRect = kNoRect;
  info.Caption = Caption();
  info.DisabledNCArea = disabledNCArea_;
  return info;
}

// ---- plain frame

TRect TTeDefaultForm::PlainFrameClientArea() const {
  return PlainClientArea(borderStyle_, formSize_.X, formSize_.Y, metrics_);
}

TRect TTeDefaultForm::PlainFrameButtonRect(TTeBorderIcon icon) {
  // A hidden icon gets an empty rectangle rather than a place.
  if (!borderIcons_.Contains(icon)) return {};
  return PlainButtonPlaces(borderStyle_, borderIcons_, windowState_, GetClientArea(), metrics_)[icon];
}

TFrameArea TTeDefaultForm::PlainFrameHitTest(int x, int y) {
  const TRect client = GetClientArea();
  const TPlainButtonPlaces buttons = PlainButtonPlaces(borderStyle_, borderIcons_, windowState_, client, metrics_);
  const TFrameArea area = PlainHitTest({x, y}, formSize_.X, formSize_.Y, client,
                                       PlainCaptionHeight(borderStyle_, metrics_), buttons, windowState_);
  // A point the plain frame calls client is tested once more against the size grips.
  return area == TFrameArea::kfaClient ? SizeGripHitTest(x, y) : area;
}

namespace {

// A shown status-bar grip under a screen point, among a control's children
// at any depth (the grip sits in the form's client corner wherever the bar is).
bool StatusGripAt(const TWinControl& parent, TPoint screen) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* control = parent.Controls(i);
    if (!control->Visible()) continue;
    // A status bar's own children are not searched; other windowed controls are searched
    // recursively.
    if (auto* bar = dynamic_cast<TTeStatusBar*>(control)) {
      if (bar->SizeGripShown() && bar->GetSizeGripRect().Contains(bar->ScreenToClient(screen))) return true;
    } else if (auto* child = dynamic_cast<TWinControl*>(control); child && StatusGripAt(*child, screen)) {
      return true;
    }
  }
  return false;
}

}  // namespace

// The size grips of an MDI client and of a status bar answer as the
// bottom-right corner.
TFrameArea TTeDefaultForm::SizeGripHitTest(int x, int y) {
  // The MDI frame's grip counts only while the window is sizeable, whereas status bar grips are
  // checked regardless.
  if (dragging_->Sizeable() && GetSizeGripRect().Contains({x, y})) return TFrameArea::kfaBottomRight;
  if (TCustomForm* form = OwnerForm()) {
    const TPoint origin = WindowOrigin();
    // Window coordinates become screen coordinates by adding the window's top-left, saturated to
    // int.
    const TPoint screen{SaturateToInt32(std::int64_t{origin.X} + x), SaturateToInt32(std::int64_t{origin.Y} + y)};
    if (StatusGripAt(*form, screen)) return TFrameArea::kfaBottomRight;
  }
  return TFrameArea::kfaClient;
}

TRect TTeDefaultForm::GetClientArea() { return PlainFrameClientArea(); }
TRect TTeDefaultForm::GetButtonRect(TTeBorderIcon icon) { return PlainFrameButtonRect(icon); }
TFrameArea TTeDefaultForm::HitTest(int x, int y) { return PlainFrameHitTest(x, y); }

// Without an MDI frame skin there is no grip rectangle, and the grip test falls through to status
// bars.
TRect TTeDefaultForm::GetSizeGripRect() { return mdiFrame_ ? mdiFrame_->SizeGripRect() : TRect{}; }
TTeScrollBar* TTeDefaultForm::CreateScrollBar(TComponent* owner) { return new TTeScrollBar(owner); }

// ---- areas and limits

TRect TTeDefaultForm::MonitorArea() const {
  HWND window = FormWindow();
  // Without a window the desktop's rectangle is used; both lookups get the negated stayOnTop_
  // flag.
  return window ? PlatformBinding().MonitorRectOfWindow(window, !stayOnTop_) : DesktopRect(!stayOnTop_);
}

TRect TTeDefaultForm::GetWorkArea() {
  TRect area = MonitorArea();
  if (!ThemeAvailable()) {
    // A maximised plain frame puts its borders off the screen.
    const int margin = GetClientArea().Left;
    // The area grows by the client's left offset on every side, e.g. a 4 pixel border turns
    // 0,0,1920,1040 into -4,-4,1924,1044. Themed forms use the monitor area as it is.
    area = Rect(area.Left - margin, area.Top - margin, area.Right + margin, area.Bottom + margin);
  }
  return area;
}

TPoint TTeDefaultForm::GetMaxTrackSize() {
  const TRect area = GetWorkArea();
  TPoint size{area.Width(), area.Height()};
  // Only positive constraints override the work area, so zero means no limit.
  if (constraints_->MaxWidth() > 0) size.X = constraints_->MaxWidth();
  if (constraints_->MaxHeight() > 0) size.Y = constraints_->MaxHeight();
  return size;
}

int TTeDefaultForm::NonClientHeight() const {
  TCustomForm* form = OwnerForm();
  if (!form) return 0;
  // Clamped at 0 if the client height exceeds the form height.
  return std::max(0, form->Height() - form->ClientHeight());
}

TPoint TTeDefaultForm::GetMinTrackSize() {
  // The minimum is 140 pixels wide and as tall as the form's non-client part, unless positive
  // constraints say otherwise.
  TPoint size{140, NonClientHeight()};
  if (constraints_->MinWidth() > 0) size.X = constraints_->MinWidth();
  if (constraints_->MinHeight() > 0) size.Y = constraints_->MinHeight();
  return size;
}

TRect TTeDefaultForm::GetRollupRect() {
  TCustomForm* form = OwnerForm();
  if (!form) return {};
  // The rolled-up rectangle keeps the form's position and width and only its non-client height.
  return Bounds(form->Left(), form->Top(), form->Width(), NonClientHeight());
}

TRect TTeDefaultForm::GetMinimizedRect() {
  HWND window = FormWindow();
  TRect area = MonitorArea();
  if (window) {
    // A child window minimizes into its parent's client area rather than the monitor.
    if (HWND parent = ::GetParent(window); parent && (::GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)) {
      RECT client{};
      ::GetClientRect(parent, &client);
      area = Rect(client.left, client.top, client.right, client.bottom);
    }
  }
  const int height = NonClientHeight();
  // The minimized rectangle sits at the bottom-left of that area, SM_CXMINIMIZED wide and as tall
  // as the non-client part.
  return Rect(area.Left, area.Bottom - height, area.Left + ::GetSystemMetrics(SM_CXMINIMIZED), area.Bottom);
}

}  // namespace kestrune
