// The shadow's fading fills over a capture, translucency of frame and
// client, the show picture's keying and the incremental capture's bands.
#include <gtest/gtest.h>

#include <vector>

#include "forms/ShadowBlend.h"

namespace kestrune {
namespace {

constexpr TteColor kWhite = 0xFFFFFFFFu;
constexpr TteColor kBlue = 0xFF0000FFu;

// The shadow's alpha a over an opaque white capture.
TteColor OverWhite(std::uint8_t a) {
  const std::uint32_t c = (0x3Fu * a + 0xFFu * (256u - a)) >> 8;
  const std::uint32_t alpha = (std::uint32_t{a} * a + 0xFFu * (256u - a)) >> 8;
  return (alpha << 24) | (c << 16) | (c << 8) | c;
}

void Make(TteBitmap& bitmap, std::int32_t w, std::int32_t h, TteColor color) {
  bitmap.SetSize(w, h);
  bitmap.Fill(color);
}

TEST(ShadowBlendTest, FadingFillRampsOutwardAndCutsTheCorner) {
  TteBitmap bitmap;
  Make(bitmap, 10, 10, 0);
  FadingFill(bitmap, {0, 0, 10, 10}, TFadeCorner::kfcBottomRight);
  // Along the middle row, from the inside to the right edge.
  EXPECT_EQ(TeAlpha(bitmap.Pixels(5, 5)), 128);
  EXPECT_EQ(TeAlpha(bitmap.Pixels(7, 5)), 108);
  EXPECT_EQ(TeAlpha(bitmap.Pixels(8, 5)), 58);
  EXPECT_EQ(TeAlpha(bitmap.Pixels(9, 5)), 8);
  EXPECT_EQ(TeAlpha(bitmap.Pixels(5, 9)), 8);
  // The diagonal corner.
  EXPECT_EQ(TeAlpha(bitmap.Pixels(9, 9)), 8);
  EXPECT_EQ(TeAlpha(bitmap.Pixels(8, 8)), 8);
  EXPECT_EQ(TeAlpha(bitmap.Pixels(7, 7)), 58);
  EXPECT_EQ(bitmap.Pixels(6, 6), kShadowColor);
  EXPECT_EQ(bitmap.Pixels(0, 0), kShadowColor);
}

TEST(ShadowBlendTest, FadingFillOfTinyRectanglesStaysInside) {
  for (const TRect& r : {TRect{0, 0, 1, 1}, TRect{3, 3, 2, 2}, TRect{-5, -5, 2, 2}, TRect{8, 8, 40, 40}}) {
    TteBitmap bitmap;
    Make(bitmap, 10, 10, 0);
    FadingFill(bitmap, r, TFadeCorner::kfcTopRight);
    FadingFill(bitmap, r, TFadeCorner::kfcBottomLeft);
  }
}

// A 40 x 30 form with client (3, 20, 37, 27) and a 4-pixel shadow.
TShadowFrame Frame(std::int32_t size) { return {{40, 30}, {44, 34}, {3, 20, 37, 27}, size}; }

TEST(ShadowBlendTest, ShadowRampOverTheCapture) {
  TteBitmap frame, capture;
  Make(frame, 44, 34, 0);
  Make(capture, 44, 34, kWhite);
  DrawShadow(frame, capture, Frame(4));
  // The right strip, across a row in its middle: 128 beside the client to 8
  // at the window's edge.
  EXPECT_EQ(frame.Pixels(38, 24), OverWhite(128));
  EXPECT_EQ(frame.Pixels(41, 24), OverWhite(108));
  EXPECT_EQ(frame.Pixels(42, 24), OverWhite(58));
  EXPECT_EQ(frame.Pixels(43, 24), OverWhite(8));
  // Down the bottom strip.
  EXPECT_EQ(frame.Pixels(20, 30), OverWhite(128));
  EXPECT_EQ(frame.Pixels(20, 31), OverWhite(108));
  EXPECT_EQ(frame.Pixels(20, 33), OverWhite(8));
  // Above the right strip and left of the bottom strip: the capture alone.
  EXPECT_EQ(frame.Pixels(40, 1), kWhite);
  EXPECT_EQ(frame.Pixels(1, 32), kWhite);
  // The form's own area away from the strips is not touched.
  EXPECT_EQ(frame.Pixels(10, 10), 0u);
}

TEST(ShadowBlendTest, NoShadowWhileTheSizeIsZeroOrLess) {
  for (std::int32_t size : {0, -3}) {
    TteBitmap frame, capture;
    Make(frame, 44, 34, kBlue);
    Make(capture, 44, 34, kWhite);
    DrawShadow(frame, capture, Frame(size));
    for (std::int32_t y = 0; y < 34; ++y) {
      for (std::int32_t x = 0; x < 44; ++x) ASSERT_EQ(frame.Pixels(x, y), kBlue);
    }
  }
}

TEST(ShadowBlendTest, FrameStripsBlendAndClientStaysOpaque) {
  TteBitmap frame, capture;
  Make(frame, 40, 30, 0xFF000000u);  // black frame
  Make(capture, 40, 30, kWhite);
  BlendFrame(frame, capture, {3, 20, 37, 27}, {40, 30}, 150);
  const std::uint32_t c = (0xFFu * (256u - 150)) >> 8;
  const TteColor blended = ((((150u * 150u) + 0xFFu * (256u - 150)) >> 8) << 24) | (c << 16) | (c << 8) | c;
  for (TPoint p : {TPoint{0, 0}, TPoint{39, 29}, TPoint{1, 22}, TPoint{38, 22}, TPoint{20, 28}}) {
    EXPECT_EQ(frame.Pixels(p.X, p.Y), blended) << p.X << "," << p.Y;
  }
  EXPECT_EQ(frame.Pixels(20, 22), 0xFF000000u);
}

TEST(ShadowBlendTest, ClientBlendsOverTheCaptureAtItsOffset) {
  TteBitmap client, capture;
  Make(client, 10, 10, 0xFF000000u);
  Make(capture, 20, 20, kWhite);
  capture.FillRect({5, 5, 6, 6}, kBlue);  // lands at the client's (0, 0)
  BlendClient(client, capture, {5, 5}, 0, {0, 0, 2, 2});
  EXPECT_EQ(client.Pixels(0, 0), kBlue);
  EXPECT_EQ(client.Pixels(1, 1), kWhite);
  EXPECT_EQ(client.Pixels(3, 3), 0xFF000000u);  // outside the part asked for
}

// upper made value opaque over lower, channel by channel as the bitmap
// library documents its blend (alpha 0 gives lower, 255 gives upper).
TteColor Translucent(TteColor upper, TteColor lower, std::uint32_t value) {
  if (value == 0) return lower;
  if (value == 255) return upper | 0xFF000000u;
  std::uint32_t result = (((value * value) + (lower >> 24) * (256u - value)) >> 8) << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t u = (upper >> shift) & 0xFF;
    const std::uint32_t l = (lower >> shift) & 0xFF;
    result |= ((u * value + l * (256u - value)) >> 8) << shift;
  }
  return result;
}

TEST(ShadowBlendTest, ClientBlendsEveryPixelWhereverTheCaptureReaches) {
  struct TCase {
    std::int32_t captureSize;  // square; 8 leaves the client's lower right without capture
    std::uint8_t value;
  };
  constexpr TCase kCases[] = {{40, 0}, {40, 1}, {40, 128}, {40, 254}, {40, 255}, {8, 128}, {8, 255}};
  constexpr TPoint kOffset{2, 3};
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.captureSize * 1000 + c.value);
    TteBitmap client, capture;
    client.SetSize(23, 9);
    capture.SetSize(c.captureSize, c.captureSize);
    std::uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (std::int32_t y = 0; y < 9; ++y) {
      for (std::int32_t x = 0; x < 23; ++x) client.SetPixels(x, y, next());
    }
    for (std::int32_t y = 0; y < c.captureSize; ++y) {
      for (std::int32_t x = 0; x < c.captureSize; ++x) capture.SetPixels(x, y, next());
    }
    TteBitmap before;
    before.Assign(client);
    BlendClient(client, capture, kOffset, c.value);
    for (std::int32_t y = 0; y < 9; ++y) {
      for (std::int32_t x = 0; x < 23; ++x) {
        const TteColor upper = before.Pixels(x, y);
        const bool under = x + kOffset.X < c.captureSize && y + kOffset.Y < c.captureSize;
        const TteColor expected = under ? Translucent(upper, capture.Pixels(x + kOffset.X, y + kOffset.Y), c.value)
                                        : (upper & 0x00FFFFFFu) | (TteColor{c.value} << 24);
        ASSERT_EQ(client.Pixels(x, y), expected) << x << "," << y;
      }
    }
  }
}

