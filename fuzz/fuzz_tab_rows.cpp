// Bytes -> a tab control's shape (any side, size, row height, flags, index
// and scroll offset) and its tabs' lengths: the rows cover every tab once in
// order; stretched rows fill the strip exactly; a selected tab's row touches
// the body; every tab's rectangle is well formed; TabAt answers a drawn tab
// or none, never a tab hidden by the scroll buttons; scrolling and selecting
// keep the first visible tab among the tabs (and in 0..index when
// selecting). No undefined behaviour (the sanitizers watch).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "controls/TabLayout.h"
#include "fuzz/GeometryBytes.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;
using fuzz::TBytes;
using fuzz::WellFormed;

namespace {

void RequireRowsKept(const TTeTabLayout& layout) {
  Require(layout.RowCount() >= 1);
  std::int32_t next = 0;
  for (const TTeTabRow& row : layout.Rows()) {
    if (layout.Count() == 0) break;
    Require(row.Last >= next);
    next = row.Last + 1;
  }
  Require(layout.Count() == 0 || next == layout.Count());
  const TTeTabShape& shape = layout.Shape();
  const std::int64_t available = (IsVerticalSide(shape.Position) ? std::int64_t{shape.Height} : shape.Width) - 4;
  const bool stretched = shape.MultiLine && !shape.RaggedRight && shape.TabWidth == 0;
  std::int32_t first = 0;
  for (const TTeTabRow& row : layout.Rows()) {
    if (layout.Count() == 0) break;
    std::int64_t sum = 0;
    for (std::int32_t i = first; i <= row.Last; ++i) {
      Require(layout.RowOf(i) == layout.RowOf(first));
      Require(layout.TabLength(i) >= 0);
      sum += layout.TabLength(i);
    }
    // Small enough to stay exact: the row fills the strip.
    if (stretched && available >= 0 && row.Extra >= 0) Require(sum == available);
    first = row.Last + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBytes in(data, size);
  TTeTabShape shape;
  shape.Position = static_cast<TTeTabPosition>(in.Byte() % 4);
  shape.Width = in.Size();
  shape.Height = in.Size();
  shape.MultiLine = in.Bool();
  shape.ScrollOpposite = in.Bool();
  shape.RaggedRight = in.Bool();
  shape.TabWidth = in.Size();
  shape.RowHeight = in.Size();
  shape.TabIndex = in.Size();
  shape.FirstVisible = in.Size();
  shape.ScrollButtonSize = in.Size();
  std::vector<std::int32_t> lengths(in.Byte() % 64);
  for (std::int32_t& length : lengths) length = NaturalTabLength(shape.TabWidth, in.Size(), in.Size(), shape.RowHeight);
  const TTeTabLayout layout(shape, lengths);
  RequireRowsKept(layout);

  const std::int32_t count = layout.Count();
  Require(layout.HasSelection() == (shape.TabIndex >= 0 && shape.TabIndex < count));
  if (layout.HasSelection()) Require(layout.Distance(layout.SelectedRow()) == 1);
  for (std::int32_t r = 0; r < layout.RowCount(); ++r) Require(layout.Distance(r) >= 1);
  for (std::int32_t i = 0; i < count; ++i) Require(WellFormed(layout.TabRect(i)));
  Require(WellFormed(layout.TabRect(-1)) && WellFormed(layout.TabRect(count)));

  const std::vector<std::int32_t> order = layout.UnselectedDrawOrder();
  for (const std::int32_t i : order) Require(i >= 0 && i < count && i != shape.TabIndex);
  if (shape.MultiLine) Require(static_cast<std::int32_t>(order.size()) == count - (layout.HasSelection() ? 1 : 0));

  Require(count == 0 ? layout.FirstVisible() == -1 : layout.FirstVisible() >= 0 && layout.FirstVisible() < count);
  Require(layout.LastFitting() < count);
  Require(layout.LastFullyShown() <= layout.LastFitting());
  const std::int32_t scrolled = layout.ScrolledFirstVisible(in.Size());
  Require(count == 0 ? scrolled == -1 : scrolled >= 0 && scrolled < count);
  const std::int32_t selected = in.Size();
  const std::int32_t first = layout.FirstVisibleFor(selected);
  if (!shape.MultiLine && selected >= 0 && selected < count) Require(first >= 0 && first <= selected);

  while (in.More()) {
    const TPoint point{in.Size(), in.Size()};
    const std::int32_t tab = layout.TabAt(point);
    Require(tab >= -1 && tab < count);
    if (tab < 0) continue;
    Require(layout.TabRect(tab).Contains(point));
    Require(tab == shape.TabIndex || std::find(order.begin(), order.end(), tab) != order.end());
    if (layout.ScrollButtonsShown()) {
      Require(!layout.ScrollLeftRect().Contains(point) && !layout.ScrollRightRect().Contains(point));
    }
  }
  return 0;
}
