#pragma once
// Shared by the binding's tests: the binding installed once for the whole
// program (BitmapWinTesting.cpp), a visible window to draw on; pixels are
// read back with TPixels.
#include "bitmap/TteBitmap.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/TestWindow.h"
