#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/win/JpegImage.h"
#include "tests/wingfx/TestImages.h"

namespace kestrune {
namespace {

using test::TinyJpeg;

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
  EXPECT_TRUE(Near(pixels.ScanLine(1) + 2 * 4, 0xE02010));
  EXPECT_TRUE(Near(pixels.ScanLine(6) + 13 * 4, 0x1040D0));
  EXPECT_EQ(pixels.ScanLine(4)[3 * 4 + 3], 0xFF) << "decoded pixels are opaque";

  TBitmap target(16, 8);
  target.Canvas().Draw(0, 0, image);
  EXPECT_TRUE(Near(target.ScanLine(1) + 2 * 4, 0xE02010));
}

TEST(JpegTest, BytesTheDecoderRefusesFailAndKeepTheEarlierImage) {
  TJPEGImage image;
  TReadOnlyMemoryStream good(TinyJpeg().data(), TinyJpeg().size());
  image.LoadFromStream(good);
  const std::vector<std::vector<std::uint8_t>> bad = {
      {0xFF, 0xD8, 0xFF},
      std::vector<std::uint8_t>(TinyJpeg().begin(), TinyJpeg().begin() + 40),
      std::vector<std::uint8_t>(64, 0x55),
  };
  for (const auto& bytes : bad) {
    TReadOnlyMemoryStream stream(bytes.data(), bytes.size());
    EXPECT_THROW(image.LoadFromStream(stream), EReadError) << bytes.size();
    EXPECT_EQ(image.Width(), 16);
    EXPECT_EQ(image.Data(), TinyJpeg());
  }
}

}  // namespace
}  // namespace kestrune
