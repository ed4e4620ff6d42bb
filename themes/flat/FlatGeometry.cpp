/*
 * Small rectangle and arrow helpers for the flat theme. Every edge computed from an input
 * rectangle goes through the saturating Add, so no result wraps past the int32 range.
 */
#include "themes/flat/FlatGeometry.h"

namespace kestrune {
namespace {

// Rectangles reach here from any caller: edges move in 64 bits, saturated.
std::int32_t Add(std::int32_t Edge, std::int64_t By) { return SaturateToInt32(std::int64_t{Edge} + By); }

}  // namespace

TRect MovedRect(const TRect& Rect, std::int32_t DX, std::int32_t DY) {
  return {Add(Rect.Left, DX), Add(Rect.Top, DY), Add(Rect.Right, DX), Add(Rect.Bottom, DY)};
}

std::optional<TFlatArrow> FlatScrollPartArrow(std::uint8_t Part) {
  switch (Part) {
    case 0: return TFlatArrow::Up;
    case 1: return TFlatArrow::Down;
    case 4: return TFlatArrow::Left;
    case 5: return TFlatArrow::Right;
    default: return std::nullopt;
  }
}

std::optional<TFlatArrow> FlatEditButtonArrow(std::uint8_t Glyph) {
  switch (Glyph) {
    case 0:
    case 3: return TFlatArrow::Down;
    case 2: return TFlatArrow::Up;
    default: return std::nullopt;
  }
}

std::optional<TRect> FlatTabOpenEdge(const TRect& Tab, std::uint8_t Low, std::uint8_t High) {
  if (High < 3 || High > 5) return std::nullopt;
  // Low / 3 picks the edge: Low 7 gives 2, a left column one pixel wide, and Low 12 or more gives
  // none.
  switch (Low / 3) {
    case 0: return TRect{Tab.Left, Add(Tab.Bottom, -1), Tab.Right, Tab.Bottom};
    case 1: return TRect{Add(Tab.Right, -1), Tab.Top, Tab.Right, Tab.Bottom};
    case 2: return TRect{Tab.Left, Tab.Top, Add(Tab.Left, 1), Tab.Bottom};
    case 3: return TRect{Tab.Left, Tab.Top, Tab.Right, Add(Tab.Top, 1)};
    default: return std::nullopt;
  }
}

TRect FlatMenuColumn(const TRect& Rect, std::int32_t Width) {
  return {Rect.Left, Rect.Top, Add(Rect.Left, Width), Rect.Bottom};
}

TRect FlatMenuSeparatorLine(const TRect& Rect, std::int32_t ColumnWidth) {
  const std::int32_t middle = Add(Rect.Top, Rect.Height64() / 2);
  return {Add(Rect.Left, std::int64_t{5} + ColumnWidth + 2), middle, Add(Rect.Right, -5), Add(middle, 1)};
}

TFlatGripShapes FlatStatusGripShapes(const TRect& Panel) {
  // Inset 5, then shifted 3 right and down: left and top move in by 8, right and bottom by 2.
  const std::int32_t left = Add(Panel.Left, 5 + 3);
  const std::int32_t top = Add(Panel.Top, 5 + 3);
  const std::int32_t right = Add(Panel.Right, -5 + 3);
  const std::int32_t bottom = Add(Panel.Bottom, -5 + 3);
  return {{{right, Add(top, -2)}, {right, top}, {left, bottom}, {Add(left, -2), bottom}},
          {{right, Add(top, 2)}, {right, bottom}, {Add(left, 2), bottom}}};
}

}  // namespace kestrune
