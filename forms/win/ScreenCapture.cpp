#include "forms/win/ScreenCapture.h"

#include <cstdint>
#include <cstring>

#include "bitmap/win/BitmapWinBinding.h"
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
  // The pictures are platform bitmaps the screen is copied into.
  static const bool bound = (RegisterBitmapWinBinding(), true);
  (void)bound;
  if (bitmap_ && screenRect == rect_) return true;
  if (screenRect.IsEmpty() || screenRect.Width64() * screenRect.Height64() > kMaxCapturePixels) return false;
  if (bitmap_ && bitmap_->Width() == screenRect.Width() && bitmap_->Height() == screenRect.Height()) {
    MoveInPlace(screenRect);
    return true;
  }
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

// A move keeps the size: the shared part slides within the same picture, so
// that a drag allocates nothing.
void TScreenCapture::MoveInPlace(const TRect& screenRect) {
  const TCaptureUpdate plan = PlanCaptureUpdate(rect_, screenRect);
  ::GdiFlush();
  if (!plan.Overlap.IsEmpty()) {
    const TRect& o = plan.Overlap;
    const std::int32_t width = o.Width();
    const std::int32_t dx = rect_.Left - screenRect.Left;  // where old pixels go
    const std::int32_t dy = rect_.Top - screenRect.Top;
    const std::int32_t fromX = o.Left - rect_.Left;
    const std::int32_t fromTop = o.Top - rect_.Top;
    const std::int32_t rows = o.Height();
    // Rows are walked away from the side they move to, so none is read
    // after being overwritten.
    for (std::int32_t i = 0; i < rows; ++i) {
      const std::int32_t row = dy > 0 ? rows - 1 - i : i;
      const TteColor* source = bitmap_->PixelPtr(fromX, fromTop + row);
      TteColor* target = bitmap_->PixelPtr(fromX + dx, fromTop + row + dy);
      std::memmove(target, source, static_cast<std::size_t>(width) * sizeof(TteColor));
    }
  }
  for (const TRect& band : plan.ScreenBands) {
    ReadScreen(*bitmap_, band.Left - screenRect.Left, band.Top - screenRect.Top, band);
  }
  ::GdiFlush();
  rect_ = screenRect;
}

void TScreenCapture::Forget() {
  bitmap_.reset();
  rect_ = {};
}

}  // namespace kestrune
