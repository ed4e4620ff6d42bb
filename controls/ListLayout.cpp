/*
 * Free functions that turn item heights into list geometry, with no state kept between calls. Each
 * walk starts at a scroll position, adds heights in 64 bits with each height raised to at least 1,
 * and stops once the client height is passed. VisibleItems and TopEndingAt feed ScrollIntoView,
 * and TopEndingAt also gives LastTopItem. FlowColumns, PageStep, ScrollLimit and WheelPosition
 * turn the same heights and ranges into columns, key steps and wheel moves.
 */
#include "controls/ListLayout.h"

#include <algorithm>

#include "framework/core/MouseWheel.h"

namespace kestrune {

// Heights of 0 or less become 1, so every walk advances and each item owns at least one pixel row.
int ClampedItemHeight(int height) { return height < 1 ? 1 : height; }

namespace {
int HeightOf(const TTeItemHeights& heights, int index) { return ClampedItemHeight(heights(index)); }

// Saturates instead of wrapping: a 64-bit sum past INT32_MAX comes back as INT32_MAX.
std::int32_t Narrow(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}
// Upward from last while the items still fit: the top item that keeps last
// the last fully visible one (last itself when it alone is too tall).
int TopEndingAt(int last, int clientHeight, const TTeItemHeights& heights) {
  int top = last;
  std::int64_t total = HeightOf(heights, last);
  while (top > 0) {
    const std::int64_t next = total + HeightOf(heights, top - 1);
    // Example: clientHeight 100, every height 40, last 5: total 40, then 80 with top 4, then 120 >
    // 100 breaks, answering 4.
    if (next > clientHeight) break;
    total = next;
    --top;
  }
  return top;
}
}  // namespace

TTeListVisible VisibleItems(int count, int position, int clientHeight, const TTeItemHeights& heights) {
  if (count <= 0) return {};
  // A position past the end starts at the last item, and a negative one at the first.
  const int first = std::clamp(position, 0, count - 1);
  int last = first;
  std::int64_t bottom = 0;
  for (int i = first; i < count; ++i) {
    bottom += HeightOf(heights, i);
    // The item that crosses the bottom edge is not counted, but last starts at first, so an
    // over-tall first item still gives LastFull == First.
    if (bottom > clientHeight) break;
    last = i;
  }
  return {first, last};
}

int ItemOffset(int count, int position, int index, int clientHeight, const TTeItemHeights& heights) {
  // Items above the view answer -1, and so does an index past the list.
  if (index < position || index >= count) return -1;
  std::int64_t top = 0;
  for (int i = std::max(position, 0); i < index; ++i) {
    top += HeightOf(heights, i);
    // Once the running top reaches the bottom of the view the item lies below it, and no further
    // heights are measured.
    if (top >= clientHeight) return clientHeight;
  }
  return Narrow(top);
}

int ItemAtOffset(int count, int position, int y, int clientHeight, const TTeItemHeights& heights) {
  // Offsets outside the view, and a negative position, hit nothing.
  if (y < 0 || y >= clientHeight || position < 0) return -1;
  std::int64_t top = 0;
  // Each row covers [top, bottom). Example: position 3, heights 20, y 45: row 3 ends at 20, row 4
  // at 40, so row 5 (40 to 60) answers.
  for (int i = position; i < count && top < clientHeight; ++i) {
    const std::int64_t bottom = top + HeightOf(heights, i);
    if (y < bottom) return i;
    top = bottom;
  }
  return -1;
}

int ScrollIntoView(int count, int position, int index, int clientHeight, const TTeItemHeights& heights) {
  if (index < 0 || index >= count) return position;
  // An item at or above the top becomes the top item.
  if (index <= position) return index;
  const TTeListVisible visible = VisibleItems(count, position, clientHeight, heights);
  // An item already fully visible leaves the position unchanged.
  if (index <= visible.LastFull) return position;
  // An item below the view scrolls just far enough to become the last fully visible item.
  return TopEndingAt(index, clientHeight, heights);
}

int LastTopItem(int count, int clientHeight, const TTeItemHeights& heights) {
  return count <= 0 ? 0 : TopEndingAt(count - 1, clientHeight, heights);
}

bool ItemsOverflow(int count, int clientHeight, const TTeItemHeights& heights) {
  std::int64_t total = 0;
  for (int i = 0; i < count; ++i) {
    total += HeightOf(heights, i);
    if (total > clientHeight) return true;
  }
  return false;
}

int FlowColumns(int count, int usableHeight, const TTeItemHeights& heights,
                const std::function<bool(int, int, int)>& place) {
  int column = 0;
  std::int64_t y = 0;
  for (int i = 0; i < count; ++i) {
    const int h = HeightOf(heights, i);
    // An item never leaves an empty column for the next one.
    if (y > 0 && y + h > usableHeight) {
      ++column;
      y = 0;
    }
    // When place stops the flow, the count still includes the column reached so far.
    if (place && !place(i, column, Narrow(y))) break;
    y += h;
  }
  // An empty list still answers one column.
  return column + 1;
}

int PageStep(int pageSize, const TTeListVisible& visible) {
  // Example: visible 4..9 with no pageSize gives page 6 and step 5; with nothing visible the page
  // is 0 and the step is 1.
  const int page = pageSize > 0 ? pageSize : (visible.First < 0 ? 0 : visible.LastFull - visible.First + 1);
  return std::max(1, page - 1);
}

int ScrollLimit(int max, int pageSize) {
  // Worked in 64 bits so the subtraction cannot overflow. Example: max 100, pageSize 10 gives 91.
  const std::int64_t limit = pageSize != 0 ? std::int64_t{max} - pageSize + 1 : max;
  return Narrow(std::max<std::int64_t>(limit, 0));
}

int WheelPosition(int position, int delta, std::uint32_t linesPerNotch, int page, int limit) {
  std::int64_t steps;
  if (linesPerNotch == kWheelPageScroll) {
    // Integer division drops a partial notch, so only whole notches move, each one page (at least
    // 1).
    steps = std::int64_t{delta / kWheelDelta} * std::max(1, page);
  } else {
    const int lines = static_cast<int>(std::clamp<std::uint32_t>(linesPerNotch, 1, kWheelDelta));
    // Each line takes kWheelDelta / lines of delta, and the quotient rounds toward zero, so a
    // delta smaller than one line's share moves nothing.
    steps = delta / (kWheelDelta / lines);
  }
  if (steps == 0) return position;
  // A positive delta, away from the user, lowers the position; the result is kept within 0..limit.
  return Narrow(std::clamp<std::int64_t>(std::int64_t{position} - steps, 0, std::max(limit, 0)));
}

}  // namespace kestrune
