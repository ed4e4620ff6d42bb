/*
 * Recolours a glyph that the platform drew black into a keyed bitmap whose strokes take a chosen
 * colour.
 */
#include "bitmap/FrameGlyph.h"

namespace kestrune {

void RecolorFrameGlyph(TteBitmap& Glyph, TColor Color) {
  if (Glyph.Empty()) return;
  const TteColor stroke = ColorToTeColor(Color, 255);
  TteColor* pixel = Glyph.Bits();
  TteColor* const end = pixel + static_cast<std::ptrdiff_t>(Glyph.Width()) * Glyph.Height();
  // Only an exact 0 counts as stroke, so grey edge pixels become holes.
  for (; pixel != end; ++pixel) *pixel = *pixel == 0 ? stroke : kTransparentKey;
  Glyph.SetTransparent(true);
}

}  // namespace kestrune
