// Regions: the row-band form, rounded rectangles, the outlines skin objects
// give (bounds, picture masks, unions of children, kinds without outline) and
// the cut to the top-level object.
#include <gtest/gtest.h>

#include "tests/skin/SkinFixtures.h"
#include "themes/skin/SkinObjects.h"

namespace kestrune {
namespace {

using namespace skintest;

// Overlapping (0,0,10,10) and (5,0,15,10) merge into one span from 0 to 15. The (20,5,30,8) piece
// splits the rows above 10 into bands at 5 and 8. Rows 8 to 10 and rows 10 to 20 have the same
// span, so they join. The zero-width (3,3,3,9) adds nothing. Rects run band by band, left to
// right.
TEST(SkinRegionForm, OverlapsMergeIntoDisjointBandsAndEqualBandsJoin) {
  const TSeRegion region({Rect(0, 0, 10, 10), Rect(5, 0, 15, 10), Rect(0, 10, 15, 20), Rect(20, 5, 30, 8),
                          Rect(3, 3, 3, 9)});
  const std::vector<TRect> expected{Rect(0, 0, 15, 5), Rect(0, 5, 15, 8), Rect(20, 5, 30, 8), Rect(0, 8, 15, 20)};
  EXPECT_EQ(region.Rects(), expected);
  EXPECT_EQ(region.BoundsRect(), Rect(0, 0, 30, 20));
  // (14, 19) lies in the last band; (17, 6) lies in the gap between the spans 0 to 15 and 20 to
  // 30.
  EXPECT_TRUE(region.Contains({14, 19}));
  EXPECT_FALSE(region.Contains({17, 6}));
  TSeRegion cut = region;
  // Cutting to (10, 6, 25, 30) trims the band edge at 6 and clips each span, leaving bands 6 to 8
  // and 8 to 20.
  cut.Intersect(Rect(10, 6, 25, 30));
  EXPECT_EQ(cut.Rects(), (std::vector<TRect>{Rect(10, 6, 15, 8), Rect(20, 6, 25, 8), Rect(10, 8, 15, 20)}));
  cut.Offset(-10, -6);
  EXPECT_EQ(cut.Rects().front(), Rect(0, 0, 5, 2));
  EXPECT_TRUE(TSeRegion({Rect(5, 5, 5, 9)}).Empty());
}

// With corner sizes 16 by 12, the four corner pixels and (1, 1) fall outside, while the middle of
// each edge stays inside.
TEST(SkinRegionForm, RoundedRectanglesCutTheirCornersSymmetrically) {
  const TSeRegion round = TSeRegion::RoundRect(Rect(0, 0, 40, 30), 16, 12);
  EXPECT_EQ(round.BoundsRect(), Rect(0, 0, 40, 30));
  for (TPoint corner : {TPoint{0, 0}, TPoint{39, 0}, TPoint{0, 29}, TPoint{39, 29}, TPoint{1, 1}}) {
    EXPECT_FALSE(round.Contains(corner)) << corner.X << "," << corner.Y;
  }
  for (TPoint inside : {TPoint{20, 0}, TPoint{0, 15}, TPoint{39, 15}, TPoint{20, 29}, TPoint{5, 5}}) {
    EXPECT_TRUE(round.Contains(inside)) << inside.X << "," << inside.Y;
  }
  // Mirror images: row y and row 29 - y span the same columns.
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Each pixel (x, y) is compared with (39 - x, 29 - y), its image turned half a circle about
      // the centre.
      EXPECT_EQ(round.Contains({x, y}), round.Contains({39 - x, 29 - y})) << x << "," << y;
    }
  }
  // Huge corners are held to a size and stay quick.
  const TSeRegion huge = TSeRegion::RoundRect(Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), INT32_MAX, INT32_MAX);
  EXPECT_FALSE(huge.Empty());
  // Zero corner sizes give exactly the plain rectangle.
  EXPECT_TRUE(TSeRegion::RoundRect(Rect(0, 0, 10, 10), 0, 0) == TSeRegion::FromRect(Rect(0, 0, 10, 10)));
}

class SkinRegions : public ::testing::Test {
protected:
  // Every test starts with the nine-part picture stored under the name keyed, its pixel (0, 0) in
  // the key colour.
  void SetUp() override { bitmaps_.Add(NinePartPicture(true))->SetName("keyed"); }
  TteBitmapList bitmaps_;
};

