/*
 * Checks TBitmap against BMP files built by the shared test image maker. It covers both depths and
 * row orders, refusal of malformed files and impossible sizes, resizing, format change, canvas
 * drawing, copying, transparent drawing and a real artwork file. Pixels are read straight from
 * ScanLine and compared with PatternPixel, the colour the maker gives each coordinate.
 */
#include <gtest/gtest.h>

#include "framework/win/Graphics.h"
#include "tests/wingfx/TestImages.h"

namespace kestrune {
namespace {

using test::MakeBmp;
using test::PatternPixel;
using test::TBmpSpec;

// Assembles the pixel's bytes low byte first. A 24-bit pixel stored as 0x33, 0x66, 0x99 reads
// 0x996633, and a 32-bit pixel keeps its top byte.
std::uint32_t PixelAt(TBitmap& bitmap, int x, int y) {
  const int bytes = bitmap.BitsPerPixel() / 8;
  const std::uint8_t* p = bitmap.ScanLine(y) + x * bytes;
  std::uint32_t value = 0;
  for (int b = 0; b < bytes; ++b) value |= static_cast<std::uint32_t>(p[b]) << (8 * b);
  return value;
}

std::uint32_t Expected(int bitCount, int x, int y) {
  // A 24-bit pixel has no fourth byte, so the pattern's top byte is masked off.
  return bitCount == 32 ? PatternPixel(x, y) : PatternPixel(x, y) & 0xFFFFFF;
}

void Load(TBitmap& bitmap, const std::vector<std::uint8_t>& file) {
  TReadOnlyMemoryStream stream(file.data(), file.size());
  bitmap.LoadFromStream(stream);
}

TEST(BitmapTest, LoadsBothRowOrdersOfBothDepthsAndSavesThemBack) {
  for (std::uint16_t bits : {24, 32}) {
    // A positive height is a bottom-up file and a negative one a top-down file. Both must give
    // Height 3 and the same pixel at each y.
    for (std::int32_t height : {3, -3}) {
      SCOPED_TRACE(testing::Message() << bits << " bits, height " << height);
      TBitmap bitmap;
      Load(bitmap, MakeBmp({.Width = 5, .Height = height, .BitCount = bits}));
      ASSERT_EQ(bitmap.Width(), 5);
      ASSERT_EQ(bitmap.Height(), 3);
      EXPECT_EQ(bitmap.PixelFormat(), bits == 32 ? TPixelFormat::pf32bit : TPixelFormat::pf24bit);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) ASSERT_EQ(PixelAt(bitmap, x, y), Expected(bits, x, y)) << x << "," << y;

      TMemoryStream saved;
      bitmap.SaveToStream(saved);
      // The stream is rewound after saving; otherwise the load would start reading at its end.
      saved.SetPosition(0);
      TBitmap again;
      again.LoadFromStream(saved);
      ASSERT_EQ(again.Width(), 5);
      EXPECT_EQ(again.Pixels().Rows, bitmap.Pixels().Rows);
    }
  }
}

TEST(BitmapTest, MalformedFilesFailAndKeepTheEarlierPicture) {
  for (const test::TBadFile& c : test::MalformedBmpFiles()) {
    TBitmap bitmap;
    // Each case starts from a good 2 x 2 picture, so a failed load can be seen to leave it alone:
    // same width, same pixel.
    Load(bitmap, MakeBmp({.Width = 2, .Height = 2, .BitCount = 32}));
    EXPECT_THROW(Load(bitmap, c.file), EReadError) << c.what;
    EXPECT_EQ(bitmap.Width(), 2) << c.what;
    EXPECT_EQ(PixelAt(bitmap, 1, 1), PatternPixel(1, 1)) << c.what;
  }
}

TEST(BitmapTest, ResizingKeepsThePixelsThatStayInside) {
  TBitmap bitmap;
  Load(bitmap, MakeBmp({.Width = 4, .Height = 4, .BitCount = 32}));
  // Widening and shrinking at once: (3,1) is inside both sizes and keeps its colour, while column
  // 5 is new and reads zero.
  bitmap.SetSize(6, 2);
  EXPECT_EQ(PixelAt(bitmap, 3, 1), PatternPixel(3, 1));
  EXPECT_EQ(PixelAt(bitmap, 5, 1), 0u);
  // A zero width empties the bitmap whatever the height, and ScanLine then gives null.
  bitmap.SetSize(0, 5);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.ScanLine(0), nullptr);
}

