/*
 * Paints the one-pixel checker pattern as opaque pixels into a rectangle of a bitmap, after
 * clipping the rectangle to the bitmap.
 */
#include "bitmap/Checker.h"

#include <algorithm>

namespace kestrune {

void CheckerFill(TteBitmap& Target, const TRect& Rect, TColor ColorA, TColor ColorB) {
  const std::int32_t left = std::max(Rect.Left, 0), top = std::max(Rect.Top, 0);
  const std::int32_t right = std::min(Rect.Right, Target.Width()), bottom = std::min(Rect.Bottom, Target.Height());
  // Clipping can leave nothing, such as a rectangle lying wholly left of the bitmap.
  if (right <= left || bottom <= top) return;
  const TteColor a = ColorToTeColor(ColorA, 255), b = ColorToTeColor(ColorB, 255);
  for (std::int32_t y = top; y < bottom; ++y) {
    TteColor* row = Target.ScanLine(y);
    // Absolute x and y pick the colour: (0, 0) gets b and (1, 0) gets a.
    for (std::int32_t x = left; x < right; ++x) row[x] = CheckerColorAt(x, y, a, b);
  }
}

}  // namespace kestrune
