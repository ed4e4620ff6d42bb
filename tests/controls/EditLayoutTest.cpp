// Where an edit's caret lands under a point, how far it scrolls and where
// an aligned text starts, as tables.
#include <gtest/gtest.h>

#include <vector>

#include "controls/EditLayout.h"

namespace kestrune {

namespace {

TEST(EditLayoutTest, BoundaryNearestThePoint) {
  // Units 6, 4 and 10 wide.
  const std::vector<int> ends = {6, 10, 20};
  struct TCase {
    int x;
    int boundary;
  };
  const TCase cases[] = {{-5, 0}, {0, 0}, {2, 0}, {3, 1}, {7, 1}, {8, 2}, {14, 2}, {15, 3}, {19, 3}, {500, 3}};
  for (const TCase& c : cases) EXPECT_EQ(EditBoundaryAt(ends, c.x), c.boundary) << c.x;
  EXPECT_EQ(EditBoundaryAt({}, 10), 0);
}

TEST(EditLayoutTest, FitStartKeepsTheCaretInView) {
  const std::vector<int> ends = {6, 10, 20, 25};
  struct TCase {
    int width;
    int start;
  };
  // Suffix widths from each start: 25, 19, 15, 5.
  const TCase cases[] = {{100, 0}, {25, 0}, {24, 1}, {19, 1}, {15, 2}, {14, 3}, {5, 3}, {4, 4}, {0, 4}};
  for (const TCase& c : cases) EXPECT_EQ(EditFitStart(ends, c.width), c.start) << c.width;
  EXPECT_EQ(EditFitStart({}, 10), 0);
}

TEST(EditLayoutTest, AlignedTextStart) {
  struct TCase {
    TAlignment alignment;
    int text, box, offset;
  };
  const TCase cases[] = {
      {TAlignment::taLeftJustify, 40, 100, 0}, {TAlignment::taRightJustify, 40, 100, 60},
      {TAlignment::taCenter, 40, 100, 30},     {TAlignment::taCenter, 41, 100, 29},
      {TAlignment::taRightJustify, 140, 100, 0}, {TAlignment::taCenter, 100, 100, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(EditAlignOffset(c.alignment, c.text, c.box), c.offset);
}

}  // namespace

}  // namespace kestrune
