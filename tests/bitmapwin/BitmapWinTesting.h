#pragma once
// Shared by the binding's tests: the binding installed once for the whole
// program, a visible window to draw on; pixels are read back with TPixels.
#include <windows.h>

#include <cstdint>

#include "bitmap/TteBitmap.h"
#include "framework/win/Handles.h"
#include "tests/support/win/Pixels.h"

namespace kestrune::testing {

// A visible top-most popup window of the given client size at the screen's
// top-left, painted black.
class TTestWindow {
public:
  TTestWindow(int width, int height);
  HWND Handle() const { return window_.get(); }
  // Fills the client area with one colour.
  void Fill(COLORREF color);

private:
  TWindowHandle window_;
};

// The low 24 bits: what a screen keeps of a pixel.
constexpr std::uint32_t Rgb(TteColor c) { return c & 0x00FFFFFFu; }

}  // namespace kestrune::testing
