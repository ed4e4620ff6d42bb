/*
 * Measures and draws text with fixed metrics. Each character gets a cell whose width and height
 * come from the font's height alone. TextExtent multiplies the cell width by the character count.
 * WriteText fills one box per non-blank character, clipped to both Clip and the bitmap, and
 * DefaultTextPainter shares a single instance.
 */
#include "themes/skin/SkinText.h"

#include <algorithm>
#include <cstdlib>

#include "bitmap/TteColor.h"

namespace kestrune {

std::int32_t TSeFixedTextPainter::LineHeight(const TSeFont& Font) {
  // The absolute value is taken in 64 bits, so INT32_MIN cannot overflow. A height of -12 gives
  // 12, and 0 gives 1.
  const std::int64_t height = std::llabs(std::int64_t{Font.Height()});
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(height, 1, 1024));
}

// Half the line height, but at least 2: height 12 gives 6, and height 3 gives 2.
std::int32_t TSeFixedTextPainter::CharWidth(const TSeFont& Font) { return std::max(LineHeight(Font) / 2, 2); }

TSize TSeFixedTextPainter::TextExtent(const TSeFont& Font, std::u16string_view Text) const {
  const std::int64_t width = std::int64_t{CharWidth(Font)} * static_cast<std::int64_t>(Text.size());
  // Font height 12 and "abc" give 18 by 12. Empty text is 0 by 0.
  return {SaturateToInt32(width), Text.empty() ? 0 : LineHeight(Font)};
}

void TSeFixedTextPainter::WriteText(TteBitmap& Target, std::int32_t X, std::int32_t Y, const TRect& Clip,
                                  const TSeFont& Font, TColor Color, std::u16string_view Text) const {
  const std::int64_t cell = CharWidth(Font);
  const std::int64_t height = LineHeight(Font);
  const TteColor pixel = ColorToTeColor(Color, 255);
  const TRect area{std::max(Clip.Left, 0), std::max(Clip.Top, 0), std::min(Clip.Right, Target.Width()),
                   std::min(Clip.Bottom, Target.Height())};
  if (area.IsEmpty()) return;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == u' ') continue;
    // Each box ends one pixel before the next cell. With X = 10 and cells 6 wide, character 1
    // spans 16 to 21.
    const std::int64_t left = std::max<std::int64_t>(X + static_cast<std::int64_t>(i) * cell, area.Left);
    const std::int64_t right = std::min<std::int64_t>(X + (static_cast<std::int64_t>(i) + 1) * cell - 1, area.Right);
    const std::int64_t top = std::max<std::int64_t>(Y, area.Top);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{Y} + height, area.Bottom);
    // Cells only move right, so once one starts at or past the clip's right edge, no later one can
    // show.
    if (left >= area.Right) break;
    if (left >= right || top >= bottom) continue;
    Target.FillRect({static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                     static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)},
                    pixel);
  }
}

const TSeTextPainter& DefaultTextPainter() {
  // A function-local static, built once on the first call and shared after that.
  static const TSeFixedTextPainter painter;
  return painter;
}

}  // namespace kestrune
