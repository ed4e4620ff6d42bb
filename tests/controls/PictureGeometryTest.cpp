// The divider's and the simple tool bar's rectangles as tables: sizes for a
// picture, the divider's margins, the tool bar's client area with and
// without skin margins, and untrusted sizes and margins that must neither
// overflow nor invert.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "controls/PictureGeometry.h"
#include "controls/ToolBarGeometry.h"
#include "tests/support/GeometryPrint.h"

namespace kestrune {
namespace {

using Orientation = TTeDividerOrientation;

// The expected outer size and client rectangle for one orientation.
struct DividerCase {
  Orientation orientation;
  TSize size;
  TRect client;
};

TEST(PictureGeometry, DividerAroundA100By20PictureWithSpace3) {
  // With a 100 × 20 picture and space 3, horizontal adds 2 × 3 to the height (26) and vertical
  // adds it to the width (106). sdNone adds to both and insets the left and top by 9 but the right
  // and bottom by 3.
  const std::vector<DividerCase> cases = {
      {Orientation::sdHorizontal, {100, 26}, {0, 3, 100, 23}},
      {Orientation::sdVertical, {106, 20}, {3, 0, 103, 20}},
      {Orientation::sdNone, {106, 26}, {9, 9, 103, 23}},
  };
  for (const DividerCase& c : cases) {
    const std::optional<TSize> size = DividerSize({100, 20}, 3, c.orientation);
    // `DividerSize` can give no value, so its presence is asserted before reading it.
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(*size, c.size);
    EXPECT_EQ(DividerClientRect(size->Cx, size->Cy, 3, c.orientation), c.client);
  }
}

TEST(PictureGeometry, OrientationDocksTheDivider) {
  EXPECT_EQ(DividerAlign(Orientation::sdHorizontal), TAlign::alTop);
  EXPECT_EQ(DividerAlign(Orientation::sdVertical), TAlign::alLeft);
  EXPECT_EQ(DividerAlign(Orientation::sdNone), TAlign::alNone);
}

TEST(PictureGeometry, UnusableSkinObjectSizesGiveNoPicture) {
  // Zero, negative and 100000 sides are refused. 32768 × 16 passes but 32768 × 32768 does not, so
  // the two sides are judged together.
  const std::vector<TSize> refused = {{0, 20}, {100, 0}, {-5, 20}, {100000, 20}, {20, 100000}, {32768, 32768}};
  for (const TSize& s : refused) {
    EXPECT_FALSE(IsPictureSize(s.Cx, s.Cy)) << s.Cx << " x " << s.Cy;
    EXPECT_FALSE(DividerSize(s, 3, Orientation::sdNone).has_value());
  }
  EXPECT_TRUE(IsPictureSize(1, 1));
  EXPECT_TRUE(IsPictureSize(32768, 16));
}

TEST(PictureGeometry, MarginsWiderThanTheDividerLeaveAnEmptyRectangle) {
  EXPECT_TRUE(DividerClientRect(10, 4, 255, Orientation::sdHorizontal).IsEmpty());
  EXPECT_TRUE(DividerClientRect(4, 10, 255, Orientation::sdVertical).IsEmpty());
  // Margin 255 on sdNone insets left and top by 765 (3 × 255) and right and bottom by 255, without
  // overflowing at INT_MAX.
  const TRect none = DividerClientRect(INT_MAX, INT_MAX, 255, Orientation::sdNone);
  EXPECT_EQ(none, (TRect{765, 765, INT_MAX - 255, INT_MAX - 255}));
  // A negative size still gives an empty rectangle whose Right is not below its Left.
  const TRect tiny = DividerClientRect(-3, -3, 2, Orientation::sdNone);
  EXPECT_TRUE(tiny.IsEmpty());
  EXPECT_GE(tiny.Right, tiny.Left);
}

struct PlainCase {
  int width, height;
  bool onControlBar;
  int border;
  TRect client;
};

TEST(ToolBarGeometry, PlainClientRectangles) {
  // Off a control bar with border 2, the rectangle 200 × 29 insets to left 11, top 5 and bottom
  // 24; on a control bar it insets only by the border. With border 0 the left and top insets are 9
  // and 3. The 5 × 4 bar collapses to an empty rectangle at 11,5, not an inverted one.
  const std::vector<PlainCase> cases = {
      {200, 29, false, 2, {11, 5, 198, 24}},
      {200, 29, true, 2, {2, 2, 198, 27}},
      {200, 29, false, 0, {9, 3, 200, 26}},
      {5, 4, false, 2, {11, 5, 11, 5}},
  };
  for (const PlainCase& c : cases) {
    EXPECT_EQ(PlainToolBarClientRect(c.width, c.height, c.onControlBar, c.border), c.client)
        << c.width << " x " << c.height << " border " << c.border;
  }
}

TEST(ToolBarGeometry, SkinMarginsAndGrabber) {
  // Skin margins 4, 3, 5, 6 give right 200 - 5 = 195 and bottom 29 - 6 = 23. A grabber of 7 moves
  // the left edge from 4 to 11.
  EXPECT_EQ(SkinToolBarClientRect({0, 0, 200, 29}, {4, 3, 5, 6}, 0), (TRect{4, 3, 195, 23}));
  EXPECT_EQ(SkinToolBarClientRect({0, 0, 200, 29}, {4, 3, 5, 6}, 7), (TRect{11, 3, 195, 23}));
  // Side margins of 150 each exceed the width of 200 and leave an empty rectangle, not an inverted
  // one. Extreme margins and grabber must not overflow either.
  const TRect wide = SkinToolBarClientRect({0, 0, 200, 29}, {150, 0, 150, 0}, 0);
  EXPECT_TRUE(wide.IsEmpty());
  EXPECT_GE(wide.Right, wide.Left);
  const TRect huge = SkinToolBarClientRect({0, 0, 200, 29}, {INT_MAX, INT_MAX, INT_MIN, INT_MIN}, INT_MAX);
  EXPECT_TRUE(huge.IsEmpty());
  EXPECT_EQ(ShrinkToolBarRect({0, 0, 200, 29}, 2), (TRect{2, 2, 198, 27}));
  // Shrinking a 29-pixel height by 20 on each side leaves nothing.
  EXPECT_TRUE(ShrinkToolBarRect({0, 0, 200, 29}, 20).IsEmpty());
}

}  // namespace
}  // namespace kestrune