TEST(BitmapTest, ImpossibleSizesAreRefusedAndTheBitmapStays) {
  TBitmap bitmap(3, 3);
  EXPECT_THROW(bitmap.SetSize(100000, 100000), EOutOfResources);
  EXPECT_THROW(bitmap.SetSize(32768, 32768), EOutOfResources);
  // After both refusals the bitmap is still 3 x 3 and its last row is still there.
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_NE(bitmap.ScanLine(2), nullptr);
}

TEST(BitmapTest, PixelFormatChangeConvertsAndMakesOpaque) {
  TBitmap bitmap;
  Load(bitmap, MakeBmp({.Width = 3, .Height = 2, .BitCount = 24}));
  bitmap.SetPixelFormat(TPixelFormat::pf32bit);
  // Going to 32 bits adds an alpha byte of 0xFF to each pixel, and going back to 24 drops it
  // again.
  EXPECT_EQ(PixelAt(bitmap, 2, 1), 0xFF000000u | PatternPixel(2, 1));
  bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  EXPECT_EQ(PixelAt(bitmap, 2, 1), PatternPixel(2, 1) & 0xFFFFFF);
}

TEST(BitmapTest, CanvasDrawingReachesTheScanLines) {
  TBitmap bitmap(8, 8, TPixelFormat::pf24bit);
  bitmap.Canvas().Brush().SetColor(static_cast<TColor>(0x00336699));
  bitmap.Canvas().FillRect(Rect(0, 0, 8, 8));
  EXPECT_EQ(PixelAt(bitmap, 7, 7), 0x996633u);  // stored blue, green, red
  // Resizing keeps the canvas working on the new section.
  bitmap.SetSize(16, 16);
  // Pixel (15,15) exists only in the resized bitmap, so this fill proves the canvas draws on the
  // new section.
  bitmap.Canvas().FillRect(Rect(8, 8, 16, 16));
  EXPECT_EQ(PixelAt(bitmap, 15, 15), 0x996633u);
}

TEST(BitmapTest, AssignCopiesPixelsFormatAndTransparency) {
  TBitmap source;
  Load(source, MakeBmp({.Width = 3, .Height = 2, .BitCount = 32}));
  source.SetTransparent(true);
  TBitmap copy(9, 9, TPixelFormat::pf24bit);
  // The copy's own 9 x 9, 24-bit picture is replaced: size, format, transparency and rows all come
  // from the source.
  copy.Assign(source);
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_EQ(copy.PixelFormat(), TPixelFormat::pf32bit);
  EXPECT_TRUE(copy.Transparent());
  EXPECT_EQ(copy.Pixels().Rows, source.Pixels().Rows);
}

TEST(BitmapTest, TransparentBitmapLeavesItsKeyColourOut) {
  TBitmap sprite(4, 4, TPixelFormat::pf24bit);
  sprite.Canvas().Brush().SetColor(clFuchsia);
  sprite.Canvas().FillRect(Rect(0, 0, 4, 4));
  sprite.Canvas().Brush().SetColor(clBlue);
  sprite.Canvas().FillRect(Rect(1, 1, 3, 3));
  sprite.SetTransparent(true);
  // The fuchsia ring left around the blue square is the key colour the bitmap reports.
  EXPECT_EQ(sprite.TransparentColor(), clFuchsia);

  TBitmap target(4, 4, TPixelFormat::pf24bit);
  target.Canvas().Brush().SetColor(clWhite);
  target.Canvas().FillRect(Rect(0, 0, 4, 4));
  // Drawn onto white, the fuchsia corner lets the white through, while the blue centre lands as
  // stored bytes FF, 00, 00 and reads 0x0000FF.
  target.Canvas().Draw(0, 0, sprite);
  EXPECT_EQ(PixelAt(target, 0, 0), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(target, 1, 1), 0x0000FFu);
}

TEST(BitmapTest, LauncherBackgroundLoads) {
  TBitmap background;
  // A real artwork file, found through ArtworkPath, must load at its full size as 24 bits.
  background.LoadFromFile(test::ArtworkPath("background.bmp"));
  EXPECT_EQ(background.Width(), 750);
  EXPECT_EQ(background.Height(), 510);
  EXPECT_EQ(background.PixelFormat(), TPixelFormat::pf24bit);
}

}  // namespace
}  // namespace kestrune
