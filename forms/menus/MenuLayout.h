#pragma once
// Measuring and laying out the items of a menu view over text sizes a
// measure gives (the platform's text, a theme's font, or a test's table),
// and placing a pop-up on the screen.
#include <cstdint>
#include <string_view>

#include "forms/menus/MenuItem.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// The size of a single line of text in the view's font.
class TMenuTextMeasure {
public:
  virtual ~TMenuTextMeasure() = default;
  virtual TSize TextSize(std::u16string_view text) = 0;
};

enum class TMenuOrientation : std::uint8_t { kmoHorizontal, kmoVertical };

struct TMenuMetrics {
  std::int32_t ItemHeight = 19;  // the platform's menu item height H
  TSize Images{};                // the image list's size; 0 x 0 without one
};

// The image column's width G: 22, or the images' width + 6 when they are
// wider than the item height.
std::int32_t ImageColumnWidth(const TMenuMetrics& metrics);

// An item's width and height in a view (Cx, Cy). The caption is measured as
// shown (accelerator marks taken out), the shortcut as its text.
TSize MeasureItem(const TTeItem& item, TMenuOrientation orientation, TMenuTextMeasure& measure,
                  const TMenuMetrics& metrics);

// Lays out parent's children from the content origin: every child's
// rectangle is set (hidden ones empty) and the content size returned.
// Vertical views stack their children at the widest one's width; a scrolled
// vertical view counts ScrollCount children from the top index and leaves
// 10-pixel bands above and below for its scroll buttons. Horizontal views
// put the children side by side, a window icon first and the extra MDI
// buttons last (close rightmost).
TSize LayoutView(TTeItem& parent, TMenuOrientation orientation, TPoint origin, TMenuTextMeasure& measure,
                 const TMenuMetrics& metrics);

// The 10-pixel scroll-button bands of a scrolled view's content.
inline constexpr std::int32_t kScrollButtonHeight = 10;

// Where a pop-up of a size goes. Without an item rectangle: at the point,
// flipped left of it and above it where it would pass the work area's right
// or bottom edge. With one (the opening item on the screen): below it from a
// horizontal parent view (above when it would pass the bottom, never above
// the top), right of it from a vertical one (its bottom on the item's
// bottom when it would pass the bottom); then moved in to end at the right
// and bottom edges. Whatever its size, its top-left stays inside the work
// area.
TRect PlacePopup(TSize size, TPoint point, const TRect& itemRect, bool parentHorizontal, const TRect& workArea);

}  // namespace kestrune
