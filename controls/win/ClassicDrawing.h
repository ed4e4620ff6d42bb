#pragma once
// The pieces of the classic code-drawn look of the clickable controls.
#include <string_view>

#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"

namespace kestrune {

// A caption with the canvas's font, engraved when disabled (first one pixel
// down and right in the highlight colour, then in place in the shadow
// colour).
void DrawEngravedText(TCanvas& canvas, std::u16string_view text, const TRect& rect, UINT format, bool enabled);

// A one-pixel edge: topLeft along the top and left, bottomRight along the
// bottom and right.
void DrawEdge(TCanvas& canvas, const TRect& rect, TColor topLeft, TColor bottomRight);

}  // namespace kestrune
