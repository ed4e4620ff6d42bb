/*
 * Implements the layout arithmetic: size limits kept by TSizeConstraints and applied by
 * ConstrainSize, strip-by-strip placement of aligned children, moving anchored children when the
 * parent resizes, and the client size the children need. ArrangeAligned walks the alignments in
 * kAlignOrder and asks AlignOrder for each one's sorted indices. PlaceOne then sets each child
 * through the TAlignSite and shrinks the one shared free rectangle by what the child really took.
 * Anchors work in two calls: RecordAnchorRules stores per-axis rules with the parent size, and
 * AnchoredBounds later applies them to a new parent size.
 */
#include "framework/core/AlignLayout.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TSizeConstraints)

const TEnumInfo& EnumTypeInfo(TAlign) {
  // Names are listed in the same order as the enumerators of TAlign.
  static const TEnumInfo info("TAlign",
                              {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TAnchorKind) {
  static const TEnumInfo info("TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"});
  return info;
}

// ---- size limits

TSize ConstrainSize(TSize size, const TSizeLimits& limits) {
  // Each limit counts only when positive, and the minimum is applied before the maximum. So with
  // MinWidth 100 and MaxWidth 50, a width of 80 becomes 100 and then 50: the maximum wins.
  if (limits.MinWidth > 0 && size.Cx < limits.MinWidth) size.Cx = limits.MinWidth;
  if (limits.MaxWidth > 0 && size.Cx > limits.MaxWidth) size.Cx = limits.MaxWidth;
  if (limits.MinHeight > 0 && size.Cy < limits.MinHeight) size.Cy = limits.MinHeight;
  if (limits.MaxHeight > 0 && size.Cy > limits.MaxHeight) size.Cy = limits.MaxHeight;
  return size;
}

// All four limits default to 0, meaning no limit, and each is set through its setter, so the
// cross-limit adjustments also apply when a value is loaded.
void TSizeConstraints::DescribeProperties(TPropertyList& list) {
  list.Int("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight).Default(0);
  list.Int("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth).Default(0);
  list.Int("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight).Default(0);
  list.Int("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth).Default(0);
}

// Another TSizeConstraints is copied through SetLimits, so the copy is normalised and OnChange
// fires only if something differs; any other source goes to the base class.
void TSizeConstraints::Assign(const TPersistent& source) {
  if (auto* other = dynamic_cast<const TSizeConstraints*>(&source)) {
    SetLimits(other->limits_);
    return;
  }
  inherited::Assign(source);
}

// A negative value becomes 0 (no limit). A positive maximum below the current minimum pulls the
// minimum down with it: with MinHeight 200, SetMaxHeight(150) leaves both at 150.
void TSizeConstraints::SetMaxHeight(int value) {
  TSizeLimits next = limits_;
  next.MaxHeight = std::max(value, 0);
  if (next.MaxHeight > 0 && next.MaxHeight < next.MinHeight) next.MinHeight = next.MaxHeight;
  Change(next);
}

void TSizeConstraints::SetMaxWidth(int value) {
  TSizeLimits next = limits_;
  next.MaxWidth = std::max(value, 0);
  if (next.MaxWidth > 0 && next.MaxWidth < next.MinWidth) next.MinWidth = next.MaxWidth;
  Change(next);
}

// A minimum above a positive maximum pushes the maximum up to it; with no maximum (0) the minimum
// stands alone.
void TSizeConstraints::SetMinHeight(int value) {
  TSizeLimits next = limits_;
  next.MinHeight = std::max(value, 0);
  if (next.MaxHeight > 0 && next.MinHeight > next.MaxHeight) next.MaxHeight = next.MinHeight;
  Change(next);
}

void TSizeConstraints::SetMinWidth(int value) {
  TSizeLimits next = limits_;
  next.MinWidth = std::max(value, 0);
  if (next.MaxWidth > 0 && next.MinWidth > next.MaxWidth) next.MaxWidth = next.MinWidth;
  Change(next);
}

// Normalises all four values at once: negatives become 0, and a positive maximum below its minimum
// is raised to it. So Min 100 with Max 40 becomes 100 and 100; unlike SetMaxWidth or SetMaxHeight,
// here the minimum wins.
void TSizeConstraints::SetLimits(const TSizeLimits& value) {
  TSizeLimits next;
  next.MinWidth = std::max(value.MinWidth, 0);
  next.MinHeight = std::max(value.MinHeight, 0);
  next.MaxWidth = value.MaxWidth > 0 ? std::max(value.MaxWidth, next.MinWidth) : 0;
  next.MaxHeight = value.MaxHeight > 0 ? std::max(value.MaxHeight, next.MinHeight) : 0;
  Change(next);
}

// OnChange fires only on a real change, so setting a value to what it already is does nothing.
void TSizeConstraints::Change(const TSizeLimits& value) {
  if (value == limits_) return;
  limits_ = value;
  OnChange(this);
}

// ---- alignment

namespace {

// alNone is absent, so free children are never placed here. alClient comes after all four edge
// alignments, so it gets what they leave.
constexpr TAlign kAlignOrder[] = {TAlign::alTop,   TAlign::alBottom, TAlign::alLeft,
                                  TAlign::alRight, TAlign::alClient, TAlign::alCustom};

// Top and left children sort by their near edge, ascending; bottom and right children sort by
// their far edge, descending, so the one nearest the parent's edge is placed first and sits
// outermost. On equal edges, < keeps a later top or left child after the earlier one, while >=
// puts a later bottom or right child ahead. alClient has no rule, so client children keep their
// list order.
bool InsertBefore(const TAlignEntry& first, std::size_t firstIndex, const TAlignEntry& second,
                  std::size_t secondIndex, TAlignSite& site) {
  switch (first.Align) {
    case TAlign::alTop: return first.Bounds.Top < second.Bounds.Top;
    case TAlign::alBottom: return first.Bounds.Bottom >= second.Bounds.Bottom;
    case TAlign::alLeft: return first.Bounds.Left < second.Bounds.Left;
    case TAlign::alRight: return first.Bounds.Right >= second.Bounds.Right;
    case TAlign::alCustom: return site.CustomAlignInsertBefore(firstIndex, secondIndex);
    default: return false;
  }
}

// Places one child and takes its strip off the free rectangle, by the size it
// really took.
void PlaceOne(std::size_t index, const TAlignEntry& entry, TRect& free, TAlignSite& site) {
  const TRect& current = entry.Bounds;
  // The width defaults to the free width. Side-aligned and custom children keep their own width,
  // and so does any child once the free rectangle has collapsed to a negative width.
  int width = free.Right - free.Left;
  if (width < 0 || entry.Align == TAlign::alLeft || entry.Align == TAlign::alRight ||
      entry.Align == TAlign::alCustom) {
    width = current.Width();
  }
  int height = free.Bottom - free.Top;
  if (height < 0 || entry.Align == TAlign::alTop || entry.Align == TAlign::alBottom ||
      entry.Align == TAlign::alCustom) {
    height = current.Height();
  }
  // Top and left strips start at the free rectangle's top-left corner; bottom and right strips are
  // moved to the far side after their strip is taken off.
  int left = free.Left;
  int top = free.Top;
  switch (entry.Align) {
    case TAlign::alTop: free.Top += height; break;
    case TAlign::alBottom:
      free.Bottom -= height;
      top = free.Bottom;
      break;
    case TAlign::alLeft: free.Left += width; break;
    case TAlign::alRight:
      free.Right -= width;
      left = free.Right;
      break;
    // The site may move or resize the custom child, and may change the free rectangle through
    // alignRect.
    case TAlign::alCustom: {
      TRect custom = Bounds(current.Left, current.Top, width, height);
      site.CustomAlignPosition(index, custom, free);
      left = custom.Left;
      top = custom.Top;
      width = custom.Width();
      height = custom.Height();
      break;
    }
    default: break;
  }
  // The site may apply limits or the child's own size; what it returns is where the child really
  // went.
  TRect placed = site.PlaceControl(index, Bounds(left, top, width, height));
  // A child that did not take the size asked for gives back or takes the difference.
  int takenWidth = placed.Width();
  int takenHeight = placed.Height();
  // Example: a top child asked for height 30 but got 20, and free.Top was already advanced by 30,
  // so it goes back by 10. alClient and alCustom children never shrink the free rectangle.
  switch (entry.Align) {
    case TAlign::alTop: free.Top -= height - takenHeight; break;
    case TAlign::alBottom: free.Bottom -= takenHeight - height; break;
    case TAlign::alLeft: free.Left -= width - takenWidth; break;
    case TAlign::alRight: free.Right += width - takenWidth; break;
    default: break;
  }
}

}  // namespace

std::vector<std::size_t> AlignOrder(std::span<const TAlignEntry> entries, TAlign align, TAlignSite& site,
                                    std::ptrdiff_t moved) {
  std::vector<std::size_t> order;
  // A moved index that is out of range, or belongs to another alignment, is ignored.
  bool movedFirst = moved >= 0 && static_cast<std::size_t>(moved) < entries.size() &&
                    entries[static_cast<std::size_t>(moved)].Align == align;
  // The moved child is seeded first, so it stays ahead of every child that InsertBefore does not
  // put in front of it.
  if (movedFirst) order.push_back(static_cast<std::size_t>(moved));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].Align != align || (movedFirst && i == static_cast<std::size_t>(moved))) continue;
    // This is an insertion sort: each entry goes before the first queued entry it should precede,
    // so entries that cannot be told apart keep their list order. It makes a quadratic number of
    // InsertBefore calls.
    std::size_t at = 0;
    while (at < order.size() && !InsertBefore(entries[i], i, entries[order[at]], order[at], site)) ++at;
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), i);
  }
  return order;
}

