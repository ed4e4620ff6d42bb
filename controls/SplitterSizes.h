#pragma once
// The arithmetic of dragging a splitter: which neighbour it resizes, how
// large that neighbour may grow, and the size and line offset a pointer
// position asks for.
#include <cstdint>
#include <optional>

#include "framework/core/AlignLayout.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// The point just outside the splitter on the side it is aligned to; none
// for an alignment that resizes nothing.
std::optional<TPoint> SplitterProbePoint(TAlign align, const TRect& splitter);

// Whether a sibling with these bounds is the one the probe finds. A sibling
// with no width (height) counts one pixel wider (higher) on the probe's
// side, so that a collapsed neighbour can be dragged open again.
bool SplitterProbeHits(TAlign align, const TRect& sibling, TPoint probe);

// Whether the split runs across the vertical axis (a top or bottom splitter).
constexpr bool SplitsVertically(TAlign align) { return align == TAlign::alTop || align == TAlign::alBottom; }

// The largest size the resized control may take: the parent's client extent
// less MinSize and the extents of every control aligned along the same axis
// (the splitter included), plus the control's own extent. Never below
// MinSize, however crowded the parent is.
std::int32_t SplitterLargestSize(std::int64_t parentExtent, std::int32_t minSize, std::int64_t alignedExtents,
                                 std::int32_t ownExtent);

struct TTeSplitterMove {
  std::int32_t NewSize = 0;
  // How far the line is drawn from the splitter, across the split.
  std::int32_t Offset = 0;
  bool operator==(const TTeSplitterMove&) const = default;
};

// delta is the pointer's travel since the press along the split axis.
TTeSplitterMove SplitterPendingSize(TAlign align, std::int32_t controlExtent, std::int64_t delta,
                                    std::int32_t minSize, std::int32_t largest);

// A size not above MinSize collapses to 0 with AutoSnap.
constexpr std::int32_t SplitterSnappedSize(std::int32_t size, std::int32_t minSize, bool autoSnap) {
  return autoSnap && size <= minSize ? 0 : size;
}

// The line: the splitter's rectangle moved by offset across the split.
TRect SplitterLineRect(TAlign align, const TRect& splitter, std::int32_t offset);

// The control's new bounds for a size: a top or left neighbour keeps its
// origin, a bottom or right one keeps its far edge.
TRect SplitterAppliedBounds(TAlign align, const TRect& control, std::int32_t size);

}  // namespace kestrune
