#pragma once
// The swatch a colour list draws for an item: filled with the colour the
// item's text names and framed black. A text that names no colour leaves
// the swatch empty inside its frame; painting never fails over it.
#include <string_view>

#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"

namespace kestrune {

void DrawColorSwatch(TCanvas& canvas, const TRect& rect, std::string_view colorText);

}  // namespace kestrune
