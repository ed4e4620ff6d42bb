/*
 * Works from running right edges alone, with no measuring of its own: a point becomes a unit
 * boundary, a caret becomes the first unit that must be visible, and an alignment becomes a left
 * offset.
 */
#include "controls/EditLayout.h"

#include <algorithm>

namespace kestrune {

int EditBoundaryAt(std::span<const int> ends, int x) {
  int left = 0;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const int right = ends[i];
    // Twice the distance avoids halving an odd width.
    if (2 * static_cast<long long>(x) < static_cast<long long>(left) + right) return static_cast<int>(i);
    left = right;
  }
  return static_cast<int>(ends.size());
}

int EditFitStart(std::span<const int> ends, int width) {
  const int count = static_cast<int>(ends.size());
  if (count == 0) return 0;
  const long long total = ends.back();
  // ends is non-decreasing: the first start whose suffix fits.
  for (int start = 0; start < count; ++start) {
    const long long before = start == 0 ? 0 : ends[static_cast<std::size_t>(start) - 1];
    // E.g. ends {5, 12, 20} with width 10: the suffixes are 20, 15 and 8, so the result is start
    // 2.
    if (total - before <= width) return start;
  }
  return count;
}

int EditAlignOffset(TAlignment alignment, int textWidth, int boxWidth) {
  const int spare = boxWidth - textWidth;
  if (spare <= 0) return 0;
  switch (alignment) {
    case TAlignment::taRightJustify: return spare;
    // Centring gives the odd pixel to the right-hand side: spare 7 gives offset 3.
    case TAlignment::taCenter: return spare / 2;
    default: return 0;
  }
}

}  // namespace kestrune
