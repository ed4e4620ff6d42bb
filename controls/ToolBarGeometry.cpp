#include "controls/ToolBarGeometry.h"

#include "controls/ControlGeometry.h"

namespace kestrune {

TRect ShrinkToolBarRect(const TRect& rect, std::int64_t border) {
  return NonInverted(rect.Left + border, rect.Top + border, rect.Right - border, rect.Bottom - border);
}

TRect PlainToolBarClientRect(int width, int height, bool onControlBar, int borderWidth) {
  // Room for the two grip bars at the left, and a line above and below.
  const TRect area = onControlBar ? NonInverted(0, 0, width, height) : NonInverted(9, 3, width, std::int64_t{height} - 3);
  return ShrinkToolBarRect(area, borderWidth);
}

TRect SkinToolBarClientRect(const TRect& rect, const TRect& frameMargins, std::int64_t grabberWidth) {
  return NonInverted(std::int64_t{rect.Left} + frameMargins.Left + grabberWidth, std::int64_t{rect.Top} + frameMargins.Top,
                     std::int64_t{rect.Right} - frameMargins.Right, std::int64_t{rect.Bottom} - frameMargins.Bottom);
}

}  // namespace kestrune
