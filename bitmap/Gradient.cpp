#include "bitmap/Gradient.h"

#include <algorithm>

#include "bitmap/RectUtils.h"
#include "framework/core/SysColors.h"
#include "framework/core/MathUtils.h"

namespace kestrune {
namespace {

constexpr std::int32_t kMaxBands = 255;

// Channel of band i of n: from + i/n of the way to to, rounded half to even.
std::int32_t BandChannel(std::int32_t i, std::int32_t n, std::int32_t from, std::int32_t to) {
  return static_cast<std::int32_t>(Round((static_cast<double>(i) * (to - from) * 255 / n + from * 255.0) / 255));
}

TColor BandColor(std::int32_t i, std::int32_t n, TColor from, TColor to) {
  TColor color = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const auto channel = BandChannel(i, n, static_cast<std::int32_t>(from >> shift & 0xFF),
                                     static_cast<std::int32_t>(to >> shift & 0xFF));
    color |= static_cast<TColor>(std::clamp(channel, 0, 255)) << shift;
  }
  return color;
}

}  // namespace

std::vector<TGradientBand> GradientBands(const TRect& Rect, TColor From, TColor To, bool Vertical) {
  std::vector<TGradientBand> bands;
  if (RectIsEmpty(Rect)) return bands;
  const TColor from = ColorToRGB(From);
  const TColor to = ColorToRGB(To);
  const std::int32_t size = Vertical ? RectHeight(Rect) : RectWidth(Rect);
  const std::int32_t n = std::min(size, kMaxBands);
  bands.reserve(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    // Band n would start at the far edge: there is nothing of it to fill.
    const std::int32_t begin = MulDiv(i, size, n);
    const std::int32_t end = MulDiv(i + 1, size, n);
    if (end <= begin) continue;
    TRect band = Rect;
    if (Vertical) {
      band.Top = Rect.Top + begin;
      band.Bottom = Rect.Top + end;
    } else {
      band.Left = Rect.Left + begin;
      band.Right = Rect.Left + end;
    }
    bands.push_back({band, BandColor(i, n, from, to)});
  }
  return bands;
}

void FillGradient(TteBitmap& Target, const TRect& Rect, TColor From, TColor To, bool Vertical) {
  // Opaque colours: FillRect replaces the pixels whatever the target's flags.
  for (const TGradientBand& band : GradientBands(Rect, From, To, Vertical)) {
    Target.FillRect(band.Rect, ColorToTeColor(band.Color, 255));
  }
}

}  // namespace kestrune
