/*
 * Checks LoadFromResource against bitmaps compiled into the test program: 24-bit data loads
 * opaque, 32-bit keeps its alpha, 4-bit and 1-bit colour tables give opaque colours, and a
 * malformed or absent resource or module makes it return false without touching the bitmap.
 */
#include <gtest/gtest.h>

#include <string>

#include "BitmapWinTesting.h"
#include "bitmap/win/BitmapResource.h"

namespace kestrune::testing {
namespace {

// The test program carries its own bitmap resources (TestBitmaps.rc).
std::string ThisProgram() {
  // A null module names the running program; the zeroed buffer keeps the string terminated if the
  // call fails.
  char path[MAX_PATH]{};
  ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

TEST(LoadFromResource, TwentyFourBitsComeOpaque) {
  TteBitmap bitmap;
  ASSERT_TRUE(LoadFromResource(bitmap, ThisProgram(), "OPAQUE24"));
  ASSERT_EQ(bitmap.Width(), 5);
  ASSERT_EQ(bitmap.Height(), 3);
  // Stored as blue 10x, green 20y, red 200, rows bottom-up in the file.
  EXPECT_EQ(bitmap.Pixels(3, 2), TeColor(200, 40, 30, 255));
  // Pixel (0, 0) has blue 10 * 0 and green 20 * 0, leaving red 200 alone.
  EXPECT_EQ(bitmap.Pixels(0, 0), TeColor(200, 0, 0, 255));
  EXPECT_FALSE(bitmap.AlphaBlend());
}

TEST(LoadFromResource, ThirtyTwoBitsKeepAlpha) {
  TteBitmap bitmap;
  ASSERT_TRUE(LoadFromResource(bitmap, ThisProgram(), "ALPHA32"));
  ASSERT_EQ(bitmap.Width(), 4);
  EXPECT_EQ(bitmap.Pixels(0, 1), TeColor(90, 60, 30, 128));
  EXPECT_EQ(bitmap.Pixels(3, 0), TeColor(90, 60, 30, 255));
  EXPECT_TRUE(bitmap.AlphaBlend());
}

TEST(LoadFromResource, ColourTablesComeOpaque) {
  constexpr TteColor kRed = TeColor(255, 0, 0);
  constexpr TteColor kGreen = TeColor(0, 255, 0);
  TteBitmap bitmap;
  ASSERT_TRUE(LoadFromResource(bitmap, ThisProgram(), "INDEXED4"));  // 4 bits, stored bottom-up
  ASSERT_EQ(bitmap.Width(), 3);
  ASSERT_EQ(bitmap.Height(), 2);
  // Rows listed top first, as the bitmap must present them whatever the storage order.
  const TteColor expected[2][3] = {{kGreen, kGreen, kRed}, {kRed, kGreen, kGreen}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(bitmap.Pixels(x, y), expected[y][x]) << x << "," << y;

  ASSERT_TRUE(LoadFromResource(bitmap, ThisProgram(), "MONO1"));  // 1 bit, stored top-down
  ASSERT_EQ(bitmap.Width(), 8);
  const std::uint8_t bits = 0xA5;
  // The leftmost pixel reads the top bit: x = 0 tests bit 7 and x = 7 bit 0; a set bit is white.
  for (int x = 0; x < 8; ++x)
    EXPECT_EQ(bitmap.Pixels(x, 0), (bits >> (7 - x)) & 1 ? TeColor(255, 255, 255) : TeColor(0, 0, 0)) << x;
}

class LoadFromResourceRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(LoadFromResourceRefuses, LeavingTheBitmapAsItWas) {
  TteBitmap bitmap;
  bitmap.SetSize(2, 2);
  bitmap.Fill(TeColor(7, 7, 7));
  // The DC is kept to show that a refused load does not rebuild the bitmap.
  void* dc = bitmap.DC();
  EXPECT_FALSE(LoadFromResource(bitmap, ThisProgram(), GetParam()));
  EXPECT_EQ(bitmap.Width(), 2);
  EXPECT_EQ(bitmap.DC(), dc);
  EXPECT_EQ(bitmap.Pixels(1, 1), TeColor(7, 7, 7));
}

// NO_SUCH_BITMAP names no resource in the program; each other name is a resource that must be
// refused.
INSTANTIATE_TEST_SUITE_P(Malformed, LoadFromResourceRefuses,
                         ::testing::Values("BAD_HEADER_SIZE", "BAD_DEPTH", "BAD_PIXELS_OUTSIDE", "BAD_SHORT_HEADER", "BAD_COLOUR_COUNT", "BAD_INDEXED_SHORT",
                                           "NO_SUCH_BITMAP"));

TEST(LoadFromResource, MissingModuleIsRefused) {
  TteBitmap bitmap;
  EXPECT_FALSE(LoadFromResource(bitmap, "C:\\no\\such\\module.dll", "OPAQUE24"));
  EXPECT_TRUE(bitmap.Empty());
}

}  // namespace
}  // namespace kestrune::testing
