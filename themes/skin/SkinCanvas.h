#pragma once
// TSeCanvas: where a skin object paints. A bitmap, the offset that takes the
// objects' coordinates into it, and the clip. Every routine works on a view
// of the bitmap cut to the clip, so stretched, tiled and centred pictures,
// fills and texts never reach outside it, whatever the rectangles.
#include <cstdint>
#include <string_view>

#include "bitmap/BitmapDraw.h"
#include "bitmap/TteBitmap.h"
#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"
#include "themes/skin/SkinText.h"

namespace kestrune {

class TSeCanvas {
public:
  // ClipRect in the bitmap's coordinates; empty: the whole bitmap. The offset
  // is added to every object coordinate (64 bits: it may be the negation of
  // any 32-bit coordinate).
  TSeCanvas(TteBitmap& Bitmap, const TRect& ClipRect, std::int64_t OffsetX = 0, std::int64_t OffsetY = 0);

  TteBitmap& Bitmap() const { return bitmap_; }
  // What is added to object coordinates to reach the bitmap's.
  std::int64_t OffsetX() const { return offsetX_; }
  std::int64_t OffsetY() const { return offsetY_; }
  // The clip in object coordinates; empty when nothing is clipped.
  const TRect& ClipRect() const { return objectClip_; }
  // R (object coordinates) meets the clip; always true without one.
  bool Meets(const TRect& R) const;

  void FillRect(const TRect& R, TColor Color);
  // SrcRect of Source stretched into Dst.
  void Stretch(const TRect& Dst, const TteBitmap& Source, const TRect& SrcRect, TDrawMode Mode);
  // SrcRect unscaled with its top-left at (X, Y).
  void Unscaled(std::int64_t X, std::int64_t Y, const TteBitmap& Source, const TRect& SrcRect, TDrawMode Mode);
  // SrcRect unscaled and centred in Dst, nothing outside Dst.
  void Centered(const TRect& Dst, const TteBitmap& Source, const TRect& SrcRect, TDrawMode Mode);
  // SrcRect repeated over Dst from its top-left.
  void Tile(const TRect& Dst, const TteBitmap& Source, const TRect& SrcRect, TDrawMode Mode);
  // Text with its top-left at (X, Y), nothing outside Clip (object coordinates).
  void WriteText(const TSeTextPainter& Painter, std::int64_t X, std::int64_t Y, const TRect& Clip,
               const TSeFont& Font, TColor Color, std::u16string_view Text);

  // Some drawing reached the clip (it may still have left every pixel as
  // it was, as a fully transparent picture does).
  bool Touched() const { return touched_; }

  // Set while an object is drawn for its outline: skMaskOnly objects then
  // draw as plain ones.
  bool DrawingOutline = false;

private:
  // R (view coordinates) meets the view.
  bool Reaches(const TRect& ViewRect) const;
  // Object coordinates into the view's.
  TRect ToView(const TRect& R) const;
  std::int32_t ToViewX(std::int64_t X) const;
  std::int32_t ToViewY(std::int64_t Y) const;

  TteBitmap& bitmap_;
  TPixelView view_;
  TRect viewInBitmap_;
  std::int64_t offsetX_ = 0;
  std::int64_t offsetY_ = 0;
  TRect objectClip_;
  bool touched_ = false;
};

}  // namespace kestrune
