// The plain variant of the row routines: the reference the wide variants are
// held to, and the fallback on processors without vector units.
#include <algorithm>
#include <cstring>

#include "bitmap/BitmapBlendPixel.h"
#include "bitmap/BitmapRowOps.h"

namespace kestrune {
namespace {

void CopyRow(TteColor* dst, const TteColor* src, std::int32_t count) {
  if (count > 0) std::memmove(dst, src, static_cast<std::size_t>(count) * sizeof(TteColor));
}

TteColor BlendPixel(TteColor upper, TteColor lower) { return BlendPixelOver(upper, lower); }

void FillRow(TteColor* dst, std::int32_t count, TteColor color) {
  if (count > 0) std::fill_n(dst, count, color);
}

void SetAlphaRow(TteColor* dst, std::int32_t count, std::uint8_t alpha) {
  const std::uint32_t alphaBits = static_cast<std::uint32_t>(alpha) << 24;
  for (std::int32_t i = 0; i < count; ++i) dst[i] = (dst[i] & kRgbMask) | alphaBits;
}

void BlendUnderAlphaRow(TteColor* upper, const TteColor* lower, std::int32_t count, std::uint8_t alpha) {
  SetAlphaRow(upper, count, alpha);
  BlendPixelsUnderScalar(upper, lower, count);
}

}  // namespace

const TRowRoutines& ScalarRowRoutines() {
  static const TRowRoutines routines{CopyRow, CopyPixelsKeyedScalar, BlendPixelsScalar,
                                     BlendPixel, FillRow, SetAlphaRow, BlendPixelsUnderScalar,
                                     BlendUnderAlphaRow};
  return routines;
}

}  // namespace kestrune
