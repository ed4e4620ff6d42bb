/*
 * Turns a splitter drag into geometry: a probe point just outside the splitter picks the neighbour
 * to resize, SplitterLargestSize bounds it, SplitterPendingSize turns pointer travel into a
 * clamped size and line offset, and SplitterLineRect and SplitterAppliedBounds place the line and
 * the neighbour. Edges are computed in 64 bits and saturated back to 32, so extreme coordinates
 * clamp instead of wrapping.
 */
#include "controls/SplitterSizes.h"

#include <algorithm>

namespace kestrune {

std::optional<TPoint> SplitterProbePoint(TAlign align, const TRect& s) {
  switch (align) {
    // Top and Left are inclusive edges, so the probe steps one pixel out; Bottom and Right are
    // already exclusive and need no step.
    case TAlign::alTop: return Point(s.Left, SaturateToInt32(std::int64_t{s.Top} - 1));
    case TAlign::alBottom: return Point(s.Left, s.Bottom);
    case TAlign::alLeft: return Point(SaturateToInt32(std::int64_t{s.Left} - 1), s.Top);
    case TAlign::alRight: return Point(s.Right, s.Top);
    default: return std::nullopt;
  }
}

bool SplitterProbeHits(TAlign align, const TRect& sibling, TPoint probe) {
  std::int64_t left = sibling.Left, top = sibling.Top, right = sibling.Right, bottom = sibling.Bottom;
  const bool nearSide = align == TAlign::alTop || align == TAlign::alLeft;
  // Example: an alLeft splitter at Left 100 probes X 99; a collapsed sibling with Left = Right =
  // 100 widens to 99..100 and holds it.
  if (right == left) (nearSide ? left : right) += nearSide ? -1 : 1;
  if (bottom == top) (nearSide ? top : bottom) += nearSide ? -1 : 1;
  return probe.X >= left && probe.X < right && probe.Y >= top && probe.Y < bottom;
}

std::int32_t SplitterLargestSize(std::int64_t parentExtent, std::int32_t minSize, std::int64_t alignedExtents,
                                 std::int32_t ownExtent) {
  // The own extent is added back because alignedExtents already counts it: parent 500, MinSize 30,
  // aligned 250 including own 100 gives 320.
  const std::int64_t largest = parentExtent - minSize - alignedExtents + ownExtent;
  return SaturateToInt32(std::max<std::int64_t>(largest, minSize));
}

TTeSplitterMove SplitterPendingSize(TAlign align, std::int32_t controlExtent, std::int64_t delta,
                                    std::int32_t minSize, std::int32_t largest) {
  const bool grows = align == TAlign::alTop || align == TAlign::alLeft;
  const std::int64_t wanted = grows ? std::int64_t{controlExtent} + delta : std::int64_t{controlExtent} - delta;
  // The upper bound is raised to minSize so clamp never gets a low bound above its high one.
  const std::int64_t size = std::clamp<std::int64_t>(wanted, minSize, std::max(minSize, largest));
  // The offset is the line's signed travel along the axis: alRight with extent 200 and delta 30
  // wants 170, and the line moves +30.
  const std::int64_t offset = grows ? size - controlExtent : std::int64_t{controlExtent} - size;
  return {SaturateToInt32(size), SaturateToInt32(offset)};
}

TRect SplitterLineRect(TAlign align, const TRect& s, std::int32_t offset) {
  auto shift = [offset](std::int32_t v) { return SaturateToInt32(std::int64_t{v} + offset); };
  if (SplitsVertically(align)) return {s.Left, shift(s.Top), s.Right, shift(s.Bottom)};
  return {shift(s.Left), s.Top, shift(s.Right), s.Bottom};
}

TRect SplitterAppliedBounds(TAlign align, const TRect& c, std::int32_t size) {
  auto from = [](std::int32_t edge, std::int32_t extent) { return SaturateToInt32(std::int64_t{edge} + extent); };
  switch (align) {
    case TAlign::alTop: return {c.Left, c.Top, c.Right, from(c.Top, size)};
    case TAlign::alBottom: return {c.Left, from(c.Bottom, -size), c.Right, c.Bottom};
    case TAlign::alLeft: return {c.Left, c.Top, from(c.Left, size), c.Bottom};
    case TAlign::alRight: return {from(c.Right, -size), c.Top, c.Right, c.Bottom};
    default: return c;
  }
}

}  // namespace kestrune
