/*
 * Reads pixels from device contexts into TPixels. Each capture path ends in FromDC: the client
 * area, a screen rectangle, the whole window, a window's CM_TEPAINTFRAME answer and a control's
 * PaintTo. FromDC copies the source into a fresh top-down 32-bit section and keeps only the low 24
 * bits of each pixel. FromPaintFrame and FromPaintTo first paint into their own memory DC with a
 * selected section, then read that DC back the same way. The free functions look up, compare,
 * count and blend 0x00RRGGBB values.
 */
#include "tests/support/win/Pixels.h"

#include "framework/win/WinControl.h"

#include <cstdlib>

#include "framework/core/Messages.h"
#include "framework/win/Canvas.h"
#include "framework/win/Handles.h"

namespace kestrune::testing {

// A negative height gives rows top first, so row y starts y * width pixels into bits, the index At
// uses. With 32 bits and BI_RGB there is one uint32 per pixel and no row padding.
TBitmapHandle TopDownSection(int width, int height, void*& bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return TBitmapHandle(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
}

// The result stays 0 x 0 when the size is not positive or any GDI object fails, so At then answers
// 0xFFFFFFFF everywhere.
TPixels TPixels::FromDC(HDC dc, int x, int y, int width, int height) {
  TPixels result;
  if (width <= 0 || height <= 0) return result;
  void* bits = nullptr;
  TBitmapHandle section = TopDownSection(width, height, bits);
  TMemoryDC memory(::CreateCompatibleDC(nullptr));
  if (!section || !memory || !bits) return result;
  // The section must be selected into the memory DC before BitBlt, so that the copy lands in bits.
  TSelectedObject selected(memory.get(), section.get());
  ::BitBlt(memory.get(), 0, 0, width, height, dc, x, y, SRCCOPY);
  ::GdiFlush();
  // Read only after GdiFlush: GDI may batch the BitBlt, and the section's memory is read directly.
  const auto* p = static_cast<const std::uint32_t*>(bits);
  result.width_ = width;
  result.height_ = height;
  result.pixels_.assign(p, p + static_cast<std::size_t>(width) * height);
  // The byte above red is cleared whatever the source left there, e.g. 0xFF336699 becomes
  // 0x00336699.
  for (auto& pixel : result.pixels_) pixel &= 0x00FFFFFF;
  return result;
}

// GetClientRect's left and top are 0, so right and bottom are the client width and height.
TPixels TPixels::Client(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  TWindowDC source = TWindowDC::Client(window);
  return FromDC(source.get(), 0, 0, client.right, client.bottom);
}

TPixels TPixels::Screen(int left, int top, int width, int height) {
  TWindowDC screen = TWindowDC::Client(nullptr);
  return FromDC(screen.get(), left, top, width, height);
}

TPixels TPixels::Window(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  TWindowDC source = TWindowDC::Whole(window);
  // The window rectangle is in screen coordinates; only its size is used, since the whole-window
  // DC's origin is the window's top-left corner.
  return FromDC(source.get(), 0, 0, r.right - r.left, r.bottom - r.top);
}

TPixels TPixels::FromPaintFrame(HWND window, int width, int height, int dx, int dy, std::uint32_t fill,
                                LRESULT* answer) {
  void* bits = nullptr;
  TBitmapHandle section = TopDownSection(width, height, bits);
  TMemoryDC memory(::CreateCompatibleDC(nullptr));
  if (!section || !memory) return {};
  TSelectedObject selected(memory.get(), section.get());
  // fill is 0x00RRGGBB while COLORREF is 0x00BBGGRR, so the channels are unpacked, e.g. the
  // default 0xFF00FF gives RGB(255, 0, 255).
  TBrushHandle brush(::CreateSolidBrush(RGB((fill >> 16) & 0xFF, (fill >> 8) & 0xFF, fill & 0xFF)));
  RECT all{0, 0, width, height};
  ::FillRect(memory.get(), &all, brush.get());
  // dx goes in the low word and dy in the high word; the WORD cast keeps a negative offset as its
  // 16-bit two's complement, e.g. -3 becomes 0xFFFD.
  const WPARAM offset = MAKEWPARAM(static_cast<WORD>(dx), static_cast<WORD>(dy));
  // The memory DC travels in LPARAM, so the window paints over the pre-filled bitmap and whatever
  // it leaves alone reads back as fill.
  const LRESULT result = ::SendMessageW(window, CM_TEPAINTFRAME, offset, reinterpret_cast<LPARAM>(memory.get()));
  if (answer) *answer = result;
  // The memory DC is read back through FromDC so that the result gets the same masking as every
  // other capture.
  return FromDC(memory.get(), 0, 0, width, height);
}

TPixels TPixels::FromPaintTo(TWinControl& control) {
  RECT r{};
  // A control without a window handle, or whose window rectangle cannot be read, gives an empty
  // result.
  if (!control.HandleAllocated() || !::GetWindowRect(control.Handle(), &r)) return {};
  void* bits = nullptr;
  TBitmapHandle section = TopDownSection(r.right - r.left, r.bottom - r.top, bits);
  TMemoryDC memory(::CreateCompatibleDC(nullptr));
  if (!section || !memory) return {};
  TSelectedObject selected(memory.get(), section.get());
  control.PaintTo(memory.get(), 0, 0);
  return FromDC(memory.get(), 0, 0, r.right - r.left, r.bottom - r.top);
}

TRgbPicture TPixels::ToPicture() const {
  TRgbPicture picture;
  picture.Width = width_;
  picture.Height = height_;
  picture.Pixels = pixels_;
  return picture;
}

// area is in a's coordinates, and b is read at the same place shifted by (dx, dy). E.g. area (0,
// 0, 2, 1) with dx 1 compares a(0, 0) with b(1, 0) and a(1, 0) with b(2, 0). An empty area counts
// 0.
int CountDifferent(const TPixels& a, const TPixels& b, const TRect& area, int dx, int dy, int tolerance) {
  int count = 0;
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      if (!NearColor(a.At(x, y), b.At(x + dx, y + dy), tolerance)) ++count;
    }
  }
  return count;
}

std::uint32_t TPixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFFFFFFFF;
  // Row-major index y * width + x, widened to size_t before multiplying.
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

std::uint32_t ScreenRgb(TColor color) {
  const COLORREF c = PlatformColor(color);
  // PlatformColor's COLORREF is reordered into 0x00RRGGBB, e.g. RGB(0x11, 0x22, 0x33) gives
  // 0x112233.
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

bool NearColor(std::uint32_t a, std::uint32_t b, int tolerance) {
  // Shifts 0, 8 and 16 cover blue, green and red, and the top byte is not compared. With tolerance
  // 8, 0x102030 against 0x182030 differs by 8 in red and is near; a difference of 9 is not.
  for (int shift = 0; shift < 24; shift += 8) {
    const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(difference) > tolerance) return false;
  }
  return true;
}

// alpha 255 gives top and alpha 0 gives bottom; the +127 rounds to nearest. E.g. t 255, b 0, alpha
// 128 gives (32640 + 127) / 255 = 128. The top byte of the result is 0.
std::uint32_t Over(std::uint32_t top, std::uint32_t bottom, int alpha) {
  std::uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int t = static_cast<int>((top >> shift) & 0xFF);
    const int b = static_cast<int>((bottom >> shift) & 0xFF);
    result |= static_cast<std::uint32_t>((t * alpha + b * (255 - alpha) + 127) / 255) << shift;
  }
  return result;
}

}  // namespace kestrune::testing
