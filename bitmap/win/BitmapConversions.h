#pragma once
// Copying between a TteBitmap and the framework's pictures (TBitmap, any
// TGraphic, TPicture) and the clipboard. Installed as the bitmap's
// conversions by RegisterBitmapWinBinding; the functions are also callable
// on their own.
#include "bitmap/TteBitmap.h"
#include "framework/core/Geometry.h"
#include "framework/win/Graphics.h"

namespace kestrune {

// A 32-bit bitmap: its pixels as stored, alpha included, then
// CheckingAlphaBlend. A 24-bit bitmap: its pixels made opaque.
void AssignFromBitmap(TteBitmap& Target, const TBitmap& Source);
// The graphic drawn over the whole bitmap (DrawGraphic), made opaque.
void AssignFromGraphic(TteBitmap& Target, const TGraphic& Source);
// Draws Graphic stretched into Rect on a magenta ground and writes every
// pixel that is not exactly magenta into Target at the same place.
void DrawGraphic(TteBitmap& Target, const TGraphic& Graphic, const TRect& Rect);
// Dest becomes 32-bit of Source's size and Source is drawn onto it at (0, 0),
// honouring Source's alpha and key against what Dest held.
void AssignToBitmap(const TteBitmap& Source, TBitmap& Dest);

bool AssignFromPlatform(TteBitmap& Target, const TPersistent& Source);
bool AssignToPlatform(const TteBitmap& Source, TPersistent& Dest);

}  // namespace kestrune
