// The control bar's rows as tables: bands ordered by their left edges,
// never overlapping, pushed back from the right edge; rows as high as
// RowSize or their tallest band, whole rows with RowSnap; where a dropped
// band goes; extreme sizes saturate.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "controls/ControlBarLayout.h"
#include "tests/support/GeometryPrint.h"

namespace kestrune {
namespace {

TEST(ControlBarLayoutTest, BandHeights) {
  struct TCase {
    std::int32_t height, rowSize;
    bool snap;
    std::int32_t expected;
  };
  // Without snapping a height passes through, with negatives becoming 0. With snapping it rounds
  // up to whole rows of RowSize, at least one, so 27 becomes 52 and 0 becomes 26. A RowSize of 0
  // leaves the height unchanged.
  const TCase cases[] = {
      {22, 26, false, 22}, {22, 26, true, 26}, {26, 26, true, 26}, {27, 26, true, 52},
      {0, 26, true, 26},   {-5, 26, false, 0}, {10, 0, true, 10},  {INT_MAX, 26, true, INT_MAX},
  };
  for (const TCase& c : cases) EXPECT_EQ(BandHeight(c.height, c.rowSize, c.snap), c.expected) << c.height;
}

TEST(ControlBarLayoutTest, RowsAndPlaces) {
  struct TCase {
    const char* what;
    std::vector<TTeBandRequest> bands;
    std::int32_t width, rowSize;
    bool snap;
    std::vector<TRect> expected;
    std::int32_t height;
  };
  // Each request is row, left, width, height. Rows are renumbered in order, so -3 and 7 become
  // rows 0 and 1. A row is as tall as its tallest band (30) or RowSize (26), giving 56 in all,
  // while each band keeps its own height.
  const TCase cases[] = {
      {"one row in left order", {{0, 50, 40, 22}, {0, 0, 30, 22}}, 200, 26, false,
       {Rect(50, 0, 90, 22), Rect(0, 0, 30, 22)}, 26},
      {"overlap pushed right", {{0, 0, 60, 22}, {0, 20, 30, 22}}, 200, 26, false,
       {Rect(0, 0, 60, 22), Rect(60, 0, 90, 22)}, 26},
      {"pushed back from the right edge", {{0, 0, 60, 22}, {0, 180, 50, 22}}, 200, 26, false,
       {Rect(0, 0, 60, 22), Rect(150, 0, 200, 22)}, 26},
      {"too wide: overflows, never overlaps", {{0, 0, 150, 22}, {0, 100, 150, 22}}, 200, 26, false,
       {Rect(0, 0, 150, 22), Rect(150, 0, 300, 22)}, 26},
      {"rows by order, gaps dropped", {{7, 0, 40, 22}, {-3, 0, 40, 30}, {7, 50, 40, 22}}, 200, 26, false,
       {Rect(0, 30, 40, 52), Rect(0, 0, 40, 30), Rect(50, 30, 90, 52)}, 56},
      {"snapped to whole rows", {{0, 0, 40, 30}, {1, 0, 40, 10}}, 200, 26, true,
       {Rect(0, 0, 40, 52), Rect(0, 52, 40, 78)}, 78},
      {"negative left starts at 0", {{0, -20, 40, 22}}, 200, 26, false, {Rect(0, 0, 40, 22)}, 26},
      {"no bands", {}, 200, 26, false, {}, 0},
      {"huge widths saturate", {{0, INT_MAX - 5, INT_MAX, 22}, {0, INT_MAX, INT_MAX, 22}}, INT_MAX, 26, false,
       {Rect(0, 0, INT_MAX, 22), Rect(INT_MAX, 0, INT_MAX, 22)}, 26},
  };
  for (const TCase& c : cases) {
    const TTeBarLayout layout = LayoutControlBar(c.bands, c.width, c.rowSize, c.snap);
    EXPECT_EQ(layout.Bands, c.expected) << c.what;
    EXPECT_EQ(layout.Height(), c.height) << c.what;
  }
}

TEST(ControlBarLayoutTest, DropRows) {
  // Row 0 is RowSize 26 high and row 1 takes its 40-pixel band. So the rows start at 0 and 26, and
  // the last entry, 66, is the bottom.
  const TTeBarLayout layout = LayoutControlBar({{0, 0, 40, 22}, {5, 0, 40, 40}}, 200, 26, false);
  ASSERT_EQ(layout.RowTops, (std::vector<std::int32_t>{0, 26, 66}));
  struct TCase {
    std::int32_t y;
    std::int64_t row;
  };
  // A y above the bar gives -1, and any y at or below the last top gives a new row after the last
  // (2). An empty bar drops into row 0.
  for (const TCase c : {TCase{-1, -1}, {0, 0}, {25, 0}, {26, 1}, {65, 1}, {66, 2}, {INT_MAX, 2}}) {
    EXPECT_EQ(ControlBarDropRow(layout, c.y), c.row) << c.y;
  }
  EXPECT_EQ(ControlBarDropRow(LayoutControlBar({}, 100, 26, false), 10), 0);
}

}  // namespace
}  // namespace kestrune
