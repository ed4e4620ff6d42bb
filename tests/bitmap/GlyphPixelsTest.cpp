/*
 * Checks four small bitmap helpers against pixels worked by hand: turning a sideways text bitmap
 * upright, recolouring a frame glyph, making and drawing a one-colour silhouette, and turning
 * key-repeat settings into milliseconds. Each bitmap test fills a tiny bitmap with SetRow, runs
 * one helper, and compares the whole pixel buffer through PixelsOf.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bitmap/FrameGlyph.h"
#include "bitmap/KeyRepeat.h"
#include "bitmap/Silhouette.h"
#include "bitmap/VerticalText.h"

namespace kestrune {
namespace {

// Reads the buffer as Width*Height contiguous pixels, so a 2 by 3 result comes back as six pixels,
// row after row.
std::vector<TteColor> PixelsOf(const TteBitmap& bitmap) {
  return std::vector<TteColor>(bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height());
}

void SetRow(TteBitmap& bitmap, std::int32_t y, std::vector<TteColor> row) {
  for (std::size_t x = 0; x < row.size(); ++x) bitmap.SetPixels(static_cast<std::int32_t>(x), y, row[x]);
}

// A and B are opaque and differ from the key, so each moved pixel can be traced to where it came
// from.
constexpr TteColor K = kTransparentKey, A = 0xFF0000AAu, B = 0xFF0000BBu;

TEST(VerticalTextTest, QuarterTurnEitherWay) {
  TteBitmap turned;  // 3 wide, 2 high
  turned.SetSize(3, 2);
  SetRow(turned, 0, {A, K, K});
  SetRow(turned, 1, {K, 0xFF7F007Fu, B});  // a key pixel is a hole whatever its alpha

  struct Case {
    bool clockwise;
    std::vector<TteColor> upright;  // 2 wide, 3 high, row by row
  };
  // Clockwise (x, y) -> (1 - y, x); otherwise (x, y) -> (y, 2 - x).
  for (const Case& c : {Case{true, {K, A, K, K, B, K}}, Case{false, {K, B, K, K, A, K}}}) {
    TteBitmap upright;
    TurnVerticalText(turned, upright, c.clockwise);
    ASSERT_EQ(upright.Width(), 2);
    ASSERT_EQ(upright.Height(), 3);
    EXPECT_EQ(PixelsOf(upright), c.upright) << c.clockwise;
    // The upright bitmap is marked transparent, so its K pixels stay holes when it is drawn.
    EXPECT_TRUE(upright.Transparent());
  }
}

TEST(FrameGlyphTest, OnlyExactBlackBecomesTheStroke) {
  TteBitmap glyph;
  glyph.SetSize(2, 2);
  SetRow(glyph, 0, {0, 0xFF000000u});
  SetRow(glyph, 1, {0x00FFFFFFu, 0});
  RecolorFrameGlyph(glyph, clRed);
  // Clear black 0 and clear white both become K, while opaque black 0xFF000000 takes red.
  EXPECT_EQ(PixelsOf(glyph), (std::vector<TteColor>{0xFFFF0000u, K, K, 0xFFFF0000u}));
  EXPECT_TRUE(glyph.Transparent());
}

TEST(SilhouetteTest, ShapeShowsInOneColourAtPartialAlpha) {
  TteBitmap shape;
  shape.SetSize(3, 1);
  SetRow(shape, 0, {0xFF82037Cu /* within 5 of the key */, 0x00123456u /* already clear */, 0x01ABCDEFu});
  TteBitmap silhouette;
  MakeSilhouette(shape, 0x404040, silhouette);
  EXPECT_TRUE(silhouette.AlphaBlend());
  // The near-key pixel becomes the key, the clear pixel is kept as it is, and the alpha 1 pixel
  // takes 0x404040 at alpha 0x64, which is 100.
  EXPECT_EQ(PixelsOf(silhouette), (std::vector<TteColor>{kTransparentKey, 0x00123456u, 0x64404040u}));

  TteBitmap target;
  target.SetSize(4, 1);
  SetRow(target, 0, {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu});
  // Drawn at x 1, the shape covers target pixels 1 to 3; only pixel 3 changes, since pixel 1 lies
  // under the near-key pixel and pixel 2 under the clear one.
  DrawSilhouette(target, 1, 0, 0x404040, shape);
  // Blend of 0x40 at alpha 100 over 0xFF: (0x40 * 100 + 0xFF * 156) >> 8 = 180;
  // alpha (100 * 100 + 255 * 156) >> 8 = 194.
  EXPECT_EQ(PixelsOf(target), (std::vector<TteColor>{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xC2B4B4B4u}));
}

TEST(KeyRepeatTest, DelayAndIntervalFromSettings) {
  EXPECT_EQ(KeyRepeatDelayFromSetting(0), 200);
  EXPECT_EQ(KeyRepeatDelayFromSetting(3), 800);
  // A negative delay setting gives the same 200 as setting 0.
  EXPECT_EQ(KeyRepeatDelayFromSetting(-7), 200);
  EXPECT_EQ(KeyRepeatIntervalFromSetting(0), 435);   // 1000 / 2.3 = 434.8
  EXPECT_EQ(KeyRepeatIntervalFromSetting(31), 14);   // 1000 / 73.6 = 13.6
  // An interval setting above 31 gives the same 14 as setting 31.
  EXPECT_EQ(KeyRepeatIntervalFromSetting(1000), 14);
}

}  // namespace
}  // namespace kestrune
