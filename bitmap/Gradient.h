#pragma once
// Two-colour gradients as bands of solid colour: at most 255 bands, each at
// least a pixel wide, so any target that can fill a rectangle can draw one.
#include <vector>

#include "bitmap/TteBitmap.h"
#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"

namespace kestrune {

struct TGradientBand {
  TRect Rect;
  TColor Color;  // plain 0x00BBGGRR
};

// The bands filling Rect from From to To, top to bottom when Vertical, else
// left to right; none for an empty rectangle. System colours are resolved.
std::vector<TGradientBand> GradientBands(const TRect& Rect, TColor From, TColor To, bool Vertical);

// The bands filled into Target as opaque pixels, clipped to it.
void FillGradient(TteBitmap& Target, const TRect& Rect, TColor From, TColor To, bool Vertical);

}  // namespace kestrune
