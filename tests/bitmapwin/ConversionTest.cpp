/*
 * Checks conversions between TteBitmap and the framework's bitmap, picture, clipboard and graphic
 * types: which pixel format and alpha each direction gives, that rows keep their order, that a
 * graphic drawn into part of a bitmap leaves the rest alone, and that an unrelated source raises
 * EConvertError.
 */
#include <gtest/gtest.h>

#include "BitmapWinTesting.h"
#include "bitmap/win/BitmapConversions.h"
#include "framework/core/Exceptions.h"
#include "framework/win/Clipboard.h"
#include "framework/win/Graphics.h"

namespace kestrune::testing {
namespace {

void SetBitmapPixel(TBitmap& bitmap, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  // Bytes per pixel come from the format, 3 for 24 bits; bytes go in blue, green, red order, and
  // alpha only where a fourth byte exists.
  std::uint8_t* p = bitmap.ScanLine(y) + x * (bitmap.BitsPerPixel() / 8);
  p[0] = b, p[1] = g, p[2] = r;
  if (bitmap.BitsPerPixel() == 32) p[3] = a;
}

TEST(AssignFromBitmap, TwentyFourBitsBecomeOpaque) {
  TBitmap picture(3, 2, TPixelFormat::pf24bit);
  // Alpha 0 is passed but a 24-bit picture has no byte for it, so the result must be opaque.
  SetBitmapPixel(picture, 2, 1, 10, 20, 30, 0);
  TteBitmap bitmap;
  bitmap.Assign(picture);
  ASSERT_EQ(bitmap.Width(), 3);
  ASSERT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.Pixels(2, 1), TeColor(10, 20, 30, 255));
  EXPECT_EQ(bitmap.Pixels(0, 0), TeColor(0, 0, 0, 255));
  EXPECT_FALSE(bitmap.AlphaBlend());
}

TEST(AssignFromBitmap, ThirtyTwoBitsKeepAlpha) {
  TBitmap picture(2, 2, TPixelFormat::pf32bit);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) SetBitmapPixel(picture, x, y, 50, 60, 70, 255);
  // With one pixel at 128 the loaded bitmap must keep that alpha and come out blending.
  SetBitmapPixel(picture, 1, 0, 50, 60, 70, 128);
  TteBitmap bitmap;
  bitmap.Assign(picture);
  EXPECT_EQ(bitmap.Pixels(1, 0), TeColor(50, 60, 70, 128));
  EXPECT_EQ(bitmap.Pixels(0, 1), TeColor(50, 60, 70, 255));
  EXPECT_TRUE(bitmap.AlphaBlend());
}

TEST(AssignToBitmap, DrawsHonouringAlphaOverWhatTheBitmapHeld) {
  TteBitmap bitmap;
  bitmap.SetSize(2, 1);
  bitmap.SetPixels(0, 0, TeColor(200, 200, 200, 128));
  bitmap.SetPixels(1, 0, TeColor(90, 90, 90, 0));
  bitmap.SetAlphaBlend(true);
  TBitmap picture(2, 1, TPixelFormat::pf24bit);
  SetBitmapPixel(picture, 0, 0, 0, 0, 0, 0);
  SetBitmapPixel(picture, 1, 0, 40, 40, 40, 0);
  picture.Assign(bitmap);
  ASSERT_EQ(picture.PixelFormat(), TPixelFormat::pf32bit);
  const std::uint8_t* row = picture.ScanLine(0);
  // Byte 0 is the first pixel's blue: 200 at alpha 128 over the picture's black gives 200 * 128 >>
  // 8 = 100.
  EXPECT_EQ(row[0], (200 * 128) >> 8);
  EXPECT_EQ(row[4], 40);  // alpha 0 left the pixel alone
}

TEST(AssignToBitmap, KeepsTheRowsInOrder) {
  TteBitmap bitmap;
  bitmap.SetSize(1, 3);
  bitmap.SetPixels(0, 0, TeColor(1, 1, 1));
  bitmap.SetPixels(0, 2, TeColor(3, 3, 3));
  TBitmap picture;
  picture.Assign(bitmap);
  // ScanLine indexes rows in picture order, so the last row's value must come back at row 2, not
  // row 0.
  EXPECT_EQ(picture.ScanLine(0)[0], 1);
  EXPECT_EQ(picture.ScanLine(2)[0], 3);
}

TEST(AssignToPicture, FillsItsBitmap) {
  TteBitmap bitmap;
  bitmap.SetSize(2, 2);
  bitmap.Fill(TeColor(1, 2, 3));
  TPicture picture;
  picture.Assign(bitmap);
  // The picture must hold a TBitmap, and reading it back must return the fill.
  ASSERT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 2);
  TteBitmap back;
  back.Assign(picture);
  EXPECT_EQ(back.Pixels(1, 1), TeColor(1, 2, 3));
}

TEST(AssignFromGraphic, MagentaGroundLeavesPixelsAlone) {
  // A graphic covering only the left half of the target: the right half
  // stays magenta in the scratch and so keeps the bitmap's earlier pixels.
  TBitmap half(1, 1, TPixelFormat::pf32bit);
  SetBitmapPixel(half, 0, 0, 5, 6, 7, 255);
  TteBitmap bitmap;
  bitmap.SetSize(4, 2);
  bitmap.Fill(TeColor(11, 12, 13, 255));
  DrawGraphic(bitmap, half, {0, 0, 2, 2});
  EXPECT_EQ(Rgb(bitmap.Pixels(1, 1)), Rgb(TeColor(5, 6, 7)));
  // (3, 0) lies outside the 2-wide destination and keeps all four bytes, alpha included; (1, 1) is
  // compared by colour only.
  EXPECT_EQ(bitmap.Pixels(3, 0), TeColor(11, 12, 13, 255));
}

TEST(Clipboard, RoundTripKeepsThePixels) {
  TteBitmap bitmap;
  bitmap.SetSize(3, 2);
  bitmap.Fill(TeColor(20, 30, 40));
  bitmap.SetPixels(2, 1, TeColor(90, 80, 70));
  Clipboard().Assign(bitmap);
  TteBitmap back;
  // Only colours are compared after the clipboard round trip.
  back.Assign(Clipboard());
  ASSERT_EQ(back.Width(), 3);
  EXPECT_EQ(Rgb(back.Pixels(0, 0)), Rgb(TeColor(20, 30, 40)));
  EXPECT_EQ(Rgb(back.Pixels(2, 1)), Rgb(TeColor(90, 80, 70)));
}

TEST(AssignFromOther, IsAConvertError) {
  TFont font;
  TteBitmap bitmap;
  EXPECT_THROW(bitmap.Assign(font), EConvertError);
}

}  // namespace
}  // namespace kestrune::testing
