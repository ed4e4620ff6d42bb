// The speed-button tool bar's arithmetic as tables: its client area, its
// orientation, the button width a resize gives, and the line-up of its
// children (order by edge, the moving child first among equals, hidden
// children left out by the caller, a line longer than the bar, sizes the
// children refuse, and lengths near the 32-bit end).
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <vector>

#include "controls/ToolBarGeometry.h"
#include "tests/support/GeometryPrint.h"

namespace kestrune {
namespace {

// One row for PlainSpeedBarClientRect: the bar's size, whether it sits on a control bar, its
// border width and the expected rectangle.
struct ClientCase {
  int width, height;
  bool onControlBar;
  int border;
  TRect expected;
};

TEST(SpeedBarLayout, PlainClientRectangles) {
  // Off a control bar, the area starts 11 pixels in from the left and 2 in from the other edges:
  // 300 x 29 gives 11,2..298,27. A border of 2 moves each edge in 2 more. On a control bar only
  // the border insets. Extreme borders saturate: INT_MIN on a control bar pushes left and top to
  // INT_MIN and right and bottom to INT_MAX.
  const std::vector<ClientCase> cases = {
      {300, 29, false, 0, {11, 2, 298, 27}},
      {300, 29, false, 2, {13, 4, 296, 25}},
      {300, 29, true, 0, {0, 0, 300, 29}},
      {300, 29, true, 2, {2, 2, 298, 27}},
      // Too small for the gripper's room: empty, never inverted.
      {5, 3, false, 0, {11, 2, 11, 2}},
      {300, 29, false, INT_MAX, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}},
      {300, 29, true, INT_MIN, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
  };
  for (const ClientCase& c : cases) {
    // Names the failing row, which the loop alone would not.
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " border " << c.border);
    EXPECT_EQ(PlainSpeedBarClientRect(c.width, c.height, c.onControlBar, c.border), c.expected);
  }
}

struct OrientationCase {
  int width, height;
  bool topOrBottom;
  bool horizontal;
};

TEST(SpeedBarLayout, Orientation) {
  // A bar counts as horizontal when it is at least as wide as it is high, 29 x 29 and 0 x 0
  // included, or whenever topOrBottom is set.
  const std::vector<OrientationCase> cases = {
      {300, 29, false, true}, {29, 29, false, true},  {29, 300, false, false},
      {29, 300, true, true},  {0, 0, false, true},
  };
  for (const OrientationCase& c : cases) {
    EXPECT_EQ(SpeedBarHorizontal(c.width, c.height, c.topOrBottom), c.horizontal) << c.width << " x " << c.height;
  }
}

struct ButtonWidthCase {
  int width, height;
  bool horizontal;
  int border;
  std::int32_t expected;
};

TEST(SpeedBarLayout, ButtonWidthFollowsTheBreadth) {
  // The width is the breadth less the border on both sides: 29 - 2 x 2 = 25, 40 - 2 x 3 = 34, and
  // 29 + 2 x 4 = 37 for a border of -4. The last three rows show the result saturating at INT_MIN
  // or INT_MAX instead of wrapping.
  const std::vector<ButtonWidthCase> cases = {
      {300, 29, true, 0, 29},  {300, 29, true, 2, 25},          {40, 300, false, 3, 34},
      {300, 29, true, -4, 37}, {300, 29, true, INT_MAX, INT_MIN}, {300, INT_MIN, true, INT_MAX, INT_MIN},
      {300, INT_MAX, true, INT_MIN, INT_MAX},
  };
  for (const ButtonWidthCase& c : cases) {
    EXPECT_EQ(SpeedBarButtonWidth(c.width, c.height, c.horizontal, c.border), c.expected)
        << c.width << " x " << c.height << " border " << c.border;
  }
}

// Builds a child from its left, top and size. moving sets the flag that the tie rule in the
// line-up cases uses.
TSpeedBarChild At(int left, int top, int width, int height, bool moving = false) {
  return {Rect(left, top, left + width, top + height), moving};
}

struct LineUpCase {
  const char* name;
  std::vector<TSpeedBarChild> children;
  TRect client;
  bool horizontal;
  std::vector<TRect> expected;
};

TEST(SpeedBarLayout, LineUp) {
  // Children are sorted by left edge, or by top on a vertical bar, and laid end to end from the
  // client's start. Each keeps its own length and takes the client's breadth. The results come
  // back in the children's own order: in the first case the child at 10 gets 11..40, the one at 30
  // gets 40..69 and the one at 50 gets 69..98. In the moving case the child at 3 goes first at
  // 0..4, then the moving child at 4..11, then the other two.
  const std::vector<LineUpCase> cases = {
      {"buttons first at 50, 10 and 30 go in the order of their edges",
       {At(50, 0, 29, 25), At(10, 0, 29, 25), At(30, 0, 29, 25)},
       {11, 2, 298, 27},
       true,
       {{69, 2, 98, 27}, {11, 2, 40, 27}, {40, 2, 69, 27}}},
      {"own widths kept, breadth taken from the client",
       {At(0, 9, 8, 3), At(5, 0, 40, 100)},
       {13, 4, 296, 25},
       true,
       {{13, 4, 21, 25}, {21, 4, 61, 25}}},
      {"equal edges keep child order",
       {At(10, 0, 5, 5), At(10, 0, 6, 5), At(10, 0, 7, 5)},
       {0, 0, 100, 20},
       true,
       {{0, 0, 5, 20}, {5, 0, 11, 20}, {11, 0, 18, 20}}},
      {"the moving child goes before the others with its edge",
       {At(10, 0, 5, 5), At(10, 0, 6, 5), At(10, 0, 7, 5, true), At(3, 0, 4, 5)},
       {0, 0, 100, 20},
       true,
       {{11, 0, 16, 20}, {16, 0, 22, 20}, {4, 0, 11, 20}, {0, 0, 4, 20}}},
      {"a vertical bar goes by top edges and gives the whole width",
       {At(0, 40, 9, 29), At(7, 2, 9, 10)},
       {2, 11, 27, 300},
       false,
       {{2, 21, 27, 50}, {2, 11, 27, 21}}},
      {"nothing wraps: the line runs past the bar's end",
       {At(0, 0, 60, 5), At(1, 0, 60, 5)},
       {11, 2, 100, 27},
       true,
       {{11, 2, 71, 27}, {71, 2, 131, 27}}},
      {"lengths near the 32-bit end saturate instead of wrapping",
       {At(0, 0, INT_MAX - 10, 5), At(1, 0, 100, 5)},
       {11, 2, 100, 27},
       true,
       {{11, 2, INT_MAX, 27}, {INT_MAX, 2, INT_MAX, 27}}},
      {"no children", {}, {0, 0, 10, 10}, true, {}},
  };
  for (const LineUpCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LineUpSpeedBar(c.children, c.client, c.horizontal), c.expected);
  }
}

TEST(SpeedBarLayout, TheNextChildStartsWhereTheLastReallyEnded) {
  // The middle child keeps to at most 10 pixels whatever it is given.
  const std::vector<TSpeedBarChild> children = {At(0, 0, 29, 5), At(1, 0, 29, 5), At(2, 0, 29, 5)};
  std::vector<std::size_t> calls;
  const std::vector<TRect> placed =
      LineUpSpeedBar(children, Rect(11, 2, 298, 27), true, [&](std::size_t i, const TRect& asked) {
        calls.push_back(i);
        return i == 1 ? Rect(asked.Left, asked.Top, asked.Left + 10, asked.Bottom) : asked;
      });
  EXPECT_EQ(calls, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(placed, (std::vector<TRect>{Rect(11, 2, 40, 27), Rect(40, 2, 50, 27), Rect(50, 2, 79, 27)}));
}

}  // namespace
}  // namespace kestrune
