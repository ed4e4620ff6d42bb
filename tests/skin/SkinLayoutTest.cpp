// Layout of skin object children: a row per alignment rule, the fixed cases
// of the rules, stability over repeated Realigns and extreme bounds.
#include <gtest/gtest.h>

#include <climits>

#include "tests/skin/SkinFixtures.h"
#include "themes/skin/SkinObject.h"

namespace kestrune {
namespace {

using skintest::AddObject;
using skintest::MakeObject;

// One row per alignment value. The child starts at (5, 6, 15, 14), 10 wide and 8 high, and the
// parent grows from 100 x 50 to 120 x 70 while moving by (+10, +20). saCenter, for example, gives
// left 10 + (120 - 10) / 2 = 65 and top 20 + (70 - 8) / 2 = 51.
struct TAlignCase {
  TSeAlign Align;
  TRect Expected;  // after the parent moves from (0, 0, 100, 50) to (10, 20, 130, 90)
};

class AlignRule : public ::testing::TestWithParam<TAlignCase> {};

// Text, font height and margins matter only to the saText row; every other expected rectangle is
// worked out from the bounds alone.
TEST_P(AlignRule, PlacesTheChildAndKeepsItThereOnLaterRealigns) {
  const TAlignCase& c = GetParam();
  auto parent = MakeObject("parent", Rect(0, 0, 100, 50));
  auto& child = AddObject(*parent, "child", Rect(5, 6, 15, 14), c.Align);
  child.SetText(u"abc");
  child.Font().SetHeight(-12);  // the fixed painter: 6 pixels a character
  child.SetTextMarginLeft(2);
  child.SetTextMarginRight(3);

  // Changing the parent's bounds lays out its children by itself, so the first check comes before
  // any explicit Realign.
  parent->SetBounds(Rect(10, 20, 130, 90));
  EXPECT_EQ(child.BoundsRect(), c.Expected) << EnumName(c.Align);
  // Rules that place the child from the parent's earlier bounds, such as the corner rules and
  // saText, must not shift it again when nothing has changed.
  for (int i = 0; i < 3; ++i) parent->Realign();
  EXPECT_EQ(child.BoundsRect(), c.Expected) << EnumName(c.Align) << " after repeated Realigns";
}

// Each row is named by EnumName of its alignment, so a failure reports the rule that failed.
INSTANTIATE_TEST_SUITE_P(
    EveryValue, AlignRule,
    ::testing::Values(TAlignCase{TSeAlign::saNone, Rect(5, 6, 15, 14)},
                      TAlignCase{TSeAlign::saLeft, Rect(10, 20, 20, 90)},
                      TAlignCase{TSeAlign::saMostLeft, Rect(10, 20, 20, 90)},
                      TAlignCase{TSeAlign::saTop, Rect(10, 20, 130, 28)},
                      TAlignCase{TSeAlign::saMostTop, Rect(10, 20, 130, 28)},
                      TAlignCase{TSeAlign::saRight, Rect(120, 20, 130, 90)},
                      TAlignCase{TSeAlign::saMostRight, Rect(120, 20, 130, 90)},
                      TAlignCase{TSeAlign::saBottom, Rect(10, 82, 130, 90)},
                      TAlignCase{TSeAlign::saMostBottom, Rect(10, 82, 130, 90)},
                      TAlignCase{TSeAlign::saClient, Rect(10, 20, 130, 90)},
                      // Moved with the top-left corner: (+10, +20).
                      TAlignCase{TSeAlign::saTopLeft, Rect(15, 26, 25, 34)},
                      // With the top-right corner: right edge 100 -> 130.
                      TAlignCase{TSeAlign::saTopRight, Rect(35, 26, 45, 34)},
                      // Top grows by the height's change (+20), left stays.
                      TAlignCase{TSeAlign::saBottomLeft, Rect(5, 26, 15, 34)},
                      // With the bottom-right corner: left as saTopRight, top as saBottomLeft.
                      TAlignCase{TSeAlign::saBottomRight, Rect(35, 26, 45, 34)},
                      TAlignCase{TSeAlign::saCenter, Rect(65, 51, 75, 59)},
                      // Width: 3 characters of 6 pixels plus both text margins.
                      TAlignCase{TSeAlign::saText, Rect(5, 6, 28, 14)},
                      TAlignCase{TSeAlign::saTopRightAngle, Rect(120, 20, 130, 28)},
                      TAlignCase{TSeAlign::saAll, Rect(10, 20, 130, 90)}),
    [](const ::testing::TestParamInfo<TAlignCase>& info) { return EnumName(info.param.Align); });

// Whatever the order of adding, the most-left child takes the first 10 columns, the left child the
// next 20, and the client child the rest, 30 to 100. All three are stretched to the parent's
// height of 40.
TEST(SkinLayout, EdgeRulesShareTheRemainderInTheirOrder) {
  auto parent = MakeObject("parent", Rect(0, 0, 100, 40));
  // Added in an order unlike the passes: client first, then left, then most-left.
  auto& client = AddObject(*parent, "client", Rect(0, 0, 1, 1), TSeAlign::saClient);
  auto& left = AddObject(*parent, "left", Rect(0, 0, 20, 1), TSeAlign::saLeft);
  auto& mostLeft = AddObject(*parent, "mostLeft", Rect(0, 0, 10, 1), TSeAlign::saMostLeft);
  parent->Realign();
  EXPECT_EQ(mostLeft.BoundsRect(), Rect(0, 0, 10, 40));
  EXPECT_EQ(left.BoundsRect(), Rect(10, 0, 30, 40));
  EXPECT_EQ(client.BoundsRect(), Rect(30, 0, 100, 40));
}

// The hidden most-top child keeps (0, 0, 7, 10) and takes no room. The top child therefore sits at
// 0 to 10, and the centred 10 x 10 child lands at left (100 - 10) / 2 = 45 and top 10 + (50 - 10)
// / 2 = 30.
TEST(SkinLayout, CenterIsInTheRemainderAndInvisibleChildrenAreLeftAlone) {
  auto parent = MakeObject("parent", Rect(0, 0, 100, 60));
  auto& hidden = AddObject(*parent, "hidden", Rect(0, 0, 7, 10), TSeAlign::saMostTop);
  hidden.SetVisible(false);
  auto& top = AddObject(*parent, "top", Rect(0, 0, 1, 10), TSeAlign::saTop);
  auto& center = AddObject(*parent, "center", Rect(0, 0, 10, 10), TSeAlign::saCenter);
  parent->Realign();
  EXPECT_EQ(hidden.BoundsRect(), Rect(0, 0, 7, 10));
  EXPECT_EQ(top.BoundsRect(), Rect(0, 0, 100, 10));
  // The 100 x 50 remainder below the top child.
  EXPECT_EQ(center.BoundsRect(), Rect(45, 30, 55, 40));
}

// Resizing the parent to 80 x 30 reaches the grandchild through the client panel, so the 5-high
// bottom child ends at rows 25 to 30. A right and bottom below the left and top are raised to meet
// them, so both sizes read 0.
TEST(SkinLayout, ChildrenOfChildrenFollowAndNegativeSizesBecomeZero) {
  auto parent = MakeObject("parent", Rect(0, 0, 50, 50));
  auto& panel = AddObject(*parent, "panel", Rect(0, 0, 1, 1), TSeAlign::saClient);
  auto& inner = AddObject(panel, "inner", Rect(0, 0, 1, 5), TSeAlign::saBottom);
  parent->SetBounds(Rect(0, 0, 80, 30));
  EXPECT_EQ(inner.BoundsRect(), Rect(0, 25, 80, 30));
  parent->SetBounds(Rect(10, 10, 0, 0));
  EXPECT_EQ(parent->BoundsRect(), Rect(10, 10, 10, 10));
  EXPECT_EQ(parent->Width(), 0);
  EXPECT_EQ(parent->Height(), 0);
}

// Children under each kind of rule are laid out inside parents that span the whole int range. The
// checks ask only that no edge wraps past its opposite and that the most-top child starts at the
// parent's top, INT_MIN.
TEST(SkinLayout, ExtremeBoundsSaturateInsteadOfWrapping) {
  auto parent = MakeObject("parent", Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
  auto& top = AddObject(*parent, "top", Rect(0, 0, 1, INT_MAX), TSeAlign::saMostTop);
  auto& right = AddObject(*parent, "right", Rect(INT_MIN, 0, INT_MAX, 1), TSeAlign::saRight);
  auto& corner = AddObject(*parent, "corner", Rect(INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX), TSeAlign::saBottomRight);
  auto& center = AddObject(*parent, "center", Rect(0, 0, INT_MAX, INT_MAX), TSeAlign::saCenter);
  parent->Realign();
  parent->SetBounds(Rect(INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX));
  parent->SetBounds(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
  for (const TSeSkinObject* o : {&top, &right, &corner, &center}) {
    EXPECT_LE(o->BoundsRect().Left, o->BoundsRect().Right) << o->Name();
    EXPECT_LE(o->BoundsRect().Top, o->BoundsRect().Bottom) << o->Name();
  }
  EXPECT_EQ(top.BoundsRect().Top, INT_MIN);
}

// SetLeft keeps the width of 10 (5 to 15), and SetHeight moves only the bottom, to 2 + 3 = 5. A
// width of INT_MAX from left 5 holds the right edge at INT_MAX.
TEST(SkinLayout, SettersOfSingleSidesKeepTheOthers) {
  auto object = MakeObject("o", Rect(1, 2, 11, 22));
  object->SetLeft(5);
  EXPECT_EQ(object->BoundsRect(), Rect(5, 2, 15, 22));
  object->SetHeight(3);
  EXPECT_EQ(object->BoundsRect(), Rect(5, 2, 15, 5));
  object->SetWidth(INT_MAX);
  EXPECT_EQ(object->BoundsRect().Right, INT_MAX);
}

}  // namespace
}  // namespace kestrune
