/*
 * Checks GetRegion, which builds a region from a bitmap's non-key pixels placed at a given offset.
 */
#include <gtest/gtest.h>

#include "BitmapWinTesting.h"
#include "bitmap/win/BitmapDrawDC.h"

namespace kestrune::testing {
namespace {

TEST(GetRegion, CoversTheNonKeyPixelsMoved) {
  TteBitmap bitmap;
  // An empty bitmap yields no region.
  EXPECT_FALSE(GetRegion(bitmap, 0, 0));
  bitmap.SetSize(6, 4);
  bitmap.Fill(TeColor(9, 9, 9));
  bitmap.FillRect({2, 1, 4, 3}, kTransparentKey | 0xFF000000u);  // alpha does not matter
  // The key block x 2 to 3, y 1 to 2, shifted by (10, 20), becomes the hole x 12 to 13, y 21 to
  // 22.
  TRegionHandle region = GetRegion(bitmap, 10, 20);
  ASSERT_TRUE(region);
  EXPECT_TRUE(::PtInRegion(region.get(), 10, 20));
  EXPECT_TRUE(::PtInRegion(region.get(), 15, 23));
  EXPECT_FALSE(::PtInRegion(region.get(), 12, 21));
  EXPECT_FALSE(::PtInRegion(region.get(), 13, 22));
  EXPECT_TRUE(::PtInRegion(region.get(), 14, 21));
  // The 6-wide bitmap at x 10 ends at 15, so 16 is outside.
  EXPECT_FALSE(::PtInRegion(region.get(), 16, 20));
  EXPECT_FALSE(::PtInRegion(region.get(), 9, 20));
}

// Far more runs than a fixed buffer of 5,001 rectangles would hold.
TEST(GetRegion, KeepsEveryRunOfALargeCheckerboard) {
  TteBitmap bitmap;
  bitmap.SetSize(200, 80);
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.SetPixels(x, y, (x + y) % 2 ? kTransparentKey : TeColor(1, 1, 1));
  TRegionHandle region = GetRegion(bitmap, 0, 0);
  ASSERT_TRUE(region);
  for (int y : {0, 40, 79}) {
    for (int x : {0, 1, 100, 198, 199}) EXPECT_EQ(::PtInRegion(region.get(), x, y) != 0, (x + y) % 2 == 0) << x << "," << y;
  }
}

}  // namespace
}  // namespace kestrune::testing
