#pragma once
// The small geometric rules of the flat looks: which arrow a part shows,
// which edge of a tab stays open towards its page, where the glyph column
// of a popup menu lies.
#include <cstdint>
#include <optional>

#include "framework/core/Geometry.h"

namespace kestrune {

enum class TFlatArrow : std::uint8_t { Up, Down, Left, Right };

TRect MovedRect(const TRect& Rect, std::int32_t DX, std::int32_t DY);

// Scroll-bar buttons: parts 0, 1, 4, 5 up, down, left, right; thumbs none.
std::optional<TFlatArrow> FlatScrollPartArrow(std::uint8_t Part);
// Edit buttons by the high byte: 0 and 3 down, 2 up, others none.
std::optional<TFlatArrow> FlatEditButtonArrow(std::uint8_t Glyph);
// The one-pixel line of a selected tab (high bytes 3 to 5) left out of its
// frame: by the low byte, bottom (0-2), right (3-5), left (6-8), top (9-11).
std::optional<TRect> FlatTabOpenEdge(const TRect& Tab, std::uint8_t Low, std::uint8_t High);
// The glyph column of a popup menu (or item) Width pixels wide at its left.
TRect FlatMenuColumn(const TRect& Rect, std::int32_t Width);
// A popup separator's line: inset 5 horizontally, at the vertical middle,
// its left moved on past the glyph column and a 2-pixel gap.
TRect FlatMenuSeparatorLine(const TRect& Rect, std::int32_t ColumnWidth);
// The size grip of a status panel: the four-point band and the triangle,
// in the panel inset 5 and moved 3 right and down.
struct TFlatGripShapes {
  TPoint Band[4];
  TPoint Triangle[3];
};
TFlatGripShapes FlatStatusGripShapes(const TRect& Panel);

}  // namespace kestrune
