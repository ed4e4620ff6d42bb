#pragma once
// A plain visible window to draw on and read back, for tests that need a
// screen surface but no framework control.
#include <windows.h>

#include <cstdint>

#include "framework/win/Handles.h"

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

// The low 24 bits of a 0xAARRGGBB pixel: what a screen keeps of it.
constexpr std::uint32_t Rgb(std::uint32_t pixel) { return pixel & 0x00FFFFFFu; }

}  // namespace kestrune::testing
