/*
 * Checks GradientBands, which splits a rectangle into solid bands that step from one colour to
 * another, across columns when its flag is false and down rows when it is true. Each band's
 * channels are rounded separately, halves going to even, and tall rectangles are split into at
 * most 255 contiguous bands of 2 or 3 rows. FillGradient and CheckerFill paint into a bitmap,
 * clipped to it, while keeping the band or parity layout of the whole rectangle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bitmap/Checker.h"
#include "bitmap/Gradient.h"
#include "framework/core/SysColors.h"

namespace kestrune {
namespace {

// Repeats the level in each of the three colour bytes, so 128 gives 0x808080.
TColor Grey(int level) { return static_cast<TColor>(level * 0x010101); }

TEST(GradientTest, TenPixelsBlackToWhiteGiveTenOnePixelBands) {
  // Band i: round(i * 255 / 10), halves to even: 25.5 -> 26, 76.5 -> 76,
  // 127.5 -> 128, 178.5 -> 178, 229.5 -> 230.
  const int levels[] = {0, 26, 51, 76, 102, 128, 153, 178, 204, 230};
  // With the flag false, the 10-wide rectangle gives ten one-pixel columns, each spanning the full
  // height from 5 to 8.
  const auto bands = GradientBands(Rect(20, 5, 30, 8), clBlack, clWhite, false);
  ASSERT_EQ(bands.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(bands[i].Rect, Rect(20 + i, 5, 21 + i, 8)) << i;
    EXPECT_EQ(bands[i].Color, Grey(levels[i])) << i;
  }
}

TEST(GradientTest, ChannelsMoveIndependently) {
  // Red to blue over two rows: the second band is half way, 127.5 -> 128.
  const auto bands = GradientBands(Rect(0, 0, 4, 2), clRed, clBlue, true);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].Rect, Rect(0, 0, 4, 1));
  EXPECT_EQ(bands[0].Color, clRed);
  EXPECT_EQ(bands[1].Rect, Rect(0, 1, 4, 2));
  EXPECT_EQ(bands[1].Color, 0x800080u);
}

TEST(GradientTest, TallRectanglesUseAtMost255ContiguousBands) {
  // 600 rows over 255 bands is about 2.35 rows a band, so every band holds 2 or 3 rows and
  // together they run from 100 to 700.
  const auto bands = GradientBands(Rect(0, 100, 1, 700), clBlack, clWhite, true);
  ASSERT_EQ(bands.size(), 255u);
  EXPECT_EQ(bands.front().Rect.Top, 100);
  EXPECT_EQ(bands.back().Rect.Bottom, 700);
  for (std::size_t i = 1; i < bands.size(); ++i) {
    EXPECT_EQ(bands[i].Rect.Top, bands[i - 1].Rect.Bottom);
    EXPECT_GE(bands[i].Rect.Height(), 2);
    EXPECT_LE(bands[i].Rect.Height(), 3);
  }
  EXPECT_EQ(bands.back().Color, Grey(254));  // 254 * 255 / 255
}

TEST(GradientTest, EmptyOrHugeRectangles) {
  EXPECT_TRUE(GradientBands(Rect(5, 5, 5, 10), clBlack, clWhite, false).empty());
  EXPECT_TRUE(GradientBands(Rect(5, 5, 0, 10), clBlack, clWhite, true).empty());
  // The height saturates at INT32_MAX, so the bands end at INT32_MIN + INT32_MAX, which is -1.
  const auto bands = GradientBands(Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), clBlack, clWhite, true);
  ASSERT_EQ(bands.size(), 255u);
  EXPECT_EQ(bands.front().Rect.Top, INT32_MIN);
  EXPECT_EQ(bands.back().Rect.Bottom, -1);  // the height saturates at INT32_MAX
}

TEST(GradientTest, SystemColoursAreResolved) {
  // clBtnFace at both ends resolves to ClassicSysColor(15), so all three bands take that colour.
  const auto bands = GradientBands(Rect(0, 0, 3, 1), clBtnFace, clBtnFace, false);
  ASSERT_EQ(bands.size(), 3u);
  for (const auto& band : bands) EXPECT_EQ(band.Color, ClassicSysColor(15));
}

TEST(GradientTest, ClippedFillKeepsTheBandsOfTheWholeRectangle) {
  TteBitmap bitmap;
  bitmap.SetSize(3, 2);
  bitmap.SetAlphaBlend(true);  // opaque colours replace pixels all the same
  // The rectangle runs from -5 to 5, so bitmap pixels 0, 1 and 2 take levels 128, 153 and 178 of
  // the ten-band ramp, written as 0x80, 0x99 and 0xB2; row 1 lies outside it.
  FillGradient(bitmap, Rect(-5, 0, 5, 1), clBlack, clWhite, false);
  // Pixels 0..2 are bands 5..7 of the ten.
  EXPECT_EQ(bitmap.Pixels(0, 0), 0xFF808080u);
  EXPECT_EQ(bitmap.Pixels(1, 0), 0xFF999999u);
  EXPECT_EQ(bitmap.Pixels(2, 0), 0xFFB2B2B2u);
  EXPECT_EQ(bitmap.Pixels(0, 1), 0u);
}

TEST(CheckerTest, ParityOfColumnAndRowPicksTheColour) {
  TteBitmap bitmap;
  bitmap.SetSize(4, 3);
  // Clipped, this rectangle covers columns 0 to 2 of rows 0 and 1; here a pixel whose x + y is odd
  // takes red, one whose x + y is even takes blue, and column 3 and row 2 stay 0.
  CheckerFill(bitmap, Rect(-2, -2, 3, 2), clRed, clBlue);
  const TteColor a = 0xFFFF0000u, b = 0xFF0000FFu;
  const std::vector<TteColor> expect = {b, a, b, 0,  //
                                        a, b, a, 0,  //
                                        0, 0, 0, 0};
  EXPECT_EQ(std::vector<TteColor>(bitmap.Bits(), bitmap.Bits() + 12), expect);
  // A rectangle spanning the whole int range covers every pixel, so the corner (3, 2) is painted
  // too.
  CheckerFill(bitmap, Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), clRed, clBlue);
  EXPECT_EQ(bitmap.Pixels(3, 2), a);  // 3 odd, 2 even
}

}  // namespace
}  // namespace kestrune
