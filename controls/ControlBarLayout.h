#pragma once
// The control bar's bands in rows. Each band asks for a row (an order, not
// an index: rows are numbered anew from the top, empty ones dropped) and a
// left edge within it; bands of one row are placed left to right in the
// order of those edges without overlapping, pushed back left where the
// last one would stick out of the bar. Rows are RowSize high or as high as
// their tallest band; with RowSnap a band's height is a whole number of
// rows. All sums are worked out in 64 bits and saturated.
#include <cstdint>
#include <vector>

#include "framework/core/Geometry.h"

namespace kestrune {

struct TTeBandRequest {
  std::int64_t Row = 0;
  std::int32_t Left = 0;
  std::int32_t Width = 0;   // the whole band, insets included
  std::int32_t Height = 0;
};

struct TTeBarLayout {
  // In request order: where each band goes, and its row from the top.
  std::vector<TRect> Bands;
  std::vector<std::int32_t> Rows;
  // Row r spans RowTops[r]..RowTops[r + 1]; one more entry than rows.
  std::vector<std::int32_t> RowTops{0};
  // What the bar must be high for all rows.
  std::int32_t Height() const { return RowTops.back(); }
  int RowCount() const { return static_cast<int>(RowTops.size()) - 1; }
};

// RowSize below 1 counts as 1.
std::int32_t BandHeight(std::int32_t height, std::int32_t rowSize, bool rowSnap);

TTeBarLayout LayoutControlBar(const std::vector<TTeBandRequest>& bands, std::int32_t barWidth, std::int32_t rowSize,
                              bool rowSnap);

// The row a band dropped with its top at y asks for, in the numbering of
// layout: above the first row -1 (a new top row), below the last RowCount
// (a new bottom row), else the row under y.
std::int64_t ControlBarDropRow(const TTeBarLayout& layout, std::int32_t y);

}  // namespace kestrune
