#pragma once
// The low-level pixel row routines every drawing operation is built on, and
// the table that picks the fastest variant the processor can run.
//
// Pixels are 0xAARRGGBB with straight alpha. All variants give exactly the
// same pixels: the wider ones only process more pixels per step.
#include <cstdint>

#include "bitmap/TteColor.h"

namespace kestrune {

inline constexpr TteColor kRgbMask = 0x00FFFFFF;
inline constexpr TteColor kAlphaMask = 0xFF000000;

struct TRowRoutines {
  // dst := src (all four bytes). The rows may overlap.
  void (*CopyRow)(TteColor* dst, const TteColor* src, std::int32_t count);
  // Key pixels leave dst alone; any other pixel is copied with alpha 255.
  void (*CopyRowKeyed)(TteColor* dst, const TteColor* src, std::int32_t count);
  // src over dst by its alpha: 0 leaves dst, 255 copies src, anything else
  // blends every channel (alpha included) by BlendPixel's formula.
  void (*BlendRow)(TteColor* dst, const TteColor* src, std::int32_t count);
  // One pixel of BlendRow: with a = alpha(upper), 0 gives lower, 255 gives
  // upper, otherwise channel c := (upper_c * a + lower_c * (256 - a)) >> 8
  // and alpha := (a * a + lower_alpha * (256 - a)) >> 8.
  TteColor (*BlendPixel)(TteColor upper, TteColor lower);
  void (*FillRow)(TteColor* dst, std::int32_t count, TteColor color);
  // Sets the alpha byte of every pixel, leaving the colour.
  void (*SetAlphaRow)(TteColor* dst, std::int32_t count, std::uint8_t alpha);
  // upper over lower by upper's alpha, kept in upper (BlendRow with the
  // result stored on the other side): DrawUnder's row.
  void (*BlendUnderRow)(TteColor* upper, const TteColor* lower, std::int32_t count);
  // SetAlphaRow(upper, alpha) then BlendUnderRow in one pass: a picture made
  // evenly translucent over another.
  void (*BlendUnderAlphaRow)(TteColor* upper, const TteColor* lower, std::int32_t count, std::uint8_t alpha);
};

enum class TRowRoutineLevel { Scalar, Sse2, Avx2 };

// Whether this processor (and this build) can run the variant.
bool RowRoutineLevelSupported(TRowRoutineLevel level);

// The table of one variant; an unsupported level gives the scalar table.
const TRowRoutines& RowRoutinesFor(TRowRoutineLevel level);

// The best level this processor supports, chosen once.
TRowRoutineLevel BestRowRoutineLevel();

// The table every drawing operation uses: filled once, at start-up, for the
// processor it runs on.
const TRowRoutines& RowRoutines();

// The variants, one per source file.
const TRowRoutines& ScalarRowRoutines();
const TRowRoutines* Sse2RowRoutines();  // nullptr where the build has no SSE2
const TRowRoutines* Avx2RowRoutines();  // nullptr where the build has no AVX2

}  // namespace kestrune
