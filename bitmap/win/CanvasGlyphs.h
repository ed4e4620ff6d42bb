#pragma once
// Small pictures on canvases: frame glyphs in any colour, silhouettes and
// small icons.
#include <windows.h>

#include <cstdint>

#include "bitmap/TteBitmap.h"
#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"

namespace kestrune {

// The platform's frame control of Kind (DFC_*) and State (DFCS_*) in Rect,
// of which only the black strokes are drawn, in Color. Margin pixels along
// every edge are left out (a button's own edges, where only its symbol is
// wanted).
void DrawFrameGlyph(TCanvas& Canvas, const TRect& Rect, unsigned Kind, TColor Color, unsigned State,
                    std::int32_t Margin = 0);
// Bitmap's shape in Color at partial alpha with its top-left at (X, Y).
void DrawSilhouette(TCanvas& Canvas, std::int32_t X, std::int32_t Y, TColor Color, const TteBitmap& Bitmap);
// Icon at the platform's small-icon size, centred in Rect.
void DrawSmallIcon(TCanvas& Canvas, const TRect& Rect, HICON Icon);

}  // namespace kestrune
