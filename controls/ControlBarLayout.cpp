/*
 * Groups bands by requested row in a sorted map, so rows are numbered from 0, top down, and empty
 * rows never appear. Each row's bands are placed in three passes over their requested left edges.
 * Each row is as high as the larger of RowSize and its tallest band; RowTops accumulates those
 * heights, and ControlBarDropRow searches RowTops to map a y back to a row.
 */
#include "controls/ControlBarLayout.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace kestrune {

std::int32_t BandHeight(std::int32_t height, std::int32_t rowSize, bool rowSnap) {
  const std::int64_t row = std::max<std::int32_t>(rowSize, 1);
  const std::int64_t h = std::max<std::int32_t>(height, 0);
  if (!rowSnap) return static_cast<std::int32_t>(h);
  // Rounds up to whole rows, at least one: height 25 with row 10 gives 30; height 0 still gives
  // 10.
  const std::int64_t rows = std::max<std::int64_t>((h + row - 1) / row, 1);
  return SaturateToInt32(rows * row);
}

TTeBarLayout LayoutControlBar(const std::vector<TTeBandRequest>& bands, std::int32_t barWidth, std::int32_t rowSize,
                              bool rowSnap) {
  TTeBarLayout layout;
  layout.Bands.resize(bands.size());
  layout.Rows.resize(bands.size());
  // Requested rows in order, each holding its bands by index.
  std::map<std::int64_t, std::vector<std::size_t>> rows;
  for (std::size_t i = 0; i < bands.size(); ++i) rows[bands[i].Row].push_back(i);

  std::int64_t top = 0;
  int rowIndex = 0;
  for (auto& [key, members] : rows) {
    (void)key;
    // Stable, so bands asking for the same left keep their request order.
    std::stable_sort(members.begin(), members.end(),
                     [&](std::size_t a, std::size_t b) { return bands[a].Left < bands[b].Left; });
    std::int64_t rowHeight = std::max<std::int32_t>(rowSize, 1);
    for (std::size_t i : members) rowHeight = std::max<std::int64_t>(rowHeight, BandHeight(bands[i].Height, rowSize, rowSnap));

    // Left to right without overlap, then back from the bar's right edge.
    std::vector<std::int64_t> lefts(members.size());
    std::int64_t edge = 0;
    for (std::size_t k = 0; k < members.size(); ++k) {
      const TTeBandRequest& band = bands[members[k]];
      // First pass: each band starts no further left than the end of the band before it.
      lefts[k] = std::max<std::int64_t>(band.Left, edge);
      edge = lefts[k] + std::max<std::int32_t>(band.Width, 0);
    }
    std::int64_t limit = barWidth;
    // Second pass, from the right: each band is pulled back to end at or before the next band's
    // left, and the last band at barWidth.
    for (std::size_t k = members.size(); k-- > 0;) {
      const std::int64_t width = std::max<std::int32_t>(bands[members[k]].Width, 0);
      lefts[k] = std::min(lefts[k], limit - width);
      limit = lefts[k];
    }
    edge = 0;
    // Third pass: the no-overlap rule wins over the bar width, so a row wider than the bar spills
    // past the right. E.g. two bands 60 wide, both asking for left 0, in a bar 100 wide: the first
    // pass gives 0 and 60, the second −20 and 40, this pass 0 and 60.
    for (std::size_t k = 0; k < members.size(); ++k) {
      const TTeBandRequest& band = bands[members[k]];
      lefts[k] = std::max(lefts[k], edge);
      const std::int64_t width = std::max<std::int32_t>(band.Width, 0);
      edge = lefts[k] + width;
      // A band keeps its own (snapped) height, which can be shorter than its row.
      const std::int64_t height = BandHeight(band.Height, rowSize, rowSnap);
      layout.Bands[members[k]] = {SaturateToInt32(lefts[k]), SaturateToInt32(top), SaturateToInt32(edge),
                                  SaturateToInt32(top + height)};
      layout.Rows[members[k]] = rowIndex;
    }
    top += rowHeight;
    layout.RowTops.push_back(SaturateToInt32(top));
    ++rowIndex;
  }
  return layout;
}

std::int64_t ControlBarDropRow(const TTeBarLayout& layout, std::int32_t y) {
  if (y < 0) return -1;
  for (int r = 0; r < layout.RowCount(); ++r) {
    // RowTops[r + 1] is row r's bottom; a y exactly on that boundary belongs to the row below.
    if (y < layout.RowTops[static_cast<std::size_t>(r) + 1]) return r;
  }
  return layout.RowCount();
}

}  // namespace kestrune
