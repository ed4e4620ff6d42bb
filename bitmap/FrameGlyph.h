#pragma once
// Frame glyphs (check marks, arrows, caption symbols) in any colour: the
// platform draws its frame control black on light into a scratch bitmap, and
// only the black strokes are kept, recoloured.
#include "bitmap/TteBitmap.h"
#include "framework/core/Colors.h"

namespace kestrune {

// Every pixel that is exactly 0 becomes Color (opaque), every other the key;
// Glyph is marked Transparent.
void RecolorFrameGlyph(TteBitmap& Glyph, TColor Color);

}  // namespace kestrune
