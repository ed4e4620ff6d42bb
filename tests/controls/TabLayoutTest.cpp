// The tab control's portable layout as tables: rows filled and stretched,
// rows rotated towards the body (and to the opposite side), rectangles on
// each side, the scrolled single-line strip with its buttons, the drawing
// order and which tab a point is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "controls/TabLayout.h"
#include "tests/support/GeometryPrint.h"

namespace kestrune {

namespace {

using Pos = TTeTabPosition;
// This row height feeds every shape and NaturalTabLength. The expected numbers below are 20 plus a
// 2-pixel border: rows 22 deep, and 44 = 2 x (20 + 2).
constexpr std::int32_t kRowHeight = 20;

// Builds a shape with 16-pixel scroll buttons and the shared row height. Callers adjust
// RaggedRight, TabWidth, ScrollOpposite and FirstVisible afterwards.
TTeTabShape Shape(Pos position, int width, int height, bool multiLine, int tabIndex = 0) {
  TTeTabShape s;
  s.Position = position;
  s.Width = width;
  s.Height = height;
  s.MultiLine = multiLine;
  s.RowHeight = kRowHeight;
  s.TabIndex = tabIndex;
  s.ScrollButtonSize = 16;
  return s;
}

// A fixed width is taken as it stands, and a negative one falls back to the computed length. The
// last case shows that a caption and image of INT32_MAX saturate at INT32_MAX instead of wrapping.
TEST(TabLayoutTest, NaturalLength) {
  struct TCase {
    std::int32_t tabWidth, text, image, expected;
  };
  const TCase cases[] = {
      {0, 10, 0, 44},      // the least a tab is: 2 x (H + B)
      {0, 100, 0, 112},    // caption + 12
      {0, 100, 16, 128},   // and the image
      {30, 100, 16, 30},   // a fixed width as it stands
      {-5, 100, 0, 112},   // a negative width counts as 0
      {0, INT32_MAX, INT32_MAX, INT32_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tabWidth << " " << c.text << " " << c.image);
    EXPECT_EQ(NaturalTabLength(c.tabWidth, c.text, c.image, kRowHeight), c.expected);
  }
}

// The strip is 289 wide, leaving 285 for tabs after a border of 2 at each end. Each expected row
// holds its last tab, the share of spare length each tab gets, and the leftover: 100 + 100 leaves
// 85, which is 42 each with 1 over, giving 142 and 143. A row closes once its sum reaches 285, not
// only when it passes it. A lone 400 tab gets a negative share, -115, and is cut to 285.
TEST(TabLayoutTest, RowsFillAndStretch) {
  struct TCase {
    const char* name;
    std::vector<std::int32_t> lengths;
    bool raggedRight;
    std::int32_t tabWidth;
    std::vector<TTeTabRow> rows;
    std::vector<std::int32_t> tabLengths;
  };
  const TCase cases[] = {
      {"three of 100 in 289", {100, 100, 100}, false, 0, {{1, 42, 1}, {2, 185, 0}}, {142, 143, 285}},
      {"ragged right keeps lengths", {100, 100, 100}, true, 0, {{1, 42, 1}, {2, 185, 0}}, {100, 100, 100}},
      {"a fixed width never stretches", {100, 100, 100}, false, 100, {{1, 42, 1}, {2, 185, 0}}, {100, 100, 100}},
      {"one tab longer than the strip is cut to it", {400, 50}, false, 0, {{0, -115, 0}, {1, 235, 0}}, {285, 285}},
      {"a sum exactly the length starts a row", {185, 100}, false, 0, {{0, 100, 0}, {1, 185, 0}}, {285, 285}},
      {"an even share", {50, 50, 50}, false, 0, {{2, 45, 0}}, {95, 95, 95}},
      {"the remainder to the last", {50, 50, 50, 50}, false, 0, {{3, 21, 1}}, {71, 71, 71, 72}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TTeTabShape shape = Shape(Pos::kttpTop, 289, 193, true);
    shape.RaggedRight = c.raggedRight;
    shape.TabWidth = c.tabWidth;
    // The layout does all its work in the constructor from the shape and lengths. Every later
    // query only reads it.
    const TTeTabLayout layout(shape, c.lengths);
    EXPECT_EQ(layout.Rows(), c.rows);
    for (std::int32_t i = 0; i < layout.Count(); ++i) EXPECT_EQ(layout.TabLength(i), c.tabLengths[i]) << i;
  }
}

// On the left and right the rows run along the height. A height of 289 therefore splits rows
// exactly as a width of 289 does on top.
TEST(TabLayoutTest, RowsAlongTheHeightOnTheLeftAndRight) {
  for (const Pos side : {Pos::kttpLeft, Pos::kttpRight}) {
    const TTeTabLayout layout(Shape(side, 100, 289, true), {100, 100, 100});
    EXPECT_EQ(layout.Rows(), (std::vector<TTeTabRow>{{1, 42, 1}, {2, 185, 0}}));
  }
}

// A single line is one row with no share, so tab 2 keeps 100 and starts at 2 + 100 + 100 = 202. It
// runs past the 289 strip. Its rectangle is 22 deep, the row plus border.
TEST(TabLayoutTest, SingleLineIsOneUnstretchedRow) {
  const TTeTabLayout layout(Shape(Pos::kttpTop, 289, 193, false), {100, 100, 100});
  EXPECT_EQ(layout.Rows(), (std::vector<TTeTabRow>{{2, 0, 0}}));
  EXPECT_EQ(layout.TabLength(2), 100);
  EXPECT_EQ(layout.TabRect(2), Rect(202, 2, 302, 24));
}

// Three rows of one stretched tab each (150 + 150 >= 285).
TTeTabLayout ThreeRows(int tabIndex, bool scrollOpposite) {
  // Three tabs of 150 in a row of 285 cannot share a row, since 300 passes 285. Each tab is
  // therefore its own row, and the row number equals the tab index.
  TTeTabShape shape = Shape(Pos::kttpTop, 289, 193, true, tabIndex);
  shape.ScrollOpposite = scrollOpposite;
  return TTeTabLayout(shape, {150, 150, 150});
}

// The selected row gets distance 1, next to the body. The rows after it follow, and the rows
// before it wrap to the far end: selecting 1 gives {3, 1, 2} and a strip of 3 x 20 + 2 = 62. With
// ScrollOpposite the rows before the selected one move to the other side, so depth moves from the
// strip to the opposite strip in steps of 20. The unselected tabs are listed farthest first.
TEST(TabLayoutTest, SelectedRowTouchesTheBody) {
  struct TCase {
    int tabIndex;
    bool scrollOpposite;
    std::vector<std::int32_t> distances;
    std::vector<bool> opposite;
    std::int64_t strip, oppositeStrip;
    std::vector<std::int32_t> drawOrder;
  };
  const TCase cases[] = {
      {1, false, {3, 1, 2}, {false, false, false}, 62, 0, {0, 2}},
      {0, false, {1, 2, 3}, {false, false, false}, 62, 0, {2, 1}},
      {2, false, {2, 3, 1}, {false, false, false}, 62, 0, {1, 0}},
      {1, true, {1, 1, 2}, {true, false, false}, 42, 20, {2, 0}},
      {2, true, {2, 1, 1}, {true, true, false}, 22, 40, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tabIndex << (c.scrollOpposite ? " opposite" : ""));
    const TTeTabLayout layout = ThreeRows(c.tabIndex, c.scrollOpposite);
    ASSERT_EQ(layout.RowCount(), 3);
    EXPECT_EQ(layout.SelectedRow(), c.tabIndex);
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(layout.Distance(r), c.distances[r]) << r;
      EXPECT_EQ(layout.RowOnOppositeSide(r), c.opposite[r]) << r;
    }
    EXPECT_EQ(layout.StripDepth(), c.strip);
    EXPECT_EQ(layout.OppositeDepth(), c.oppositeStrip);
    EXPECT_EQ(layout.UnselectedDrawOrder(), c.drawOrder);
  }
}

// Each tab's rectangle starts at its own row and reaches 2 past the pane edge, 64 against 62. The
// hit cases show that these 2 pixels inside the body never count, nor do the 2-pixel side margins.
// On the opposite side tab 0 sits at the bottom, 171..193, and the pane stops at 173.
TEST(TabLayoutTest, RotatedRowsRectanglesAndHits) {
  const TTeTabLayout near = ThreeRows(1, false);
  EXPECT_EQ(near.TabRect(1), Rect(2, 42, 287, 64));
  EXPECT_EQ(near.TabRect(2), Rect(2, 22, 287, 64));
  EXPECT_EQ(near.TabRect(0), Rect(2, 2, 287, 64));
  EXPECT_EQ(near.PaneRect(), Rect(0, 62, 289, 193));

  const TTeTabLayout opposite = ThreeRows(1, true);
  EXPECT_EQ(opposite.TabRect(1), Rect(2, 22, 287, 44));
  EXPECT_EQ(opposite.TabRect(2), Rect(2, 2, 287, 44));
  EXPECT_EQ(opposite.TabRect(0), Rect(2, 171, 287, 193));
  EXPECT_EQ(opposite.SideOf(0), Pos::kttpBottom);
  EXPECT_EQ(opposite.PaneRect(), Rect(0, 42, 289, 173));

  struct TCase {
    bool scrollOpposite;
    TPoint point;
    std::int32_t tab;
  };
  const TCase cases[] = {
      {false, {10, 10}, 0}, {false, {10, 30}, 2}, {false, {10, 50}, 1},  {false, {10, 61}, 1},
      {false, {10, 62}, -1},  // the tabs' reach into the body is not theirs
      {false, {1, 30}, -1},   {false, {287, 30}, -1},
      {true, {10, 10}, 2},  {true, {10, 30}, 1},  {true, {10, 180}, 0}, {true, {10, 172}, -1}, {true, {10, 100}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.X << "," << c.point.Y << (c.scrollOpposite ? " opposite" : ""));
    EXPECT_EQ(ThreeRows(1, c.scrollOpposite).TabAt(c.point), c.tab);
  }
}

// RaggedRight keeps 60 and 70 unstretched. On every side the pane begins 22 in, the client is the
// pane inset by 3, and the tab band is 26 deep. ScrollButtonsShown is false because a multi-line
// layout is used.
TEST(TabLayoutTest, RectanglesOnEachSide) {
  struct TCase {
    Pos side;
    TRect tab0, tab1, pane, client, band;
    TPoint inTab1;
  };
  const TCase cases[] = {
      {Pos::kttpTop, {2, 2, 62, 24}, {62, 2, 132, 24}, {0, 22, 300, 200}, {3, 25, 297, 197}, {0, 0, 300, 26}, {70, 10}},
      {Pos::kttpBottom, {2, 176, 62, 198}, {62, 176, 132, 198}, {0, 0, 300, 178}, {3, 3, 297, 175},
       {0, 174, 300, 200}, {70, 190}},
      {Pos::kttpLeft, {2, 2, 24, 62}, {2, 62, 24, 132}, {22, 0, 300, 200}, {25, 3, 297, 197}, {0, 0, 26, 200},
       {10, 70}},
      {Pos::kttpRight, {276, 2, 298, 62}, {276, 62, 298, 132}, {0, 0, 278, 200}, {3, 3, 275, 197},
       {274, 0, 300, 200}, {290, 70}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side));
    TTeTabShape shape = Shape(c.side, 300, 200, true);
    shape.RaggedRight = true;
    const TTeTabLayout layout(shape, {60, 70});
    EXPECT_EQ(layout.TabRect(0), c.tab0);
    EXPECT_EQ(layout.TabRect(1), c.tab1);
    EXPECT_EQ(layout.PaneRect(), c.pane);
    EXPECT_EQ(layout.ClientRect(), c.client);
    EXPECT_EQ(layout.TabBand(), c.band);
    EXPECT_EQ(layout.TabAt(c.inTab1), 1);
    EXPECT_FALSE(layout.ScrollButtonsShown());
  }
}

// With no tabs there is still one empty row, so the pane keeps its usual 22-pixel offset. Every
// index query answers -1 or an empty list.
TEST(TabLayoutTest, NoTabsIsOneEmptyRowWithItsDepth) {
  for (const bool multiLine : {false, true}) {
    const TTeTabLayout layout(Shape(Pos::kttpTop, 300, 200, multiLine, -1), {});
    EXPECT_EQ(layout.RowCount(), 1);
    EXPECT_EQ(layout.StripDepth(), kRowHeight + kTabBorder);
    EXPECT_EQ(layout.PaneRect(), Rect(0, 22, 300, 200));
    EXPECT_EQ(layout.FirstVisible(), -1);
    EXPECT_EQ(layout.LastFitting(), -1);
    EXPECT_TRUE(layout.UnselectedDrawOrder().empty());
    EXPECT_EQ(layout.TabAt({10, 10}), -1);
    EXPECT_EQ(layout.ScrolledFirstVisible(1), -1);
    EXPECT_FALSE(layout.ScrollButtonsShown());
  }
}

// An index naming no tab leaves row 0 nearest the body. All three tabs are then drawn farthest
// first, and (10, 50) lands on row 0 at 42..62.
TEST(TabLayoutTest, AnIndexNamingNoTabSelectsNothing) {
  for (const int index : {-1, 3, INT32_MAX}) {
    const TTeTabLayout layout(Shape(Pos::kttpTop, 289, 193, true, index), {150, 150, 150});
    EXPECT_FALSE(layout.HasSelection());
    EXPECT_EQ(layout.SelectedRow(), 0);
    EXPECT_EQ(layout.UnselectedDrawOrder(), (std::vector<std::int32_t>{2, 1, 0}));
    EXPECT_EQ(layout.TabAt({10, 50}), 0);
  }
}

// Ten tabs of 50 in a strip 200 wide: 196 to fill; buttons of 16.
TTeTabLayout Strip(int first, int tabIndex = 0, int count = 10) {
  // The strip holds 196 of tab length, with the buttons taking 168..200.
  TTeTabShape shape = Shape(Pos::kttpTop, 200, 100, false, tabIndex);
  shape.FirstVisible = first;
  return TTeTabLayout(shape, std::vector<std::int32_t>(count, 50));
}

// With first 0, tabs start at 2, 52, 102 and 152. Tab 3 runs to 202 and is only partly shown. Tab
// 2 ends at 152, before the left button at 168, so it is the last fully shown. A negative first is
// treated as 0.
TEST(TabLayoutTest, SingleLineStrip) {
  struct TCase {
    int first;
    std::int32_t lastFitting, lastShown;
    bool buttons;
  };
  const TCase cases[] = {
      {0, 3, 2, true},  // 50 x 3 fit, the fourth partly; it overlaps the buttons
      {5, 8, 7, true}, {6, 9, 8, true},
      {7, 9, 9, true},  // the last ends at 152, clear of the buttons
      {-3, 3, 2, true},  // clamped to the first tab
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const TTeTabLayout layout = Strip(c.first);
    EXPECT_EQ(layout.LastFitting(), c.lastFitting);
    EXPECT_EQ(layout.LastFullyShown(), c.lastShown);
    EXPECT_EQ(layout.ScrollButtonsShown(), c.buttons);
  }
  // Tabs before the first visible are laid out backwards from x = 2, and points on the buttons hit
  // no tab. The draw order holds only the tabs from the first visible to the last fitting, so the
  // selected tab 0 is absent.
  const TTeTabLayout strip = Strip(2);
  EXPECT_EQ(strip.TabRect(1), Rect(-48, 2, 2, 24));  // before the first visible: negative
  EXPECT_EQ(strip.ScrollRightRect(), Rect(184, 4, 200, 20));
  EXPECT_EQ(strip.ScrollLeftRect(), Rect(168, 4, 184, 20));
  EXPECT_EQ(strip.TabAt({190, 10}), -1);
  EXPECT_EQ(strip.TabAt({160, 10}), 5);
  EXPECT_EQ(strip.UnselectedDrawOrder(), (std::vector<std::int32_t>{2, 3, 4, 5}));
  // Bottom strip: buttons at height + B - T.
  TTeTabShape bottom = Shape(Pos::kttpBottom, 200, 100, false);
  EXPECT_EQ(TTeTabLayout(bottom, std::vector<std::int32_t>(10, 50)).ScrollRightRect(), Rect(184, 80, 200, 96));
  // Two tabs that fit show no buttons; one tab never does.
  EXPECT_FALSE(Strip(0, 0, 2).ScrollButtonsShown());
  TTeTabShape one = Shape(Pos::kttpTop, 100, 100, false);
  EXPECT_FALSE(TTeTabLayout(one, {500}).ScrollButtonsShown());
}

// Scrolling clamps to 0..7, where 7 is the first tab from which the rest (3 x 50 = 150) fit before
// the buttons. Deltas of INT32_MIN and INT32_MAX clamp without overflowing.
TEST(TabLayoutTest, ScrollingStopsWhereTheLastTabShows) {
  struct TCase {
    int first, delta;
    std::int32_t expected;
  };
  const TCase cases[] = {
      {0, 1, 1}, {0, -1, 0}, {0, 100, 7}, {6, 1, 7}, {7, 1, 7}, {7, -1, 6}, {3, INT32_MIN, 0}, {3, INT32_MAX, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " by " << c.delta);
    EXPECT_EQ(Strip(c.first).ScrolledFirstVisible(c.delta), c.expected);
  }
}

// The result is the smallest first that shows the tab whole before the buttons. Tab 9 needs 7, and
// tab 4 needs 2, since tabs 2..4 end at 152. A tab before the first visible becomes the first, and
// a tab already shown leaves it as it is.
TEST(TabLayoutTest, SelectingScrollsTheTabClearOfTheButtons) {
  struct TCase {
    int first, index;
    std::int32_t expected;
  };
  const TCase cases[] = {
      {0, 9, 7}, {0, 4, 2}, {0, 2, 0},
      {5, 2, 2},  // back to a tab before the first visible
      {5, 6, 5}, {0, 0, 0},
      {0, 10, 0},  // no such tab: stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " -> " << c.index);
    const std::int32_t first = Strip(c.first, c.index).FirstVisibleFor(c.index);
    EXPECT_EQ(first, c.expected);
    if (c.index < 10) {
      EXPECT_GE(first, 0);
      EXPECT_LE(first, c.index);
    }
  }
  // A tab too long to ever clear the buttons: the first visible stays in 0..index.
  TTeTabShape shape = Shape(Pos::kttpTop, 200, 100, false, 1);
  // The 1000 tab can never end before the buttons. The first visible stops at the tab itself
  // instead of passing it.
  const TTeTabLayout wide(shape, {50, 1000, 50});
  EXPECT_EQ(wide.FirstVisibleFor(1), 1);
}

// Lengths are summed in 64 bits, so positions clamp at INT32_MAX instead of wrapping negative. In
// multi-line each tab takes its own row and is cut to 300 - 4 = 296.
TEST(TabLayoutTest, LengthsSumInSixtyFourBits) {
  TTeTabShape shape = Shape(Pos::kttpTop, 300, 200, false, 2);
  const TTeTabLayout layout(shape, {INT32_MAX, INT32_MAX, INT32_MAX});
  EXPECT_EQ(layout.TabRect(2).Left, INT32_MAX);
  EXPECT_EQ(layout.TabRect(1).Left, INT32_MAX);
  EXPECT_EQ(layout.TabRect(0).Right, INT32_MAX);
  EXPECT_EQ(layout.LastFitting(), 0);  // partly shown
  EXPECT_TRUE(layout.ScrollButtonsShown());
  shape.MultiLine = true;
  const TTeTabLayout rows(shape, {INT32_MAX, INT32_MAX, INT32_MAX});
  EXPECT_EQ(rows.RowCount(), 3);
  EXPECT_EQ(rows.TabLength(0), 296);
}

// The caption takes a 20-pixel band on the tab's outer side. What follows the image moves 20 along
// x on top and bottom, and is the top or bottom 20 on the left or right.
TEST(TabLayoutTest, CaptionAndImagePlaces) {
  struct TCase {
    Pos side;
    TRect caption, afterImage;
  };
  const TRect tab{10, 20, 110, 60};
  const TCase cases[] = {
      {Pos::kttpTop, {10, 20, 110, 40}, {30, 20, 110, 60}},
      {Pos::kttpBottom, {10, 40, 110, 60}, {30, 20, 110, 60}},
      {Pos::kttpLeft, {10, 20, 30, 60}, {10, 20, 110, 40}},
      {Pos::kttpRight, {90, 20, 110, 60}, {10, 40, 110, 60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side));
    EXPECT_EQ(TabCaptionRect(tab, c.side, kRowHeight), c.caption);
    EXPECT_EQ(AfterTabImage(tab, c.side, kRowHeight), c.afterImage);
  }
}

// TabAt passes over rows the point is not across; what it finds must be what
// a walk over every tab, nearest drawn first, finds.
std::int32_t TabAtByWalkingEveryTab(const TTeTabLayout& layout, TPoint p) {
  // This is a slow reference for TabAt. It builds the scroll buttons' joint rectangle from both
  // buttons and treats any point in it as hitting no tab.
  const TRect left = layout.ScrollLeftRect();
  const TRect right = layout.ScrollRightRect();
  if (layout.Count() == 0) return -1;
  if (layout.ScrollButtonsShown() && TRect{left.Left, left.Top, right.Right, right.Bottom}.Contains(p)) return -1;
  // Trims kTabBorder from the side facing the body. This matches TabAt refusing the part of a tab
  // that reaches into the pane.
  auto hit = [&](std::int32_t i) {
    TRect r = layout.TabRect(i);
    switch (layout.SideOf(i)) {
      case Pos::kttpTop: r.Bottom -= kTabBorder; break;
      case Pos::kttpBottom: r.Top += kTabBorder; break;
      case Pos::kttpLeft: r.Right -= kTabBorder; break;
      case Pos::kttpRight: r.Left += kTabBorder; break;
    }
    return r.Contains(p);
  };
  // The selected tab is drawn on top, so it wins before any other. For multi-line, the
  // farthest-first draw order is reversed so nearer rows are tried first.
  if (layout.HasSelection() && hit(layout.Shape().TabIndex)) return layout.Shape().TabIndex;
  std::vector<std::int32_t> order = layout.UnselectedDrawOrder();
  if (layout.Shape().MultiLine) std::reverse(order.begin(), order.end());
  for (const std::int32_t i : order) {
    if (hit(i)) return i;
  }
  return -1;
}

// Sixty tabs of 48..117 are probed on a grid every 5 pixels across and 3 down, starting 3 outside
// the control. ASSERT stops at the first disagreement. The hit count guards against a grid that
// never touches a tab.
TEST(TabLayoutTest, HitsAreThoseOfAWalkOverEveryTab) {
  struct TCase {
    Pos position;
    bool multiLine;
    bool scrollOpposite;
    bool raggedRight;
    int tabIndex;
  };
  const TCase cases[] = {
      {Pos::kttpTop, true, false, false, 23},    {Pos::kttpTop, true, true, false, 23},
      {Pos::kttpBottom, true, false, true, 40},  {Pos::kttpBottom, true, true, false, 5},
      {Pos::kttpLeft, true, false, false, 31},   {Pos::kttpLeft, true, true, true, 31},
      {Pos::kttpRight, true, false, false, 0},   {Pos::kttpRight, true, true, false, 59},
      {Pos::kttpTop, false, false, false, 17},   {Pos::kttpBottom, false, false, false, -1},
      {Pos::kttpTop, true, false, false, -1},
  };
  std::vector<std::int32_t> lengths;
  for (int i = 0; i < 60; ++i) lengths.push_back(48 + (i * 29) % 70);
  for (const TCase& c : cases) {
    TTeTabShape shape = Shape(c.position, 400, 300, c.multiLine, c.tabIndex);
    shape.ScrollOpposite = c.scrollOpposite;
    shape.RaggedRight = c.raggedRight;
    // FirstVisible 9 matters only in single-line layouts, where it makes the strip start scrolled.
    shape.FirstVisible = c.multiLine ? 0 : 9;
    const TTeTabLayout layout(shape, lengths);
    int hits = 0;
    for (int y = -3; y < 304; y += 3) {
      for (int x = -3; x < 404; x += 5) {
        const std::int32_t expected = TabAtByWalkingEveryTab(layout, {x, y});
        ASSERT_EQ(layout.TabAt({x, y}), expected) << "side " << static_cast<int>(c.position) << " at " << x << "," << y;
        hits += expected >= 0;
      }
    }
    EXPECT_GT(hits, 0) << "side " << static_cast<int>(c.position);
  }
}

}  // namespace

}  // namespace kestrune
