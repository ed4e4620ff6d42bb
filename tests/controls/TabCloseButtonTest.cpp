// Where a tab's close button stands: at the tab's far end, centred across
// it, and nowhere on a tab too small to hold it, whatever the coordinates.
#include <gtest/gtest.h>

#include <climits>

#include "controls/TabCloseButton.h"

namespace kestrune {
namespace {

TEST(TabCloseButtonTest, AtTheFarEndCentredAcross) {
  struct TCase {
    TRect tab;
    TRect button;
  };
  const TCase cases[] = {
      {Rect(0, 0, 80, 20), Rect(67, 5, 76, 14)},
      {Rect(100, 40, 160, 61), Rect(147, 46, 156, 55)},
      // Exactly wide and high enough.
      {Rect(0, 0, 13, 9), Rect(0, 0, 9, 9)},
      // Too narrow, too low, empty, turned inside out.
      {Rect(0, 0, 12, 20), TRect{}},
      {Rect(0, 0, 80, 8), TRect{}},
      {TRect{}, TRect{}},
      {Rect(80, 20, 0, 0), TRect{}},
      // At the ends of the coordinate range nothing wraps.
      {Rect(INT_MIN, INT_MIN, INT_MIN + 5, INT_MAX), TRect{}},
      {Rect(INT_MAX - 20, INT_MAX - 20, INT_MAX, INT_MAX), Rect(INT_MAX - 13, INT_MAX - 15, INT_MAX - 4, INT_MAX - 6)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tab.Left << "," << c.tab.Top << "," << c.tab.Right << "," << c.tab.Bottom);
    const TRect button = TabCloseButtonRect(c.tab);
    EXPECT_EQ(button.Left, c.button.Left);
    EXPECT_EQ(button.Top, c.button.Top);
    EXPECT_EQ(button.Right, c.button.Right);
    EXPECT_EQ(button.Bottom, c.button.Bottom);
  }
}

}  // namespace
}  // namespace kestrune
