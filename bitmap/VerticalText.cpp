/*
 * Turns a keyed text bitmap upright by a quarter turn. Only its non-key pixels are copied onto an
 * all-key background.
 */
#include "bitmap/VerticalText.h"

namespace kestrune {

void TurnVerticalText(const TteBitmap& Turned, TteBitmap& Upright, bool Clockwise) {
  if (Turned.Empty()) return;
  Upright.SetSize(Turned.Height(), Turned.Width());
  Upright.Fill(kTransparentKey);
  const std::int32_t width = Upright.Width(), height = Upright.Height();
  for (std::int32_t y = 0; y < Turned.Height(); ++y) {
    const TteColor* row = Turned.ScanLine(y);
    for (std::int32_t x = 0; x < Turned.Width(); ++x) {
      if (IsTransparentKey(row[x])) continue;
      // Turned 3 wide and 2 high gives Upright 2 wide and 3 high. Pixel (0, 0) goes to (1, 0)
      // clockwise, else to (0, 2).
      if (Clockwise) {
        *Upright.PixelPtr(width - 1 - y, x) = row[x];
      } else {
        *Upright.PixelPtr(y, height - 1 - x) = row[x];
      }
    }
  }
  Upright.SetTransparent(true);
}

}  // namespace kestrune
