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
  bool& Of(bool edgeX, bool edgeY) { return edgeX && edgeY ? Corner : (edgeX || edgeY ? Border : Center); }
  void Mark(bool edgeX, bool edgeY) { Of(edgeX, edgeY) = true; }
};

// Whether the bitmap's pixels in columns x0..x1, rows y0..y1 (inside it)
// hold a see-through one; stops at the first.
bool HasSeeThrough(const TteBitmap& Bitmap, std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1) {
  for (std::int64_t y = y0; y < y1; ++y) {
    const TteColor* line = Bitmap.ScanLine(static_cast<std::int32_t>(y));
    if (std::any_of(line + x0, line + x1, IsSeeThrough)) return true;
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
  // them: a huge rectangle costs no more than the bitmap it lies on. A zone
  // whose flag is already set is not scanned again.
  for (const TSpan& column : columns) {
    for (const TSpan& row : rows) {
      if (column.IsEmpty() || row.IsEmpty() || flags.Of(column.Edge, row.Edge)) continue;
      const std::int64_t x0 = left + column.Begin, x1 = left + column.End;
      const std::int64_t y0 = top + row.Begin, y1 = top + row.End;
      const bool reachesOutside = x0 < 0 || y0 < 0 || x1 > bitmapWidth || y1 > bitmapHeight;
      if (reachesOutside || HasSeeThrough(*bitmap_, x0, x1, y0, y1)) flags.Mark(column.Edge, row.Edge);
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
