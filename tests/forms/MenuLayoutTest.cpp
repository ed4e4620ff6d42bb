// Measuring and laying out menu items over given text sizes, and placing
// pop-ups on the work area.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/menus/MenuLayout.h"
#include "tests/support/GeometryPrint.h"

namespace kestrune {

namespace {

// Every character 7 pixels wide, 13 high.
class TFixedMeasure : public TMenuTextMeasure {
public:
  int calls = 0;
  // Width is the character count times 7 and height is always 13, so sizes are easy to check:
  // "Longer" gives 42 and "File" gives 28.
  TSize TextSize(std::u16string_view text) override {
    ++calls;
    return {static_cast<std::int32_t>(text.size()) * 7, 13};
  }
};

// Builds a flat menu: each item is constructed with the same owner component and appended under
// root in call order, which fixes its index for Items().
struct TTree {
  std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
  TTeItem* root = new TTeItem(owner.get());
  TTeItem* Add(std::u16string caption, TTeItemKind kind = TTeItemKind::kikNormal) {
    auto* item = new TTeItem(owner.get());
    item->SetCaption(std::move(caption));
    item->SetKind(kind);
    root->Add(item);
    return item;
  }
};

TEST(MenuLayoutTest, MeasuringItems) {
  TFixedMeasure measure;
  TTree tree;
  TTeItem* close = tree.Add(u"&Close");  // "Close": 35 px
  close->SetShortCut(TextToShortCut("Alt+F4"));  // "Alt+F4": 42 px
  TTeItem* line = tree.Add(u"-");
  const TMenuMetrics plain{19, {}};
  const TMenuMetrics bigImages{19, {32, 32}};
  using O = TMenuOrientation;
  // Vertical with plain metrics: the caption's 35 plus 22, 42 and 42 gives 141 wide and 22 high.
  EXPECT_EQ(MeasureItem(*close, O::kmoVertical, measure, plain), (TSize{35 + 22 + 42 + 42, 22}));
  EXPECT_EQ(MeasureItem(*line, O::kmoVertical, measure, plain).Cy, 15);
  // Images of 32 x 32 raise the 22 to 38 and the height to 36. The caption and shortcut widths
  // stay the same.
  EXPECT_EQ(MeasureItem(*close, O::kmoVertical, measure, bigImages), (TSize{35 + 38 + 42 + 42, 36}));
  // The horizontal layout leaves the shortcut out: 35 + 12 = 47 wide, with the metrics' 19 as
  // height.
  EXPECT_EQ(MeasureItem(*close, O::kmoHorizontal, measure, plain), (TSize{35 + 12, 19}));
  close->SetImageIndex(0);
  // With an image index set and 16 x 16 images, the horizontal width grows by 22 to 69.
  EXPECT_EQ(MeasureItem(*close, O::kmoHorizontal, measure, TMenuMetrics{19, {16, 16}}), (TSize{35 + 12 + 22, 19}));
  EXPECT_EQ(MeasureItem(*tree.Add(u"x", TTeItemKind::kikClose), O::kmoHorizontal, measure, plain), (TSize{19, 19}));
}

TEST(MenuLayoutTest, VerticalViewsStackAtTheWidestWidth) {
  TFixedMeasure measure;
  TTree tree;
  tree.Add(u"A");
  tree.Add(u"-");
  tree.Add(u"Longer")->SetVisible(true);
  tree.Add(u"Gone")->SetVisible(false);
  // Items are placed from the origin (3, 3) and keep their rectangles. The returned size does not
  // include that origin.
  const TSize content = LayoutView(*tree.root, TMenuOrientation::kmoVertical, {3, 3}, measure, {19, {}});
  // The widest caption, "Longer" at 42, plus 64 sets the width that every visible item shares, the
  // separator included.
  const std::int32_t width = 6 * 7 + 64;
  // The heights are 22, then 15 for the separator, then 22. The hidden item adds nothing and gets
  // an empty rectangle.
  EXPECT_EQ(content, (TSize{width, 22 + 15 + 22}));
  EXPECT_EQ(tree.root->Items(0)->ItemRect(), (TRect{3, 3, 3 + width, 25}));
  EXPECT_EQ(tree.root->Items(1)->ItemRect(), (TRect{3, 25, 3 + width, 40}));
  EXPECT_EQ(tree.root->Items(2)->ItemRect(), (TRect{3, 40, 3 + width, 62}));
  EXPECT_TRUE(tree.root->Items(3)->ItemRect().IsEmpty());
}

TEST(MenuLayoutTest, ScrolledViewsCountScrollCountFromTheTop) {
  TFixedMeasure measure;
  TTree tree;
  for (char16_t c : std::u16string(u"abcdef")) tree.Add(std::u16string(1, c));
  tree.root->SetScrolled(true);
  tree.root->SetScrollCount(3);
  tree.root->SetTopIndex(2);
  const TSize content = LayoutView(*tree.root, TMenuOrientation::kmoVertical, {0, 0}, measure, {19, {}});
  // Three rows of 22 from the scroll count, plus 20, give 86, however many items there are.
  EXPECT_EQ(content.Cy, 3 * 22 + 20);
  // Items above the top index get no rectangle. The first shown item starts at 10, and the next
  // one starts 22 lower, at 32.
  EXPECT_TRUE(tree.root->Items(1)->ItemRect().IsEmpty());
  EXPECT_EQ(tree.root->Items(2)->ItemRect().Top, 10);
  EXPECT_EQ(tree.root->Items(3)->ItemRect().Top, 32);
}

TEST(MenuLayoutTest, HorizontalViewsPutTheMdiButtonsAtTheEnds) {
  TFixedMeasure measure;
  TTree tree;
  // The items are added out of order, so the layout has to put each MDI button at its end.
  TTeItem* close = tree.Add(u"", TTeItemKind::kikClose);
  TTeItem* file = tree.Add(u"&File");
  TTeItem* minimize = tree.Add(u"", TTeItemKind::kikMinimize);
  TTeItem* icon = tree.Add(u"", TTeItemKind::kikWindowIcon);
  TTeItem* restore = tree.Add(u"", TTeItemKind::kikRestore);
  const TSize content = LayoutView(*tree.root, TMenuOrientation::kmoHorizontal, {0, 0}, measure, {19, {}});
  // The window icon takes 19, "File" takes 28 + 12 = 40, then minimize, restore and close take 19
  // each: 116 in all.
  EXPECT_EQ(content, (TSize{19 + 40 + 3 * 19, 19}));
  EXPECT_EQ(icon->ItemRect().Left, 0);
  EXPECT_EQ(file->ItemRect(), (TRect{19, 0, 59, 19}));
  EXPECT_EQ(minimize->ItemRect().Left, 59);
  EXPECT_EQ(restore->ItemRect().Left, 78);
  EXPECT_EQ(close->ItemRect(), (TRect{97, 0, 116, 19}));
}

TEST(MenuLayoutTest, Placement) {
  const TRect m{0, 0, 1280, 1000};
  const TSize size{150, 100};
  struct TCase {
    const char* name;
    TSize size;
    TPoint point;
    TRect item;
    bool parentHorizontal;
    TRect expected;
  };
  // An empty item rectangle places the pop-up at the point. For example, 1270 + 150 passes 1280,
  // so the pop-up opens left to 1120, and 990 + 100 passes 1000, so it opens above to 890.
  const TCase cases[] = {
      {"at the point", size, {100, 100}, {}, false, {100, 100, 250, 200}},
      {"bottom-right opens left and above", size, {1270, 990}, {}, false, {1120, 890, 1270, 990}},
      {"right edge only", size, {1200, 50}, {}, false, {1050, 50, 1200, 150}},
      {"larger than the work area keeps its top-left inside", {2000, 1500}, {600, 500}, {}, false,
       {0, 0, 2000, 1500}},
      {"below a bar item", size, {0, 0}, {40, 0, 80, 19}, true, {40, 19, 190, 119}},
      {"above a bar item at the bottom", size, {0, 0}, {40, 970, 80, 990}, true, {40, 870, 190, 970}},
      {"right of a pop-up item", size, {0, 0}, {200, 300, 300, 322}, false, {300, 300, 450, 400}},
      {"right of an item near the bottom: bottoms aligned", size, {0, 0}, {200, 950, 300, 972}, false,
       {300, 872, 450, 972}},
      {"right of an item at the right edge: moved in", size, {0, 0}, {1100, 300, 1200, 322}, false,
       {1130, 300, 1280, 400}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(PlacePopup(c.size, c.point, c.item, c.parentHorizontal, m), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace kestrune
