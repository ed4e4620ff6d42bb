#pragma once
// Points, sizes and rectangles. Rectangles have exclusive right and bottom
// edges, as on the platform, so Width() is Right - Left (saturated).
#include <algorithm>
#include <cstdint>
#include <limits>

namespace kestrune {

// The nearest 32-bit value: what geometry computed in 64 bits becomes.
constexpr std::int32_t SaturateToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  constexpr bool operator==(const TPoint&) const = default;
};

struct TSize {
  std::int32_t Cx = 0;
  std::int32_t Cy = 0;
  constexpr bool operator==(const TSize&) const = default;
};

struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;

  // Rectangles also come from theme and skin files: a size beyond the 32-bit
  // range saturates instead of wrapping.
  constexpr std::int32_t Width() const { return SaturateToInt32(Width64()); }
  constexpr std::int32_t Height() const { return SaturateToInt32(Height64()); }
  // Exact for every rectangle, however far apart its edges are.
  constexpr std::int64_t Width64() const { return std::int64_t{Right} - Left; }
  constexpr std::int64_t Height64() const { return std::int64_t{Bottom} - Top; }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr TPoint BottomRight() const { return {Right, Bottom}; }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  constexpr bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  constexpr bool operator==(const TRect&) const = default;
};

constexpr TPoint Point(std::int32_t x, std::int32_t y) { return {x, y}; }
constexpr TRect Rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return {left, top, right, bottom};
}
constexpr TRect Bounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  return {left, top, left + width, top + height};
}

// The part of A inside B (empty, though not necessarily all zero, when they
// do not meet).
constexpr TRect Intersection(const TRect& A, const TRect& B) {
  return {std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right), std::min(A.Bottom, B.Bottom)};
}

// The rectangle (-1, -1, -1, -1): "no clip" or "the whole area" where an
// operation says so.
inline constexpr TRect kNoRect{-1, -1, -1, -1};

}  // namespace kestrune
