#pragma once
// A push button's kind glyph as a platform bitmap (see ButtonKindGlyphs).
#include <string_view>

#include "framework/win/Graphics.h"

namespace kestrune {

// Glyph becomes the 32 x 16 strip the resource Name holds, or empty when
// there is no such resource.
void LoadKindGlyph(std::string_view Name, TBitmap& Glyph);

}  // namespace kestrune
