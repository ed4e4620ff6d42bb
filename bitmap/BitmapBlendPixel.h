#pragma once
// The per-pixel rules of the row routines, shared by every variant (the wide
// variants use them for the pixels left over at the end of a row).
#include <cstdint>

#include "bitmap/BitmapRowOps.h"

namespace kestrune {

inline std::uint32_t BlendChannel(std::uint32_t upper, std::uint32_t lower, std::uint32_t alpha) {
  return (upper * alpha + lower * (256 - alpha)) >> 8;
}

// The blend of one pixel over another. The alpha channel follows the colour
// channels' formula with the upper alpha as its own "colour", which is what
// gives (a * a + lower_alpha * (256 - a)) >> 8.
inline TteColor BlendPixelOver(TteColor upper, TteColor lower) {
  const std::uint32_t alpha = upper >> 24;
  if (alpha == 0) return lower;
  if (alpha == 255) return upper;
  std::uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t channel = BlendChannel((upper >> shift) & 0xFF, (lower >> shift) & 0xFF, alpha);
    result |= channel << shift;
  }
  return result;
}

inline void BlendPixelsScalar(TteColor* dst, const TteColor* src, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) dst[i] = BlendPixelOver(src[i], dst[i]);
}

inline void BlendPixelsUnderScalar(TteColor* upper, const TteColor* lower, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) upper[i] = BlendPixelOver(upper[i], lower[i]);
}

inline void CopyPixelsKeyedScalar(TteColor* dst, const TteColor* src, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    if (!IsTransparentKey(src[i])) dst[i] = src[i] | kAlphaMask;
  }
}

}  // namespace kestrune
