#pragma once
// The pixel type and the colour rules every drawing routine shares: channel
// access, clamped packing, platform colour <-> pixel conversion, HSL and the
// hue and brightness shifts by which themes are recoloured.
#include <cstdint>
#include <vector>

#include "framework/core/Colors.h"

namespace kestrune {

// One pixel, 0xAARRGGBB: in memory blue, green, red, alpha. Straight alpha.
using TteColor = std::uint32_t;
using TArrayOfteColor = std::vector<TteColor>;

// A pixel whose low 24 bits equal this is a hole in a bitmap marked
// Transparent. Red and blue are equal, so the platform colour has the same value.
inline constexpr TteColor kTransparentKey = 0x007F007Fu;

constexpr std::uint8_t TeAlpha(TteColor c) { return static_cast<std::uint8_t>(c >> 24); }
constexpr std::uint8_t TeRed(TteColor c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr std::uint8_t TeGreen(TteColor c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t TeBlue(TteColor c) { return static_cast<std::uint8_t>(c); }
constexpr bool IsTransparentKey(TteColor c) { return (c & 0x00FFFFFFu) == (kTransparentKey & 0x00FFFFFFu); }

// Packs channels that are already in range.
constexpr TteColor TeColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  return (TteColor{a} << 24) | (TteColor{r} << 16) | (TteColor{g} << 8) | TteColor{b};
}

// R, G and B are clamped to 0..255 (callers pass sums such as R + Delta); A is
// taken as it is.
TteColor MakeTeColor(int R, int G, int B, std::uint8_t A);

struct THSL {
  float H = 0;  // hue in [0, 1)
  float S = 0;
  float L = 0;
};

THSL RGBToHSL(TteColor Pixel);
// An opaque pixel. Channels are rounded to nearest, ties to even.
TteColor HSLToRGB(float H, float S, float L);

// A platform colour (system colours resolved through ColorToRGB) as a pixel:
// red and blue swap places, alpha is Alpha.
TteColor ColorToTeColor(TColor Color, std::uint8_t Alpha);
// The pixel's red, green and blue as 0x00BBGGRR; alpha dropped.
TColor TeColorToColor(TteColor Pixel);
// A platform colour resolved, shifted as ShiftColor and converted back.
TColor ShiftSysColor(TColor Color, int Delta);

// The hue turned by Delta on a 0..255 scale, wrapping by 255; alpha becomes 255.
TteColor ChangeHueOf(TteColor Pixel, int Delta);
// Delta added to red, green and blue with clamping; alpha becomes 255.
TteColor ChangeBrightnessOf(TteColor Pixel, int Delta);
// Delta added to the three low bytes with clamping, the top byte kept. The
// same amount goes to every channel, so this serves pixels and plain platform
// colours alike.
std::uint32_t ShiftColor(std::uint32_t Value, int Delta);

}  // namespace kestrune
