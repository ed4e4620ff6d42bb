#pragma once
// Vertical text: the platform draws text across a turned scratch bitmap, and
// this turns the drawn pixels upright by a quarter turn.
#include "bitmap/TteBitmap.h"

namespace kestrune {

// Upright becomes Turned.Height() x Turned.Width(), all key, with every
// non-key pixel (x, y) of Turned placed at (Width - 1 - y, x) when Clockwise,
// else at (y, Height - 1 - x) (Width, Height of Upright); Upright is marked
// Transparent so that only the text shows when it is drawn.
void TurnVerticalText(const TteBitmap& Turned, TteBitmap& Upright, bool Clockwise);

}  // namespace kestrune
