#pragma once
// One cell of a glyph strip onto a canvas, pixel by pixel: the strip's
// bottom-left colour is see-through, and a grey cell goes through the
// button grey ramp. Buttons and spin parts draw their glyphs this way.
#include "framework/core/Geometry.h"

namespace kestrune {

class TBitmap;
class TCanvas;

struct TGlyphCellLook {
  bool Grey = false;
  // The grey of a disabled strip that has no disabled cell of its own.
  bool DisabledSingle = false;
};

void DrawGlyphCell(TCanvas& canvas, TBitmap& glyph, const TRect& cell, TPoint at, TGlyphCellLook look);

}  // namespace kestrune
