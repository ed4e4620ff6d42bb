/*
 * Checks that TJPEGImage decodes a known 16 x 8 picture into 32-bit pixels, and that those pixels
 * draw onto a plain bitmap. It also checks that any load it refuses throws EReadError and keeps
 * the earlier picture's width and stored bytes. Refused loads here are broken bytes and frame
 * headers claiming outsized pictures. A last test gives TBitmap::SetPixels oversized pixel
 * descriptions and expects the same refusal.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/win/JpegImage.h"
#include "tests/wingfx/TestImages.h"

namespace kestrune {
namespace {

using test::TinyJpeg;

// Compares a pixel stored blue, green, red against a 0xRRGGBB colour, allowing 16 per channel for
// JPEG loss: for 0xE02010, bgr[2] must be within 16 of 224, bgr[1] of 32 and bgr[0] of 16.
bool Near(const std::uint8_t* bgr, std::uint32_t rgb) {
  auto close = [](int a, int b) { return std::abs(a - b) <= 16; };
  return close(bgr[2], static_cast<int>(rgb >> 16 & 0xFF)) && close(bgr[1], static_cast<int>(rgb >> 8 & 0xFF)) &&
         close(bgr[0], static_cast<int>(rgb & 0xFF));
}

TEST(JpegTest, DecodesThroughThePlatformImagingComponent) {
  TJPEGImage image;
  TReadOnlyMemoryStream stream(TinyJpeg().data(), TinyJpeg().size());
  image.LoadFromStream(stream);
  ASSERT_EQ(image.Width(), 16);
  ASSERT_EQ(image.Height(), 8);
  const TBitmap& pixels = image.Bitmap();
  // Rows hold 4 bytes per pixel, so + 2 * 4 is pixel x = 2, in the left half; x = 13 on the next
  // line lies in the right, blue half.
  EXPECT_TRUE(Near(pixels.ScanLine(1) + 2 * 4, 0xE02010));
  EXPECT_TRUE(Near(pixels.ScanLine(6) + 13 * 4, 0x1040D0));
  // Byte 3 of a pixel is its alpha.
  EXPECT_EQ(pixels.ScanLine(4)[3 * 4 + 3], 0xFF) << "decoded pixels are opaque";

  TBitmap target(16, 8);
  // Drawing through the canvas must carry the same colours into a plain bitmap.
  target.Canvas().Draw(0, 0, image);
  EXPECT_TRUE(Near(target.ScanLine(1) + 2 * 4, 0xE02010));
}

TEST(JpegTest, BytesTheDecoderRefusesFailAndKeepTheEarlierImage) {
  TJPEGImage image;
  TReadOnlyMemoryStream good(TinyJpeg().data(), TinyJpeg().size());
  image.LoadFromStream(good);
  // A start marker alone, the first 40 bytes of the good file, and 64 bytes with no marker at all.
  const std::vector<std::vector<std::uint8_t>> bad = {
      {0xFF, 0xD8, 0xFF},
      std::vector<std::uint8_t>(TinyJpeg().begin(), TinyJpeg().begin() + 40),
      std::vector<std::uint8_t>(64, 0x55),
  };
  for (const auto& bytes : bad) {
    TReadOnlyMemoryStream stream(bytes.data(), bytes.size());
    EXPECT_THROW(image.LoadFromStream(stream), EReadError) << bytes.size();
    EXPECT_EQ(image.Width(), 16);
    // Data() still holds the earlier file, so a failed load replaces nothing.
    EXPECT_EQ(image.Data(), TinyJpeg());
  }
}

// The tiny picture with its frame header claiming another size.
std::vector<std::uint8_t> JpegClaiming(std::uint16_t width, std::uint16_t height) {
  std::vector<std::uint8_t> bytes = TinyJpeg();
  for (std::size_t i = 0; i + 9 < bytes.size(); ++i) {
    // In a baseline (C0) or progressive (C2) frame header the marker is followed by a 2-byte
    // length and a precision byte, so height sits big-endian at i + 5 and width at i + 7; the loop
    // bound keeps i + 8 inside the vector.
    if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC2)) {
      bytes[i + 5] = static_cast<std::uint8_t>(height >> 8);
      bytes[i + 6] = static_cast<std::uint8_t>(height);
      bytes[i + 7] = static_cast<std::uint8_t>(width >> 8);
      bytes[i + 8] = static_cast<std::uint8_t>(width);
      return bytes;
    }
  }
  ADD_FAILURE() << "no frame header";
  return bytes;
}

TEST(JpegTest, PicturesBeyondThePictureLimitAreRefusedBeforeDecoding) {
  TJPEGImage image;
  TReadOnlyMemoryStream good(TinyJpeg().data(), TinyJpeg().size());
  image.LoadFromStream(good);
  // 1 KB asking for a gigabyte, and a size whose row bytes times its height
  // wrap 32 bits.
  for (auto [width, height] : {std::pair{16384, 16384}, std::pair{32768, 32768}, std::pair{65535, 8}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    const std::vector<std::uint8_t> bytes = JpegClaiming(static_cast<std::uint16_t>(width),
                                                         static_cast<std::uint16_t>(height));
    TReadOnlyMemoryStream stream(bytes.data(), bytes.size());
    EXPECT_THROW(image.LoadFromStream(stream), EReadError);
    EXPECT_EQ(image.Width(), 16);
    EXPECT_EQ(image.Data(), TinyJpeg());
  }
}

TEST(JpegTest, BitmapPixelsWhoseSizeWrapsAreRefused) {
  TBitmap bitmap(3, 2);
  for (auto [width, height] : {std::pair{32768, 32768}, std::pair{65536, 65536}, std::pair{16384, 16384}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    TDibPixels pixels;
    pixels.Width = width;
    pixels.Height = height;
    pixels.BitCount = 32;
    EXPECT_THROW(bitmap.SetPixels(pixels), EReadError);
    EXPECT_EQ(bitmap.Width(), 3);
  }
}

}  // namespace
}  // namespace kestrune
