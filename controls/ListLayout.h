#pragma once
// The vertical arithmetic of a themed list: where items stand from a scroll
// position, which are fully visible, which one is under a point, how far to
// scroll to bring one into view, how many columns a column list needs, the
// scroll range and what keys and the wheel move. Heights come from a
// callback (measured or word-wrapped items differ); a height below 1 counts
// as 1, and sums are taken in 64 bits. Only items that can be on screen are
// measured, except where the whole list must be (the range of a variable
// list, the column count), which walk it once.
#include <cstdint>
#include <functional>

namespace kestrune {

// The raw height of item i as measured.
using TTeItemHeights = std::function<int(int index)>;

int ClampedItemHeight(int height);

struct TTeListVisible {
  int First = -1;
  // The last item whose whole height is inside; never before First, so a
  // first item taller than the list counts as in view.
  int LastFull = -1;
  bool operator==(const TTeListVisible&) const = default;
};

// One column from position down a list of clientHeight pixels.
TTeListVisible VisibleItems(int count, int position, int clientHeight, const TTeItemHeights& heights);

// Offset of item index's top from the list's top when scrolled to position;
// -1 before position; once past clientHeight the walk stops and answers
// clientHeight (the item is below the view).
int ItemOffset(int count, int position, int index, int clientHeight, const TTeItemHeights& heights);

// The item whose row contains offset y (from the list's top), or -1.
int ItemAtOffset(int count, int position, int y, int clientHeight, const TTeItemHeights& heights);

// The position that shows index fully, changing position as little as
// possible: index itself when it is above, the position at which it is the
// last fully visible item when it is below; a too-tall item goes to the top.
int ScrollIntoView(int count, int position, int index, int clientHeight, const TTeItemHeights& heights);

// The smallest top item from which all remaining items fit (the last item
// when even it alone does not); 0 for an empty list.
int LastTopItem(int count, int clientHeight, const TTeItemHeights& heights);
// Whether the items together are taller than clientHeight.
bool ItemsOverflow(int count, int clientHeight, const TTeItemHeights& heights);

// Items flowed down columns of usableHeight: calls place(index, column, top)
// for each item, top from the column's top; an item that does not fit below
// the previous one starts the next column, and an item taller than a column
// stands alone in its own. Stops when place answers false. Answers the
// number of columns (1 for an empty list).
int FlowColumns(int count, int usableHeight, const TTeItemHeights& heights,
                const std::function<bool(int index, int column, int top)>& place = {});

// Page Up and Page Down move by max(1, page - 1): page is pageSize, or the
// number of fully visible items when pageSize is 0.
int PageStep(int pageSize, const TTeListVisible& visible);

// The farthest the list scrolls: Max - PageSize + 1 with a page, else Max;
// never below 0.
int ScrollLimit(int max, int pageSize);

// The scroll position after a wheel rotation of delta (positive: away from
// the user). linesPerNotch: the platform setting, 0 counting as 1, above 120
// as 120; the page-scroll setting moves one page per whole notch.
int WheelPosition(int position, int delta, std::uint32_t linesPerNotch, int page, int limit);

}  // namespace kestrune
