#pragma once
// Text on canvases the way skinned controls draw it: wide text with a
// transparent background, and text turned a quarter for vertical captions.
#include <cstdint>
#include <string_view>

#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"

namespace kestrune {

// Text in Rect with the canvas's font and the platform's text-drawing Flags
// (DT_*), leaving the background; answers the height drawn.
int DrawTextWide(TCanvas& Canvas, const TRect& Rect, std::u16string_view Text, unsigned Flags);

// Text drawn across a turned scratch bitmap with the canvas's font and
// Flags, turned upright by a quarter (clockwise or not) and drawn into Rect
// so that only the text shows.
void DrawVerticalText(TCanvas& Canvas, const TRect& Rect, std::u16string_view Text, bool Clockwise, unsigned Flags);

}  // namespace kestrune
