#include "bitmap/RectUtils.h"

namespace kestrune {
namespace {

// A moved so that its top-left corner is (left, top), size kept.
TRect MovedTo(const TRect& a, std::int64_t left, std::int64_t top) {
  return {SaturateToInt32(left), SaturateToInt32(top), SaturateToInt32(left + a.Width64()),
          SaturateToInt32(top + a.Height64())};
}

}  // namespace

std::int32_t RectWidth(const TRect& R) { return R.Width(); }
std::int32_t RectHeight(const TRect& R) { return R.Height(); }
bool RectIsEmpty(const TRect& R) { return R.Width64() <= 0 || R.Height64() <= 0; }

bool RectInRect(const TRect& A, const TRect& B) {
  return A.Left >= B.Left && A.Top >= B.Top && A.Right <= B.Right && A.Bottom <= B.Bottom;
}

bool EqualRects(const TRect& A, const TRect& B) { return A == B; }

TRect CenterRect(const TRect& A, const TRect& B) {
  // Integer division truncates toward zero, as the centring rule asks.
  return MovedTo(A, B.Left + (B.Width64() - A.Width64()) / 2, B.Top + (B.Height64() - A.Height64()) / 2);
}

TRect CenterRectVert(const TRect& A, const TRect& B) {
  return MovedTo(A, B.Left, B.Top + (B.Height64() - A.Height64()) / 2);
}

TRect GrowRect(const TRect& A, std::int32_t N) {
  return {SaturateToInt32(std::int64_t{A.Left} - N), SaturateToInt32(std::int64_t{A.Top} - N),
          SaturateToInt32(std::int64_t{A.Right} + N), SaturateToInt32(std::int64_t{A.Bottom} + N)};
}

}  // namespace kestrune
