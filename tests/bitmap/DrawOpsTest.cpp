// Draw, Tile and DrawUnder between bitmaps: modes, nearest-pixel stretching,
// clipping and tiling, with pixels worked by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bitmap/BitmapDraw.h"
#include "bitmap/TteBitmap.h"

namespace kestrune {
namespace {

constexpr TteColor kBackground = 0xFF445566;

// An opaque pixel that names its own position.
constexpr TteColor Code(std::int32_t x, std::int32_t y) { return 0xFF000000u | (TteColor(y) << 8) | TteColor(x); }

struct Coded : TteBitmap {
  Coded(std::int32_t width, std::int32_t height) {
    SetSize(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
      for (std::int32_t x = 0; x < width; ++x) SetPixels(x, y, Code(x, y));
    }
  }
};

struct Filled : TteBitmap {
  Filled(std::int32_t width, std::int32_t height, TteColor color) {
    SetSize(width, height);
    Fill(color);
  }
};

std::vector<TteColor> Row(const TteBitmap& bitmap, std::int32_t y) {
  std::vector<TteColor> row;
  for (std::int32_t x = 0; x < bitmap.Width(); ++x) row.push_back(bitmap.Pixels(x, y));
  return row;
}

TEST(DrawOpsTest, OneByOneTargetTakesTheCentreSample) {
  const Coded source(5, 5);
  Filled target(1, 1, kBackground);
  source.Draw(target, TRect{0, 0, 1, 1}, TRect{0, 0, 5, 5});
  EXPECT_EQ(target.Pixels(0, 0), Code(2, 2));  // (0 + 5 - 1) div 2 on both axes
}

struct StretchCase {
  std::int32_t SourceWidth;
  std::int32_t TargetWidth;
  std::vector<std::int32_t> Columns;
};

// Column x takes round(x * (sW - 1) / (dW - 1)), halves to even.
const StretchCase kStretchCases[] = {
    {3, 5, {0, 0, 1, 2, 2}},           // ratio 0.5: 0.5 -> 0, 1.5 -> 2
    {4, 7, {0, 0, 1, 2, 2, 2, 3}},     // ratio 0.5: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2
    {2, 4, {0, 0, 1, 1}},              // ratio 1/3: 0.33 -> 0, 0.67 -> 1
    {7, 3, {0, 3, 6}},                 // ratio 3
    {5, 2, {0, 4}},                    // the ends map to the ends
    {6, 1, {2}},                       // (0 + 6 - 1) div 2
};

TEST(DrawOpsTest, StretchTakesTheNearestColumn) {
  for (const StretchCase& c : kStretchCases) {
    const Coded source(c.SourceWidth, 1);
    Filled target(c.TargetWidth, 1, kBackground);
    source.Draw(target, TRect{0, 0, c.TargetWidth, 1}, TRect{0, 0, c.SourceWidth, 1});
    std::vector<TteColor> expected;
    for (std::int32_t column : c.Columns) expected.push_back(Code(column, 0));
    EXPECT_EQ(Row(target, 0), expected) << c.SourceWidth << " to " << c.TargetWidth;
  }
}

// Halves go to even however far the span lies from 0, up to the last column
// a bitmap could have.
TEST(DrawOpsTest, NearestSourceIndexRoundsHalvesToEvenAtTheEndOfTheRange) {
  constexpr std::int32_t kStart = 2147483640;
  const struct {
    std::int64_t Offset;
    std::int32_t Expected;
  } cases[] = {{0, kStart}, {1, kStart}, {2, kStart + 1}, {3, kStart + 2}, {5, kStart + 2}, {7, kStart + 4},
               {11, kStart + 6}, {12, kStart + 6}};
  // Seven source columns over thirteen: a ratio of one half.
  for (const auto& c : cases) EXPECT_EQ(NearestSourceIndex(c.Offset, 13, kStart, kStart + 7), c.Expected) << c.Offset;
}

TEST(DrawOpsTest, StretchRepeatsRowsInEveryMode) {
  // 2x2 to 4x4: rows and columns 0, 0, 1, 1 (ratio 1/3).
  Coded source(2, 2);
  source.SetPixels(1, 1, 0x80C8C8C8);
  for (bool blend : {false, true}) {
    source.SetAlphaBlend(blend);
    Filled target(4, 4, 0);
    source.Draw(target, TRect{0, 0, 4, 4}, TRect{0, 0, 2, 2});
    // Blended: (200 * 128) >> 8 = 100 over 0, alpha (128 * 128) >> 8 = 64.
    const TteColor corner = blend ? 0x40646464 : 0x80C8C8C8;
    EXPECT_EQ(Row(target, 0), (std::vector<TteColor>{Code(0, 0), Code(0, 0), Code(1, 0), Code(1, 0)}));
    EXPECT_EQ(Row(target, 1), Row(target, 0));
    EXPECT_EQ(Row(target, 2), (std::vector<TteColor>{Code(0, 1), Code(0, 1), corner, corner}));
    EXPECT_EQ(Row(target, 3), Row(target, 2));
  }
}

TEST(DrawOpsTest, SourceReachingOutsideDrawsNothing) {
  const Coded source(10, 10);
  Filled target(10, 10, kBackground);
  source.Draw(target, TRect{0, 0, 11, 10}, TRect{-1, 0, 10, 10});
  source.Draw(target, 0, 0, TRect{0, 0, 10, 11});
  EXPECT_EQ(Row(target, 0), std::vector<TteColor>(10, kBackground));
}

TEST(DrawOpsTest, DestinationIsClippedToTheTarget) {
  const Coded source(4, 4);
  Filled target(4, 4, kBackground);
  source.Draw(target, -2, -1);
  EXPECT_EQ(Row(target, 0), (std::vector<TteColor>{Code(2, 1), Code(3, 1), kBackground, kBackground}));
  EXPECT_EQ(Row(target, 2), (std::vector<TteColor>{Code(2, 3), Code(3, 3), kBackground, kBackground}));
  EXPECT_EQ(Row(target, 3), std::vector<TteColor>(4, kBackground));
}

TEST(DrawOpsTest, SourceFlagsChooseTheMode) {
  // Pixels: the key at full alpha, a half-alpha grey, an opaque colour.
  TteBitmap source;
  source.SetSize(3, 1);
  source.SetPixels(0, 0, 0xFF7F007F);
  source.SetPixels(1, 0, 0x80C8C8C8);
  source.SetPixels(2, 0, 0x00123456);
  struct Case {
    bool AlphaBlend, Transparent;
    std::vector<TteColor> Expected;  // over a target of 0
  };
  const Case cases[] = {
      // copy: all four bytes
      {false, false, {0xFF7F007F, 0x80C8C8C8, 0x00123456}},
      // key: the key is a hole, the rest opaque
      {false, true, {0x00000000, 0xFFC8C8C8, 0xFF123456}},
      // blend (wins over key): 255 copies, 128 blends, 0 leaves the target
      {true, true, {0xFF7F007F, 0x40646464, 0x00000000}},
  };
  for (const Case& c : cases) {
    source.SetAlphaBlend(c.AlphaBlend);
    source.SetTransparent(c.Transparent);
    Filled target(3, 1, 0);
    source.Draw(target, 0, 0);
    EXPECT_EQ(Row(target, 0), c.Expected) << c.AlphaBlend << c.Transparent;
  }
}

TEST(DrawOpsTest, DrawingOntoItselfReadsTheOriginalPixels) {
  Coded bitmap(4, 2);
  bitmap.Draw(bitmap, 1, 0, TRect{0, 0, 3, 2});
  EXPECT_EQ(Row(bitmap, 0), (std::vector<TteColor>{Code(0, 0), Code(0, 0), Code(1, 0), Code(2, 0)}));
  EXPECT_EQ(Row(bitmap, 1), (std::vector<TteColor>{Code(0, 1), Code(0, 1), Code(1, 1), Code(2, 1)}));
}

TEST(DrawOpsTest, BottomUpViewsAreAddressedByRow) {
  // Memory holds row 1 first: the view starts at the last stored row.
  const Coded source(2, 2);
  std::vector<TteColor> memory(4, 0);
  const TPixelView bottomUp{memory.data() + 2, 2, 2, -2};
  DrawPixels(bottomUp, 0, 0, PixelView(source), TRect{0, 0, 2, 2}, TDrawMode::Copy);
  EXPECT_EQ(memory, (std::vector<TteColor>{Code(0, 1), Code(1, 1), Code(0, 0), Code(1, 0)}));
}

TEST(DrawOpsTest, TilesAreLaidColumnByColumnAndCutAtTheEdges) {
  std::vector<TRect> tiles, parts;
  ForEachTile(TRect{0, 0, 25, 12}, TRect{3, 4, 13, 14}, kNoRect, TRect{0, 0, 100, 100},
              [&](const TRect& tile, const TRect& part) {
                tiles.push_back(tile);
                parts.push_back(part);
              });
  const std::vector<TRect> expectedTiles{{0, 0, 10, 10},  {0, 10, 10, 12},  {10, 0, 20, 10},
                                         {10, 10, 20, 12}, {20, 0, 25, 10}, {20, 10, 25, 12}};
  const std::vector<TRect> expectedParts{{3, 4, 13, 14}, {3, 4, 13, 6}, {3, 4, 13, 14},
                                         {3, 4, 13, 6},  {3, 4, 8, 14}, {3, 4, 8, 6}};
  EXPECT_EQ(tiles, expectedTiles);
  EXPECT_EQ(parts, expectedParts);
}

TEST(DrawOpsTest, TileFillsTheRectangleWithTheSourceRepeated) {
  const Coded source(10, 10);
  Filled target(30, 14, kBackground);
  source.Tile(target, TRect{0, 0, 25, 12}, TRect{0, 0, 10, 10});
  for (std::int32_t y = 0; y < 14; ++y) {
    for (std::int32_t x = 0; x < 30; ++x) {
      const TteColor expected = x < 25 && y < 12 ? Code(x % 10, y % 10) : kBackground;
      ASSERT_EQ(target.Pixels(x, y), expected) << x << "," << y;
    }
  }
}

TEST(DrawOpsTest, TileOntoItselfRepeatsTheSourceAsItWas) {
  // The source span (1..3) lies under the first tiles: each tile still shows
  // the two pixels that were there when the call began.
  Coded bitmap(8, 1);
  bitmap.Tile(bitmap, TRect{2, 0, 8, 1}, TRect{1, 0, 3, 1});
  EXPECT_EQ(Row(bitmap, 0), (std::vector<TteColor>{Code(0, 0), Code(1, 0), Code(1, 0), Code(2, 0), Code(1, 0),
                                                  Code(2, 0), Code(1, 0), Code(2, 0)}));
}

TEST(DrawOpsTest, TileSkipsTilesMissingTheClipButDrawsOthersWhole) {
  const Coded source(10, 10);
  Filled target(30, 14, kBackground);
  source.Tile(target, TRect{0, 0, 25, 12}, TRect{0, 0, 10, 10}, TRect{12, 3, 13, 4});
  EXPECT_EQ(target.Pixels(10, 0), Code(0, 0));  // the one tile under the clip, whole
  EXPECT_EQ(target.Pixels(19, 9), Code(9, 9));
  EXPECT_EQ(target.Pixels(9, 0), kBackground);
  EXPECT_EQ(target.Pixels(20, 0), kBackground);
  EXPECT_EQ(target.Pixels(10, 10), kBackground);
}

TEST(DrawOpsTest, TileWithNoOrReversedTileSizeStops) {
  const Coded source(10, 10);
  Filled target(8, 8, kBackground);
  for (const TRect& src : {TRect{0, 0, 0, 5}, TRect{5, 5, 0, 0}, TRect{0, 5, 5, 0}, TRect{INT32_MAX, 0, INT32_MIN, 5}}) {
    source.Tile(target, TRect{0, 0, 8, 8}, src);
    EXPECT_EQ(Row(target, 0), std::vector<TteColor>(8, kBackground));
  }
}

TEST(DrawOpsTest, TileOverAHugeRectangleDrawsTheVisiblePart) {
  const Coded source(3, 2);
  Filled target(4, 2, kBackground);
  // The tile grid starts at INT32_MIN, so column 0 of the target is
  // (0 - INT32_MIN) mod 3 = 2147483648 mod 3 = 2 into a tile; rows likewise mod 2 = 0.
  source.Tile(target, TRect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, TRect{0, 0, 3, 2});
  EXPECT_EQ(Row(target, 0), (std::vector<TteColor>{Code(2, 0), Code(0, 0), Code(1, 0), Code(2, 0)}));
  EXPECT_EQ(Row(target, 1), (std::vector<TteColor>{Code(2, 1), Code(0, 1), Code(1, 1), Code(2, 1)}));
}

TEST(DrawOpsTest, DrawUnderFillsHolesAndBlendsOverTheSource) {
  TteBitmap self;
  self.SetSize(3, 1);
  self.SetPixels(0, 0, 0x00123456);  // alpha 0: takes the source
  self.SetPixels(1, 0, 0xFF123456);  // alpha 255: stays
  self.SetPixels(2, 0, 0x80C8C8C8);  // alpha 128 over the source
  const Filled source(3, 1, 0xFF000000);
  self.DrawUnder(source, 0, 0, TRect{0, 0, 3, 1});
  // (200 * 128 + 0 * 128) >> 8 = 100; alpha (128 * 128 + 255 * 128) >> 8 = 191.
  EXPECT_EQ(Row(self, 0), (std::vector<TteColor>{0xFF000000, 0xFF123456, 0xBF646464}));
}

TEST(DrawOpsTest, DrawUnderClipsTheSourceRectangleThenPlacesIt) {
  Filled self(4, 1, 0);
  const Coded source(3, 1);
  self.DrawUnder(source, 1, 0, TRect{-5, 0, 2, 1});  // clipped to (0, 0, 2, 1)
  EXPECT_EQ(Row(self, 0), (std::vector<TteColor>{0, Code(0, 0), Code(1, 0), 0}));
}

}  // namespace
}  // namespace kestrune
