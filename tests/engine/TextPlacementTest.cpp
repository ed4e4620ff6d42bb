/*
 * Checks where measured text lands inside a rectangle for each of the nine alignments, how text
 * larger than the rectangle reaches outward, right-to-left mirroring, and the split of an
 * alignment into row and column.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/TextPlacement.h"

namespace kestrune {
namespace {

using A = TteTextAlignment;

TEST(TextPlacement, GridPositions) {
  const TRect rect{10, 20, 110, 70};    // 100 x 50
  const TRect measured{10, 20, 41, 33};  // 31 x 13
  struct TCase {
    A Alignment;
    TPoint TopLeft;
  };
  // Free space is 100 - 31 = 69 across and 50 - 13 = 37 down. Centre is therefore 10 + 34 = 44 and
  // 20 + 18 = 38, while right and bottom add the whole 69 and 37, giving 79 and 57.
  const std::vector<TCase> cases{
      {A::ktaTopLeft, {10, 20}},     {A::ktaMiddleLeft, {10, 38}},   {A::ktaBottomLeft, {10, 57}},
      {A::ktaTopCenter, {44, 20}},   {A::ktaCenter, {44, 38}},       {A::ktaBottomCenter, {44, 57}},
      {A::ktaTopRight, {79, 20}},    {A::ktaMiddleRight, {79, 38}},  {A::ktaBottomRight, {79, 57}},
  };
  for (const TCase& c : cases) {
    const TRect placed = PlaceMeasuredText(measured, rect, c.Alignment);
    EXPECT_EQ(placed.TopLeft(), c.TopLeft) << static_cast<int>(c.Alignment);
    EXPECT_EQ(placed.Width(), 31);
    EXPECT_EQ(placed.Height(), 13);
  }
}

TEST(TextPlacement, LargerTextMovesOutwardHalvedTowardZero) {
  const TRect rect{0, 0, 10, 10};
  const TRect measured{0, 0, 15, 13};  // differences -5 and -3
  // Half of -5 and half of -3 truncate toward zero to -2 and -1, not -3 and -2; bottom-right
  // applies the full difference.
  EXPECT_EQ(PlaceMeasuredText(measured, rect, A::ktaCenter).TopLeft(), (TPoint{-2, -1}));
  EXPECT_EQ(PlaceMeasuredText(measured, rect, A::ktaBottomRight).TopLeft(), (TPoint{-5, -3}));
}

TEST(TextPlacement, RightToLeftMirrorsOnlyTheLeftColumn) {
  EXPECT_EQ(MirrorAlignment(A::ktaTopLeft), A::ktaTopRight);
  EXPECT_EQ(MirrorAlignment(A::ktaMiddleLeft), A::ktaMiddleRight);
  EXPECT_EQ(MirrorAlignment(A::ktaBottomLeft), A::ktaBottomRight);
  EXPECT_EQ(MirrorAlignment(A::ktaBottomRight), A::ktaBottomRight);
  EXPECT_EQ(MirrorAlignment(A::ktaCenter), A::ktaCenter);
  EXPECT_EQ(MirrorAlignment(A::ktaTopCenter), A::ktaTopCenter);
}

TEST(TextPlacement, RowsAndColumnsRoundTrip) {
  // Casting 0 to 8 walks all nine alignments, and each must rebuild from its row and column.
  for (int i = 0; i < 9; ++i) {
    const auto a = static_cast<A>(i);
    EXPECT_EQ(AlignmentOf(RowOf(a), ColumnOf(a)), a) << i;
  }
  EXPECT_EQ(RowOf(A::ktaBottomCenter), TteTextRow::Bottom);
  EXPECT_EQ(ColumnOf(A::ktaBottomCenter), TteTextColumn::Center);
}

}  // namespace
}  // namespace kestrune
