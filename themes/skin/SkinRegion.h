#pragma once
// TSeRegion: the outline a skin gives a window, as row bands of disjoint
// rectangles (what a platform region is made from). Portable, so layouts and
// masks are tested without a window; the Win32 side turns it into a region.
#include <cstdint>
#include <vector>

#include "framework/core/Geometry.h"

namespace kestrune {

class TSeRegion {
public:
  TSeRegion() = default;
  // Any rectangles, overlapping or not; empty ones are dropped.
  explicit TSeRegion(std::vector<TRect> Rects);
  static TSeRegion FromRect(const TRect& R);
  // The rectangle Bounds with corners cut by an ellipse of EllipseWidth by
  // EllipseHeight, as the platform's rounded-rectangle region.
  static TSeRegion RoundRect(const TRect& Bounds, std::int32_t EllipseWidth, std::int32_t EllipseHeight);

  bool Empty() const { return rects_.empty(); }
  // Sorted by top, then left; within a band rectangles share top and bottom
  // and do not touch; equal neighbouring bands are merged.
  const std::vector<TRect>& Rects() const { return rects_; }
  TRect BoundsRect() const;
  bool Contains(TPoint P) const;

  void Union(const TSeRegion& Other);
  void Intersect(const TRect& R);
  void Offset(std::int32_t Dx, std::int32_t Dy);

  bool operator==(const TSeRegion& Other) const = default;

private:
  void Normalize(std::vector<TRect> Rects);
  std::vector<TRect> rects_;
};

}  // namespace kestrune
