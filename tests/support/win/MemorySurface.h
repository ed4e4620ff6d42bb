#pragma once
// A 32-bit memory surface in one colour for painting into through a device
// context and reading the result back, pixel for pixel.
#include <windows.h>

#include "framework/win/Handles.h"
#include "tests/support/win/Pixels.h"

namespace kestrune::testing {

class TMemorySurface {
public:
  TMemorySurface(int width, int height, COLORREF fill = RGB(255, 0, 255)) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_.reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    selected_ = TSelectedObject(dc_.get(), bitmap_.get());
    TBrushHandle brush(::CreateSolidBrush(fill));
    RECT all{0, 0, width, height};
    ::FillRect(dc_.get(), &all, brush.get());
  }
  HDC DC() const { return dc_.get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TPixels Pixels() const { return TPixels::FromDC(dc_.get(), 0, 0, width_, height_); }

private:
  int width_;
  int height_;
  TMemoryDC dc_{::CreateCompatibleDC(nullptr)};
  TBitmapHandle bitmap_;
  TSelectedObject selected_;
};

}  // namespace kestrune::testing
