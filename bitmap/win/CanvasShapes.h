#pragma once
// Solid shapes in one colour on a canvas, and the gradient and checker fills.
// Each sets the pen or brush colour it needs; the pen's and brush's styles
// are left as they were.
#include <cstdint>
#include <span>

#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"

namespace kestrune {

void FillRectColor(TCanvas& Canvas, const TRect& Rect, TColor Color);
// A one-pixel outline; the inside is left alone.
void FrameRectColor(TCanvas& Canvas, const TRect& Rect, TColor Color);
// A raised or sunken edge: the left and top lines in TopLeft, the right and
// bottom lines in BottomRight.
void EdgeRect3D(TCanvas& Canvas, const TRect& Rect, TColor TopLeft, TColor BottomRight);
void RoundRectFrame(TCanvas& Canvas, const TRect& Rect, std::int32_t Radius, TColor Color);
void RoundRectFill(TCanvas& Canvas, const TRect& Rect, std::int32_t Radius, TColor Color);
void PolygonFrame(TCanvas& Canvas, std::span<const TPoint> Points, TColor Color);
void PolygonFill(TCanvas& Canvas, std::span<const TPoint> Points, TColor Color);
// A solid line from the pen position to (X, Y).
void LineToColor(TCanvas& Canvas, std::int32_t X, std::int32_t Y, TColor Color);
// The platform's focus rectangle drawn over a solid brush of Color.
void FocusRectColor(TCanvas& Canvas, const TRect& Rect, TColor Color);
// Bands of colour from From to To, top to bottom when Vertical.
void FillGradient(TCanvas& Canvas, const TRect& Rect, TColor From, TColor To, bool Vertical);
// The one-pixel checker pattern of ColorA and ColorB.
void CheckerFill(TCanvas& Canvas, const TRect& Rect, TColor ColorA, TColor ColorB);

}  // namespace kestrune
