/*
 * Sizes and places a divider's skin object. DividerSize adds Space to the sides across the line of
 * a picture size, and DividerClientRect takes that margin back out of the control's area.
 * IsPictureSize checks both against the library's picture limits, and the enum info names the
 * orientations for properties.
 */
#include "controls/PictureGeometry.h"

#include <algorithm>

#include "controls/ControlGeometry.h"
#include "framework/core/PictureLimits.h"
#include "framework/core/Properties.h"

namespace kestrune {

const TEnumInfo& EnumTypeInfo(TTeDividerOrientation) {
  static const TEnumInfo info("TTeDividerOrientation", {"sdNone", "sdHorizontal", "sdVertical"});
  return info;
}

TAlign DividerAlign(TTeDividerOrientation orientation) {
  switch (orientation) {
    case TTeDividerOrientation::sdHorizontal:
      return TAlign::alTop;
    case TTeDividerOrientation::sdVertical:
      return TAlign::alLeft;
    default:
      return TAlign::alNone;
  }
}

bool IsPictureSize(std::int64_t width, std::int64_t height) { return IsAcceptedPictureSize(width, height); }

std::optional<TSize> DividerSize(TSize picture, int space, TTeDividerOrientation orientation) {
  // A size outside the picture limits gives no control size.
  if (!IsPictureSize(picture.Cx, picture.Cy)) return std::nullopt;
  // A picture within the limits plus 2 × 255 stays far inside 32 bits.
  const int margin = 2 * std::max(space, 0);
  const bool across = orientation != TTeDividerOrientation::sdHorizontal;
  const bool along = orientation != TTeDividerOrientation::sdVertical;
  // Example: sdVertical, picture 100 × 20, Space 5 gives 110 × 20.
  return TSize{picture.Cx + (across ? margin : 0), picture.Cy + (along ? margin : 0)};
}

TRect DividerClientRect(int width, int height, int space, TTeDividerOrientation orientation) {
  // Negative sizes count as 0, and 64-bit arithmetic keeps w - s and 3 × s from overflowing.
  const std::int64_t w = std::max(width, 0);
  const std::int64_t h = std::max(height, 0);
  const std::int64_t s = space;
  switch (orientation) {
    case TTeDividerOrientation::sdHorizontal:
      return NonInverted(0, s, w, h - s);
    case TTeDividerOrientation::sdVertical:
      return NonInverted(s, 0, w - s, h);
    default:
      // Shrunk by 2 × Space, then moved by Space: 3 × Space before, Space after.
      return NonInverted(3 * s, 3 * s, w - s, h - s);
  }
}

}  // namespace kestrune
