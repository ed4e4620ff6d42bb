/*
 * Sizes the items of a menu view and places them, and places a pop-up on the screen. TItemMeasurer
 * works out what every item of a view shares once per layout, then measures each item from the
 * text widths a TMenuTextMeasure gives. LayoutView hands vertical views to LayoutVertical and
 * horizontal ones to LayoutHorizontal, and each writes every child's ItemRect. All arithmetic runs
 * in 64 bits and is saturated back to int32, so large fonts or origins cannot overflow.
 */
#include "forms/menus/MenuLayout.h"

#include <algorithm>
#include <vector>

namespace kestrune {

namespace {

using std::int64_t;

// Widths in pixels: the default image column, the padding added to a bar item's text, and the
// padding added to a pop-up item's text and image column. The last one is the fixed height of a
// pop-up separator.
constexpr std::int32_t kImageColumn = 22;
constexpr std::int32_t kBarPadding = 12;
constexpr std::int32_t kPopupPadding = 42;
constexpr std::int32_t kSeparatorHeight = 15;

// True for the close, restore and minimize buttons of a maximized MDI child. It is false for
// ordinary items and the window icon.
bool IsExtraButton(const TTeItem& item) {
  return item.Kind() != TTeItemKind::kikNormal && item.Kind() != TTeItemKind::kikWindowIcon;
}

// An image list counts only when both of its sides are positive, so a 0 x 0 size means none.
bool HasImages(const TMenuMetrics& m) { return m.Images.Cx > 0 && m.Images.Cy > 0; }

// Images taller than the platform's item height set the height to their own height + 4. This is
// compared with metrics.ItemHeight, not with plain. Example: ItemHeight 19 with 20-high images
// gives 24 for both bar and pop-up, though a pop-up's plain height is 22.
std::int32_t ItemHeight(const TMenuMetrics& m, std::int32_t plain) {
  if (HasImages(m) && m.Images.Cy > m.ItemHeight) return SaturateToInt32(int64_t{m.Images.Cy} + 4);
  return plain;
}

// Converts a width and height to a right and bottom edge, each saturated on its own.
TRect Sized(int64_t left, int64_t top, int64_t width, int64_t height) {
  return {SaturateToInt32(left), SaturateToInt32(top), SaturateToInt32(left + width), SaturateToInt32(top + height)};
}

// Extra MDI buttons in the order they stand at the bar's right end.
int ExtraOrder(const TTeItem& item) {
  // The sort key for the extra buttons: minimize 0, restore 1, close 2. Because the sort is
  // stable, extras of the same kind keep their child order.
  switch (item.Kind()) {
    case TTeItemKind::kikMinimize: return 0;
    case TTeItemKind::kikRestore: return 1;
    default: return 2;
  }
}

}  // namespace

// Example: images 32 wide with ItemHeight 19 give 38. Images 16 wide, or no images, give 22.
std::int32_t ImageColumnWidth(const TMenuMetrics& metrics) {
  if (HasImages(metrics) && metrics.Images.Cx > metrics.ItemHeight) {
    return SaturateToInt32(int64_t{metrics.Images.Cx} + 6);
  }
  return kImageColumn;
}

namespace {

// What every item of a view shares, worked out once per layout.
class TItemMeasurer {
public:
  // A bar item is ItemHeight high and a pop-up item ItemHeight + 3, unless images are taller. Both
  // are clamped at 0.
  TItemMeasurer(TMenuOrientation orientation, TMenuTextMeasure& measure, const TMenuMetrics& metrics)
      : measure_(measure),
        vertical_(orientation == TMenuOrientation::kmoVertical),
        images_(HasImages(metrics)),
        g_(ImageColumnWidth(metrics)),
        barHeight_(NonNegative(ItemHeight(metrics, metrics.ItemHeight))),
        popupHeight_(NonNegative(ItemHeight(metrics, SaturateToInt32(int64_t{metrics.ItemHeight} + 3)))) {}

