// The themed controls' portable rules as tables: the inner rectangle, bevel
// cuts and colours, bevel lines, scroll-bar strips, the client rectangle,
// placement by a theme and the choice of a background painter.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "controls/Bevels.h"
#include "controls/ClassRegistry.h"
#include "controls/ControlGeometry.h"
#include "tests/support/GeometryPrint.h"

namespace kestrune {

namespace {

using Cut = TTeBevelCut;
using Kind = TTeBevelKind;
using Side = TTeBevelSide;

TTeBevelSettings Settings(Cut outer, Cut inner, int bevelWidth, int borderWidth, TTeBevelSides sides = kAllBevelSides) {
  TTeBevelSettings s;
  s.SetBevelOuter(outer);
  s.SetBevelInner(inner);
  s.SetBevelWidth(bevelWidth);
  s.SetBorderWidth(borderWidth);
  s.SetBevelSides(sides);
  return s;
}

TEST(ControlGeometryTest, InnerRect) {
  struct TCase {
    int width, height;
    TTeBevelSettings settings;
    TRect inner;
  };
  const TCase cases[] = {
      // The defaults: both cuts lowered but no bevel width, no border.
      {100, 30, TTeBevelSettings{}, Rect(0, 0, 100, 30)},
      // BorderWidth 2, BevelWidth 0: shrunk by 2 on every side.
      {100, 30, Settings(Cut::kbvLowered, Cut::kbvLowered, 0, 2), Rect(2, 2, 98, 28)},
      // Two bevels of width 3 and a border of 1.
      {100, 30, Settings(Cut::kbvRaised, Cut::kbvLowered, 3, 1), Rect(7, 7, 93, 23)},
      // One bevel only counts once.
      {100, 30, Settings(Cut::kbvNone, Cut::kbvRaised, 3, 0), Rect(3, 3, 97, 27)},
      // Bevels only on the sides asked for; the border on all.
      {100, 30, Settings(Cut::kbvRaised, Cut::kbvNone, 4, 1, {Side::kbsLeft, Side::kbsBottom}), Rect(5, 1, 99, 25)},
      // No sides: the bevel takes nothing.
      {100, 30, Settings(Cut::kbvRaised, Cut::kbvRaised, 4, 0, {}), Rect(0, 0, 100, 30)},
      // Insets wider than the control: empty, inside, not inverted.
      {10, 10, Settings(Cut::kbvRaised, Cut::kbvRaised, 4, 3), Rect(10, 10, 10, 10)},
      {0, 0, TTeBevelSettings{}, Rect(0, 0, 0, 0)},
      {-5, -7, Settings(Cut::kbvRaised, Cut::kbvRaised, 1, 1), Rect(0, 0, 0, 0)},
      // Very large values stay in range.
      {INT_MAX, INT_MAX, Settings(Cut::kbvRaised, Cut::kbvRaised, INT_MAX, INT_MAX),
       Rect(INT_MAX, INT_MAX, INT_MAX, INT_MAX)},
      // A negative width set through the setters reads as 0.
      {50, 50, Settings(Cut::kbvRaised, Cut::kbvRaised, -4, -2), Rect(0, 0, 50, 50)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(InnerRect(c.width, c.height, c.settings), c.inner);
  }
}

TEST(ControlGeometryTest, BevelKindSetsBothCutsAndADirectCutDropsTheKind) {
  struct TCase {
    Kind kind;
    Cut cut;
  };
  const TCase cases[] = {{Kind::kbkSingle, Cut::kbvLowered}, {Kind::kbkTile, Cut::kbvLowered},
                         {Kind::kbkSoft, Cut::kbvLowered},   {Kind::kbkBorder, Cut::kbvBorder},
                         {Kind::kbkFlat, Cut::kbvFlatBorder}};
  for (const auto& c : cases) {
    TTeBevelSettings s = Settings(Cut::kbvSpace, Cut::kbvNone, 1, 0);
    s.SetBevelKind(c.kind);
    EXPECT_EQ(s.BevelKind(), c.kind);
    EXPECT_EQ(s.BevelInner(), c.cut);
    EXPECT_EQ(s.BevelOuter(), c.cut);
  }
  // kbkNone leaves both cuts as they are.
  TTeBevelSettings s = Settings(Cut::kbvSpace, Cut::kbvRaised, 1, 0);
  s.SetBevelKind(Kind::kbkNone);
  EXPECT_EQ(s.BevelOuter(), Cut::kbvSpace);
  EXPECT_EQ(s.BevelInner(), Cut::kbvRaised);
  // kbkFlat, then a direct inner cut: the kind goes, the outer cut stays.
  s.SetBevelKind(Kind::kbkFlat);
  s.SetBevelInner(Cut::kbvRaised);
  EXPECT_EQ(s.BevelKind(), Kind::kbkNone);
  EXPECT_EQ(s.BevelInner(), Cut::kbvRaised);
  EXPECT_EQ(s.BevelOuter(), Cut::kbvFlatBorder);
  s.SetBevelKind(Kind::kbkBorder);
  s.SetBevelOuter(Cut::kbvLowered);
  EXPECT_EQ(s.BevelKind(), Kind::kbkNone);
  EXPECT_EQ(s.BevelInner(), Cut::kbvBorder);
}

TEST(ControlGeometryTest, BevelColors) {
  struct TCase {
    Cut cut;
    TTeBevelColors outer, inner;
  };
  const TCase cases[] = {
      {Cut::kbvLowered, {clBtnShadow, clBtnHighlight}, {cl3DDkShadow, clBtnFace}},
      {Cut::kbvRaised, {clBtnHighlight, cl3DDkShadow}, {clBtnShadow, clBtnShadow}},
      {Cut::kbvSpace, {clBtnFace, clBtnFace}, {clBtnFace, clBtnFace}},
      {Cut::kbvBorder, {cl3DDkShadow, cl3DDkShadow}, {clWindow, clWindow}},
      {Cut::kbvFlatBorder, {clBtnShadow, clBtnShadow}, {clBtnFace, clBtnFace}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BevelColors(c.cut, true), c.outer);
    EXPECT_EQ(BevelColors(c.cut, false), c.inner);
  }
}

TEST(ControlGeometryTest, BevelLinesOuterThenInnerThenBorder) {
  const TColor border = 0x123456;
  const auto lines = BevelLines(Rect(0, 0, 10, 8), Settings(Cut::kbvRaised, Cut::kbvLowered, 1, 1), border);
  const std::vector<TTeBevelLine> expected = {
      // Outer, raised: left and top highlight, right and bottom dark shadow,
      // the right line one pixel left of the right edge, the bottom one above.
      {Rect(0, 0, 1, 8), clBtnHighlight},
      {Rect(0, 0, 10, 1), clBtnHighlight},
      {Rect(9, 0, 10, 8), cl3DDkShadow},
      {Rect(0, 7, 10, 8), cl3DDkShadow},
      // Inner, lowered, one pixel in.
      {Rect(1, 1, 2, 7), cl3DDkShadow},
      {Rect(1, 1, 9, 2), cl3DDkShadow},
      {Rect(8, 1, 9, 7), clBtnFace},
      {Rect(1, 6, 9, 7), clBtnFace},
      // Border frame in the control's colour.
      {Rect(2, 2, 3, 6), border},
      {Rect(2, 2, 8, 3), border},
      {Rect(7, 2, 8, 6), border},
      {Rect(2, 5, 8, 6), border},
  };
  EXPECT_EQ(lines, expected);
}

TEST(ControlGeometryTest, BevelLinesOnChosenSidesAndBorderOnlyFrames) {
  // Left side only, width 2: two lines moving right.
  auto lines = BevelLines(Rect(0, 0, 6, 6), Settings(Cut::kbvFlatBorder, Cut::kbvNone, 2, 0, {Side::kbsLeft}), 0);
  const std::vector<TTeBevelLine> left = {{Rect(0, 0, 1, 6), clBtnShadow}, {Rect(1, 0, 2, 6), clBtnShadow}};
  EXPECT_EQ(lines, left);
  // BorderWidth 2 and no bevel width: two nested frames in the colour.
  lines = BevelLines(Rect(0, 0, 6, 6), Settings(Cut::kbvLowered, Cut::kbvLowered, 0, 2), 7);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[4].Rect, Rect(1, 1, 2, 5));
  for (const auto& line : lines) EXPECT_EQ(line.Color, 7);
  // Huge widths end when nothing is left, every line inside the bounds.
  lines = BevelLines(Rect(0, 0, 5, 3), Settings(Cut::kbvRaised, Cut::kbvRaised, INT_MAX, INT_MAX), 0);
  EXPECT_LE(lines.size(), 4u * 8u);
  for (const auto& line : lines) {
    EXPECT_FALSE(line.Rect.IsEmpty());
    EXPECT_GE(line.Rect.Left, 0);
    EXPECT_LE(line.Rect.Right, 5);
    EXPECT_LE(line.Rect.Bottom, 3);
  }
  EXPECT_TRUE(BevelLines(Rect(0, 0, 0, 5), Settings(Cut::kbvRaised, Cut::kbvRaised, 1, 1), 0).empty());
}

TEST(ControlGeometryTest, ScrollBarLayoutAndClientRect) {
  struct TCase {
    TRect area;
    int scrollBars;
    int thickness;
    std::optional<TRect> horizontal, vertical;
    TRect client;
  };
  const TRect area = Rect(2, 2, 98, 78);
  const TCase cases[] = {
      {area, 0, 16, std::nullopt, std::nullopt, area},
      {area, 1, 16, Rect(2, 62, 98, 78), std::nullopt, Rect(2, 2, 98, 62)},
      {area, 2, 16, std::nullopt, Rect(82, 2, 98, 78), Rect(2, 2, 82, 78)},
      {area, 3, 16, Rect(2, 62, 82, 78), Rect(82, 2, 98, 62), Rect(2, 2, 82, 62)},
      // Thicker than the area: the bars take it all, nothing inverted.
      {Rect(0, 0, 10, 6), 3, 16, Rect(0, 0, 0, 6), Rect(0, 0, 10, 0), Rect(0, 0, 0, 0)},
      // A negative thickness is none; an unknown kind has no bars.
      {area, 3, -5, Rect(2, 78, 98, 78), Rect(98, 2, 98, 78), area},
      {area, 7, 16, std::nullopt, std::nullopt, area},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "bars " << c.scrollBars << " thickness " << c.thickness);
    const auto layout = LayoutScrollBars(c.area, c.scrollBars, c.thickness);
    EXPECT_EQ(layout.Horizontal, c.horizontal);
    EXPECT_EQ(layout.Vertical, c.vertical);
    EXPECT_EQ(ClientRectOf(c.area, layout), c.client);
  }
  // A paint with both bars keeps the border off inner up to the client's edges.
  EXPECT_EQ(PaintInnerRect(area, Rect(2, 2, 82, 62), true), Rect(2, 2, 82, 62));
  EXPECT_EQ(PaintInnerRect(area, Rect(2, 2, 82, 78), false), area);
}

TEST(ControlGeometryTest, ThemePlacedBounds) {
  const TRect control = Rect(20, 30, 120, 60);  // 100 x 30 at (20, 30)
  struct TCase {
    TRect theme;
    std::optional<TRect> bounds;
  };
  const TCase cases[] = {
      {TRect{}, std::nullopt},
      {Rect(5, 6, 55, 26), Rect(5, 6, 55, 26)},
      // 10000: keep the place, the size is right (bottom) less 10000.
      {Rect(10000, 6, 10040, 26), Rect(20, 6, 60, 26)},
      {Rect(5, 10000, 55, 10012), Rect(5, 30, 55, 42)},
      // A negative left or top keeps the control's.
      {Rect(-1, -1, 49, 9), Rect(20, 30, 70, 40)},
      // A negative width or height keeps the control's right or bottom edge.
      {Rect(50, 40, 10, 35), Rect(50, 40, 120, 60)},
      // ... but never inverts: a left past the kept right meets it.
      {Rect(200, 40, 150, 50), Rect(200, 40, 200, 50)},
      // Edges beyond the 32-bit range saturate.
      {Rect(INT_MAX - 1, 0, INT_MAX, 10), Rect(INT_MAX - 1, 0, INT_MAX, 10)},
      {Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), Rect(20, 30, INT_MAX, INT_MAX)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.theme.Left << "," << c.theme.Top << "," << c.theme.Right << ","
                                    << c.theme.Bottom);
    EXPECT_EQ(ThemePlacedBounds(control, c.theme), c.bounds);
  }
}

