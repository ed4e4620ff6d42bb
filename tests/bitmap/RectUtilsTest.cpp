/*
 * Checks the rectangle helpers: width and height found as Right minus Left and Bottom minus Top,
 * saturating at the int limits, then emptiness, containment, equality, centring with division
 * toward zero, and growing or shrinking by a margin that saturates.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "bitmap/RectUtils.h"

namespace kestrune {
namespace {

TEST(RectUtilsTest, SizesAndEmptiness) {
  struct Case {
    TRect r;
    std::int32_t w, h;
    bool empty;
  };
  // The true difference INT32_MAX - INT32_MIN does not fit in 32 bits, so the width saturates to
  // INT32_MAX; reversed, it saturates to INT32_MIN, and that rectangle is empty.
  for (const Case& c : {Case{Rect(1, 2, 11, 7), 10, 5, false}, Case{Rect(5, 5, 5, 9), 0, 4, true},
                        Case{Rect(9, 0, 3, 2), -6, 2, true}, Case{Rect(INT32_MIN, 0, INT32_MAX, 1), INT32_MAX, 1, false},
                        Case{Rect(INT32_MAX, 0, INT32_MIN, 1), INT32_MIN, 1, true}}) {
    EXPECT_EQ(RectWidth(c.r), c.w);
    EXPECT_EQ(RectHeight(c.r), c.h);
    // The rectangle's own sizes follow the same rule (they wrapped before).
    EXPECT_EQ(c.r.Width(), c.w);
    // Puts Left and Right in the vertical slots, so Height is held to the same rule as Width.
    EXPECT_EQ(Rect(0, c.r.Left, 1, c.r.Right).Height(), c.w);
    EXPECT_EQ(RectIsEmpty(c.r), c.empty);
  }
}

TEST(RectUtilsTest, InsideAndEquality) {
  const TRect outer = Rect(0, 0, 10, 10);
  EXPECT_TRUE(RectInRect(Rect(0, 0, 10, 10), outer));
  EXPECT_TRUE(RectInRect(Rect(2, 3, 4, 5), outer));
  EXPECT_FALSE(RectInRect(Rect(-1, 3, 4, 5), outer));
  EXPECT_FALSE(RectInRect(Rect(2, 3, 4, 11), outer));
  EXPECT_TRUE(EqualRects(Rect(1, 2, 3, 4), Rect(1, 2, 3, 4)));
  EXPECT_FALSE(EqualRects(Rect(1, 2, 3, 4), Rect(1, 2, 3, 5)));
}

TEST(RectUtilsTest, CentringTruncatesTowardZero) {
  struct Case {
    TRect a, b, centred, vertical;
  };
  for (const Case& c : {
           // (10 - 4) / 2 = 3, (10 - 3) / 2 = 3
           Case{Rect(100, 100, 104, 103), Rect(0, 0, 10, 10), Rect(3, 3, 7, 6), Rect(0, 3, 4, 6)},
           // A larger than B: (4 - 9) / 2 = -2 (toward zero, not -3)
           Case{Rect(0, 0, 9, 9), Rect(10, 20, 14, 24), Rect(8, 18, 17, 27), Rect(10, 18, 19, 27)},
       }) {
    // The second case starts at 10 + (4 - 9) / 2 = 8 and keeps its width of 9; CenterRectVert
    // keeps Left at B's Left and centres only the rows.
    EXPECT_EQ(CenterRect(c.a, c.b), c.centred);
    EXPECT_EQ(CenterRectVert(c.a, c.b), c.vertical);
  }
}

TEST(RectUtilsTest, GrowAndShrinkSaturate) {
  EXPECT_EQ(GrowRect(Rect(5, 5, 10, 10), 2), Rect(3, 3, 12, 12));
  EXPECT_EQ(GrowRect(Rect(5, 5, 10, 10), -2), Rect(7, 7, 8, 8));
  // Left and right stay at the int limits, where they would otherwise wrap, while top and bottom
  // move out by 5.
  EXPECT_EQ(GrowRect(Rect(INT32_MIN, 0, INT32_MAX, 1), 5), Rect(INT32_MIN, -5, INT32_MAX, 6));
}

}  // namespace
}  // namespace kestrune
