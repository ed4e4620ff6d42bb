#pragma once
// Pixels read back from a device context, a window's client area or the
// screen, as 0x00RRGGBB: what tests compare after real painting.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/core/Colors.h"

namespace kestrune::testing {

class TPixels {
public:
  // Width x Height pixels of dc from (x, y).
  static TPixels FromDC(HDC dc, int x, int y, int width, int height);
  // The whole client area of a window, read from its DC.
  static TPixels Client(HWND window);
  // A rectangle of the screen.
  static TPixels Screen(int left, int top, int width, int height);

  // 0x00RRGGBB; 0xFFFFFFFF outside the area read.
  std::uint32_t At(int x, int y) const;
  int Width() const { return width_; }
  int Height() const { return height_; }

private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// 0x00RRGGBB of a TColor (system colours resolved), as TPixels reports it.
std::uint32_t ScreenRgb(TColor color);

// Colours close enough for pixels that went through the display.
bool NearColor(std::uint32_t a, std::uint32_t b, int tolerance = 8);

}  // namespace kestrune::testing
