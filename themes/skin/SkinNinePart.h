#pragma once
// What the bitmap object classes share: the choice of a bitmap by state and
// nine-part drawing (corners unscaled, edges and centre tiled, stretched or
// centred by tile style).
#include "bitmap/BitmapDraw.h"
#include "bitmap/BitmapList.h"
#include "framework/core/Geometry.h"
#include "themes/skin/SkinCanvas.h"
#include "themes/skin/SkinTypes.h"

namespace kestrune {

struct TSeNinePartLook {
  TscTileStyle Center = TscTileStyle::tsTile;
  TscTileStyle Border = TscTileStyle::tsTile;
  TDrawMode CenterMode = TDrawMode::Copy;
  TDrawMode BorderMode = TDrawMode::Copy;
  TDrawMode TopLeftMode = TDrawMode::Copy;
  TDrawMode CornerMode = TDrawMode::Copy;  // the other three corners
};

// Wanted when it is set, else Otherwise: a state's bitmap falls back.
inline const TteBitmapLink& FirstValid(const TteBitmapLink& Wanted, const TteBitmapLink& Otherwise) {
  return Wanted.IsValid() ? Wanted : Otherwise;
}

// A button's bitmap by state: focused, hot, disabled, pressed, each when set.
const TteBitmapLink& ButtonStateBitmap(TSeState State, const TteBitmapLink& Normal, const TteBitmapLink& Hot,
                                       const TteBitmapLink& Focused, const TteBitmapLink& Pressed,
                                       const TteBitmapLink& Disabled);

// Copy when Masked is false, else as the bitmap's flags say.
TDrawMode MaskedMode(const TteBitmap& Bitmap, bool Masked);

// Where the picture goes inside Bounds for a tile style: the bounds for tile
// and stretch; Source's size centred for centre; Source's width by the
// bounds' height (or the bounds' width by Source's height) centred across.
TRect FigureRect(const TRect& Bounds, const TRect& Source, TscTileStyle Style);

// One part: Source into Dst tiled, stretched or centred unscaled by Style.
void PaintPart(TSeCanvas& Canvas, const TRect& Dst, const TteBitmap& Bitmap, const TRect& Source,
               TscTileStyle Style, TDrawMode Mode);

// The link's rectangle in nine parts by Margins (left, top, right, bottom
// widths) into Figure: centre, edges, then corners.
void PaintNineParts(TSeCanvas& Canvas, const TRect& Figure, const TteBitmapLink& Link, const TRect& Margins,
                    const TSeNinePartLook& Look);

}  // namespace kestrune