  [[gnu::always_inline]] TSize Measure(const TTeItem& item) const {
    if (!vertical_) {
      // On a bar, extra buttons and the window icon are squares of the bar's height, whatever
      // their caption.
      if (item.Kind() != TTeItemKind::kikNormal) return {barHeight_, barHeight_};
      int64_t width = TextWidth(item.DisplayText()) + kBarPadding;
      // A bar item widens by the image column only when a list is there and the item picks an
      // image.
      if (images_ && item.ImageIndex() >= 0) width += g_;
      return {NonNegative(width), barHeight_};
    }
    // A separator is measured without its text, but its width still takes part in the widest-child
    // maximum.
    if (item.IsSeparator()) return {NonNegative(g_ + kPopupPadding), kSeparatorHeight};
    // Example: text 60, image column 22 and shortcut text 40 give 60 + 22 + 42 + 40 = 164.
    int64_t width = TextWidth(item.DisplayText()) + g_ + kPopupPadding;
    if (!item.ShortCutText().empty()) width += TextWidth(item.ShortCutText());
    return {NonNegative(width), popupHeight_};
  }

private:
  // Clamps a negative width to 0 before saturating, so a measure that returns a negative extent
  // cannot give a negative size.
  static std::int32_t NonNegative(int64_t v) { return SaturateToInt32(std::max<int64_t>(v, 0)); }
  int64_t TextWidth(std::u16string_view text) const { return measure_.TextSize(text).Cx; }

