#include "forms/win/ScreenCapture.h"

#include <cstdint>
#include <cstring>

#include "bitmap/RectUtils.h"
#include "bitmap/win/BitmapWinBinding.h"
#include "forms/ShadowBlend.h"

namespace kestrune {

namespace {

// Larger captures are refused: a window-position change may carry any size.
constexpr std::int64_t kMaxCapturePixels = std::int64_t{16384} * 16384;
// Read round the window at each read: a drag's steps of a few pixels then
// read the screen once in many steps.
constexpr std::int32_t kCaptureMargin = 48;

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
  const bool held = surround_ && RectInRect(screenRect, surroundRect_);
  if (!held && !UpdateSurround(screenRect)) return false;
  return CutFromSurround(screenRect);
}

bool TScreenCapture::UpdateSurround(const TRect& screenRect) {
  TRect wanted = GrowRect(screenRect, kCaptureMargin);
  if (wanted.Width64() * wanted.Height64() > kMaxCapturePixels) wanted = screenRect;
  if (surround_ && surround_->Width() == wanted.Width() && surround_->Height() == wanted.Height()) {
    MoveInPlace(wanted);
    return true;
  }
  auto fresh = std::make_unique<TteBitmap>();
  fresh->SetSize(wanted.Width(), wanted.Height());
  if (fresh->Empty()) return false;
  const TCaptureUpdate plan = PlanCaptureUpdate(surround_ ? surroundRect_ : TRect{}, wanted);
  if (!plan.Overlap.IsEmpty()) {
    const TRect& o = plan.Overlap;
    surround_->Draw(*fresh, o.Left - wanted.Left, o.Top - wanted.Top,
                    kestrune::Rect(o.Left - surroundRect_.Left, o.Top - surroundRect_.Top, o.Right - surroundRect_.Left,
                                   o.Bottom - surroundRect_.Top));
  }
  for (const TRect& band : plan.ScreenBands) {
    ReadScreen(*fresh, band.Left - wanted.Left, band.Top - wanted.Top, band);
  }
  ::GdiFlush();
  surround_ = std::move(fresh);
  surroundRect_ = wanted;
  return true;
}

bool TScreenCapture::CutFromSurround(const TRect& rect) {
  if (!bitmap_ || bitmap_->Width() != rect.Width() || bitmap_->Height() != rect.Height()) {
    auto fresh = std::make_unique<TteBitmap>();
    fresh->SetSize(rect.Width(), rect.Height());
    if (fresh->Empty()) return false;
    bitmap_ = std::move(fresh);
  }
  const std::int32_t fromX = rect.Left - surroundRect_.Left;
  const std::int32_t fromY = rect.Top - surroundRect_.Top;
  const auto rowBytes = static_cast<std::size_t>(rect.Width()) * sizeof(TteColor);
  for (std::int32_t y = 0; y < rect.Height(); ++y) {
    std::memcpy(bitmap_->PixelPtr(0, y), surround_->PixelPtr(fromX, fromY + y), rowBytes);
  }
  rect_ = rect;
  return true;
}

// A move keeps the size: the shared part slides within the same picture, so
// that a drag allocates nothing.
void TScreenCapture::MoveInPlace(const TRect& screenRect) {
  const TCaptureUpdate plan = PlanCaptureUpdate(surroundRect_, screenRect);
  ::GdiFlush();
  if (!plan.Overlap.IsEmpty()) {
    const TRect& o = plan.Overlap;
    const std::int32_t width = o.Width();
    const std::int32_t dx = surroundRect_.Left - screenRect.Left;  // where old pixels go
    const std::int32_t dy = surroundRect_.Top - screenRect.Top;
    const std::int32_t fromX = o.Left - surroundRect_.Left;
    const std::int32_t fromTop = o.Top - surroundRect_.Top;
    const std::int32_t rows = o.Height();
    // Rows are walked away from the side they move to, so none is read
    // after being overwritten.
    for (std::int32_t i = 0; i < rows; ++i) {
      const std::int32_t row = dy > 0 ? rows - 1 - i : i;
      const TteColor* source = surround_->PixelPtr(fromX, fromTop + row);
      TteColor* target = surround_->PixelPtr(fromX + dx, fromTop + row + dy);
      std::memmove(target, source, static_cast<std::size_t>(width) * sizeof(TteColor));
    }
  }
  for (const TRect& band : plan.ScreenBands) {
    ReadScreen(*surround_, band.Left - screenRect.Left, band.Top - screenRect.Top, band);
  }
  ::GdiFlush();
  surroundRect_ = screenRect;
}

void TScreenCapture::Forget() {
  surround_.reset();
  surroundRect_ = {};
  bitmap_.reset();
  rect_ = {};
}

}  // namespace kestrune
