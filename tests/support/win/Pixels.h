#pragma once
// Pixels read back from a device context, a window's client area or the
// screen, as 0x00RRGGBB: what tests compare after real painting.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"
#include "framework/win/Handles.h"
#include "tests/support/PngFile.h"

namespace kestrune {
class TWinControl;
}

namespace kestrune::testing {

// A 32-bit device-independent section with its rows top first.
TBitmapHandle TopDownSection(int width, int height, void*& bits);

class TPixels {
public:
  // Width x Height pixels of dc from (x, y).
  static TPixels FromDC(HDC dc, int x, int y, int width, int height);
  // The whole client area of a window, read from its DC.
  static TPixels Client(HWND window);
  // A rectangle of the screen.
  static TPixels Screen(int left, int top, int width, int height);
  // The whole window, frame included, read from its window DC.
  static TPixels Window(HWND window);
  // What a window paints for CM_TEPAINTFRAME into a width x height memory
  // bitmap first filled with fill (0x00RRGGBB), at the offset (dx, dy);
  // answer receives the message's result.
  static TPixels FromPaintFrame(HWND window, int width, int height, int dx = 0, int dy = 0,
                                std::uint32_t fill = 0xFF00FF, LRESULT* answer = nullptr);
  // The whole window, frame included, as control's PaintTo draws it into a
  // memory bitmap of the window's size (nothing of the screen).
  static TPixels FromPaintTo(TWinControl& control);

  // The same pixels as a picture for a PNG file.
  TRgbPicture ToPicture() const;

  // 0x00RRGGBB; 0xFFFFFFFF outside the area read.
  std::uint32_t At(int x, int y) const;
  int Width() const { return width_; }
  int Height() const { return height_; }

private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// The pixels of area (a's coordinates) that differ between a and b, b read
// at the same place moved by (dx, dy); beyond tolerance per channel.
int CountDifferent(const TPixels& a, const TPixels& b, const TRect& area, int dx = 0, int dy = 0,
                   int tolerance = 0);

// 0x00RRGGBB of a TColor (system colours resolved), as TPixels reports it.
std::uint32_t ScreenRgb(TColor color);

// What a pixel of colour top (0x00RRGGBB) at opacity alpha over bottom
// comes to, rounded per channel.
std::uint32_t Over(std::uint32_t top, std::uint32_t bottom, int alpha);

// Colours close enough for pixels that went through the display.
bool NearColor(std::uint32_t a, std::uint32_t b, int tolerance = 8);

}  // namespace kestrune::testing
