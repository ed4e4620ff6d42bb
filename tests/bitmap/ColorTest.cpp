/*
 * Tests the colour helpers. They convert between platform TColor values (red in the low byte) and
 * TteColor pixels (blue first in memory, alpha on top). System colours resolve through a lookup
 * function that can be replaced. The tests also cover clamping constructors, brightness changes
 * and channel shifts, HSL conversion and hue turns, and recognition of the transparent key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "framework/core/SysColors.h"
#include "bitmap/TteColor.h"

namespace kestrune {
namespace {

TEST(ColorTest, PlatformColourBecomesPixelWithRedAndBlueSwapped) {
  // Red sits in the lowest byte of a platform colour.
  const TColor platform = 10 | 20 << 8 | 30 << 16;  // red 10, green 20, blue 30
  const TteColor pixel = ColorToTeColor(platform, 255);
  std::uint8_t bytes[4];
  // Copying the pixel into bytes shows its memory order, not its numeric value.
  std::memcpy(bytes, &pixel, 4);
  EXPECT_EQ(bytes[0], 30);  // blue first in memory
  EXPECT_EQ(bytes[1], 20);
  EXPECT_EQ(bytes[2], 10);
  EXPECT_EQ(bytes[3], 255);
  // Converting back drops the alpha and swaps red and blue again.
  EXPECT_EQ(TeColorToColor(pixel), platform);
  EXPECT_EQ(TeAlpha(ColorToTeColor(platform, 7)), 7);
}

TEST(ColorTest, SystemColoursResolveThroughTheInstalledLookup) {
  // The default lookup maps clBtnFace to classic entry 15, a plain colour passes through
  // unchanged, and an index past the table gives 0.
  EXPECT_EQ(ColorToRGB(clBtnFace), ClassicSysColor(15));
  EXPECT_EQ(ColorToRGB(clRed), clRed);
  EXPECT_EQ(ColorToRGB(clSystemColor + 200), 0u);
  // SetSysColorFunction returns the function it replaced; the next line puts it back so later
  // tests see the classic table again.
  const auto previous = SetSysColorFunction([](int index) -> TColor { return index == 15 ? 0x123456 : 0; });
  // The lookup returns 0x123456: red 0x56, green 0x34, blue 0x12, giving pixel 0xFF563412.
  EXPECT_EQ(ColorToTeColor(clBtnFace, 255), 0xFF563412u);
  EXPECT_EQ(SetSysColorFunction(previous)(15), 0x123456u);
  EXPECT_EQ(ColorToRGB(clBtnFace), ClassicSysColor(15));
}

TEST(ColorTest, MakeTeColorClampsColourAndKeepsAlpha) {
  struct Case {
    int r, g, b;
    std::uint8_t a;
    TteColor expect;
  };
  // Each channel is clamped to 0..255 (300 to FF, -5 to 00, 128 to 80) while alpha is kept as
  // given. The INT32 extremes clamp the same way.
  for (const Case& c : {Case{300, -5, 128, 255, 0xFFFF0080u}, Case{0, 255, 256, 0, 0x0000FFFFu},
                        Case{-32768, 32767, 17, 128, 0x8000FF11u}, Case{INT32_MIN, INT32_MAX, 1, 1, 0x0100FF01u}}) {
    EXPECT_EQ(MakeTeColor(c.r, c.g, c.b, c.a), c.expect) << c.r << " " << c.g << " " << c.b;
  }
}

TEST(ColorTest, BrightnessAndShiftClampEveryChannel) {
  // 0xF0 + 30 = 0x10E clamps to FF, and the result is opaque even though the input alpha was 0x80.
  EXPECT_EQ(ChangeBrightnessOf(0x80F0F0F0u, 30), 0xFFFFFFFFu);
  // 0x10 - 0x18 clamps to 0, 0x20 - 0x18 = 0x08, 0x30 - 0x18 = 0x18.
  EXPECT_EQ(ChangeBrightnessOf(0x00102030u, -0x18), 0xFF000818u);
  EXPECT_EQ(ChangeBrightnessOf(0x00102030u, INT32_MIN), 0xFF000000u);
  EXPECT_EQ(ShiftColor(0x1F102030u, 0x20), 0x1F304050u);  // top byte kept
  EXPECT_EQ(ShiftColor(0x00F01020u, INT32_MAX), 0x00FFFFFFu);
  // Platform colours shift the same, red and blue being treated alike.
  EXPECT_EQ(ShiftSysColor(0x00302010u, -0x18), 0x00180800u);
  // The classic clWindow resolves to white, so a shift of -1 gives FE in every channel.
  EXPECT_EQ(ShiftSysColor(clWindow, -1), 0x00FEFEFEu);
}

TEST(ColorTest, HslOfKnownColours) {
  struct Case {
    TteColor pixel;
    float h, s, l;
  };
  // H, S and L each run from 0 to 1, with H as a fraction of the wheel. For 0x402000, red 64 and
  // green 32 give a hue of 30 degrees, which is 1/12. L = (64 + 0) / 2 / 255 = 32/255.
  for (const Case& c : {Case{0xFFFF0000u, 0.0f, 1.0f, 0.5f}, Case{0xFF00FF00u, 1.0f / 3, 1.0f, 0.5f},
                        Case{0xFF0000FFu, 2.0f / 3, 1.0f, 0.5f}, Case{0xFF808080u, 0.0f, 0.0f, 128.0f / 255},
                        Case{0xFFFF00FFu, 5.0f / 6, 1.0f, 0.5f}, Case{0xFF402000u, 1.0f / 12, 1.0f, 32.0f / 255}}) {
    const THSL hsl = RGBToHSL(c.pixel);
    EXPECT_NEAR(hsl.H, c.h, 1e-6) << std::hex << c.pixel;
    EXPECT_NEAR(hsl.S, c.s, 1e-6) << std::hex << c.pixel;
    EXPECT_NEAR(hsl.L, c.l, 1e-6) << std::hex << c.pixel;
  }
}

TEST(ColorTest, HslRoundTripGivesTheOpaqueColourBack) {
  // A step of 15 from 0 to 255 gives 18 values per channel, so 5832 colours in all.
  for (int r = 0; r < 256; r += 15)
    for (int g = 0; g < 256; g += 15)
      for (int b = 0; b < 256; b += 15) {
        const TteColor pixel = MakeTeColor(r, g, b, 0x40);
        const THSL hsl = RGBToHSL(pixel);
        // HSLToRGB always returns an opaque pixel, so the input alpha 0x40 is replaced by FF.
        ASSERT_EQ(HSLToRGB(hsl.H, hsl.S, hsl.L), pixel | 0xFF000000u) << r << " " << g << " " << b;
      }
}

TEST(ColorTest, HueTurnsByThirdsOfTheWheel) {
  // 85 of 255 is a third of the circle: red -> green -> blue -> red.
  EXPECT_EQ(ChangeHueOf(0xFFFF0000u, 85), 0xFF00FF00u);
  EXPECT_EQ(ChangeHueOf(0xFF00FF00u, 85), 0xFF0000FFu);
  EXPECT_EQ(ChangeHueOf(0xFF0000FFu, 85), 0xFFFF0000u);
  EXPECT_EQ(ChangeHueOf(0xFFFF0000u, -85), 0xFF0000FFu);
  // Greys have no hue to turn.
  EXPECT_EQ(ChangeHueOf(0x00808080u, 100), 0xFF808080u);
}

TEST(ColorTest, HueTurnOfZeroKeepsTheColourUpToRounding) {
  for (TteColor pixel : {0x00123456u, 0x80FEDCBAu, 0xFF0A141Eu, 0xFF7F007Fu}) {
    // A zero turn still goes through HSL and back, so each channel may move by one.
    const TteColor turned = ChangeHueOf(pixel, 0);
    EXPECT_EQ(TeAlpha(turned), 255);
    EXPECT_LE(std::abs(TeRed(turned) - TeRed(pixel)), 1) << std::hex << pixel;
    EXPECT_LE(std::abs(TeGreen(turned) - TeGreen(pixel)), 1) << std::hex << pixel;
    EXPECT_LE(std::abs(TeBlue(turned) - TeBlue(pixel)), 1) << std::hex << pixel;
  }
}

TEST(ColorTest, HueTurnsWrapByWholeTurnsWithoutOverflow) {
  const TteColor pixel = 0xFF20C040u;
  // Turns are taken modulo 255, so a whole number of turns plus 40 equals 40.
  EXPECT_EQ(ChangeHueOf(pixel, 255), ChangeHueOf(pixel, 0));
  EXPECT_EQ(ChangeHueOf(pixel, 255 * 1000 + 40), ChangeHueOf(pixel, 40));
  EXPECT_EQ(TeAlpha(ChangeHueOf(pixel, INT32_MAX)), 255);
  EXPECT_EQ(TeAlpha(ChangeHueOf(pixel, INT32_MIN)), 255);
}

TEST(ColorTest, KeyIsRecognisedWhateverItsAlpha) {
  // Only red, green and blue are compared; 0xFF7F017F differs from the key in green.
  EXPECT_TRUE(IsTransparentKey(kTransparentKey));
  EXPECT_TRUE(IsTransparentKey(0xFF7F007Fu));
  EXPECT_FALSE(IsTransparentKey(0xFF7F017Fu));
}

}  // namespace
}  // namespace kestrune