void ArrangeAligned(std::span<const TAlignEntry> entries, TRect& freeRect, TAlignSite& site, std::ptrdiff_t moved) {
  // freeRect is shared across all passes, so each alignment works in what the earlier ones left,
  // and every alClient child gets the same remaining rectangle.
  for (TAlign align : kAlignOrder) {
    for (std::size_t index : AlignOrder(entries, align, site, moved)) PlaceOne(index, entries[index], freeRect, site);
  }
}

// ---- anchors

namespace {

// Both edges anchored keeps the size, the far edge only keeps the near edge, and neither keeps the
// centre (left 40, width 20 gives 50). Near edge only also returns the centre, but AnchorAxis
// leaves that axis alone.
int AxisRule(bool nearAnchored, bool farAnchored, int nearEdge, int size) {
  if (farAnchored) return nearAnchored ? size : nearEdge;
  return nearEdge + size / 2;
}

// The new near edge and size on one axis.
void AnchorAxis(bool nearAnchored, bool farAnchored, int rule, int originalParent, int parent, int& nearEdge,
                int& size) {
  // Both edges anchored: the size grows with the parent, e.g. parent 400 to 500 turns width 100
  // into 200. Far edge only: the near edge moves by the same delta, e.g. left 300 becomes 400.
  // Neither: the centre scales, e.g. centre 200 with parent 400 to 600 gives centre 300, so size
  // 40 gets left 280. Near only: nothing changes. 64-bit arithmetic keeps the sums and the product
  // from overflowing int.
  if (farAnchored) {
    if (nearAnchored) {
      size = static_cast<int>(std::int64_t{parent} - (std::int64_t{originalParent} - rule));
    } else {
      nearEdge = static_cast<int>(std::int64_t{rule} + (std::int64_t{parent} - originalParent));
    }
  } else if (!nearAnchored) {
    nearEdge = static_cast<int>(std::int64_t{rule} * parent / originalParent - size / 2);
  }
}

}  // namespace

