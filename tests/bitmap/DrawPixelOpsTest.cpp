// Whole-bitmap pixel operations and the region runs, with pixels worked by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bitmap/TteBitmap.h"

namespace kestrune {
namespace {

// A one-row bitmap holding the given pixels.
struct RowBitmap : TteBitmap {
  explicit RowBitmap(const std::vector<TteColor>& pixels) {
    SetSize(static_cast<std::int32_t>(pixels.size()), 1);
    for (std::size_t x = 0; x < pixels.size(); ++x) SetPixels(static_cast<std::int32_t>(x), 0, pixels[x]);
  }
  std::vector<TteColor> Pixels() const {
    std::vector<TteColor> row;
    for (std::int32_t x = 0; x < Width(); ++x) row.push_back(TteBitmap::Pixels(x, 0));
    return row;
  }
};

struct ColourCase {
  int Delta;
  TteColor Before;
  TteColor After;
};

const ColourCase kBrightnessCases[] = {
    {30, 0x80F0F0F0, 0x80FFFFFF},   // 240 + 30 clamps at 255, alpha kept
    {-50, 0xFF1E64C8, 0xFF003296},  // 30, 100, 200 less 50: 0, 50, 150
    {40, 0x00102030, 0x00102030},   // alpha 0 is never touched
    {40, 0x007F007F, 0x007F007F},   // nor is the key
    {0, 0x80102030, 0x80102030},
    {100000, 0x01000000, 0x01FFFFFF},
};

TEST(DrawPixelOpsTest, ChangeBrightnessShiftsVisiblePixels) {
  for (const ColourCase& c : kBrightnessCases) {
    RowBitmap bitmap({c.Before});
    bitmap.ChangeBrightness(c.Delta);
    EXPECT_EQ(bitmap.Pixels()[0], c.After) << std::hex << c.Before << " by " << std::dec << c.Delta;
  }
}

// Hue 0..255 with wrap by 255; HSL worked by hand:
//   red (255, 0, 0): H 0 -> 85 -> 1/3, S 1, L 0.5: pure green.
//   orange (255, 128, 0): H = (128/255) / 6 -> round(21.33) = 21 -> 106;
//     q 1, p 0: red C(0.749) = p, green C(0.416) = q, blue C(0.0824) = 6t = 126/255.
//   blue (0, 0, 255): H 2/3 -> 170 + 85 = 255, not above 255, so no wrap:
//     hue 1.0, which is red again.
const ColourCase kHueCases[] = {
    {85, 0xFFFF0000, 0xFF00FF00},
    {85, 0x80FF0000, 0x8000FF00},  // alpha kept
    {85, 0xFFFF8000, 0xFF00FF7E},
    {85, 0xFF0000FF, 0xFFFF0000},
    {85, 0x00FF0000, 0x00FF0000},  // alpha 0 untouched
    {85, 0xFF808080, 0xFF808080},  // grey has no hue
};

TEST(DrawPixelOpsTest, ChangeHueTurnsVisiblePixels) {
  for (const ColourCase& c : kHueCases) {
    RowBitmap bitmap({c.Before, c.Before});
    bitmap.ChangeHue(c.Delta);
    EXPECT_EQ(bitmap.Pixels(), (std::vector<TteColor>{c.After, c.After})) << std::hex << c.Before;
  }
}

TEST(DrawPixelOpsTest, RecolouringKeepsTheHolesOfAKeyedBitmap) {
  // An opaque key pixel is a hole only while the bitmap is drawn in key mode.
  for (bool keyed : {true, false}) {
    RowBitmap hue({0xFF7F007F});
    RowBitmap brightness({0xFF7F007F});
    hue.SetTransparent(keyed);
    brightness.SetTransparent(keyed);
    hue.ChangeHue(85);
    brightness.ChangeBrightness(30);
    EXPECT_EQ(hue.Pixels()[0] == 0xFF7F007F, keyed);
    // 127 + 30 = 157 = 0x9D; 0 + 30 = 0x1E.
    EXPECT_EQ(brightness.Pixels()[0], keyed ? 0xFF7F007F : 0xFF9D1E9D);
  }
}

TEST(DrawPixelOpsTest, CheckingTransparentKeysNearColours) {
  // Red 251, green 4, blue 250 is within 5 of magenta; red 249 is not.
  RowBitmap bitmap({0xFFFB04FA, 0xFFF900FF, 0x10FF00FF, 0xFF000000});
  bitmap.CheckingTransparent(0xFFFF00FF);
  EXPECT_EQ(bitmap.Pixels(), (std::vector<TteColor>{0x007F007F, 0xFFF900FF, 0x007F007F, 0xFF000000}));
  EXPECT_TRUE(bitmap.Transparent());
}

TEST(DrawPixelOpsTest, CheckingAlphaBlendLooksForPartialAlpha) {
  struct Case {
    std::vector<TteColor> Pixels;
    bool Expected;
  };
  const Case cases[] = {
      {{0xFF000000, 0x00FFFFFF}, false},
      {{0xFF000000, 0xFE000000}, true},
      {{0x01000000}, true},
  };
  for (const Case& c : cases) {
    RowBitmap bitmap(c.Pixels);
    bitmap.SetAlphaBlend(!c.Expected);
    bitmap.CheckingAlphaBlend();
    EXPECT_EQ(bitmap.AlphaBlend(), c.Expected);
  }
}

TEST(DrawPixelOpsTest, FillRectIsClampedAndBlendsWhenTheBitmapBlends) {
  RowBitmap bitmap({0xFF000000, 0xFF000000, 0xFF000000});
  bitmap.FillRect(TRect{-5, -5, 2, 7}, 0x80C8C8C8);
  EXPECT_EQ(bitmap.Pixels(), (std::vector<TteColor>{0x80C8C8C8, 0x80C8C8C8, 0xFF000000}));

  RowBitmap blending({0xFF000000, 0xFF000000, 0xFF000000});
  blending.SetAlphaBlend(true);
  // 200 * 128 >> 8 = 100 over black; alpha (128 * 128 + 255 * 128) >> 8 = 191.
  blending.FillRect(TRect{1, 0, 9, 1}, 0x80C8C8C8);
  EXPECT_EQ(blending.Pixels(), (std::vector<TteColor>{0xFF000000, 0xBF646464, 0xBF646464}));
  blending.FillRect(TRect{0, 0, 3, 1}, 0x00FFFFFF);  // alpha 0 changes nothing
  EXPECT_EQ(blending.Pixels(), (std::vector<TteColor>{0xFF000000, 0xBF646464, 0xBF646464}));
}

TEST(DrawPixelOpsTest, SetAlphaKeepsColourAndHonoursTheRectangle) {
  RowBitmap bitmap({0xFF102030, 0x00405060, 0x80708090});
  bitmap.SetAlpha(0x40, TRect{1, -3, 100, 1});
  EXPECT_EQ(bitmap.Pixels(), (std::vector<TteColor>{0xFF102030, 0x40405060, 0x40708090}));
  bitmap.SetAlpha(0x40, TRect{2, 0, 1, 1});  // reversed: nothing
  bitmap.SetAlpha(0x11);
  EXPECT_EQ(bitmap.Pixels(), (std::vector<TteColor>{0x11102030, 0x11405060, 0x11708090}));
}

TEST(DrawPixelOpsTest, FlipVertReversesTheRows) {
  for (std::int32_t height : {1, 2, 3, 4}) {
    TteBitmap bitmap;
    bitmap.SetSize(2, height);
    for (std::int32_t y = 0; y < height; ++y) bitmap.FillRect(TRect{0, y, 2, y + 1}, TteColor(y));
    bitmap.FlipVert();
    for (std::int32_t y = 0; y < height; ++y) {
      EXPECT_EQ(bitmap.Pixels(1, y), TteColor(height - 1 - y)) << "height " << height;
    }
  }
}

TEST(DrawPixelOpsTest, OperationsOnAnEmptyBitmapDoNothing) {
  TteBitmap bitmap;
  bitmap.Fill(1);
  bitmap.FillRect(TRect{0, 0, 5, 5}, 1);
  bitmap.SetAlpha(1);
  bitmap.FlipVert();
  bitmap.ChangeHue(10);
  bitmap.ChangeBrightness(10);
  bitmap.CheckingAlphaBlend();
  EXPECT_FALSE(bitmap.AlphaBlend());
  EXPECT_TRUE(bitmap.GetRegionRects(0, 0).empty());
  EXPECT_TRUE(bitmap.Empty());
}

TEST(DrawPixelOpsTest, RegionIsTheRunsOfNonKeyPixels) {
  const TteColor key = 0xFF7F007F;  // alpha does not matter
  RowBitmap bitmap({key, 1, 2, key, 0x007F007E});
  EXPECT_EQ(bitmap.GetRegionRects(10, 20), (std::vector<TRect>{{11, 20, 13, 21}, {14, 20, 15, 21}}));
}

TEST(DrawPixelOpsTest, RegionHasNoLimitOnItsRuns) {
  std::vector<TteColor> pixels(24000, kTransparentKey);
  for (std::size_t x = 0; x < pixels.size(); x += 2) pixels[x] = 0xFF000000;
  const RowBitmap bitmap(pixels);
  const std::vector<TRect> rects = bitmap.GetRegionRects(0, 0);
  ASSERT_EQ(rects.size(), 12000u);
  EXPECT_EQ(rects.back(), (TRect{23998, 0, 23999, 1}));
}

}  // namespace
}  // namespace kestrune