// A small class tree: Base <- Control <- Panel <- FancyPanel, Base <- Form.
struct TClassTree {
  TClassInfo base{"TBase", nullptr, nullptr, nullptr, nullptr};
  TClassInfo control{"TControlX", &base, nullptr, nullptr, nullptr};
  TClassInfo panel{"TPanelX", &control, nullptr, nullptr, nullptr};
  TClassInfo fancy{"TFancyPanelX", &panel, nullptr, nullptr, nullptr};
  TClassInfo form{"TFormX", &base, nullptr, nullptr, nullptr};
};

TEST(ControlGeometryTest, FindBackgroundPainter) {
  TClassTree t;
  TClassRegistry<int> registry;
  registry.Register(&t.control, 1);
  registry.Register(&t.fancy, 2);
  registry.Register(&t.panel, 3);
  registry.Register(&t.control, 4);  // the same class again: the first one holds
  registry.Register(&t.panel, 5);
  struct TCase {
    const TClassInfo* parent;
    std::optional<int> painter;
  };
  const TCase cases[] = {
      {&t.control, 1}, {&t.panel, 3}, {&t.fancy, 2}, {&t.form, std::nullopt}, {&t.base, std::nullopt},
      {nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parent ? c.parent->ClassName() : "null");
    const int* found = registry.Find(c.parent);
    EXPECT_EQ(found ? std::optional<int>(*found) : std::nullopt, c.painter);
  }
  // Registration order across unrelated classes does not matter.
  TClassRegistry<int> reversed;
  reversed.Register(&t.fancy, 2);
  reversed.Register(&t.base, 9);
  reversed.Register(&t.control, 1);
  EXPECT_EQ(*reversed.Find(&t.fancy), 2);
  EXPECT_EQ(*reversed.Find(&t.panel), 1);
  EXPECT_EQ(*reversed.Find(&t.form), 9);
}

}  // namespace
}  // namespace kestrune
