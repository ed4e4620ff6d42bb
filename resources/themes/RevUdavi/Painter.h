#pragma once
// Anti-aliased shapes for the theme's images: each shape is a distance field
// sampled at pixel centres, its coverage composited over the bitmap with
// straight alpha. Enough for rounded boxes, strokes and small glyphs, drawn
// at the exact pixel sizes the theme uses, so edges stay crisp.
#include <cstdint>
#include <functional>

#include "bitmap/TteBitmap.h"

namespace kestrune::revudavi {

struct TBox {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;
};

TBox ToBox(const TRect& Rect);
TBox Inset(const TBox& Box, float By);

// Colour with alpha from 0xRRGGBB and an opacity 0..255.
constexpr TteColor Rgb(std::uint32_t Rgb, std::uint8_t Alpha = 255) {
  return (TteColor{Alpha} << 24) | (Rgb & 0x00FFFFFFu);
}
TteColor Mix(TteColor A, TteColor B, float T);

// Source over destination, the source's alpha scaled by Coverage (0..1).
void BlendPixel(TteBitmap& Target, int X, int Y, TteColor Color, float Coverage);

void FillBox(TteBitmap& Target, const TBox& Box, float Radius, TteColor Color);
// Top to bottom from Top to Bottom colour, clipped to the rounded box.
void FillBoxGradient(TteBitmap& Target, const TBox& Box, float Radius, TteColor Top, TteColor Bottom);
// Each pixel row Y of the rounded box in RowColor(Y).
void FillBoxByRow(TteBitmap& Target, const TBox& Box, float Radius, const std::function<TteColor(int)>& RowColor);
// A ring of Width inside the box's edge.
void StrokeBox(TteBitmap& Target, const TBox& Box, float Radius, float Width, TteColor Color);
// A segment with round caps.
void Line(TteBitmap& Target, float X0, float Y0, float X1, float Y1, float Width, TteColor Color);
void Disc(TteBitmap& Target, float CX, float CY, float Radius, TteColor Color);
// Every pixel of Rect that the rounded box covers less than half becomes the
// transparency key, so keyed drawing leaves rounded corners.
void KeyOutside(TteBitmap& Target, const TRect& Rect, const TBox& Box, float Radius);

}  // namespace kestrune::revudavi
