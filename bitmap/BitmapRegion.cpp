// The non-key pixels of a bitmap as row runs, from which the platform binding
// makes a window region. The list grows as needed: a bitmap of any size and
// shape yields all of its runs.
#include <algorithm>

#include "bitmap/TteBitmap.h"

namespace kestrune {
namespace {

// Coordinates moved by the offset; beyond the 32-bit range they are held at
// its ends, where no window reaches, and runs squeezed empty there are dropped.
std::int32_t Moved(std::int32_t offset, std::int32_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{offset} + value, INT32_MIN, INT32_MAX));
}

}  // namespace

std::vector<TRect> TteBitmap::GetRegionRects(std::int32_t X, std::int32_t Y) const {
  std::vector<TRect> rects;
  if (Empty()) return rects;
  for (std::int32_t y = 0; y < height_; ++y) {
    const TteColor* row = ScanLine(y);
    std::int32_t x = 0;
    while (x < width_) {
      while (x < width_ && IsTransparentKey(row[x])) ++x;
      const std::int32_t runStart = x;
      while (x < width_ && !IsTransparentKey(row[x])) ++x;
      const TRect run{Moved(X, runStart), Moved(Y, y), Moved(X, x), Moved(Y, y + 1)};
      if (!run.IsEmpty()) rects.push_back(run);
    }
  }
  return rects;
}

}  // namespace kestrune
