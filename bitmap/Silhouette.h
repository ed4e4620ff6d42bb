#pragma once
// A bitmap's shape in one colour at partial alpha: the grey shadow behind
// menu bitmaps.
#include <cstdint>

#include "bitmap/TteBitmap.h"
#include "framework/core/Colors.h"

namespace kestrune {

inline constexpr std::uint8_t kSilhouetteAlpha = 100;

// Silhouette becomes a copy of Bitmap in which pixels within 5 of the key are
// keyed out and every other pixel with alpha above 0 is Color at alpha
// kSilhouetteAlpha; it is marked AlphaBlend. An empty Bitmap changes nothing.
void MakeSilhouette(const TteBitmap& Bitmap, TColor Color, TteBitmap& Silhouette);

// The silhouette of Bitmap blended onto Target with its top-left at (X, Y).
void DrawSilhouette(TteBitmap& Target, std::int32_t X, std::int32_t Y, TColor Color, const TteBitmap& Bitmap);

}  // namespace kestrune
