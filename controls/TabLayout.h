#pragma once
// Where a tab control's tabs lie: how the tabs fill rows (and how rows are
// stretched to the full length), how rows rotate so that the selected tab's
// row touches the body, the rectangles on each of the four sides, the
// scrolled single-line strip with its two buttons, the drawing order and
// which tab a point is on. Lengths are summed in 64 bits; only the
// coordinates returned are 32-bit (saturated).
#include <cstdint>
#include <vector>

#include "framework/core/Geometry.h"

namespace kestrune {

enum class TTeTabPosition { kttpTop, kttpBottom, kttpLeft, kttpRight };

// The border on every side of the strip and the body.
constexpr std::int32_t kTabBorder = 2;

// The opposite side (top <-> bottom, left <-> right).
TTeTabPosition MirroredSide(TTeTabPosition side);
bool IsVerticalSide(TTeTabPosition side);

// A tab's length before any stretching: a positive tabWidth as it stands;
// otherwise text + 12 + image, at least 2 x (rowHeight + border). A negative
// tabWidth counts as 0.
std::int32_t NaturalTabLength(std::int32_t tabWidth, std::int32_t textWidth, std::int32_t imageWidth,
                              std::int32_t rowHeight);

struct TTeTabRow {
  std::int32_t Last = -1;  // index of the row's last tab (-1: an empty row)
  std::int32_t Extra = 0;  // given to each of its tabs
  std::int32_t Remainder = 0;  // given to its last tab as well
  bool operator==(const TTeTabRow&) const = default;
};

struct TTeTabShape {
  TTeTabPosition Position = TTeTabPosition::kttpTop;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  bool MultiLine = false;
  bool ScrollOpposite = false;
  bool RaggedRight = false;
  std::int32_t TabWidth = 0;
  std::int32_t RowHeight = 0;
  std::int32_t TabIndex = -1;
  // The single-line strip's first visible tab (the scroll offset).
  std::int32_t FirstVisible = 0;
  // The scroll buttons' side.
  std::int32_t ScrollButtonSize = 0;
  bool operator==(const TTeTabShape&) const = default;
};

class TTeTabLayout {
public:
  // lengths: every tab's natural length (NaturalTabLength). Negative
  // lengths, row height and button size count as 0.
  TTeTabLayout(const TTeTabShape& shape, std::vector<std::int32_t> lengths);

  const TTeTabShape& Shape() const { return shape_; }
  std::int32_t Count() const { return static_cast<std::int32_t>(lengths_.size()); }
  // Without tabs there is one empty row.
  const std::vector<TTeTabRow>& Rows() const { return rows_; }
  std::int32_t RowCount() const { return static_cast<std::int32_t>(rows_.size()); }
  // The row of a tab; -1 for an index naming no tab.
  std::int32_t RowOf(std::int32_t index) const;
  // The row holding TabIndex, or 0 when TabIndex names no tab.
  std::int32_t SelectedRow() const { return selectedRow_; }
  bool HasSelection() const { return Valid(shape_.TabIndex); }
  // Rows from the body outwards, 1 for the row touching it.
  std::int32_t Distance(std::int32_t row) const;
  // With ScrollOpposite the rows before the selected one lie on the opposite side.
  bool RowOnOppositeSide(std::int32_t row) const;
  // The side a tab is drawn for: the control's, or the mirrored one.
  TTeTabPosition SideOf(std::int32_t index) const;
  // The tab's length with its row's share of stretching; 0 for no tab.
  std::int32_t TabLength(std::int32_t index) const;
  // Depth of the strip on the tab side, and of the opposite strip.
  std::int64_t StripDepth() const;
  std::int64_t OppositeDepth() const;

  TRect TabRect(std::int32_t index) const;
  TRect PaneRect() const;
  // Where pages and children go: the pane inset by the border + 1.
  TRect ClientRect() const;
  // The band holding every tab rectangle, widened by 2 across the strip and
  // running the control's whole length.
  TRect TabBand() const;

  // The single-line strip's first visible tab: clamped to the tabs (-1 with none).
  std::int32_t FirstVisible() const;
  // The last tab that fits from the first visible one, plus one partly shown.
  std::int32_t LastFitting() const;
  // The same, walked back over tabs that end beyond the control or overlap a
  // scroll button.
  std::int32_t LastFullyShown() const;
  bool ScrollButtonsShown() const;
  TRect ScrollLeftRect() const;
  TRect ScrollRightRect() const;

  // The unselected tabs in drawing order (farthest first); the selected one
  // is drawn after the pane.
  std::vector<std::int32_t> UnselectedDrawOrder() const;
  // The tab under a point, or -1.
  std::int32_t TabAt(TPoint point) const;

  // The first visible tab after scrolling by delta tabs: never further than
  // needed to show the last tab.
  std::int32_t ScrolledFirstVisible(std::int32_t delta) const;
  // The first visible tab that shows index after it is selected: in 0..index
  // on a single-line strip (rows never scroll).
  std::int32_t FirstVisibleFor(std::int32_t index) const;

private:
  bool Valid(std::int32_t index) const { return index >= 0 && index < Count(); }
  bool SingleLine() const { return !shape_.MultiLine; }
  bool Stretched() const { return shape_.MultiLine && !shape_.RaggedRight && shape_.TabWidth == 0; }
  std::int64_t AvailableLength() const;
  std::int64_t ControlLength() const;
  void BuildRows();
  // Along the strip, relative to its start (single-line: to the first visible tab).
  std::int64_t PositionOf(std::int32_t index) const;
  // A tab rectangle cut back by the border on the body side.
  TRect HitRect(std::int32_t index) const;
  bool OnScrollButton(TPoint point) const;
  // Sum of natural lengths of tabs first..last (inclusive).
  std::int64_t NaturalSum(std::int32_t first, std::int32_t last) const;
  std::int32_t LastFittingFrom(std::int32_t first) const;
  // Multi-line rows in drawing order, farthest first.
  std::vector<std::int32_t> RowDrawOrder() const;

  TTeTabShape shape_;
  std::vector<std::int32_t> lengths_;
  std::vector<TTeTabRow> rows_;
  std::vector<std::int32_t> rowOf_;
  // Natural prefix sums (single-line positions) and stretched starts in the row.
  std::vector<std::int64_t> prefix_;
  std::vector<std::int64_t> rowStart_;
  std::int32_t selectedRow_ = 0;
};

// The caption's place: the tab rectangle cut to one row height at its outer end.
TRect TabCaptionRect(const TRect& tab, TTeTabPosition side, std::int32_t rowHeight);
// The rectangle left for the caption after an image cell of rowHeight at the
// tab's start (left for top, bottom for bottom and left, top for right).
TRect AfterTabImage(const TRect& tab, TTeTabPosition side, std::int32_t rowHeight);

}  // namespace kestrune
