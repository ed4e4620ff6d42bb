// Row routines eight pixels at a time with AVX2. The build does not assume
// AVX2: these functions carry their own target and are only put in the
// routine table when the processor reports it (BitmapRowOps.cpp).
#include "bitmap/BitmapRowOps.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <immintrin.h>

#define KESTRUNE_AVX2 __attribute__((target("avx2")))

namespace kestrune {
namespace {

constexpr std::uint32_t kAllLanes = 0xFFFFFFFFu;

KESTRUNE_AVX2 __m256i LoadPixels(const TteColor* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
KESTRUNE_AVX2 void StorePixels(TteColor* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}
KESTRUNE_AVX2 std::uint32_t LaneMask(__m256i v) { return static_cast<std::uint32_t>(_mm256_movemask_epi8(v)); }

// Four pixels widened to 16-bit channels: (s * a + d * (256 - a)) >> 8. The
// sum never exceeds 255 * 256, so the wrapping 16-bit addition is exact.
KESTRUNE_AVX2 __m256i BlendWidened(__m256i s, __m256i d) {
  const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m256i inverse = _mm256_sub_epi16(_mm256_set1_epi16(256), alpha);
  const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(s, alpha), _mm256_mullo_epi16(d, inverse));
  return _mm256_srli_epi16(sum, 8);
}

// Unpack and pack both work within 128-bit lanes, so the pixels come back
// in their own places.
KESTRUNE_AVX2 __m256i BlendEight(__m256i s, __m256i d, __m256i opaque) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low = BlendWidened(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
  const __m256i high = BlendWidened(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
  return _mm256_blendv_epi8(_mm256_packus_epi16(low, high), s, opaque);
}

// Eight pixels with their own fast paths: all opaque is a copy, all clear
// leaves the target.
KESTRUNE_AVX2 void BlendBlock(TteColor* dst, __m256i s, __m256i alphaMask) {
  const __m256i alpha = _mm256_and_si256(s, alphaMask);
  const __m256i opaque = _mm256_cmpeq_epi32(alpha, alphaMask);
  if (LaneMask(opaque) == kAllLanes) {
    StorePixels(dst, s);
  } else if (!_mm256_testz_si256(alpha, alpha)) {
    StorePixels(dst, BlendEight(s, LoadPixels(dst), opaque));
  }
}

// Theme pictures are mostly long runs of opaque or clear pixels, so 32 pixels
// are first tested together and only mixed stretches go block by block.
KESTRUNE_AVX2 void BlendRow(TteColor* dst, const TteColor* src, std::int32_t count) {
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(kAlphaMask));
  std::int32_t i = 0;
  for (; i + 32 <= count; i += 32) {
    const __m256i s0 = LoadPixels(src + i);
    const __m256i s1 = LoadPixels(src + i + 8);
    const __m256i s2 = LoadPixels(src + i + 16);
    const __m256i s3 = LoadPixels(src + i + 24);
    const __m256i all = _mm256_and_si256(_mm256_and_si256(s0, s1), _mm256_and_si256(s2, s3));
    if (LaneMask(_mm256_cmpeq_epi32(_mm256_and_si256(all, alphaMask), alphaMask)) == kAllLanes) {
      StorePixels(dst + i, s0);
      StorePixels(dst + i + 8, s1);
      StorePixels(dst + i + 16, s2);
      StorePixels(dst + i + 24, s3);
      continue;
    }
    const __m256i any = _mm256_or_si256(_mm256_or_si256(s0, s1), _mm256_or_si256(s2, s3));
    if (_mm256_testz_si256(any, alphaMask)) continue;
    BlendBlock(dst + i, s0, alphaMask);
    BlendBlock(dst + i + 8, s1, alphaMask);
    BlendBlock(dst + i + 16, s2, alphaMask);
    BlendBlock(dst + i + 24, s3, alphaMask);
  }
  for (; i + 8 <= count; i += 8) BlendBlock(dst + i, LoadPixels(src + i), alphaMask);
  Sse2RowRoutines()->BlendRow(dst + i, src + i, count - i);
}

KESTRUNE_AVX2 void CopyRowKeyed(TteColor* dst, const TteColor* src, std::int32_t count) {
  const __m256i rgbMask = _mm256_set1_epi32(static_cast<int>(kRgbMask));
  const __m256i key = _mm256_set1_epi32(static_cast<int>(kTransparentKey));
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(kAlphaMask));
  std::int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = LoadPixels(src + i);
    const __m256i hole = _mm256_cmpeq_epi32(_mm256_and_si256(s, rgbMask), key);
    const std::uint32_t holes = LaneMask(hole);
    if (holes == kAllLanes) continue;
    const __m256i solid = _mm256_or_si256(s, alphaMask);
    if (holes == 0) {
      StorePixels(dst + i, solid);
      continue;
    }
    StorePixels(dst + i, _mm256_blendv_epi8(solid, LoadPixels(dst + i), hole));
  }
  Sse2RowRoutines()->CopyRowKeyed(dst + i, src + i, count - i);
}

TRowRoutines MakeAvx2Routines() {
  TRowRoutines routines = *Sse2RowRoutines();
  routines.BlendRow = BlendRow;
  routines.CopyRowKeyed = CopyRowKeyed;
  return routines;
}

}  // namespace

const TRowRoutines* Avx2RowRoutines() {
  if (Sse2RowRoutines() == nullptr) return nullptr;
  static const TRowRoutines routines = MakeAvx2Routines();
  return &routines;
}

}  // namespace kestrune

#else

namespace kestrune {
const TRowRoutines* Avx2RowRoutines() { return nullptr; }
}  // namespace kestrune

#endif
