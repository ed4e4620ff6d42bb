#pragma once
// The one-pixel checker pattern that stands for "see-through" behind previews.
#include <cstdint>

#include "bitmap/TteBitmap.h"
#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// ColorA where column and row differ in parity, ColorB where they agree. The
// pattern is anchored at the target's origin, not at the rectangle.
constexpr TColor CheckerColorAt(std::int32_t X, std::int32_t Y, TColor ColorA, TColor ColorB) {
  return ((X ^ Y) & 1) != 0 ? ColorA : ColorB;
}

// Rect filled with the pattern as opaque pixels; clipped to Target (its left
// and top raised to 0 first).
void CheckerFill(TteBitmap& Target, const TRect& Rect, TColor ColorA, TColor ColorB);

}  // namespace kestrune
