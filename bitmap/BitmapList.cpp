#include "bitmap/BitmapList.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"

namespace kestrune {
namespace {

// Rectangles here are in 64-bit coordinates: link rectangles and margins come
// from theme files, and their differences can exceed the 32-bit range.
struct TSpan {
  std::int64_t Begin = 0;
  std::int64_t End = 0;  // exclusive
  bool Edge = false;     // in a margin (corner column/row) rather than the middle
  bool IsEmpty() const { return End <= Begin; }
};

// Splits 0..size into the middle span [leading, size - trailing) and the
// margin spans around it. When the margins overlap, everything is margin.
std::vector<TSpan> MarginSpans(std::int64_t size, std::int64_t leading, std::int64_t trailing) {
  const std::int64_t midBegin = std::clamp<std::int64_t>(leading, 0, size);
  const std::int64_t midEnd = std::clamp<std::int64_t>(size - trailing, 0, size);
  if (midBegin >= midEnd) return {{0, size, true}};
  return {{0, midBegin, true}, {midBegin, midEnd, false}, {midEnd, size, true}};
}

bool IsSeeThrough(TteColor pixel) { return TeAlpha(pixel) < 255 && pixel != 0x33333333u; }

struct TMaskFlags {
  bool Border = false;
  bool Corner = false;
  bool Center = false;
  void Mark(bool edgeX, bool edgeY) {
    if (edgeX && edgeY) {
      Corner = true;
    } else if (edgeX || edgeY) {
      Border = true;
    } else {
      Center = true;
    }
  }
};

bool IsEdge(const std::vector<TSpan>& spans, std::int64_t position) {
  for (const TSpan& span : spans) {
    if (position >= span.Begin && position < span.End) return span.Edge;
  }
  return false;
}

}  // namespace

KESTRUNE_IMPLEMENT_CLASS(TteBitmapLink)

void TteBitmapLink::DescribeProperties(TPropertyList& List) {
  List.Int("Left", &TteBitmapLink::Left, &TteBitmapLink::SetLeft);
  List.Int("Top", &TteBitmapLink::Top, &TteBitmapLink::SetTop);
  List.Int("Right", &TteBitmapLink::Right, &TteBitmapLink::SetRight);
  List.Int("Bottom", &TteBitmapLink::Bottom, &TteBitmapLink::SetBottom);
  List.String("Name", &TteBitmapLink::Name, &TteBitmapLink::SetName);
}

void TteBitmapLink::Assign(const TPersistent& Source) {
  const auto* link = dynamic_cast<const TteBitmapLink*>(&Source);
  if (!link) return inherited::Assign(Source);
  bitmap_ = link->bitmap_;
  rect_ = link->rect_;
  name_ = link->name_;
  maskedBorder_ = link->maskedBorder_;
  maskedCorner_ = link->maskedCorner_;
  maskedCenter_ = link->maskedCenter_;
}

// Both sides positive: a reversed rectangle has a positive product of sides
// too, but nothing can be drawn from it.
bool TteBitmapLink::IsValid() const {
  return bitmap_ && std::int64_t{rect_.Right} - rect_.Left > 0 && std::int64_t{rect_.Bottom} - rect_.Top > 0;
}

void TteBitmapLink::CheckingMasked(const TRect& Margins) {
  maskedBorder_ = maskedCorner_ = maskedCenter_ = false;
  const std::int64_t left = rect_.Left, top = rect_.Top;
  const std::int64_t width = std::int64_t{rect_.Right} - left;
  const std::int64_t height = std::int64_t{rect_.Bottom} - top;
  if (width <= 0 || height <= 0) return;

  const auto columns = MarginSpans(width, Margins.Left, Margins.Right);
  const auto rows = MarginSpans(height, Margins.Top, Margins.Bottom);
  const std::int64_t bitmapWidth = bitmap_ ? bitmap_->Width() : 0;
  const std::int64_t bitmapHeight = bitmap_ ? bitmap_->Height() : 0;
  TMaskFlags flags;

  // Pixels of the rectangle outside the bitmap read as 0 and are all
  // see-through, so each zone reaching outside is marked without visiting
  // them: a huge rectangle costs no more than the bitmap it lies on.
  for (const TSpan& column : columns) {
    for (const TSpan& row : rows) {
      if (column.IsEmpty() || row.IsEmpty()) continue;
      const bool reachesOutside = left + column.Begin < 0 || top + row.Begin < 0 ||
                                  left + column.End > bitmapWidth || top + row.End > bitmapHeight;
      if (reachesOutside) flags.Mark(column.Edge, row.Edge);
    }
  }

  const std::int64_t x0 = std::max<std::int64_t>(left, 0), x1 = std::min(left + width, bitmapWidth);
  const std::int64_t y0 = std::max<std::int64_t>(top, 0), y1 = std::min(top + height, bitmapHeight);
  for (std::int64_t y = y0; y < y1; ++y) {
    const TteColor* line = bitmap_->ScanLine(static_cast<std::int32_t>(y));
    const bool edgeY = IsEdge(rows, y - top);
    for (std::int64_t x = x0; x < x1; ++x) {
      if (IsSeeThrough(line[x])) flags.Mark(IsEdge(columns, x - left), edgeY);
    }
  }
  maskedBorder_ = flags.Border;
  maskedCorner_ = flags.Corner;
  maskedCenter_ = flags.Center;
}

TteBitmap* TteBitmapList::Bitmaps(std::int32_t Index) const {
  return Index >= 0 && Index < Count() ? items_[static_cast<std::size_t>(Index)].get() : nullptr;
}

TteBitmap* TteBitmapList::Add(std::unique_ptr<TteBitmap> Bitmap) {
  if (!Bitmap) return nullptr;
  items_.push_back(std::move(Bitmap));
  return items_.back().get();
}

void TteBitmapList::Delete(std::int32_t Index) {
  if (Index >= 0 && Index < Count()) items_.erase(items_.begin() + Index);
}

TteBitmap* TteBitmapList::GetBitmapByName(std::string_view Name) const {
  for (const auto& item : items_) {
    if (SameText(item->Name(), Name)) return item.get();
  }
  return nullptr;
}

std::unique_ptr<TteBitmapLink> TteBitmapList::GetBitmapLink(std::string_view Name, const TRect& Rect) const {
  TteBitmap* bitmap = GetBitmapByName(Name);
  return bitmap ? LinkTo(*bitmap, Rect) : nullptr;
}

std::unique_ptr<TteBitmapLink> TteBitmapList::LinkTo(TteBitmap& Bitmap, const TRect& Rect) {
  auto link = std::make_unique<TteBitmapLink>();
  link->SetBitmap(&Bitmap);
  link->SetName(Bitmap.Name());
  link->SetRect(Rect);
  return link;
}

}  // namespace kestrune
