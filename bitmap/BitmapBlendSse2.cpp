// Row routines four pixels at a time with SSE2 (the baseline of both builds
// on x86). Blocks that are wholly opaque or wholly clear skip the arithmetic.
#include "bitmap/BitmapRowOps.h"

#if defined(__SSE2__)
#include <emmintrin.h>

#include "bitmap/BitmapBlendPixel.h"

namespace kestrune {
namespace {

constexpr int kAllLanes = 0xFFFF;

__m128i LoadPixels(const TteColor* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void StorePixels(TteColor* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Two pixels widened to 16-bit channels: channel := (s * a + d * (256 - a)) >> 8.
// The two products overflow 16 bits on their own, but their sum never exceeds
// 255 * 256, so the wrapping addition gives the exact value.
__m128i BlendWidened(__m128i s, __m128i d) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(256), alpha);
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(s, alpha), _mm_mullo_epi16(d, inverse));
  return _mm_srli_epi16(sum, 8);
}

__m128i BlendFour(__m128i s, __m128i d, __m128i opaque) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = BlendWidened(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
  const __m128i high = BlendWidened(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
  const __m128i blended = _mm_packus_epi16(low, high);
  // Alpha 255 copies the source; alpha 0 already gives d from the formula.
  return _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, blended));
}

// Upper over lower, written to dst: dst is the lower row for BlendRow and
// the upper one for BlendUnderRow (the alpha always comes from the upper).
template <bool DstIsUpper>
void BlendRows(TteColor* dst, const TteColor* other, std::int32_t count) {
  const TteColor* upper = DstIsUpper ? dst : other;
  const TteColor* lower = DstIsUpper ? other : dst;
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kAlphaMask));
  const __m128i zero = _mm_setzero_si128();
  std::int32_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i u = LoadPixels(upper + i);
    const __m128i alpha = _mm_and_si128(u, alphaMask);
    const __m128i opaque = _mm_cmpeq_epi32(alpha, alphaMask);
    if (_mm_movemask_epi8(opaque) == kAllLanes) {
      if (!DstIsUpper) StorePixels(dst + i, u);
      continue;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == kAllLanes) {
      if (DstIsUpper) StorePixels(dst + i, LoadPixels(lower + i));
      continue;
    }
    StorePixels(dst + i, BlendFour(u, LoadPixels(lower + i), opaque));
  }
  if (DstIsUpper) {
    BlendPixelsUnderScalar(dst + i, other + i, count - i);
  } else {
    BlendPixelsScalar(dst + i, other + i, count - i);
  }
}

void BlendRow(TteColor* dst, const TteColor* src, std::int32_t count) { BlendRows<false>(dst, src, count); }

void BlendUnderRow(TteColor* upper, const TteColor* lower, std::int32_t count) {
  BlendRows<true>(upper, lower, count);
}

// Every pixel of upper at the same alpha: no per-block tests, one pass.
void BlendUnderAlphaRow(TteColor* upper, const TteColor* lower, std::int32_t count, std::uint8_t alpha) {
  if (alpha == 0 || alpha == 255) {
    // Copies of one side: the scalar rule gives them exactly.
    ScalarRowRoutines().BlendUnderAlphaRow(upper, lower, count, alpha);
    return;
  }
  const __m128i rgbMask = _mm_set1_epi32(static_cast<int>(kRgbMask));
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(alpha) << 24));
  const __m128i weight = _mm_set1_epi16(static_cast<short>(alpha));
  const __m128i inverse = _mm_set1_epi16(static_cast<short>(256 - alpha));
  const __m128i zero = _mm_setzero_si128();
  const auto blendHalf = [&](__m128i u, __m128i l) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(u, weight), _mm_mullo_epi16(l, inverse)), 8);
  };
  std::int32_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i u = _mm_or_si128(_mm_and_si128(LoadPixels(upper + i), rgbMask), alphaBits);
    const __m128i l = LoadPixels(lower + i);
    const __m128i low = blendHalf(_mm_unpacklo_epi8(u, zero), _mm_unpacklo_epi8(l, zero));
    const __m128i high = blendHalf(_mm_unpackhi_epi8(u, zero), _mm_unpackhi_epi8(l, zero));
    StorePixels(upper + i, _mm_packus_epi16(low, high));
  }
  ScalarRowRoutines().BlendUnderAlphaRow(upper + i, lower + i, count - i, alpha);
}

void SetAlphaRow(TteColor* dst, std::int32_t count, std::uint8_t alpha) {
  const __m128i rgbMask = _mm_set1_epi32(static_cast<int>(kRgbMask));
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(alpha) << 24));
  std::int32_t i = 0;
  for (; i + 4 <= count; i += 4) {
    StorePixels(dst + i, _mm_or_si128(_mm_and_si128(LoadPixels(dst + i), rgbMask), alphaBits));
  }
  ScalarRowRoutines().SetAlphaRow(dst + i, count - i, alpha);
}

void CopyRowKeyed(TteColor* dst, const TteColor* src, std::int32_t count) {
  const __m128i rgbMask = _mm_set1_epi32(static_cast<int>(kRgbMask));
  const __m128i key = _mm_set1_epi32(static_cast<int>(kTransparentKey));
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kAlphaMask));
  std::int32_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i s = LoadPixels(src + i);
    const __m128i hole = _mm_cmpeq_epi32(_mm_and_si128(s, rgbMask), key);
    const int holes = _mm_movemask_epi8(hole);
    if (holes == kAllLanes) continue;
    const __m128i solid = _mm_or_si128(s, alphaMask);
    if (holes == 0) {
      StorePixels(dst + i, solid);
      continue;
    }
    const __m128i d = LoadPixels(dst + i);
    StorePixels(dst + i, _mm_or_si128(_mm_and_si128(hole, d), _mm_andnot_si128(hole, solid)));
  }
  CopyPixelsKeyedScalar(dst + i, src + i, count - i);
}

TRowRoutines MakeSse2Routines() {
  TRowRoutines routines = ScalarRowRoutines();
  routines.BlendRow = BlendRow;
  routines.CopyRowKeyed = CopyRowKeyed;
  routines.BlendUnderRow = BlendUnderRow;
  routines.SetAlphaRow = SetAlphaRow;
  routines.BlendUnderAlphaRow = BlendUnderAlphaRow;
  return routines;
}

}  // namespace

const TRowRoutines* Sse2RowRoutines() {
  static const TRowRoutines routines = MakeSse2Routines();
  return &routines;
}

}  // namespace kestrune

#else

namespace kestrune {
const TRowRoutines* Sse2RowRoutines() { return nullptr; }
}  // namespace kestrune

#endif
