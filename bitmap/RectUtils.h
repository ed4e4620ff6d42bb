#pragma once
// Rectangle arithmetic shared by all drawing. Rectangles come from theme and
// skin files too, so every result is computed in 64 bits and saturated to the
// 32-bit range instead of wrapping (SaturateToInt32, as TRect::Width does).
#include <cstdint>

#include "framework/core/Geometry.h"

namespace kestrune {

// TRect::Width() and Height(), by their saturating rule.
std::int32_t RectWidth(const TRect& R);
std::int32_t RectHeight(const TRect& R);
// Width or height zero or less.
bool RectIsEmpty(const TRect& R);
// A lies wholly inside B.
bool RectInRect(const TRect& A, const TRect& B);
bool EqualRects(const TRect& A, const TRect& B);
// A moved so that it is centred in B; halves are truncated toward zero.
TRect CenterRect(const TRect& A, const TRect& B);
// A moved to B's left edge and centred vertically in B.
TRect CenterRectVert(const TRect& A, const TRect& B);
// A grown by N on every side (shrunk for negative N).
TRect GrowRect(const TRect& A, std::int32_t N);

}  // namespace kestrune
