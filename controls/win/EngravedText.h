#pragma once
// A caption drawn the classic way: with the canvas's font, and engraved when
// disabled (first one pixel down and right in the highlight colour, then in
// place in the shadow colour).
#include <string_view>

#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"

namespace kestrune {

void DrawEngravedText(TCanvas& canvas, std::u16string_view text, const TRect& rect, UINT format, bool enabled);

}  // namespace kestrune
