// Drawing of the base skin object: fill, text, separator and children.
#include <cstdint>

#include "bitmap/EllipsisText.h"
#include "framework/core/StrUtils.h"
#include "themes/skin/SkinObject.h"

namespace kestrune {
namespace {

// The teShadow copy of the text goes one pixel right and down in this colour, under the real text.
constexpr TColor kShadowColor = 0x808080;
// Pixels left off each end of the "-" separator line.
constexpr std::int32_t kSeparatorInset = 3;

// Where a text of Extent goes in Rect: the 3 x 3 grid of TSeTextAlign, the
// middle taking half the difference (truncated toward zero).
TPoint PlaceText(TSize Extent, const TRect& Rect, TSeTextAlign Align) {
  // The enumerators are read as a row-major 3 x 3 grid. Example: Rect 100 wide, text 30 wide,
  // column 1: dx = 70, x = Left + 35; text wider than Rect gives a negative dx and starts left of
  // Rect.
  const int index = static_cast<int>(Align);
  const int row = index / 3;     // top, middle, bottom
  const int column = index % 3;  // left, centre, right
  const std::int64_t dx = Rect.Width64() - Extent.Cx;
  const std::int64_t dy = Rect.Height64() - Extent.Cy;
  const std::int64_t x = Rect.Left + (column == 0 ? 0 : column == 1 ? dx / 2 : dx);
  const std::int64_t y = Rect.Top + (row == 0 ? 0 : row == 1 ? dy / 2 : dy);
  return {SaturateToInt32(x), SaturateToInt32(y)};
}

// skRoundMask never paints; skMaskOnly paints only while the canvas is drawing an outline.
bool DrawsNothing(TSeKind Kind, const TSeCanvas& Canvas) {
  if (Kind == TSeKind::skRoundMask) return true;
  return Kind == TSeKind::skMaskOnly && !Canvas.DrawingOutline;
}

}  // namespace

// The canvas gets no offset, so object coordinates are the bitmap's own.
void TSeSkinObject::Draw(TteBitmap& Canvas, const TRect& ClipRect) {
  TSeCanvas canvas(Canvas, ClipRect);
  Paint(canvas);
}

// Hidden objects, those of zero width or height, and those outside the clip are skipped, along
// with all their children.
bool TSeSkinObject::IsPaintable(const TSeCanvas& Canvas) const {
  return visible_ && bounds_.Width64() > 0 && bounds_.Height64() > 0 && Canvas.Meets(bounds_);
}

void TSeSkinObject::Paint(TSeCanvas& Canvas) {
  if (!IsPaintable(Canvas) || DrawsNothing(kind_, Canvas)) return;
  PaintPlain(Canvas);
}

void TSeSkinObject::PaintPlain(TSeCanvas& Canvas) {
  // An object with children paints its own fill and text only when drawIfOwner_ is set; children
  // paint afterwards, so they lie on top.
  if (children_.empty() || drawIfOwner_) {
    const TColor fill = CurrentColor();
    // clNone only skips the fill; the text is still written.
    if (fill != clNone) Canvas.FillRect(bounds_, fill);
    PaintText(Canvas);
  }
  PaintChildren(Canvas);
}

void TSeSkinObject::PaintChildren(TSeCanvas& Canvas) {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    TSeSkinObject& child = *children_[i];
    if (child.IsPaintable(Canvas)) child.Paint(Canvas);
  }
}

// Margins narrow the left, top and right; the bottom stays the object's bottom. Sums are in 64
// bits, saturated.
TRect TSeSkinObject::TextRect() const {
  return {SaturateToInt32(std::int64_t{bounds_.Left} + textMarginLeft_),
          SaturateToInt32(std::int64_t{bounds_.Top} + textMarginTop_),
          SaturateToInt32(std::int64_t{bounds_.Right} - textMarginRight_), bounds_.Bottom};
}

void TSeSkinObject::PaintText(TSeCanvas& Canvas) {
  if (text_.empty()) return;
  const TSeFont& font = GetFont();
  // A "-" text is a one-pixel line in the font colour across the middle, inset 3 at each end.
  // Example: Top 10, height 7: middle 13, so the line fills row 13.
  if (text_ == u"-") {
    const std::int64_t middle = bounds_.Top + bounds_.Height64() / 2;
    const TRect line{SaturateToInt32(std::int64_t{bounds_.Left} + kSeparatorInset), SaturateToInt32(middle),
                     SaturateToInt32(std::int64_t{bounds_.Right} - kSeparatorInset), SaturateToInt32(middle + 1)};
    Canvas.FillRect(line, font.Color());
    return;
  }
  const TSeTextPainter& painter = TextPainter();
  std::u16string shown = text_;
  // Only titles are shortened, to the width between the margins, measured piece by piece with the
  // same painter and font.
  if (kind_ == TSeKind::skTitle) {
    const std::int64_t room = bounds_.Width64() - textMarginLeft_ - textMarginRight_;
    const std::string shortened = EllipsisText(
        Utf16ToUtf8(text_), SaturateToInt32(room),
        [&](std::string_view Part) { return painter.TextExtent(font, Utf8ToUtf16(Part)).Cx; });
    shown = Utf8ToUtf16(shortened);
  }
  const TRect rect = TextRect();
  const TPoint at = PlaceText(painter.TextExtent(font, shown), rect, textAlign_);
  // The shadow goes first so the real text covers it; both are clipped to the text rectangle.
  if (textEffect_ == TSeTextEffect::teShadow) {
    Canvas.WriteText(painter, std::int64_t{at.X} + 1, std::int64_t{at.Y} + 1, rect, font, kShadowColor, shown);
  }
  Canvas.WriteText(painter, at.X, at.Y, rect, font, font.Color(), shown);
}

}  // namespace kestrune
