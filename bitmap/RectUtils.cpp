#include "bitmap/RectUtils.h"

#include <algorithm>
#include <limits>

namespace kestrune {
namespace {

std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::int64_t Width64(const TRect& r) { return std::int64_t{r.Right} - r.Left; }
std::int64_t Height64(const TRect& r) { return std::int64_t{r.Bottom} - r.Top; }

// A moved so that its top-left corner is (left, top), size kept.
TRect MovedTo(const TRect& a, std::int64_t left, std::int64_t top) {
  return {Saturate(left), Saturate(top), Saturate(left + Width64(a)), Saturate(top + Height64(a))};
}

}  // namespace

std::int32_t RectWidth(const TRect& R) { return Saturate(Width64(R)); }
std::int32_t RectHeight(const TRect& R) { return Saturate(Height64(R)); }
bool RectIsEmpty(const TRect& R) { return Width64(R) <= 0 || Height64(R) <= 0; }

bool RectInRect(const TRect& A, const TRect& B) {
  return A.Left >= B.Left && A.Top >= B.Top && A.Right <= B.Right && A.Bottom <= B.Bottom;
}

bool EqualRects(const TRect& A, const TRect& B) { return A == B; }

TRect CenterRect(const TRect& A, const TRect& B) {
  // Integer division truncates toward zero, as the centring rule asks.
  return MovedTo(A, B.Left + (Width64(B) - Width64(A)) / 2, B.Top + (Height64(B) - Height64(A)) / 2);
}

TRect CenterRectVert(const TRect& A, const TRect& B) {
  return MovedTo(A, B.Left, B.Top + (Height64(B) - Height64(A)) / 2);
}

TRect GrowRect(const TRect& A, std::int32_t N) {
  return {Saturate(std::int64_t{A.Left} - N), Saturate(std::int64_t{A.Top} - N), Saturate(std::int64_t{A.Right} + N),
          Saturate(std::int64_t{A.Bottom} + N)};
}

}  // namespace kestrune
