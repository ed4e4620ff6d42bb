// Layout arithmetic: the order and places of aligned children, limits,
// anchors and automatic size.
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/AlignLayout.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {
namespace {

// Places children as asked, within optional limits per child, and records
// the order of the calls.
class TRecordingSite : public TAlignSite {
public:
  // Limits start as one default, unconstrained entry per child; entries_ refers to the caller's
  // vector, which must outlive the site.
  explicit TRecordingSite(std::vector<TAlignEntry>& entries) : entries_(entries), limits(entries.size()) {}
  // Keeps the requested top-left corner, clips the size to this child's limits and writes the
  // result back into the entry; the returned rectangle is what the layout must go on, so a child
  // that refuses a size shows up here.
  TRect PlaceControl(std::size_t index, const TRect& requested) override {
    TSize size = ConstrainSize({requested.Width(), requested.Height()}, limits[index]);
    entries_[index].Bounds = Bounds(requested.Left, requested.Top, size.Cx, size.Cy);
    placed.push_back(index);
    return entries_[index].Bounds;
  }
  // Records the area offered to a custom child and puts the child one pixel in from that area's
  // top-left corner, keeping the child's own size.
  void CustomAlignPosition(std::size_t index, TRect& bounds, TRect& alignRect) override {
    customSeen.push_back(alignRect);
    bounds = Bounds(alignRect.Left + 1, alignRect.Top + 1, bounds.Width(), bounds.Height());
    (void)index;
  }
  std::vector<TAlignEntry>& entries_;
  std::vector<TSizeLimits> limits;
  std::vector<std::size_t> placed;
  std::vector<TRect> customSeen;
};

// Traced in a 200 x 100 rectangle: the top child takes 0..10 of the height, the bottom child its
// 15 at 85..100, the left child 20 wide between them, the right child 30 wide at 170..200, and the
// client fills 20,10 to 170,85.
TEST(AlignLayoutTest, EveryAlignmentTakesItsStripInTheLibraryOrder) {
  // Listed against the placing order on purpose: client first, top last.
  std::vector<TAlignEntry> entries = {
      {TAlign::alClient, Bounds(0, 0, 5, 5)},   {TAlign::alCustom, Bounds(7, 7, 10, 10)},
      {TAlign::alRight, Bounds(0, 0, 30, 5)},   {TAlign::alLeft, Bounds(0, 0, 20, 5)},
      {TAlign::alBottom, Bounds(0, 0, 5, 15)},  {TAlign::alTop, Bounds(0, 0, 5, 10)},
      {TAlign::alNone, Bounds(3, 4, 5, 6)},
  };
  TRecordingSite site(entries);
  TRect free = Rect(0, 0, 200, 100);
  ArrangeAligned(entries, free, site);
  // Index 6 is alNone and is never handed to the site.
  EXPECT_EQ(site.placed, (std::vector<std::size_t>{5, 4, 3, 2, 0, 1}));
  EXPECT_EQ(entries[5].Bounds, Rect(0, 0, 200, 10));     // top
  EXPECT_EQ(entries[4].Bounds, Rect(0, 85, 200, 100));   // bottom
  EXPECT_EQ(entries[3].Bounds, Rect(0, 10, 20, 85));     // left
  EXPECT_EQ(entries[2].Bounds, Rect(170, 10, 200, 85));  // right
  EXPECT_EQ(entries[0].Bounds, Rect(20, 10, 170, 85));   // client
  ASSERT_EQ(site.customSeen.size(), 1u);
  // The custom child is offered what is left after the client, the same rectangle the client took.
  EXPECT_EQ(site.customSeen[0], Rect(20, 10, 170, 85));
  EXPECT_EQ(entries[1].Bounds, Bounds(21, 11, 10, 10));  // custom, placed by the site
  EXPECT_EQ(entries[6].Bounds, Bounds(3, 4, 5, 6));      // not aligned: untouched
  // Placing the client does not shrink the free rectangle, so it ends as the client's area.
  EXPECT_EQ(free, Rect(20, 10, 170, 85));
}

TEST(AlignLayoutTest, SameAlignmentGoesByPositionAndTheMovedOneFirstAmongEquals) {
  std::vector<TAlignEntry> entries = {
      {TAlign::alTop, Bounds(0, 50, 5, 10)},
      {TAlign::alTop, Bounds(0, 0, 5, 20)},
      {TAlign::alTop, Bounds(0, 50, 5, 30)},
      {TAlign::alBottom, Bounds(0, 90, 5, 10)},
      {TAlign::alBottom, Bounds(0, 60, 5, 10)},
  };
  TRecordingSite site(entries);
  // Top children go by their top edge: index 1 at 0 first, then indices 0 and 2, both at 50, tied
  // by index unless index 2 is the one being moved, which then comes first among them.
  EXPECT_EQ(AlignOrder(entries, TAlign::alTop, site, -1), (std::vector<std::size_t>{1, 0, 2}));
  EXPECT_EQ(AlignOrder(entries, TAlign::alTop, site, 2), (std::vector<std::size_t>{1, 2, 0}));
  // Bottom ones: the lowest edge first (it goes to the very bottom).
  EXPECT_EQ(AlignOrder(entries, TAlign::alBottom, site, -1), (std::vector<std::size_t>{3, 4}));
}

TEST(AlignLayoutTest, ChildThatRefusesTheSizeGivesBackTheDifference) {
  std::vector<TAlignEntry> entries = {
      {TAlign::alTop, Bounds(0, 0, 10, 40)},
      {TAlign::alLeft, Bounds(0, 0, 80, 10)},
      {TAlign::alClient, Bounds(0, 0, 10, 10)},
  };
  TRecordingSite site(entries);
  // The top child asks for 40 but may take only 25, so the left and client strips start at 25; the
  // left child is widened from 80 to its minimum 90, and the client starts at 90 and stops at its
  // 50 maximum, at 140.
  site.limits[0].MaxHeight = 25;
  site.limits[1].MinWidth = 90;
  site.limits[2].MaxWidth = 50;
  TRect free = Rect(0, 0, 300, 200);
  ArrangeAligned(entries, free, site);
  EXPECT_EQ(entries[0].Bounds, Rect(0, 0, 300, 25));
  EXPECT_EQ(entries[1].Bounds, Rect(0, 25, 90, 200));
  EXPECT_EQ(entries[2].Bounds, Rect(90, 25, 140, 200));
}

TEST(AlignLayoutTest, TooSmallParentLeavesAnEmptyFreeRectangle) {
  std::vector<TAlignEntry> entries = {
      {TAlign::alTop, Bounds(0, 0, 10, 60)},
      {TAlign::alBottom, Bounds(0, 0, 10, 60)},
      {TAlign::alClient, Bounds(0, 0, 10, 10)},
  };
  TRecordingSite site(entries);
  TRect free = Rect(0, 0, 100, 100);
  ArrangeAligned(entries, free, site);
  // The top child took 0..60, so the bottom child is put at 100 - 60 = 40 and overlaps it rather
  // than being shrunk.
  EXPECT_EQ(entries[1].Bounds, Bounds(0, 40, 100, 60));
  // The client child keeps its own height when nothing is left.
  EXPECT_EQ(entries[2].Bounds.Height(), 10);
}

TEST(AlignLayoutTest, ConstrainSizeAppliesMinimaAndMaxima) {
  struct Case {
    TSize in;
    TSizeLimits limits;
    TSize out;
  } cases[] = {
      {{5, 5}, {}, {5, 5}},
      {{5, 5}, {10, 20, 0, 0}, {10, 20}},
      {{500, 500}, {0, 0, 100, 50}, {100, 50}},
      {{50, 50}, {10, 10, 100, 100}, {50, 50}},
  };
  // Limits read as minimum width, minimum height, maximum width, maximum height; a zero maximum
  // sets no limit, as the second case shows.
  for (const Case& c : cases) EXPECT_EQ(ConstrainSize(c.in, c.limits), c.out);
}

TEST(AlignLayoutTest, ConstraintsKeepMinimumAndMaximumInStepAndNotifyChanges) {
  TSizeConstraints constraints;
  int changes = 0;
  struct TCounter {
    int* count;
    void Changed(TObject*) { ++*count; }
  } counter{&changes};
  constraints.OnChange = TNotifyEvent::Bind<&TCounter::Changed>(&counter);
  constraints.SetMaxWidth(100);
  // Raising the minimum above the maximum pulls the maximum up to 150 rather than refusing.
  constraints.SetMinWidth(150);
  EXPECT_EQ(constraints.MaxWidth(), 150);
  constraints.SetMaxHeight(40);
  constraints.SetMinHeight(30);
  // Lowering the maximum below the minimum of 30 pulls the minimum down to 20.
  constraints.SetMaxHeight(20);
  EXPECT_EQ(constraints.MinHeight(), 20);
  // A negative minimum is clamped to zero.
  constraints.SetMinWidth(-5);
  EXPECT_EQ(constraints.MinWidth(), 0);
  int before = changes;
  // Setting the value it already holds sends no change notice.
  constraints.SetMaxHeight(20);
  EXPECT_EQ(changes, before);
  EXPECT_GE(changes, 5);
  // Published under the names descriptions use.
  const TPropertyList& list = TSizeConstraints::StaticClassInfo().Properties();
  EXPECT_NE(list.Find("MinWidth"), nullptr);
  EXPECT_NE(list.Find("MaxHeight"), nullptr);
}

TEST(AlignLayoutTest, AnchorsKeepDistancesAndCentres) {
  const TRect bounds = Bounds(20, 30, 40, 10);
  const TSize parent{200, 100};
  const TSize grown{300, 160};
  struct Case {
    TAnchors anchors;
    TRect expected;
  } cases[] = {
      {kDefaultAnchors, bounds},
      {{TAnchorKind::akLeft, TAnchorKind::akTop, TAnchorKind::akRight}, Bounds(20, 30, 140, 10)},
      {{TAnchorKind::akRight, TAnchorKind::akBottom}, Bounds(120, 90, 40, 10)},
      {{TAnchorKind::akTop, TAnchorKind::akBottom, TAnchorKind::akLeft}, Bounds(20, 30, 40, 70)},
      // Centre 40 of 200 stays at a fifth: 60 of 300; centre 35 of 100 -> 56 of 160.
      {{}, Bounds(40, 51, 40, 10)},
  };
  for (const Case& c : cases) {
    // With akRight and akBottom the right margin 200 - 60 = 140 and the bottom margin 100 - 40 =
    // 60 are kept, giving left 300 - 140 - 40 = 120 and top 160 - 60 - 10 = 90; opposite anchors
    // stretch the size instead, 40 + 100 = 140 wide or 10 + 60 = 70 high.
    TAnchorRules rules = RecordAnchorRules(c.anchors, bounds, parent);
    EXPECT_EQ(AnchoredBounds(c.anchors, rules, bounds, grown), c.expected);
    // Back to the first size: back to the first place.
    EXPECT_EQ(AnchoredBounds(c.anchors, rules, AnchoredBounds(c.anchors, rules, bounds, grown), parent), bounds);
  }
}

TEST(AlignLayoutTest, AnchorsWithoutAParentSizeKeepTheBounds) {
  TAnchors both{TAnchorKind::akLeft, TAnchorKind::akRight};
  // Rules recorded against a zero parent size leave the bounds where they are, whatever size comes
  // later.
  TAnchorRules rules = RecordAnchorRules(both, Bounds(1, 2, 3, 4), {0, 0});
  EXPECT_EQ(AnchoredBounds(both, rules, Bounds(1, 2, 3, 4), {500, 500}), Bounds(1, 2, 3, 4));
  // Shrinking below the margins gives an empty, not a negative, size.
  rules = RecordAnchorRules(both, Bounds(10, 0, 30, 5), {100, 100});
  // Left margin 10, right margin 100 - 40 = 60; in a parent 20 wide the width would be 20 - 10 -
  // 60 = -50, which comes out as 0.
  EXPECT_EQ(AnchoredBounds(both, rules, Bounds(10, 0, 30, 5), {20, 100}).Width(), 0);
}

TEST(AlignLayoutTest, AutoSizeExtentHoldsTheChildren) {
  std::vector<TAlignEntry> entries = {
      {TAlign::alNone, Bounds(10, 10, 50, 20)},
      {TAlign::alTop, Bounds(0, 0, 500, 15)},
      {TAlign::alBottom, Bounds(0, 0, 500, 25)},
      {TAlign::alLeft, Bounds(0, 0, 30, 999)},
      {TAlign::alClient, Bounds(0, 0, 9999, 9999)},
  };
  // 60 is the unaligned child's right edge, 10 + 50; 40 is the top and bottom strips' 15 + 25,
  // above that child's bottom edge at 30; the client child's 9999 counts for nothing, nor do the
  // strips' lengths along their own edge.
  EXPECT_EQ(AutoSizeExtent(entries), (TSize{60, 40}));
  EXPECT_EQ(AutoSizeExtent({}), (TSize{0, 0}));
  std::vector<TAlignEntry> far = {{TAlign::alNone, Bounds(-50, -50, 10, 10)}};
  // A child lying wholly above and left of the origin adds no extent rather than a negative one.
  EXPECT_EQ(AutoSizeExtent(far), (TSize{0, 0}));
}

TEST(AlignLayoutTest, AlignNamesInTheLibraryOrder) {
  // Enum values map to their declared names through the reflection info, looked up by the value's
  // integer.
  const TEnumInfo& info = EnumTypeInfo(TAlign::alNone);
  EXPECT_EQ(info.Name(static_cast<int>(TAlign::alCustom)), "alCustom");
  EXPECT_EQ(info.Name(static_cast<int>(TAlign::alTop)), "alTop");
  EXPECT_EQ(EnumTypeInfo(TAnchorKind::akLeft).Name(static_cast<int>(TAnchorKind::akBottom)), "akBottom");
}

}  // namespace
}  // namespace kestrune
