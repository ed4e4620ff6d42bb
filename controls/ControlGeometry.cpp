/*
 * Works out a themed control's rectangles in 64-bit arithmetic. Every result goes through
 * NonInverted, which saturates each edge to 32 bits and raises right and bottom to at least left
 * and top. The scroll-bar strips are carved from the inner area; the client rectangle is that area
 * less those strips, and PaintInnerRect uses both.
 */
#include "controls/ControlGeometry.h"

#include <algorithm>
#include <cstdint>

namespace kestrune {

namespace {

std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

TRect NonInverted(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  const std::int32_t l = Saturate(left);
  const std::int32_t t = Saturate(top);
  // Right and bottom are compared after saturating, so left 5 with right 2 gives a zero-width
  // rectangle at 5.
  return Rect(l, t, std::max(l, Saturate(right)), std::max(t, Saturate(bottom)));
}

TRect InnerRect(int width, int height, const TTeBevelSettings& settings) {
  const std::int64_t w = std::max(width, 0);
  const std::int64_t h = std::max(height, 0);
  const std::int64_t border = settings.BorderWidth();
  const std::int64_t bevel = settings.BevelSize();
  const TTeBevelSides sides = settings.BevelSides();
  std::int64_t left = border + (sides.Contains(TTeBevelSide::kbsLeft) ? bevel : 0);
  std::int64_t top = border + (sides.Contains(TTeBevelSide::kbsTop) ? bevel : 0);
  std::int64_t right = w - border - (sides.Contains(TTeBevelSide::kbsRight) ? bevel : 0);
  std::int64_t bottom = h - border - (sides.Contains(TTeBevelSide::kbsBottom) ? bevel : 0);
  // Insets wider than the control: an empty rectangle inside it.
  left = std::min(left, w);
  top = std::min(top, h);
  // Right and bottom are floored at 0, then at left and top by NonInverted. E.g. width 10, border
  // 4 and bevel 2 on both sides give left 6 and right 4, so the rectangle spans 6..6.
  return NonInverted(left, top, std::max<std::int64_t>(right, 0), std::max<std::int64_t>(bottom, 0));
}

TTeScrollBarLayout LayoutScrollBars(const TRect& area, int scrollBars, int thickness) {
  TTeScrollBarLayout layout;
  const bool horizontal = HasHorizontalBar(scrollBars);
  const bool vertical = HasVerticalBar(scrollBars);
  const std::int64_t t = std::max(thickness, 0);
  // A bar is never thicker than the area: thickness 16 in an area 10 high gives a bar 10 high.
  const std::int64_t barHeight = std::min<std::int64_t>(t, std::max<std::int64_t>(area.Height64(), 0));
  const std::int64_t barWidth = std::min<std::int64_t>(t, std::max<std::int64_t>(area.Width64(), 0));
  if (horizontal) {
    // With both bars, the horizontal strip stops where the vertical one begins, so the corner
    // square belongs to neither.
    layout.Horizontal = NonInverted(area.Left, std::int64_t{area.Bottom} - barHeight,
                                    std::int64_t{area.Right} - (vertical ? barWidth : 0), area.Bottom);
  }
  if (vertical) {
    layout.Vertical = NonInverted(std::int64_t{area.Right} - barWidth, area.Top, area.Right,
                                  std::int64_t{area.Bottom} - (horizontal ? barHeight : 0));
  }
  return layout;
}

TRect ClientRectOf(const TRect& inner, const TTeScrollBarLayout& bars) {
  std::int64_t right = inner.Right;
  std::int64_t bottom = inner.Bottom;
  // The widths come from the strips themselves, so a bar clamped to a small area takes off only
  // what it covers.
  if (bars.Vertical) right -= bars.Vertical->Width64();
  if (bars.Horizontal) bottom -= bars.Horizontal->Height64();
  return NonInverted(inner.Left, inner.Top, right, bottom);
}

TRect PaintInnerRect(const TRect& inner, const TRect& client, bool bothBars) {
  if (!bothBars) return inner;
  return NonInverted(inner.Left, inner.Top, client.Right, client.Bottom);
}

std::optional<TRect> ThemePlacedBounds(const TRect& control, const TRect& theme) {
  if (theme == TRect{}) return std::nullopt;
  constexpr std::int32_t kKeepPlace = 10000;
  std::int64_t left = theme.Left;
  std::int64_t top = theme.Top;
  std::int64_t width = theme.Width64();
  std::int64_t height = theme.Height64();
  // A left or top of 10000, or a negative one, keeps the control's edge, but the size still comes
  // from the theme. E.g. theme (10000, 5, 10040, 25) on a control at left 3 gives (3, 5, 43, 25).
  if (theme.Left == kKeepPlace || theme.Left < 0) left = control.Left;
  if (theme.Top == kKeepPlace || theme.Top < 0) top = control.Top;
  std::int64_t right = left + width;
  std::int64_t bottom = top + height;
  // A negative width keeps the control's right edge even when left changed; NonInverted then stops
  // right from passing left.
  if (width < 0) right = control.Right;
  if (height < 0) bottom = control.Bottom;
  return NonInverted(left, top, right, bottom);
}

}  // namespace kestrune
