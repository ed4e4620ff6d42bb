#pragma once
// The small pictures the themed message box may show on its buttons, drawn
// by code: a green tick on the buttons that go ahead (OK, Yes, Retry, Try
// Again, Continue), a red cross on those that stop (Cancel, No, Abort).
// Their bottom-left pixel is the see-through colour, as button glyphs take.
#include "framework/win/Graphics.h"

namespace kestrune {

inline constexpr int kMessageGlyphSize = 12;

// Draws the glyph of a button result into glyph (made 12 x 12); false, and
// glyph left alone, for a result without one.
bool DrawMessageGlyph(TBitmap& glyph, int result);

}  // namespace kestrune
