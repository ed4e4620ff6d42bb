#pragma once
// The glyphs the flat looks draw: platform arrows and caption symbols in one
// colour, and the glyph marks of tool buttons and menu items.
#include <cstdint>

#include "engine/ThemeRecords.h"
#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"
#include "themes/flat/FlatGeometry.h"

namespace kestrune {

// A fill or one-pixel outline of Rect; nothing for an empty or inverted
// rectangle (an inset of a small one), which the platform would turn round.
void FillIfAny(TCanvas& Canvas, const TRect& Rect, TColor Color);
void FrameIfAny(TCanvas& Canvas, const TRect& Rect, TColor Color);

enum class TFlatCaptionGlyph : std::uint8_t { Minimize, Restore, Close };

void DrawFlatArrow(TCanvas& Canvas, const TRect& Rect, TFlatArrow Arrow, TColor Color);
void DrawFlatCaptionGlyph(TCanvas& Canvas, const TRect& Rect, TFlatCaptionGlyph Glyph, TColor Color);
// Marks 2 to 4 of tool buttons and menu items: the sub-menu arrow, the bitmap
// (with a grey shadow 2 pixels right of and below it in the hot and pressed
// states) and the plain bitmap; nothing for the others or an empty rectangle. The caller's bitmap
// is never changed: the shadowed look draws from an opaque copy.
void DrawFlatGlyphMark(TCanvas& Canvas, const TteGlyphInfo& Glyph, std::uint8_t State);

}  // namespace kestrune
