#include "themes/flat/FlatGeometry.h"

namespace kestrune {

TRect MovedRect(const TRect& Rect, std::int32_t DX, std::int32_t DY) {
  return {Rect.Left + DX, Rect.Top + DY, Rect.Right + DX, Rect.Bottom + DY};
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
  switch (Low / 3) {
    case 0: return TRect{Tab.Left, Tab.Bottom - 1, Tab.Right, Tab.Bottom};
    case 1: return TRect{Tab.Right - 1, Tab.Top, Tab.Right, Tab.Bottom};
    case 2: return TRect{Tab.Left, Tab.Top, Tab.Left + 1, Tab.Bottom};
    case 3: return TRect{Tab.Left, Tab.Top, Tab.Right, Tab.Top + 1};
    default: return std::nullopt;
  }
}

TRect FlatMenuColumn(const TRect& Rect, std::int32_t Width) {
  return {Rect.Left, Rect.Top, Rect.Left + Width, Rect.Bottom};
}

TRect FlatMenuSeparatorLine(const TRect& Rect, std::int32_t ColumnWidth) {
  const std::int32_t middle = Rect.Top + static_cast<std::int32_t>(Rect.Height64() / 2);
  return {Rect.Left + 5 + ColumnWidth + 2, middle, Rect.Right - 5, middle + 1};
}

TFlatGripShapes FlatStatusGripShapes(const TRect& Panel) {
  const std::int32_t left = Panel.Left + 5 + 3;
  const std::int32_t top = Panel.Top + 5 + 3;
  const std::int32_t right = Panel.Right - 5 + 3;
  const std::int32_t bottom = Panel.Bottom - 5 + 3;
  return {{{right, top - 2}, {right, top}, {left, bottom}, {left - 2, bottom}},
          {{right, top + 2}, {right, bottom}, {left + 2, bottom}}};
}

}  // namespace kestrune
