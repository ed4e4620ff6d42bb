#pragma once
// A TteBitmap's canvas: made on first request, bound to the bitmap's device
// context, re-bound when a resize replaces that context, freed with the bitmap.
#include "bitmap/TteBitmap.h"
#include "framework/win/Canvas.h"

namespace kestrune {

// The bitmap's canvas; drawing on it writes into the bitmap's pixels (its
// handle is null while the bitmap is empty).
TCanvas& GetCanvas(TteBitmap& Bitmap);

}  // namespace kestrune
