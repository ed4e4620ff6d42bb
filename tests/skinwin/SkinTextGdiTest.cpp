// The platform text painter: extents that grow with the text and the font,
// ink only inside the clip, and an saText child sized by it.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "bitmap/TteColor.h"
#include "themes/skin/SkinObject.h"
#include "themes/skin/win/SkinRegionWin.h"
#include "themes/skin/win/SkinTextGdi.h"

namespace kestrune {
namespace {

std::unique_ptr<TSeFont> MakeTahoma(std::int32_t Height) {
  auto font = std::make_unique<TSeFont>();
  font->SetName("Tahoma");
  font->SetHeight(Height);
  return font;
}

TEST(SkinGdiText, ExtentsGrowWithTheTextAndTheFont) {
  const TSeTextPainter& painter = GdiTextPainter();
  // Negative heights request character height, so -22 is twice the size of -11.
  const TSize one = painter.TextExtent(*MakeTahoma(-11), u"W");
  const TSize three = painter.TextExtent(*MakeTahoma(-11), u"WWW");
  const TSize large = painter.TextExtent(*MakeTahoma(-22), u"WWW");
  EXPECT_GT(one.Cx, 0);
  EXPECT_GT(one.Cy, 0);
  EXPECT_EQ(three.Cy, one.Cy);
  // Three W must be wider than twice a single W, and just as tall.
  EXPECT_GT(three.Cx, 2 * one.Cx);
  EXPECT_GT(large.Cx, three.Cx);
  EXPECT_GT(large.Cy, three.Cy);
  // Empty text measures zero in both directions.
  EXPECT_EQ(painter.TextExtent(*MakeTahoma(-11), u""), (TSize{0, 0}));
}

int CountInk(const TteBitmap& Bitmap, const TRect& Area) {
  int ink = 0;
  for (std::int32_t y = Area.Top; y < Area.Bottom; ++y) {
    for (std::int32_t x = Area.Left; x < Area.Right; ++x) {
      // Any pixel whose colour is not white counts as ink; alpha is ignored.
      if ((Bitmap.Pixels(x, y) & 0x00FFFFFF) != 0x00FFFFFF) ++ink;
    }
  }
  return ink;
}

TEST(SkinGdiText, InkStaysInsideTheClip) {
  TteBitmap canvas;
  canvas.SetSize(80, 30);
  canvas.Fill(0xFFFFFFFF);
  const TRect clip = Rect(10, 0, 40, 30);
  // The text starts at x=0, left of the clip, and eight Ws reach past x=40, so both sides of the
  // clip would get ink if it were not kept.
  GdiTextPainter().WriteText(canvas, 0, 5, clip, *MakeTahoma(-16), clBlack, u"WWWWWWWW");
  EXPECT_GT(CountInk(canvas, clip), 20);
  EXPECT_EQ(CountInk(canvas, Rect(0, 0, 10, 30)), 0);
  EXPECT_EQ(CountInk(canvas, Rect(40, 0, 80, 30)), 0);
}

TEST(SkinGdiText, TextAlignedChildrenTakeTheMeasuredWidth) {
  auto parent = std::make_unique<TSeSkinObject>(nullptr);
  parent->SetBounds(Rect(0, 0, 200, 20));
  auto& child = parent->AddChild(std::make_unique<TSeSkinObject>(nullptr));
  child.SetAlign(TSeAlign::saText);
  child.SetText(u"Caption");
  child.SetTextMarginLeft(4);
  child.SetTextMarginRight(6);
  parent->SetTextPainter(&GdiTextPainter());
  parent->Realign();
  // The expected width is the measured text plus the margins, 4 + 6 = 10.
  EXPECT_EQ(child.Width(), GdiTextPainter().TextExtent(child.GetFont(), u"Caption").Cx + 10);
}

TEST(SkinPlatformRegion, HoldsExactlyTheRegionsPixels) {
  const TSeRegion region = TSeRegion::RoundRect(Rect(3, 2, 43, 32), 16, 12);
  TRegionHandle handle = PlatformRegion(region);
  ASSERT_TRUE(handle);
  RECT box{};
  ASSERT_NE(::GetRgnBox(handle.get(), &box), ERROR);
  EXPECT_EQ((TRect{box.left, box.top, box.right, box.bottom}), region.BoundsRect());
  // The 48x36 scan covers the box from (3,2) to (43,32) with a margin, so pixels outside the
  // region are checked as well.
  for (int y = 0; y < 36; ++y) {
    for (int x = 0; x < 48; ++x) {
      EXPECT_EQ(::PtInRegion(handle.get(), x, y) != FALSE, region.Contains({x, y})) << x << "," << y;
    }
  }
  // An empty region gives no handle.
  EXPECT_FALSE(PlatformRegion(TSeRegion()));
}

}  // namespace
}  // namespace kestrune
