// TTeDefaultForm: the screen captured under the window for the translucent
// frame and client and for the drop shadow, and the pictures composed over it.
#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "forms/FormStateMachine.h"
#include "forms/ShadowBlend.h"
#include "forms/win/DefaultForm.h"
#include "forms/win/FormStates.h"

namespace kestrune {

namespace {

// Values outside 0..255 are clamped before the narrowing cast, e.g. 300 gives 255 and -5 gives 0,
// so the blend value never wraps.
std::uint8_t BlendValue(const TTeBlending& blending) {
  return static_cast<std::uint8_t>(std::clamp(blending.Value(), 0, 255));
}

}  // namespace

// A capture is needed for blending or for a drawn shadow; with neither, OptionsChanged drops the
// held capture.
bool TTeDefaultForm::CapturesScreen() const { return blending_->Enabled() || shadow_->Drawn(); }

// A change of either option renews the window's size split (the shadow lies
// inside the window) and its shape, and lays the frame out again.
void TTeDefaultForm::OptionsChanged(TObject*) {
  if (!CapturesScreen()) ForgetCapture();
  // The capture is dropped even while loading or detached; only the relayout below waits for an
  // attached window.
  if (Loading() || !attached_ || !FormWindow()) return;
  formSize_ = windowSize_;
  // The shadow takes shadow_->Size() pixels off each axis, floored at 0: a 400 x 300 window with a
  // 10 pixel shadow leaves a 390 x 290 form. A maximized window keeps form and window sizes equal.
  if (shadow_->Drawn() && windowState_ != TTeWindowState::kwsMaximized) {
    formSize_ = {std::max(0, windowSize_.X - shadow_->Size()), std::max(0, windowSize_.Y - shadow_->Size())};
  }
  UpdateRegion();
  RelayoutFrame();
}

// Gives the screen rectangle the window will have once this WINDOWPOS applies, taking the parts
// the flags leave unchanged from the current window rectangle.
TRect TTeDefaultForm::NewWindowRect(const WINDOWPOS& pos) const {
  HWND window = FormWindow();
  RECT now{};
  if (window) ::GetWindowRect(window, &now);
  POINT topLeft{now.left, now.top};
  if (!(pos.flags & SWP_NOMOVE)) {
    topLeft = {pos.x, pos.y};
    // A child window's position is in its parent's client coordinates.
    if (HWND parent = ::GetAncestor(window, GA_PARENT); parent && parent != ::GetDesktopWindow()) {
      ::ClientToScreen(parent, &topLeft);
    }
  }
  // Sizes are worked in 64 bits and negative sizes count as zero, so the right and bottom edges
  // saturate to int instead of overflowing.
  const std::int64_t cx = (pos.flags & SWP_NOSIZE) ? std::int64_t{now.right} - now.left : pos.cx;
  const std::int64_t cy = (pos.flags & SWP_NOSIZE) ? std::int64_t{now.bottom} - now.top : pos.cy;
  return Rect(topLeft.x, topLeft.y, SaturateToInt32(topLeft.x + std::max<std::int64_t>(cx, 0)),
              SaturateToInt32(topLeft.y + std::max<std::int64_t>(cy, 0)));
}

void TTeDefaultForm::CaptureScreen(const TRect& screenRect) {
  // Nothing is captured while inactive, at design time, or for the rectangle already held.
  if (!Active() || Designing() || screenRect == capture_.Rect()) return;
  const TTeWindowState previous = states_->Machine().PreviousState();
  const bool maximizedAround =
      windowState_ == TTeWindowState::kwsMaximized || previous == TTeWindowState::kwsMaximized;
  // Without blending, a window that is or was maximized takes no capture. Leaving the maximized
  // state clears the remembered previous state, so the next change captures normally.
  if (!blending_->Enabled() && maximizedAround) {
    if (previous == TTeWindowState::kwsMaximized) states_->Machine().ClearPreviousState();
    return;
  }
  capture_.Update(screenRect);
}

void TTeDefaultForm::ForgetCapture() { capture_.Forget(); }

const TteBitmap* TTeDefaultForm::CaptureOfWindow() {
  const TteBitmap* held = capture_.Bitmap();
  // A capture whose size differs from the window is taken again at the window's current top-left
  // with windowSize_. If the window rectangle can't be read, null is returned and painting goes on
  // without it.
  if (!held || held->Width() != windowSize_.X || held->Height() != windowSize_.Y) {
    HWND window = FormWindow();
    RECT r{};
    if (!window || !::GetWindowRect(window, &r)) return nullptr;
    ForgetCapture();
    CaptureScreen(Rect(r.left, r.top, r.left + windowSize_.X, r.top + windowSize_.Y));
  }
  return capture_.Bitmap();
}

void TTeDefaultForm::PaintShadow(TteBitmap& surface) {
  const TteBitmap* capture = CaptureOfWindow();
  // Maximized windows get no shadow painted.
  if (!capture || windowState_ == TTeWindowState::kwsMaximized) return;
  TShadowFrame geometry;
  geometry.FormSize = formSize_;
  geometry.WindowSize = windowSize_;
  geometry.Client = GetClientArea();
  geometry.Size = shadow_->DrawnSize();
  DrawShadow(surface, *capture, geometry);
}

void TTeDefaultForm::BlendFrame(TteBitmap& surface) {
  const TteBitmap* capture = CaptureOfWindow();
  if (!capture) return;
  // The frame and client blends both use the same clamped Blending value.
  kestrune::BlendFrame(surface, *capture, GetClientArea(), formSize_, BlendValue(*blending_));
}

void TTeDefaultForm::BlendClient(TteBitmap& surface, const TRect& part) {
  const TteBitmap* capture = CaptureOfWindow();
  if (!capture) return;
  const TRect client = GetClientArea();
  // The client's top-left places the capture under the client part being blended.
  kestrune::BlendClient(surface, *capture, {client.Left, client.Top}, BlendValue(*blending_), part);
}

}  // namespace kestrune
