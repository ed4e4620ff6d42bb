/*
 * A drawing surface over a TteBitmap for skin code that works in object coordinates: each call
 * adds the canvas offset, subtracts the view's top-left corner and lands in a pixel view cut from
 * the bitmap to the clip rectangle. Fills, stretched, one-to-one, centred and tiled copies, and
 * text all pass through it, and the drawing calls set touched_ once they find their target
 * reaching the view. The clip is also kept in object coordinates, so callers can ask Meets whether
 * an element can show at all before drawing it. Very small tiles are first repeated into a larger
 * block before tiling.
 */
#include "themes/skin/SkinCanvas.h"

#include <algorithm>
#include <vector>

#include "bitmap/RectUtils.h"

namespace kestrune {
namespace {

// Tiles narrower or lower than this are repeated into a block first.
constexpr std::int32_t kMinTileSide = 32;

// Adds in 64 bits and clamps each edge to the 32-bit range.
TRect Moved(const TRect& R, std::int64_t Dx, std::int64_t Dy) {
  return {SaturateToInt32(R.Left + Dx), SaturateToInt32(R.Top + Dy), SaturateToInt32(R.Right + Dx),
          SaturateToInt32(R.Bottom + Dy)};
}

}  // namespace

// ClipRect is in bitmap coordinates, and an empty ClipRect means the whole bitmap. objectClip_ is
// the same rectangle minus the offset. Example: ClipRect {100, 50, 200, 80} with offset (100, 50)
// gives objectClip_ {0, 0, 100, 30}. If the clip misses the bitmap, or the bitmap is empty, view_
// stays empty and every drawing call returns at once.
TSeCanvas::TSeCanvas(TteBitmap& Bitmap, const TRect& ClipRect, std::int64_t OffsetX, std::int64_t OffsetY)
    : bitmap_(Bitmap), offsetX_(OffsetX), offsetY_(OffsetY) {
  const TRect whole{0, 0, Bitmap.Width(), Bitmap.Height()};
  viewInBitmap_ = ClipRect.IsEmpty() ? whole : Intersection(ClipRect, whole);
  // Sets any empty intersection to all zeros, so the view's left and top subtract nothing in
  // ToView.
  if (viewInBitmap_.IsEmpty()) viewInBitmap_ = {};
  if (!ClipRect.IsEmpty()) objectClip_ = Moved(ClipRect, -OffsetX, -OffsetY);
  const TPixelView full = PixelView(Bitmap);
  if (!full.Empty() && !viewInBitmap_.IsEmpty()) {
    // The view starts at the clip's top-left pixel but keeps the bitmap's stride, so its rows
    // still step through the full bitmap.
    view_ = {full.Row(viewInBitmap_.Top) + viewInBitmap_.Left, viewInBitmap_.Width(), viewInBitmap_.Height(),
             full.Stride};
  }
}

bool TSeCanvas::Meets(const TRect& R) const {
  // With no clip, every rectangle meets; otherwise R, in object coordinates, must overlap
  // objectClip_.
  if (objectClip_.IsEmpty()) return true;
  return !Intersection(objectClip_, R).IsEmpty();
}

std::int32_t TSeCanvas::ToViewX(std::int64_t X) const {
  // Example: with offset 100 and a view whose left edge is 100, object X 5 maps to view column 5.
  return SaturateToInt32(X + offsetX_ - viewInBitmap_.Left);
}

std::int32_t TSeCanvas::ToViewY(std::int64_t Y) const { return SaturateToInt32(Y + offsetY_ - viewInBitmap_.Top); }

bool TSeCanvas::Reaches(const TRect& ViewRect) const {
  return !Intersection(ViewRect, {0, 0, view_.Width, view_.Height}).IsEmpty();
}

TRect TSeCanvas::ToView(const TRect& R) const {
  return Moved(R, offsetX_ - viewInBitmap_.Left, offsetY_ - viewInBitmap_.Top);
}

void TSeCanvas::FillRect(const TRect& R, TColor Color) {
  if (view_.Empty()) return;
  const TRect area = Intersection(ToView(R), {0, 0, view_.Width, view_.Height});
  if (area.IsEmpty()) return;
  touched_ = true;
  const TteColor pixel = ColorToTeColor(Color, 255);
  // The fill is opaque (alpha 255) and goes row by row, because the stride separates the rows.
  for (std::int32_t y = area.Top; y < area.Bottom; ++y) std::fill(view_.Row(y) + area.Left, view_.Row(y) + area.Right, pixel);
}

void TSeCanvas::Stretch(const TRect& Dst, const TteBitmap& Source, const TRect& SrcRect, TDrawMode Mode) {
  if (view_.Empty()) return;
  touched_ = touched_ || Reaches(ToView(Dst));
  DrawPixels(view_, ToView(Dst), PixelView(Source), SrcRect, Mode);
}

void TSeCanvas::Unscaled(std::int64_t X, std::int64_t Y, const TteBitmap& Source, const TRect& SrcRect,
                         TDrawMode Mode) {
  if (view_.Empty()) return;
  const std::int64_t x = std::int64_t{ToViewX(X)};
  const std::int64_t y = std::int64_t{ToViewY(Y)};
  // Marks the canvas touched when the full source size, placed at the target point, reaches the
  // view.
  touched_ = touched_ || Reaches({SaturateToInt32(x), SaturateToInt32(y), SaturateToInt32(x + SrcRect.Width64()),
                                  SaturateToInt32(y + SrcRect.Height64())});
  DrawPixels(view_, ToViewX(X), ToViewY(Y), PixelView(Source), SrcRect, Mode);
}

void TSeCanvas::Centered(const TRect& Dst, const TteBitmap& Source, const TRect& SrcRect, TDrawMode Mode) {
  if (view_.Empty() || RectIsEmpty(Dst)) return;
  // When the picture is larger than Dst, the halves go negative and the picture is cropped evenly.
  // Example: Dst {0, 0, 10, 10} with a 20x20 SrcRect at the origin gives left -5, placed {-5, -5,
  // 15, 15}, inside {0, 0, 10, 10} and source {5, 5, 15, 15}, which is the middle of the picture.
  const std::int64_t left = Dst.Left + (Dst.Width64() - SrcRect.Width64()) / 2;
  const std::int64_t top = Dst.Top + (Dst.Height64() - SrcRect.Height64()) / 2;
  // The part of the picture that falls inside Dst, drawn one to one.
  const TRect placed{SaturateToInt32(left), SaturateToInt32(top), SaturateToInt32(left + SrcRect.Width64()),
                     SaturateToInt32(top + SrcRect.Height64())};
  const TRect inside = Intersection(placed, Dst);
  if (inside.IsEmpty()) return;
  const TRect source{SaturateToInt32(SrcRect.Left + (std::int64_t{inside.Left} - left)),
                     SaturateToInt32(SrcRect.Top + (std::int64_t{inside.Top} - top)),
                     SaturateToInt32(SrcRect.Left + (std::int64_t{inside.Right} - left)),
                     SaturateToInt32(SrcRect.Top + (std::int64_t{inside.Bottom} - top))};
  Unscaled(inside.Left, inside.Top, Source, source, Mode);
}

void TSeCanvas::Tile(const TRect& Dst, const TteBitmap& Source, const TRect& SrcRect, TDrawMode Mode) {
  if (view_.Empty()) return;
  touched_ = touched_ || Reaches(ToView(Dst));
  const TConstPixelView source = PixelView(Source);
  const TRect whole{0, 0, source.Width, source.Height};
  const bool small = SrcRect.Width64() < kMinTileSide || SrcRect.Height64() < kMinTileSide;
  // Large, empty, or out-of-bitmap source rectangles are tiled directly.
  if (!small || SrcRect.IsEmpty() || !RectInRect(SrcRect, whole)) {
    TilePixels(view_, ToView(Dst), source, SrcRect, Mode);
    return;
  }
  // Skins tile pictures of a pixel or two over whole windows: repeat the
  // tile into a block of at least kMinTileSide square first, so each drawing
  // call covers many tiles. Whole tiles keep the pattern's phase.
  const std::int32_t tileWidth = SrcRect.Width();
  const std::int32_t tileHeight = SrcRect.Height();
  // These are rounded-up divisions. Example: a 3x1 tile gives across 11 and down 32, so the block
  // is 33x32.
  const std::int32_t across = (kMinTileSide + tileWidth - 1) / tileWidth;
  const std::int32_t down = (kMinTileSide + tileHeight - 1) / tileHeight;
  const std::int32_t blockWidth = tileWidth * across;
  const std::int32_t blockHeight = tileHeight * down;
  std::vector<TteColor> block(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
  for (std::int32_t y = 0; y < blockHeight; ++y) {
    // Each block row copies tile row y % tileHeight, repeated across the block.
    const TteColor* from = source.Row(SrcRect.Top + y % tileHeight) + SrcRect.Left;
    TteColor* row = block.data() + static_cast<std::ptrdiff_t>(y) * blockWidth;
    for (std::int32_t x = 0; x < blockWidth; x += tileWidth) std::copy_n(from, tileWidth, row + x);
  }
  const TConstPixelView blockView{block.data(), blockWidth, blockHeight, blockWidth};
  TilePixels(view_, ToView(Dst), blockView, {0, 0, blockWidth, blockHeight}, Mode);
}

void TSeCanvas::WriteText(const TSeTextPainter& Painter, std::int64_t X, std::int64_t Y, const TRect& Clip,
                        const TSeFont& Font, TColor Color, std::u16string_view Text) {
  if (view_.Empty()) return;
  // Text is written in bitmap coordinates, not view coordinates: the clip is moved by the offset
  // and cut to the view's rectangle in the bitmap, and the painter draws into the whole bitmap.
  const TRect clip = Intersection(Moved(Clip, offsetX_, offsetY_), viewInBitmap_);
  if (clip.IsEmpty()) return;
  touched_ = true;
  Painter.WriteText(bitmap_, SaturateToInt32(X + offsetX_), SaturateToInt32(Y + offsetY_), clip, Font, Color, Text);
}

}  // namespace kestrune