  TMenuTextMeasure& measure_;
  bool vertical_;
  bool images_;
  int64_t g_;
  std::int32_t barHeight_;
  std::int32_t popupHeight_;
};

TSize LayoutVertical(TTeItem& parent, TPoint origin, TMenuTextMeasure& measure, const TMenuMetrics& metrics) {
  const int count = parent.Count();
  const TItemMeasurer measurer(TMenuOrientation::kmoVertical, measure, metrics);
  // First pass: each visible child's height, kept in its rectangle.
  int64_t width = 0;
  for (int i = 0; i < count; ++i) {
    TTeItem& item = *parent.Items(i);
    if (!item.Visible()) {
      item.SetItemRect({});
      continue;
    }
    const TSize size = measurer.Measure(item);
    // The first pass parks the height in Bottom of an otherwise empty rectangle. The second pass
    // reads it back from there, so nothing is measured twice.
    item.SetItemRect({0, 0, 0, size.Cy});
    width = std::max<int64_t>(width, size.Cx);
  }
  const bool scrolled = parent.Scrolled() && parent.ScrollCount() > 0;
  // An out-of-range TopIndex is clamped: with 5 children, TopIndex 9 shows from child 4.
  // Unscrolled views always start at 0.
  const int top = scrolled ? std::clamp(parent.TopIndex(), 0, std::max(count - 1, 0)) : 0;
  // The first item starts below the upper scroll-button band.
  int64_t y = int64_t{origin.Y} + (scrolled ? kScrollButtonHeight : 0);
  int64_t height = 0;
  int counted = 0;
  // Children above the top index get empty rectangles, so they are neither painted nor hit.
  for (int i = 0; i < top; ++i) parent.Items(i)->SetItemRect({});
  for (int i = top; i < count; ++i) {
    TTeItem& item = *parent.Items(i);
    if (!item.Visible()) continue;
    const int64_t h = item.ItemRect().Bottom;
    item.SetItemRect(Sized(origin.X, y, width, h));
    y += h;
    // Only the first ScrollCount visible children from the top add to the content height. The rest
    // still get rectangles, stacked below the visible area. Example: ScrollCount 3 with 22-high
    // items gives 3 * 22 + 2 * 10 = 86.
    if (!scrolled || counted < parent.ScrollCount()) height += h;
    ++counted;
  }
  if (scrolled) height += 2 * kScrollButtonHeight;
  return {SaturateToInt32(width), SaturateToInt32(height)};
}

TSize LayoutHorizontal(TTeItem& parent, TPoint origin, TMenuTextMeasure& measure, const TMenuMetrics& metrics) {
  std::vector<TTeItem*> order;
  std::vector<TTeItem*> extras;
  for (int i = 0; i < parent.Count(); ++i) {
    TTeItem* item = parent.Items(i);
    // Every rectangle is cleared first, so hidden children end up empty.
    item->SetItemRect({});
    if (!item->Visible()) continue;
    if (item->Kind() == TTeItemKind::kikWindowIcon) {
      // The window icon goes to the front, ahead of items that came earlier. With two icons, the
      // later one stands first.
      order.insert(order.begin(), item);
    } else if (IsExtraButton(*item)) {
      extras.push_back(item);
    } else {
      order.push_back(item);
    }
  }
  std::stable_sort(extras.begin(), extras.end(),
                   [](const TTeItem* a, const TTeItem* b) { return ExtraOrder(*a) < ExtraOrder(*b); });
  // The sorted extras follow the ordinary items, which puts close rightmost.
  order.insert(order.end(), extras.begin(), extras.end());
  const TItemMeasurer measurer(TMenuOrientation::kmoHorizontal, measure, metrics);
  int64_t x = origin.X;
  int64_t height = 0;
  for (TTeItem* item : order) {
    const TSize size = measurer.Measure(*item);
    item->SetItemRect(Sized(x, origin.Y, size.Cx, size.Cy));
    x += size.Cx;
    height = std::max<int64_t>(height, size.Cy);
  }
  // Every item takes the bar's height.
  for (TTeItem* item : order) {
    // Items are placed at their own heights first. Once the tallest is known, each is stretched
    // down to it.
    TRect r = item->ItemRect();
    r.Bottom = SaturateToInt32(int64_t{r.Top} + height);
    item->SetItemRect(r);
  }
  // The content width is the sum of the item widths.
  return {SaturateToInt32(x - origin.X), SaturateToInt32(height)};
}

}  // namespace


// Sizes come from fonts and themes: none is ever negative.
TSize MeasureItem(const TTeItem& item, TMenuOrientation orientation, TMenuTextMeasure& measure,
                  const TMenuMetrics& metrics) {
  // A new measurer is built on every call, so a loop over items pays the setup once per item.
  return TItemMeasurer(orientation, measure, metrics).Measure(item);
}

TSize LayoutView(TTeItem& parent, TMenuOrientation orientation, TPoint origin, TMenuTextMeasure& measure,
                 const TMenuMetrics& metrics) {
  if (orientation == TMenuOrientation::kmoVertical) return LayoutVertical(parent, origin, measure, metrics);
  return LayoutHorizontal(parent, origin, measure, metrics);
}

TRect PlacePopup(TSize size, TPoint point, const TRect& itemRect, bool parentHorizontal, const TRect& m) {
  // Negative sizes count as 0.
  const int64_t w = std::max(size.Cx, 0);
  const int64_t h = std::max(size.Cy, 0);
  int64_t x = point.X;
  int64_t y = point.Y;
  if (itemRect.IsEmpty()) {
    // Example with no item rectangle: point X 900, width 200, work-area Right 1000. The pop-up
    // passes the edge, so x becomes 700 and the pop-up opens to the left of the point.
    if (x + w > m.Right) x -= w;
    if (y + h > m.Bottom) y -= h;
  } else {
    if (parentHorizontal) {
      x = itemRect.Left;
      y = itemRect.Bottom;
      // From a bar, a pop-up that passes the bottom goes above the item, but never above the work
      // area's top.
      if (y + h > m.Bottom) y = std::max<int64_t>(int64_t{itemRect.Top} - h, m.Top);
    } else {
      x = itemRect.Right;
      y = itemRect.Top;
      // From a vertical view, a pop-up that passes the bottom is lifted so that its bottom lines
      // up with the item's bottom.
      if (y + h > m.Bottom) y = int64_t{itemRect.Bottom} - h;
    }
    // After flipping, anything still past the right or bottom edge is pushed in to end on that
    // edge.
    if (x + w > m.Right) x = int64_t{m.Right} - w;
    if (y + h > m.Bottom) y = int64_t{m.Bottom} - h;
  }
  // Larger than the work area: the top-left stays inside, the rest hangs
  // over the right and bottom.
  x = std::max<int64_t>(x, m.Left);
  // The clamps to Left and Top come last, so for an oversized pop-up they win over the right and
  // bottom pushes.
  y = std::max<int64_t>(y, m.Top);
  return Sized(x, y, w, h);
}

}  // namespace kestrune
