// The list's vertical arithmetic as tables: visible items with tall and zero
// heights, offsets, the item under a point, scroll into view, the variable
// range, column flow, page steps and the wheel.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "controls/ListLayout.h"
#include "framework/core/MouseWheel.h"

namespace kestrune {

namespace {

TTeItemHeights Heights(std::vector<int> h) {
  // Looks up heights by index with at(), so asking for an item outside the list throws instead of
  // reading past the vector.
  return [h](int i) { return h.at(static_cast<std::size_t>(i)); };
}

TTeItemHeights Fixed(int h) {
  return [h](int) { return h; };
}

TEST(ListLayoutTest, VisibleItems) {
  struct TCase {
    const char* name;
    std::vector<int> heights;
    int position, clientHeight;
    // Expected first visible item and last fully visible item; -1 for both when there are no
    // items.
    TTeListVisible want;
  };
  const TCase cases[] = {
      {"exact fit", {16, 16, 16, 16}, 0, 48, {0, 2}},
      {"part of the next", {16, 16, 16, 16}, 0, 47, {0, 1}},
      {"scrolled", {16, 16, 16, 16}, 2, 48, {2, 3}},
      {"too tall first item counts", {100, 16}, 0, 48, {0, 0}},
      {"too tall item later", {16, 100, 16}, 0, 48, {0, 0}},
      {"zero heights count as one", {0, 0, 0, -5, 0}, 0, 3, {0, 2}},
      {"position past the end", {16, 16}, 9, 48, {1, 1}},
      {"empty", {}, 0, 48, {-1, -1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VisibleItems(static_cast<int>(c.heights.size()), c.position, c.clientHeight, Heights(c.heights)),
              c.want);
  }
}

TEST(ListLayoutTest, OffsetsAndItemAtPoint) {
  const auto h = Heights({10, 0, 20, 30, 40});
  // Item 0 lies above top item 1, so its offset is -1.
  EXPECT_EQ(ItemOffset(5, 1, 0, 50, h), -1);
  EXPECT_EQ(ItemOffset(5, 1, 1, 50, h), 0);
  // From top item 1: item 1's height of 0 counts as 1, plus item 2's 20, puts item 3 at 21.
  EXPECT_EQ(ItemOffset(5, 1, 3, 50, h), 21);
  // Below the view the walk stops at the bottom.
  EXPECT_EQ(ItemOffset(5, 1, 4, 50, h), 50);
  EXPECT_EQ(ItemOffset(5, 0, 2, 50, h), 11);
  const struct {
    int y, want;
  } points[] = {{-1, -1}, {0, 0}, {9, 0}, {10, 1}, {11, 2}, {30, 2}, {31, 3}, {49, 3}, {50, -1}};
  // From top 0, item 0 covers 0..9 and item 1 covers 10. Item 2 covers 11..30 and item 3 covers
  // 31..49, and 50 is past the view.
  for (auto p : points) EXPECT_EQ(ItemAtOffset(5, 0, p.y, 50, h), p.want) << p.y;
  // From top 3, item 3 covers 0..29 and item 4 covers 30..69, so 35 is item 4 and 75 is past the
  // last item.
  EXPECT_EQ(ItemAtOffset(5, 3, 35, 100, h), 4);
  EXPECT_EQ(ItemAtOffset(5, 3, 75, 100, h), -1);
}

TEST(ListLayoutTest, ScrollIntoView) {
  struct TCase {
    const char* name;
    std::vector<int> heights;
    int position, index, clientHeight, want;
  };
  const TCase cases[] = {
      {"above", {16, 16, 16, 16, 16, 16}, 3, 1, 48, 1},
      {"in view", {16, 16, 16, 16, 16, 16}, 1, 3, 48, 1},
      {"below", {16, 16, 16, 16, 16, 16}, 0, 5, 48, 3},
      {"below, variable", {10, 10, 30, 10, 25}, 0, 4, 40, 3},
      {"too tall goes to the top", {16, 16, 100, 16}, 0, 2, 48, 2},
      {"zero heights", {0, 0, 0, 0, 0, 0, 0}, 0, 6, 3, 4},
      {"invalid index keeps position", {16, 16}, 1, 7, 48, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.heights.size());
    const int got = ScrollIntoView(n, c.position, c.index, c.clientHeight, Heights(c.heights));
    EXPECT_EQ(got, c.want);
    // For each valid index, the returned position must show that item fully.
    if (c.index < n) {
      const TTeListVisible v = VisibleItems(n, got, c.clientHeight, Heights(c.heights));
      EXPECT_LE(v.First, c.index);
      EXPECT_GE(v.LastFull, c.index);
    }
  }
}

TEST(ListLayoutTest, LastTopItem) {
  EXPECT_EQ(LastTopItem(0, 48, Fixed(16)), 0);
  // Ten 16s in 48: items 7..9 fill it exactly, so 7 is the last useful top.
  EXPECT_EQ(LastTopItem(10, 48, Fixed(16)), 7);
  EXPECT_EQ(LastTopItem(2, 48, Fixed(16)), 0);
  // A last item taller than the view still gets to be the top.
  EXPECT_EQ(LastTopItem(3, 48, Heights({16, 16, 100})), 2);
  // From 2 the last items take 10 pixels; from 1 they would take 50, which is more than 48.
  EXPECT_EQ(LastTopItem(4, 48, Heights({5, 40, 5, 5})), 2);
  EXPECT_EQ(LastTopItem(4, 2, Heights({0, 0, 0, 0})), 2);
  EXPECT_FALSE(ItemsOverflow(3, 48, Fixed(16)));
  EXPECT_TRUE(ItemsOverflow(4, 48, Fixed(16)));
  // Sums past 2^31 stay in 64 bits.
  EXPECT_TRUE(ItemsOverflow(3, INT_MAX, Fixed(INT_MAX)));
  EXPECT_EQ(LastTopItem(3, INT_MAX, Fixed(INT_MAX)), 2);
}

TEST(ListLayoutTest, ColumnFlow) {
  struct TCase {
    const char* name;
    std::vector<int> heights;
    int usable, columns;
    std::vector<int> columnOf;
  };
  const TCase cases[] = {
      {"ten of 16 in 48", std::vector<int>(10, 16), 48, 4, {0, 0, 0, 1, 1, 1, 2, 2, 2, 3}},
      {"ten of 16 in 31", std::vector<int>(10, 16), 31, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"too tall stands alone", {16, 60, 16, 16}, 48, 3, {0, 1, 2, 2}},
      {"too tall first", {60, 16}, 48, 2, {0, 1}},
      {"empty", {}, 48, 1, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> columnOf;
    const int n = FlowColumns(static_cast<int>(c.heights.size()), c.usable, Heights(c.heights),
                              [&](int, int column, int) {
                                columnOf.push_back(column);
                                return true;
                              });
    EXPECT_EQ(n, c.columns);
    EXPECT_EQ(columnOf, c.columnOf);
  }
}

TEST(ListLayoutTest, PageStepAndLimit) {
  // Only the returned numbers are checked for these arguments.
  EXPECT_EQ(PageStep(6, {0, 2}), 5);
  EXPECT_EQ(PageStep(1, {0, 2}), 1);
  EXPECT_EQ(PageStep(0, {4, 9}), 5);
  EXPECT_EQ(PageStep(0, {4, 4}), 1);
  EXPECT_EQ(PageStep(0, {}), 1);
  // Only the returned limits are checked, including INT_MAX with a negative second argument.
  EXPECT_EQ(ScrollLimit(9, 3), 7);
  EXPECT_EQ(ScrollLimit(9, 0), 9);
  EXPECT_EQ(ScrollLimit(0, 6), 0);
  EXPECT_EQ(ScrollLimit(INT_MAX, -2), INT_MAX);
}

TEST(ListLayoutTest, Wheel) {
  struct TCase {
    std::uint32_t lines;
    int delta, want;
  };
  // From position 500 of 0..1000, a page of 6.
  const TCase cases[] = {
      {0, 120, 499},   {0, -120, 501},  {0, 30, 500},     {1, 240, 498},   {1, -30, 500},
      {3, 120, 497},   {3, 30, 500},    {3, 40, 499},     {3, -240, 506},  {7, 120, 493},
      {7, 30, 499},    {7, -17, 501}, {120, 120, 380}, {120, 30, 470},  {121, 120, 380},
      {121, -30, 530}, {kWheelPageScroll, 120, 494}, {kWheelPageScroll, -240, 512},
      {kWheelPageScroll, 30, 500},
  };
  // Each notch of 120 moves the given number of lines, and a count of 0 moves as one line. With 3
  // lines, delta 40 gives 3 * 40 / 120 = 1, while delta 30 is under one line and does not move. A
  // positive delta lowers the position. Page scroll moves 6 per notch: -240 gives 500 + 12 = 512.
  for (const TCase& c : cases) EXPECT_EQ(WheelPosition(500, c.delta, c.lines, 6, 1000), c.want) << c.lines << " " << c.delta;
  // The result is held inside 0..1000 at both ends.
  EXPECT_EQ(WheelPosition(2, 1200, 3, 6, 1000), 0);
  EXPECT_EQ(WheelPosition(998, -1200, 3, 6, 1000), 1000);
  // -INT_MAX times 120 lines would overflow 32 bits; the position stays at INT_MAX.
  EXPECT_EQ(WheelPosition(5, -INT_MAX, 120, 6, INT_MAX), INT_MAX);
}

}  // namespace

}  // namespace kestrune

#include "controls/ListItemColor.h"

namespace kestrune {
namespace {

TEST(ListItemColorTest, NamesNumbersAndPairs) {
  struct TCase {
    const char* text;
    const char* name;
    TColor color;
  };
  const TCase cases[] = {
      {"clRed", "clRed", clRed},         {"Sea=$00AA5500", "Sea", 0x00AA5500}, {"Two=1=2", "Two", clNone},
      {"255", "255", 255},               {"nothing", "nothing", clNone},        {"Empty=", "Empty", clNone},
      {"clBtnFace", "clBtnFace", clBtnFace},
  };
  for (const TCase& c : cases) {
    const TTeListItemColor got = ListItemColor(c.text);
    EXPECT_EQ(got.Name, c.name) << c.text;
    EXPECT_EQ(got.Color, c.color) << c.text;
  }
  // A leading "cl" is dropped for display; a name without that prefix is shown as it stands.
  EXPECT_EQ(ColorDisplayName("clRed"), "Red");
  EXPECT_EQ(ColorDisplayName("Sea"), "Sea");
  EXPECT_EQ(ColorDisplayName("c"), "c");
}

}  // namespace
}  // namespace kestrune