TAnchorRules RecordAnchorRules(TAnchors anchors, const TRect& bounds, TSize parentSize) {
  TAnchorRules rules;
  // The default anchors, or a non-positive parent size, give rules with an empty ParentSize, and
  // AnchoredBounds then returns bounds unchanged.
  if (anchors == kDefaultAnchors || parentSize.Cx <= 0 || parentSize.Cy <= 0) return rules;
  rules.Rules.X = AxisRule(anchors.Contains(TAnchorKind::akLeft), anchors.Contains(TAnchorKind::akRight),
                           bounds.Left, bounds.Width());
  rules.Rules.Y = AxisRule(anchors.Contains(TAnchorKind::akTop), anchors.Contains(TAnchorKind::akBottom),
                           bounds.Top, bounds.Height());
  rules.ParentSize = parentSize;
  return rules;
}

TRect AnchoredBounds(TAnchors anchors, const TAnchorRules& rules, const TRect& bounds, TSize parentSize) {
  // This guard also keeps the division by originalParent in AnchorAxis away from zero.
  if (rules.ParentSize.Cx <= 0 || rules.ParentSize.Cy <= 0) return bounds;
  int left = bounds.Left;
  int top = bounds.Top;
  int width = bounds.Width();
  int height = bounds.Height();
  AnchorAxis(anchors.Contains(TAnchorKind::akLeft), anchors.Contains(TAnchorKind::akRight), rules.Rules.X,
             rules.ParentSize.Cx, parentSize.Cx, left, width);
  AnchorAxis(anchors.Contains(TAnchorKind::akTop), anchors.Contains(TAnchorKind::akBottom), rules.Rules.Y,
             rules.ParentSize.Cy, parentSize.Cy, top, height);
  // A size goes negative when the parent shrinks below the kept gaps; it is clamped to 0.
  return Bounds(left, top, std::max(width, 0), std::max(height, 0));
}

// ---- automatic size

TSize AutoSizeExtent(std::span<const TAlignEntry> entries) {
  // Free children count by their far edges, top and bottom heights add up, and left and right
  // widths add up. Example: a free child with right edge 120 and left children of widths 50 and 80
  // give a width of max(120, 130) = 130. Sums are kept in 64 bits and clamped to 0..INT32_MAX.
  std::int64_t freeRight = 0;
  std::int64_t freeBottom = 0;
  std::int64_t stackedHeight = 0;
  std::int64_t besideWidth = 0;
  for (const TAlignEntry& entry : entries) {
    const TRect& r = entry.Bounds;
    switch (entry.Align) {
      case TAlign::alNone:
        freeRight = std::max<std::int64_t>(freeRight, r.Right);
        freeBottom = std::max<std::int64_t>(freeBottom, r.Bottom);
        break;
      case TAlign::alTop:
      case TAlign::alBottom: stackedHeight += std::max(r.Height(), 0); break;
      case TAlign::alLeft:
      case TAlign::alRight: besideWidth += std::max(r.Width(), 0); break;
      default: break;
    }
  }
  auto clamp = [](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, INT32_MAX)); };
  return {clamp(std::max(freeRight, besideWidth)), clamp(std::max(freeBottom, stackedHeight))};
}

}  // namespace kestrune