// The left child draws the keyed 12 x 12 picture with 4-pixel margins, so its outline has the key
// pixel cut out. The clear, noMask and hidden children cover the middle and add nothing, and
// outside reaches past the form and is cut back to it.
TEST_F(SkinRegions, OutlinesByKindMaskAndChildren) {
  auto form = MakeObject("form", Rect(0, 0, 40, 30));
  // Without children: the bounds.
  EXPECT_EQ(form->GetRegion(), TSeRegion::FromRect(Rect(0, 0, 40, 30)));

  auto& left = AddObject<TSeBitmapObject>(*form, "left", Rect(0, 0, 12, 12));
  TteBitmapLink link;
  link.SetName("keyed");
  link.SetRect(Rect(0, 0, 12, 12));
  left.SetBitmap(link);
  left.SetMarginLeft(kCell);
  left.SetMarginTop(kCell);
  left.SetMarginRight(kCell);
  left.SetMarginBottom(kCell);
  auto& right = AddObject(*form, "right", Rect(30, 0, 40, 30));
  auto& clear = AddObject(*form, "clear", Rect(12, 0, 30, 30));
  clear.SetKind(TSeKind::skTranparent);
  auto& noMask = AddObject(*form, "noMask", Rect(12, 0, 30, 5));
  noMask.SetKind(TSeKind::skNoMask);
  auto& hidden = AddObject(*form, "hidden", Rect(12, 25, 30, 30));
  hidden.SetVisible(false);
  auto& outside = AddObject(*form, "outside", Rect(35, 25, 60, 60));
  // The list is set and the names resolved before any outline is asked for, so the left child's
  // link can find the keyed picture.
  form->SetBitmaps(&bitmaps_);
  form->ResolveBitmaps();

  const TSeRegion region = form->GetRegion();
  EXPECT_FALSE(region.Contains({0, 0})) << "the key pixel of the picture";
  EXPECT_TRUE(region.Contains({1, 0}));
  EXPECT_TRUE(region.Contains({11, 11}));
  EXPECT_FALSE(region.Contains({20, 2})) << "transparent and unmasked kinds give none";
  EXPECT_FALSE(region.Contains({20, 27})) << "invisible children give none";
  EXPECT_TRUE(region.Contains({39, 29}));
  EXPECT_EQ(region.BoundsRect(), Rect(0, 0, 40, 30)) << "cut to the top-level object";
  EXPECT_EQ(outside.GetRegion().BoundsRect(), Rect(35, 25, 40, 30));

  // Not masked, or drawn as owner: the object's own outline.
  form->SetMasked(false);
  EXPECT_EQ(form->GetRegion(), TSeRegion::FromRect(Rect(0, 0, 40, 30)));
  form->SetMasked(true);
  // Unmasked, the left child gives its bounds as its outline, so the key pixel is back inside.
  left.SetMasked(false);
  EXPECT_TRUE(form->GetRegion().Contains({0, 0}));
  left.SetMasked(true);
  left.SetKind(TSeKind::skClient);
  EXPECT_TRUE(form->GetRegion().Contains({0, 0})) << "a client object's outline is its bounds";
  left.SetKind(TSeKind::skMaskOnly);
  EXPECT_FALSE(form->GetRegion().Contains({0, 0})) << "mask-only objects still shape the outline";
  (void)right;
}

// The same keyed picture, stretched over 12 x 12 at the lowest coordinates, still loses its key
// pixel while its neighbours stay inside.
TEST_F(SkinRegions, PictureOutlinesAtTheEndsOfTheCoordinateRangeAndHugeOnes) {
  TteBitmapLink link;
  link.SetName("keyed");
  link.SetRect(Rect(0, 0, 12, 12));
  auto far = MakeObject<TSeBitmapSkinObject>("far", Rect(INT32_MIN, INT32_MIN, INT32_MIN + 12, INT32_MIN + 12));
  far->SetBitmap(link);
  far->SetTileStyle(TscTileStyle::tsStretch);
  far->SetBitmaps(&bitmaps_);
  far->ResolveBitmaps();
  const TSeRegion region = far->GetRegion();
  EXPECT_FALSE(region.Contains({INT32_MIN, INT32_MIN}));
  EXPECT_TRUE(region.Contains({INT32_MIN + 1, INT32_MIN}));
  EXPECT_TRUE(region.Contains({INT32_MIN + 11, INT32_MIN + 11}));
  // Beyond any window: the bounds, without a mask as large as the object.
  far->SetBounds(Rect(0, 0, 100000, 100000));
  EXPECT_EQ(far->GetRegion(), TSeRegion::FromRect(Rect(0, 0, 100000, 100000)));
  // Tall and narrow: drawn in strips, the key found in the first.
  far->SetBounds(Rect(0, 0, 12, 200000));
  EXPECT_FALSE(far->GetRegion().Contains({0, 0}));
  // The key comes from the first strip and the bottom row from a later one, and both end up in the
  // one region.
  EXPECT_TRUE(far->GetRegion().Contains({0, 199999}));
}

// Margins 16 and 12 become the corner sizes of the rounded outline. Drawing leaves the canvas
// background inside the form, and a zero width makes the region empty.
TEST_F(SkinRegions, RoundMaskObjectsShapeButDrawNothing) {
  auto form = MakeObject("form", Rect(10, 10, 50, 40));
  form->SetKind(TSeKind::skRoundMask);
  form->SetMarginLeft(16);
  form->SetMarginTop(12);
  EXPECT_EQ(form->GetRegion(), TSeRegion::RoundRect(Rect(10, 10, 50, 40), 16, 12));
  auto canvas = Canvas(60, 60);
  form->Draw(*canvas, {});
  EXPECT_EQ(canvas->Pixels(30, 25), kBackground);
  form->SetBounds(Rect(10, 10, 10, 40));
  EXPECT_TRUE(form->GetRegion().Empty()) << "zero size gives none";
}

}  // namespace
}  // namespace kestrune
