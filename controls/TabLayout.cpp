/*
 * Computes the geometry of a tab control: tabs are broken into rows, or kept in one strip scrolled
 * by FirstVisible, and from that come the rectangles of tabs, pane, client area, tab band and
 * scroll buttons, hit testing, drawing order and scroll targets. The constructor clamps negative
 * inputs, builds prefix sums and rows and fixes the selected row; every query reads that state.
 * Rows are counted outward from the pane with the selected row nearest; with ScrollOpposite the
 * rows before it move to the mirrored side.
 */
#include "controls/TabLayout.h"

#include <algorithm>
#include <utility>

namespace kestrune {

namespace {

// The border width, held in 64 bits so edge sums made with it cannot overflow.
constexpr std::int64_t B = kTabBorder;

TRect SaturatedRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  return {SaturateToInt32(left), SaturateToInt32(top), SaturateToInt32(right), SaturateToInt32(bottom)};
}

// Half-open: rectangles that merely touch do not overlap.
bool Overlaps(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

}  // namespace

TTeTabPosition MirroredSide(TTeTabPosition side) {
  switch (side) {
    case TTeTabPosition::kttpTop: return TTeTabPosition::kttpBottom;
    case TTeTabPosition::kttpBottom: return TTeTabPosition::kttpTop;
    case TTeTabPosition::kttpLeft: return TTeTabPosition::kttpRight;
    case TTeTabPosition::kttpRight: return TTeTabPosition::kttpLeft;
  }
  return side;
}

bool IsVerticalSide(TTeTabPosition side) {
  return side == TTeTabPosition::kttpLeft || side == TTeTabPosition::kttpRight;
}

std::int32_t NaturalTabLength(std::int32_t tabWidth, std::int32_t textWidth, std::int32_t imageWidth,
                              std::int32_t rowHeight) {
  if (tabWidth > 0) return tabWidth;
  // Example: text 40 and image 16 give 68, unless twice the row height plus border is more.
  const std::int64_t natural = std::int64_t{textWidth} + 12 + imageWidth;
  return SaturateToInt32(std::max(natural, 2 * (std::int64_t{rowHeight} + B)));
}

TTeTabLayout::TTeTabLayout(const TTeTabShape& shape, std::vector<std::int32_t> lengths)
    : shape_(shape), lengths_(std::move(lengths)) {
  // Lengths are kept non-negative so the prefix sums never decrease, which the bisection in
  // LastFittingFrom relies on.
  for (std::int32_t& length : lengths_) length = std::max(length, 0);
  shape_.RowHeight = std::max(shape_.RowHeight, 0);
  shape_.ScrollButtonSize = std::max(shape_.ScrollButtonSize, 0);
  // prefix_[i] is the sum of the first i lengths, so NaturalSum(first, last) is one subtraction.
  prefix_.assign(lengths_.size() + 1, 0);
  for (std::size_t i = 0; i < lengths_.size(); ++i) prefix_[i + 1] = prefix_[i] + lengths_[i];
  BuildRows();
  // RowOf reads rowOf_, so BuildRows must run first; without a selection row 0 is taken.
  selectedRow_ = HasSelection() ? RowOf(shape_.TabIndex) : 0;
}

std::int64_t TTeTabLayout::ControlLength() const {
  return IsVerticalSide(shape_.Position) ? shape_.Height : shape_.Width;
}

std::int64_t TTeTabLayout::AvailableLength() const { return ControlLength() - 2 * B; }

void TTeTabLayout::BuildRows() {
  rows_.clear();
  rowOf_.assign(lengths_.size(), 0);
  rowStart_.assign(lengths_.size(), 0);
  const std::int32_t count = Count();
  if (count == 0) {
    // One empty row keeps rows_ non-empty for code that indexes it.
    rows_.push_back({});
    return;
  }
  const std::int64_t length = AvailableLength();
  auto endRow = [&](std::int32_t first, std::int32_t last, std::int64_t used) {
    const std::int64_t tabs = std::int64_t{last} - first + 1;
    // Spare length is spread evenly, the remainder going to the row's last tab: 300 available and
    // 250 used over 3 tabs gives 16 each and 2 more. It is negative for a lone tab longer than the
    // strip, which TabLength then shrinks to fit: 400 in 300 gives -100 and a tab of 300.
    const std::int64_t extra = (length - used) / tabs;
    const std::int64_t remainder = length - used - extra * tabs;
    rows_.push_back({last, SaturateToInt32(extra), SaturateToInt32(remainder)});
  };
  if (SingleLine()) {
    rows_.push_back({count - 1, 0, 0});
  } else {
    std::int64_t used = lengths_[0];
    std::int32_t first = 0;
    for (std::int32_t j = 1; j < count; ++j) {
      // Strict comparison: a tab that would exactly fill the strip starts a new row, e.g. used 200
      // plus 100 in 300. Every row holds at least its first tab.
      if (used + lengths_[j] < length) {
        used += lengths_[j];
        continue;
      }
      endRow(first, j - 1, used);
      used = lengths_[j];
      first = j;
    }
    endRow(first, count - 1, used);
  }
  std::int32_t first = 0;
  for (std::int32_t r = 0; r < RowCount(); ++r) {
    std::int64_t position = 0;
    for (std::int32_t i = first; i <= rows_[r].Last; ++i) {
      // rowOf_[i] must be set before TabLength(i), which reads that row's Extra and Remainder, so
      // start positions include the stretch.
      rowOf_[i] = r;
      rowStart_[i] = position;
      position += TabLength(i);
    }
    first = rows_[r].Last + 1;
  }
}

std::int32_t TTeTabLayout::RowOf(std::int32_t index) const { return Valid(index) ? rowOf_[index] : -1; }

std::int32_t TTeTabLayout::TabLength(std::int32_t index) const {
  if (!Valid(index)) return 0;
  std::int64_t length = lengths_[index];
  if (Stretched()) {
    const TTeTabRow& row = rows_[rowOf_[index]];
    length += row.Extra;
    // Only the row's last tab takes the remainder, so a stretched row sums exactly to the
    // available length.
    if (row.Last == index) length += row.Remainder;
  }
  // Only a control shorter than its borders asks a tab below nothing.
  return SaturateToInt32(std::max<std::int64_t>(length, 0));
}

std::int32_t TTeTabLayout::Distance(std::int32_t row) const {
  const std::int32_t s = selectedRow_;
  // Distance counts rows outward from the pane, the selected row being 1. With 4 rows and row 2
  // selected, rows 2 and 3 are 1 and 2; rows before it wrap beyond the last (row 0 is 3, row 1 is
  // 4), or with ScrollOpposite count out on the other side (row 1 is 1, row 0 is 2).
  if (row >= s) return row - s + 1;
  return shape_.ScrollOpposite ? s - row : row + RowCount() - s + 1;
}

bool TTeTabLayout::RowOnOppositeSide(std::int32_t row) const { return shape_.ScrollOpposite && row < selectedRow_; }

TTeTabPosition TTeTabLayout::SideOf(std::int32_t index) const {
  return Valid(index) && RowOnOppositeSide(rowOf_[index]) ? MirroredSide(shape_.Position) : shape_.Position;
}

std::int64_t TTeTabLayout::StripDepth() const {
  // Under ScrollOpposite only rows from the selected one on count toward the near strip.
  const std::int64_t rows = shape_.ScrollOpposite ? RowCount() - selectedRow_ : RowCount();
  return std::int64_t{shape_.RowHeight} * rows + B;
}

std::int64_t TTeTabLayout::OppositeDepth() const {
  return shape_.ScrollOpposite ? std::int64_t{shape_.RowHeight} * selectedRow_ : 0;
}

std::int32_t TTeTabLayout::FirstVisible() const {
  if (Count() == 0) return -1;
  return std::clamp(shape_.FirstVisible, 0, Count() - 1);
}

std::int64_t TTeTabLayout::PositionOf(std::int32_t index) const {
  // Single-line positions are relative to the first visible tab, so earlier tabs get negative
  // positions before the strip's start.
  if (SingleLine()) return prefix_[index] - prefix_[FirstVisible()];
  return rowStart_[index];
}

TRect TTeTabLayout::TabRect(std::int32_t index) const {
  if (!Valid(index)) return {};
  const std::int32_t row = rowOf_[index];
  const bool opposite = RowOnOppositeSide(row);
  const TTeTabPosition side = opposite ? MirroredSide(shape_.Position) : shape_.Position;
  const std::int64_t t = opposite ? OppositeDepth() : StripDepth();
  // The tab spans from its row's outer edge t - d to t + B, past the strip into the pane's border;
  // outer rows therefore reach over inner ones, which is why drawing goes outward to inward and
  // hit testing the reverse.
  const std::int64_t d = std::int64_t{Distance(row)} * shape_.RowHeight;
  const std::int64_t start = B + PositionOf(index);
  const std::int64_t end = start + TabLength(index);
  const std::int64_t w = shape_.Width;
  const std::int64_t h = shape_.Height;
  switch (side) {
    case TTeTabPosition::kttpTop: return SaturatedRect(start, t - d, end, t + B);
    case TTeTabPosition::kttpBottom: return SaturatedRect(start, h - t - B, end, h - (t - d));
    case TTeTabPosition::kttpLeft: return SaturatedRect(t - d, start, t + B, end);
    case TTeTabPosition::kttpRight: return SaturatedRect(w - t - B, start, w - (t - d), end);
  }
  return {};
}

TRect TTeTabLayout::PaneRect() const {
  const std::int64_t near = StripDepth();
  const std::int64_t far = OppositeDepth();
  const std::int64_t w = shape_.Width;
  const std::int64_t h = shape_.Height;
  switch (shape_.Position) {
    case TTeTabPosition::kttpTop: return SaturatedRect(0, near, w, h - far);
    case TTeTabPosition::kttpBottom: return SaturatedRect(0, far, w, h - near);
    case TTeTabPosition::kttpLeft: return SaturatedRect(near, 0, w - far, h);
    case TTeTabPosition::kttpRight: return SaturatedRect(far, 0, w - near, h);
  }
  return {};
}

TRect TTeTabLayout::ClientRect() const {
  const TRect pane = PaneRect();
  // The client area sits inside the pane's border plus one pixel.
  const std::int64_t inset = B + 1;
  return SaturatedRect(std::int64_t{pane.Left} + inset, std::int64_t{pane.Top} + inset,
                       std::int64_t{pane.Right} - inset, std::int64_t{pane.Bottom} - inset);
}

TRect TTeTabLayout::TabBand() const {
  const std::int64_t depth = StripDepth() + B + 2;
  const std::int64_t w = shape_.Width;
  const std::int64_t h = shape_.Height;
  switch (shape_.Position) {
    case TTeTabPosition::kttpTop: return SaturatedRect(0, 0, w, depth);
    case TTeTabPosition::kttpBottom: return SaturatedRect(0, h - depth, w, h);
    case TTeTabPosition::kttpLeft: return SaturatedRect(0, 0, depth, h);
    case TTeTabPosition::kttpRight: return SaturatedRect(w - depth, 0, w, h);
  }
  return {};
}

std::int64_t TTeTabLayout::NaturalSum(std::int32_t first, std::int32_t last) const {
  return prefix_[last + 1] - prefix_[first];
}

std::int32_t TTeTabLayout::LastFittingFrom(std::int32_t first) const {
  if (Count() == 0) return -1;
  const std::int64_t available = AvailableLength();
  // The longest run first..last whose lengths stay within the strip, found
  // by bisection over the prefix sums.
  std::int32_t lo = first - 1;
  std::int32_t hi = Count() - 1;
  while (lo < hi) {
    const std::int32_t mid = lo + (hi - lo + 1) / 2;
    if (NaturalSum(first, mid) <= available) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  // One partly shown tab when there is a next one.
  return lo + 1 < Count() ? lo + 1 : lo;
}

std::int32_t TTeTabLayout::LastFitting() const {
  if (!SingleLine()) return Count() - 1;
  return LastFittingFrom(FirstVisible());
}

std::int32_t TTeTabLayout::LastFullyShown() const {
  std::int32_t last = LastFitting();
  const std::int32_t first = FirstVisible();
  const bool buttons = ScrollButtonsShown();
  const TRect left = ScrollLeftRect();
  const TRect right = ScrollRightRect();
  // Walks back from the last fitting tab while it passes the control's far edge or lies under a
  // shown scroll button, never before the first visible one.
  while (last > first) {
    const TRect r = TabRect(last);
    const bool beyond = (IsVerticalSide(shape_.Position) ? r.Bottom > shape_.Height : r.Right > shape_.Width);
    if (!beyond && !(buttons && (Overlaps(r, left) || Overlaps(r, right)))) break;
    --last;
  }
  return last;
}

bool TTeTabLayout::ScrollButtonsShown() const {
  if (!SingleLine() || IsVerticalSide(shape_.Position) || Count() < 2) return false;
  // The buttons appear once the strip is scrolled or the last tab passes the right edge.
  return FirstVisible() > 0 || TabRect(Count() - 1).Right > shape_.Width;
}

TRect TTeTabLayout::ScrollRightRect() const {
  const std::int64_t s = std::max(shape_.ScrollButtonSize, 0);
  const std::int64_t w = shape_.Width;
  // A square at the right end whose pane-side edge stops B short of the strip's inner edge; the
  // bottom case mirrors the top.
  const std::int64_t y =
      shape_.Position == TTeTabPosition::kttpBottom ? shape_.Height + B - StripDepth() : StripDepth() - s - B;
  return SaturatedRect(w - s, y, w, y + s);
}

TRect TTeTabLayout::ScrollLeftRect() const {
  const TRect right = ScrollRightRect();
  const std::int64_t s = std::int64_t{right.Right} - right.Left;
  return SaturatedRect(std::int64_t{right.Left} - s, right.Top, right.Left, right.Bottom);
}

std::vector<std::int32_t> TTeTabLayout::RowDrawOrder() const {
  std::vector<std::int32_t> order;
  if (Count() == 0 || SingleLine()) return order;
  const std::int32_t s = selectedRow_;
  const std::int32_t rows = RowCount();
  order.reserve(static_cast<std::size_t>(rows));
  // Rows go from farthest to nearest so nearer rows paint over the outer ones reaching under them.
  // With ScrollOpposite the near side runs from the last row down to the selected, then the
  // mirrored side from row 0 inward; otherwise 4 rows with row 2 selected give 1, 0, 3, 2,
  // distances 4, 3, 2, 1.
  if (shape_.ScrollOpposite) {
    for (std::int32_t r = rows - 1; r >= s; --r) order.push_back(r);
    for (std::int32_t r = 0; r < s; ++r) order.push_back(r);
  } else {
    for (std::int32_t r = s - 1; r >= 0; --r) order.push_back(r);
    for (std::int32_t r = rows - 1; r >= s; --r) order.push_back(r);
  }
  return order;
}

std::vector<std::int32_t> TTeTabLayout::UnselectedDrawOrder() const {
  std::vector<std::int32_t> order;
  if (Count() == 0) return order;
  if (SingleLine()) {
    const std::int32_t last = LastFitting();
    for (std::int32_t i = FirstVisible(); i <= last; ++i) {
      if (i != shape_.TabIndex) order.push_back(i);
    }
    return order;
  }
  for (const std::int32_t r : RowDrawOrder()) {
    const std::int32_t first = r == 0 ? 0 : rows_[r - 1].Last + 1;
    for (std::int32_t i = first; i <= rows_[r].Last; ++i) {
      if (i != shape_.TabIndex) order.push_back(i);
    }
  }
  return order;
}

TRect TTeTabLayout::HitRect(std::int32_t index) const {
  TRect r = TabRect(index);
  switch (SideOf(index)) {
    // The hit area drops the B a tab reaches into the pane's border, on whichever side its row
    // sits.
    case TTeTabPosition::kttpTop: r.Bottom = SaturateToInt32(std::int64_t{r.Bottom} - B); break;
    case TTeTabPosition::kttpBottom: r.Top = SaturateToInt32(std::int64_t{r.Top} + B); break;
    case TTeTabPosition::kttpLeft: r.Right = SaturateToInt32(std::int64_t{r.Right} - B); break;
    case TTeTabPosition::kttpRight: r.Left = SaturateToInt32(std::int64_t{r.Left} + B); break;
  }
  return r;
}

bool TTeTabLayout::OnScrollButton(TPoint point) const {
  if (!ScrollButtonsShown()) return false;
  const TRect left = ScrollLeftRect();
  const TRect right = ScrollRightRect();
  // The two buttons are adjacent, so one rectangle spans both.
  return TRect{left.Left, left.Top, right.Right, right.Bottom}.Contains(point);
}

std::int32_t TTeTabLayout::TabAt(TPoint point) const {
  if (Count() == 0 || OnScrollButton(point)) return -1;
  // The selected tab is tested first and wins where it overlaps another.
  if (HasSelection() && HitRect(shape_.TabIndex).Contains(point)) return shape_.TabIndex;
  if (SingleLine()) {
    for (const std::int32_t i : UnselectedDrawOrder()) {
      if (HitRect(i).Contains(point)) return i;
    }
    return -1;
  }
  // Nearest row first, the reverse of the drawing order. The tabs of a row
  // share their extent across the strip, so a row the point is not across
  // is passed over without looking at its tabs.
  const std::vector<std::int32_t> rows = RowDrawOrder();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    const std::int32_t first = *row == 0 ? 0 : rows_[*row - 1].Last + 1;
    const std::int32_t last = rows_[*row].Last;
    if (first > last) continue;
    const TRect across = HitRect(first);
    const bool inside = IsVerticalSide(SideOf(first)) ? point.X >= across.Left && point.X < across.Right
                                                      : point.Y >= across.Top && point.Y < across.Bottom;
    if (!inside) continue;
    for (std::int32_t i = last; i >= first; --i) {
      if (i != shape_.TabIndex && HitRect(i).Contains(point)) return i;
    }
  }
  return -1;
}

std::int32_t TTeTabLayout::ScrolledFirstVisible(std::int32_t delta) const {
  if (Count() == 0) return -1;
  // Summed and clamped in 64 bits, so a delta near the int32 limits cannot overflow.
  std::int32_t first =
      SaturateToInt32(std::clamp<std::int64_t>(std::int64_t{FirstVisible()} + delta, 0, Count() - 1));
  // Back while the tab before would still leave the last one fully shown.
  const std::int64_t available = AvailableLength();
  while (first > 0 && NaturalSum(first - 1, Count() - 1) <= available) --first;
  // Example: lengths 100, 100, 100 with 250 available and a target of 2 step back to 1, since tabs
  // 1..2 sum 200; tabs 0..2 sum 300 and stop it.
  return first;
}

std::int32_t TTeTabLayout::FirstVisibleFor(std::int32_t index) const {
  std::int32_t first = FirstVisible();
  if (!Valid(index) || !SingleLine()) return first;
  if (ScrollButtonsShown()) {
    // Only the position along the strip depends on the first visible tab.
    const TRect here = TabRect(index);
    const TRect left = ScrollLeftRect();
    const TRect right = ScrollRightRect();
    auto overlapsButton = [&](std::int32_t f) {
      // Moving the first visible tab from the current one to f shifts every tab by
      // prefix_[current] - prefix_[f]: lengths 100, 100 and f two further on give -200.
      const std::int64_t shift = prefix_[FirstVisible()] - prefix_[f];
      const TRect r = SaturatedRect(here.Left + shift, here.Top, here.Right + shift, here.Bottom);
      return Overlaps(r, left) || Overlaps(r, right);
    };
    while (first < index && overlapsButton(first)) ++first;
    // A target before the first visible tab becomes the first; the loop after this advances until
    // LastFittingFrom reaches the target.
    first = std::min(first, index);
    while (first < index && LastFittingFrom(first) < index) ++first;
    // Brought into view, the tab may now lie under the buttons.
    while (first < index && overlapsButton(first)) ++first;
    return first;
  }
  first = std::min(first, index);
  while (first < index && LastFittingFrom(first) < index) ++first;
  return first;
}

TRect TabCaptionRect(const TRect& tab, TTeTabPosition side, std::int32_t rowHeight) {
  TRect r = tab;
  const std::int64_t h = std::max(rowHeight, 0);
  switch (side) {
    // The caption is the rowHeight-deep part at the tab's outer edge, excluding the B the tab
    // reaches into the pane; it never extends past the tab.
    case TTeTabPosition::kttpTop: r.Bottom = SaturateToInt32(std::min<std::int64_t>(r.Bottom, r.Top + h)); break;
    case TTeTabPosition::kttpBottom: r.Top = SaturateToInt32(std::max<std::int64_t>(r.Top, r.Bottom - h)); break;
    case TTeTabPosition::kttpLeft: r.Right = SaturateToInt32(std::min<std::int64_t>(r.Right, r.Left + h)); break;
    case TTeTabPosition::kttpRight: r.Left = SaturateToInt32(std::max<std::int64_t>(r.Left, r.Right - h)); break;
  }
  return r;
}

TRect AfterTabImage(const TRect& tab, TTeTabPosition side, std::int32_t rowHeight) {
  TRect r = tab;
  const std::int64_t h = std::max(rowHeight, 0);
  switch (side) {
    case TTeTabPosition::kttpTop:
    case TTeTabPosition::kttpBottom:
      // Drops rowHeight from the tab's leading end along its length: the left for horizontal
      // sides, the bottom on the left side, the top on the right side; never past the opposite
      // edge.
      r.Left = SaturateToInt32(std::min<std::int64_t>(r.Right, r.Left + h));
      break;
    case TTeTabPosition::kttpLeft: r.Bottom = SaturateToInt32(std::max<std::int64_t>(r.Top, r.Bottom - h)); break;
    case TTeTabPosition::kttpRight: r.Top = SaturateToInt32(std::min<std::int64_t>(r.Bottom, r.Top + h)); break;
  }
  return r;
}

}  // namespace kestrune
