#pragma once
// Where a themed control's parts lie, from its recorded size: the inner
// rectangle inside bevels and border, the strips its scroll bars take, the
// client rectangle left over, and the bounds a theme prescribes.
#include <cstdint>
#include <optional>

#include "controls/Bevels.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// left, top, right, bottom in 64 bits, made a rectangle that is never
// inverted: a right left of left meets left (likewise the bottom); edges
// beyond the 32-bit range saturate.
TRect NonInverted(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

// (0, 0, width, height) less the border on every side and the bevels on the
// sides in BevelSides. Never inverted: what the insets eat past the middle
// leaves an empty rectangle; a negative size counts as 0.
TRect InnerRect(int width, int height, const TTeBevelSettings& settings);

// The strips of the themed scroll bars inside area; an absent bar has none.
struct TTeScrollBarLayout {
  std::optional<TRect> Horizontal;  // the bottom strip, short of the vertical bar
  std::optional<TRect> Vertical;    // the right strip, short of the horizontal bar
  bool operator==(const TTeScrollBarLayout&) const = default;
};
// scrollBars: 0 none, 1 horizontal, 2 vertical, 3 both; thickness clamps at 0
// and at the area's size.
TTeScrollBarLayout LayoutScrollBars(const TRect& area, int scrollBars, int thickness);

// inner less the vertical bar's width on the right and the horizontal bar's
// height at the bottom.
TRect ClientRectOf(const TRect& inner, const TTeScrollBarLayout& bars);

// The rectangle a paint keeps free of the border: inner, brought to the
// client's right and bottom when both bars exist (the corner and the bars
// are the border's).
TRect PaintInnerRect(const TRect& inner, const TRect& client, bool bothBars);

// The bounds (left, top, right, bottom) a control takes from a theme's
// object bounds: a left or top of 10000 keeps the control's and makes the
// size right − 10000 (bottom − 10000); a negative left or top keeps the
// control's; a negative width or height keeps the control's right or bottom
// edge. Nothing for the all-zero rectangle (the theme prescribes nothing).
// Never inverted; edges beyond the 32-bit range saturate.
std::optional<TRect> ThemePlacedBounds(const TRect& control, const TRect& theme);

}  // namespace kestrune
