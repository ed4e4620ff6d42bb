#include "bitmap/TteColor.h"

#include <algorithm>
#include <cmath>

#include "framework/core/SysColors.h"

namespace kestrune {
namespace {

std::uint8_t ClampChannel(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// Round to nearest, ties to even, as all colour arithmetic does; out-of-range
// values from float error are pulled back into a channel.
std::uint8_t RoundChannel(float value) {
  return ClampChannel(static_cast<int>(std::nearbyint(value * 255.0f)));
}

// Beyond +-255 every channel is clamped anyway; limiting Delta first keeps the
// sums from overflowing.
int ChannelDelta(int delta) { return std::clamp(delta, -255, 255); }

float HueToChannel(float p, float q, float t) {
  t -= std::floor(t);
  if (6.0f * t < 1.0f) return p + (q - p) * 6.0f * t;
  if (2.0f * t < 1.0f) return q;
  if (3.0f * t < 2.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
  return p;
}

}  // namespace

TteColor MakeTeColor(int R, int G, int B, std::uint8_t A) {
  return TeColor(ClampChannel(R), ClampChannel(G), ClampChannel(B), A);
}

TteColor ColorToTeColor(TColor Color, std::uint8_t Alpha) {
  const TColor rgb = ColorToRGB(Color);
  return TeColor(static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb >> 16), Alpha);
}

TColor TeColorToColor(TteColor Pixel) {
  return TColor{TeRed(Pixel)} | TColor{TeGreen(Pixel)} << 8 | TColor{TeBlue(Pixel)} << 16;
}

TColor ShiftSysColor(TColor Color, int Delta) { return TeColorToColor(ShiftColor(ColorToTeColor(Color, 0), Delta)); }

THSL RGBToHSL(TteColor Pixel) {
  const float r = TeRed(Pixel) / 255.0f;
  const float g = TeGreen(Pixel) / 255.0f;
  const float b = TeBlue(Pixel) / 255.0f;
  const float max = std::max({r, g, b});
  const float min = std::min({r, g, b});
  THSL hsl;
  hsl.L = (max + min) / 2.0f;
  if (max == min) return hsl;
  const float d = max - min;
  hsl.S = hsl.L >= 0.5f ? d / (2.0f - max - min) : d / (max + min);
  float h;
  if (max == r) {
    h = (g - b) / d;
  } else if (max != g) {
    h = (r - g) / d + 4.0f;
  } else {
    h = (b - r) / d + 2.0f;
  }
  h /= 6.0f;
  if (h < 0.0f) h += 1.0f;
  hsl.H = h;
  return hsl;
}

TteColor HSLToRGB(float H, float S, float L) {
  if (S == 0.0f) {
    const std::uint8_t grey = RoundChannel(L);
    return TeColor(grey, grey, grey);
  }
  const float q = L <= 0.5f ? L * (1.0f + S) : L + S - L * S;
  const float p = 2.0f * L - q;
  return TeColor(RoundChannel(HueToChannel(p, q, H + 1.0f / 3.0f)), RoundChannel(HueToChannel(p, q, H)),
                 RoundChannel(HueToChannel(p, q, H - 1.0f / 3.0f)));
}

TteColor ChangeHueOf(TteColor Pixel, int Delta) {
  const THSL hsl = RGBToHSL(Pixel);
  // Whole turns change nothing; reducing first keeps the sum from overflowing.
  int h = static_cast<int>(std::nearbyint(hsl.H * 255.0f)) + Delta % 255;
  // The scale wraps by 255, not 256: hue 255 and hue 0 are the same colour.
  if (h > 255) h -= 255;
  if (h < 0) h += 255;
  return HSLToRGB(static_cast<float>(h) / 255.0f, hsl.S, hsl.L);
}

TteColor ChangeBrightnessOf(TteColor Pixel, int Delta) {
  Delta = ChannelDelta(Delta);
  return MakeTeColor(TeRed(Pixel) + Delta, TeGreen(Pixel) + Delta, TeBlue(Pixel) + Delta, 255);
}

std::uint32_t ShiftColor(std::uint32_t Value, int Delta) {
  Delta = ChannelDelta(Delta);
  return MakeTeColor(TeRed(Value) + Delta, TeGreen(Value) + Delta, TeBlue(Value) + Delta, TeAlpha(Value));
}

}  // namespace kestrune
