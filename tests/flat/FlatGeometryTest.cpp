/*
 * Checks small geometry helpers of the flat theme: which arrow a scroll-bar part or edit button
 * shows, which edge of a selected tab stays open towards its page, the menu icon column and
 * separator line, the status-bar grip shapes, and moving a rect. Each helper is a pure function of
 * its arguments, checked against fixed values.
 */
#include <gtest/gtest.h>

#include "themes/flat/FlatGeometry.h"

namespace kestrune {
namespace {

TEST(FlatGeometry, ArrowsOfScrollPartsAndEditButtons) {
  EXPECT_EQ(FlatScrollPartArrow(0), TFlatArrow::Up);
  EXPECT_EQ(FlatScrollPartArrow(1), TFlatArrow::Down);
  EXPECT_EQ(FlatScrollPartArrow(4), TFlatArrow::Left);
  EXPECT_EQ(FlatScrollPartArrow(5), TFlatArrow::Right);
  // Parts 2, 3, 6 and 255 have no arrow and give an empty optional.
  for (std::uint8_t thumb : {2, 3, 6, 255}) EXPECT_FALSE(FlatScrollPartArrow(thumb)) << int(thumb);
  EXPECT_EQ(FlatEditButtonArrow(0), TFlatArrow::Down);
  EXPECT_EQ(FlatEditButtonArrow(2), TFlatArrow::Up);
  EXPECT_EQ(FlatEditButtonArrow(3), TFlatArrow::Down);
  EXPECT_FALSE(FlatEditButtonArrow(1));
  EXPECT_FALSE(FlatEditButtonArrow(4));
}

TEST(FlatGeometry, SelectedTabLeavesTheEdgeTowardsItsPageOpen) {
  const TRect tab{10, 20, 60, 40};
  const struct {
    std::uint8_t Low, High;
    std::optional<TRect> Edge;
  } cases[] = {
      {0, 3, TRect{10, 39, 60, 40}}, {2, 5, TRect{10, 39, 60, 40}}, {3, 4, TRect{59, 20, 60, 40}},
      {8, 3, TRect{10, 20, 11, 40}}, {11, 3, TRect{10, 20, 60, 21}}, {12, 3, std::nullopt},
      {0, 0, std::nullopt},          {0, 1, std::nullopt},          {0, 6, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FlatTabOpenEdge(tab, c.Low, c.High), c.Edge) << int(c.Low) << "/" << int(c.High);
}

TEST(FlatGeometry, MenuColumnAndSeparator) {
  // The column is width pixels wide from the left edge; width 0 gives an empty column.
  EXPECT_EQ(FlatMenuColumn({5, 10, 150, 30}, 21), (TRect{5, 10, 26, 30}));
  EXPECT_EQ(FlatMenuColumn({5, 10, 150, 30}, 0), (TRect{5, 10, 5, 30}));
  // The line is one row high at 14 and ends 5 pixels short of the right edge; it starts 7 pixels
  // past the column, at 21 + 7 = 28, or at 7 with no column.
  EXPECT_EQ(FlatMenuSeparatorLine({0, 10, 150, 19}, 21), (TRect{28, 14, 145, 15}));
  EXPECT_EQ(FlatMenuSeparatorLine({0, 10, 150, 19}, 0), (TRect{7, 14, 145, 15}));
}

TEST(FlatGeometry, StatusGripShapesSitInTheMovedInset) {
  const TFlatGripShapes grip = FlatStatusGripShapes({0, 0, 20, 20});
  // Inset 5 then moved 3: left 8, top 8, right 18, bottom 18.
  const TPoint band[] = {{18, 6}, {18, 8}, {8, 18}, {6, 18}};
  const TPoint triangle[] = {{18, 10}, {18, 18}, {10, 18}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(grip.Band[i], band[i]) << i;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(grip.Triangle[i], triangle[i]) << i;
}

TEST(FlatGeometry, MovedRectKeepsItsSize) {
  EXPECT_EQ(MovedRect({1, 2, 11, 22}, -1, 3), (TRect{0, 5, 10, 25}));
}

}  // namespace
}  // namespace kestrune
