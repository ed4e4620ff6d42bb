#include "forms/win/ScreenCapture.h"

#include <cstdint>

#include "forms/ShadowBlend.h"

namespace kestrune {

namespace {

// Larger captures are refused: a window-position change may carry any size.
constexpr std::int64_t kMaxCapturePixels = std::int64_t{16384} * 16384;

}  // namespace

void ReadScreen(TteBitmap& bitmap, int x, int y, const TRect& screenRect) {
  HDC screen = ::GetDC(nullptr);
  if (!screen) return;
  ::BitBlt(static_cast<HDC>(bitmap.DC()), x, y, screenRect.Width(), screenRect.Height(), screen, screenRect.Left,
           screenRect.Top, SRCCOPY);
  ::ReleaseDC(nullptr, screen);
}

bool TScreenCapture::Update(const TRect& screenRect) {
  if (bitmap_ && screenRect == rect_) return true;
  if (screenRect.IsEmpty() || screenRect.Width64() * screenRect.Height64() > kMaxCapturePixels) return false;
  auto fresh = std::make_unique<TteBitmap>();
  fresh->SetSize(screenRect.Width(), screenRect.Height());
  if (fresh->Empty()) return false;
  const TCaptureUpdate plan = PlanCaptureUpdate(bitmap_ ? rect_ : TRect{}, screenRect);
  if (!plan.Overlap.IsEmpty()) {
    const TRect& o = plan.Overlap;
    bitmap_->Draw(*fresh, o.Left - screenRect.Left, o.Top - screenRect.Top,
                  kestrune::Rect(o.Left - rect_.Left, o.Top - rect_.Top, o.Right - rect_.Left, o.Bottom - rect_.Top));
  }
  for (const TRect& band : plan.ScreenBands) {
    ReadScreen(*fresh, band.Left - screenRect.Left, band.Top - screenRect.Top, band);
  }
  ::GdiFlush();
  bitmap_ = std::move(fresh);
  rect_ = screenRect;
  return true;
}

void TScreenCapture::Forget() {
  bitmap_.reset();
  rect_ = {};
}

}  // namespace kestrune