TEST(ShadowBlendTest, ShowPictureKeyedOutsideTheShapeInTheBorderZoneOnly) {
  TteBitmap picture;
  Make(picture, 24, 24, 0x00102030u);
  picture.SetPixels(12, 12, 0x0081037Cu);  // near the key: becomes the key
  // A shape with the top-left corner cut and a hole in the middle.
  const std::vector<TRect> shape = {{3, 0, 20, 3}, {0, 3, 20, 11}, {0, 11, 11, 12}, {13, 11, 20, 12}, {0, 12, 20, 20}};
  KeyShowPicture(picture, shape, {20, 20}, 4);
  EXPECT_EQ(picture.Pixels(0, 0), kTransparentKey);    // corner outside the shape
  EXPECT_EQ(picture.Pixels(5, 5), 0xFF102030u);        // inside, alpha 255
  EXPECT_EQ(picture.Pixels(22, 5), kTransparentKey);   // beyond the form, outside
  EXPECT_EQ(picture.Pixels(11, 11), 0xFF102030u);      // a hole strictly inside: untested
  EXPECT_EQ(picture.Pixels(12, 12), kTransparentKey);
}

TEST(ShadowBlendTest, CaptureBandsAroundTheOverlap) {
  const TCaptureUpdate first = PlanCaptureUpdate({}, {0, 0, 100, 50});
  EXPECT_EQ(first.ScreenBands, std::vector<TRect>{(TRect{0, 0, 100, 50})});
  EXPECT_TRUE(first.Overlap.IsEmpty());
  const TCaptureUpdate moved = PlanCaptureUpdate({0, 0, 100, 50}, {10, -5, 110, 45});
  EXPECT_EQ(moved.Overlap, (TRect{10, 0, 100, 45}));
  EXPECT_EQ(moved.ScreenBands, (std::vector<TRect>{{10, -5, 110, 0}, {100, 0, 110, 45}}));
  const TCaptureUpdate apart = PlanCaptureUpdate({0, 0, 10, 10}, {50, 50, 60, 60});
  EXPECT_EQ(apart.ScreenBands.size(), 1u);
}

}  // namespace
}  // namespace kestrune
