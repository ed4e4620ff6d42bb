#pragma once
// Drawing one section of a visual style into a rectangle: the background (a
// border fill, a plain fill, or one frame of an image strip laid out by the
// section's sizing type and margins) and, for image-glyph sections, a glyph
// centred in the rectangle. Every piece goes straight to the target through
// the bitmap operations; no intermediate bitmap is made.
#include <cstdint>

#include "bitmap/TteBitmap.h"
#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"
#include "themes/msstyles/ThemeObject.h"

namespace kestrune {

// Where a section is drawn: a TteBitmap here, a canvas on the Win32 side.
class TmsuxDrawTarget {
public:
  virtual ~TmsuxDrawTarget() = default;
  // clNone paints nothing.
  virtual void FillRect(const TRect& Rect, TColor Color) = 0;
  // A one-pixel outline just inside Rect; clNone paints nothing.
  virtual void FrameRect(const TRect& Rect, TColor Color) = 0;
  // Source's SrcRect stretched into DstRect, by the source's flags.
  virtual void Stretch(const TteBitmap& Source, const TRect& DstRect, const TRect& SrcRect) = 0;
  // Source's SrcRect repeated over DstRect, by the source's flags.
  virtual void Tile(const TteBitmap& Source, const TRect& DstRect, const TRect& SrcRect) = 0;
  // Source's SrcRect unscaled with its top-left at (X, Y).
  virtual void DrawAt(const TteBitmap& Source, std::int32_t X, std::int32_t Y, const TRect& SrcRect) = 0;
};

class TmsuxBitmapTarget final : public TmsuxDrawTarget {
public:
  explicit TmsuxBitmapTarget(TteBitmap& Target) : target_(Target) {}
  void FillRect(const TRect& Rect, TColor Color) override;
  void FrameRect(const TRect& Rect, TColor Color) override;
  void Stretch(const TteBitmap& Source, const TRect& DstRect, const TRect& SrcRect) override;
  void Tile(const TteBitmap& Source, const TRect& DstRect, const TRect& SrcRect) override;
  void DrawAt(const TteBitmap& Source, std::int32_t X, std::int32_t Y, const TRect& SrcRect) override;

private:
  TteBitmap& target_;
};

// Frame Index (1-based) of a strip of Count frames over a Width x Height
// bitmap, laid out as Layout.
TRect StripFrame(std::int32_t Width, std::int32_t Height, std::int32_t Count, std::int32_t Index,
                 TmsuxImageLayout Layout);

// The five bands of R cut by margins M, each widened to one pixel where it
// would be empty along an edge.
struct TmsuxBands {
  TRect Left, Top, Right, Bottom, Centre;
};
TmsuxBands SizingBands(const TRect& R, const TmsuxMargins& M);

// Paints Object into D of Target with the 1-based image index ImageIndex and
// remembers the link used (Object.LastImage). A missing image ends the
// drawing silently.
void DrawThemeObject(TmsuxThemeObject& Object, TmsuxDrawTarget& Target, TRect D, std::int32_t ImageIndex);
// The same with FillColor replaced by Fill for this one drawing.
void DrawThemeObject(TmsuxThemeObject& Object, TmsuxDrawTarget& Target, TRect D, std::int32_t ImageIndex,
                     TColor Fill);

}  // namespace kestrune
