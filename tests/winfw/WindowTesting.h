#pragma once
// Helpers for tests that drive real windows: pumping messages until
// something happened, reading pixels back from a window, and pictures made
// in code.
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/Colors.h"
#include "framework/win/Graphics.h"

namespace kestrune::testing {

// Handles messages until done() is true or the time is up; returns done().
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));
// Handles every message now waiting, and paints what is invalid.
void Flush(HWND window);

// The client area of a window as 0x00RRGGBB pixels, read from its DC.
class TClientPixels {
public:
  explicit TClientPixels(HWND window);
  std::uint32_t At(int x, int y) const;
  int Width() const { return width_; }
  int Height() const { return height_; }

private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// 0x00RRGGBB of a TColor, as TClientPixels reports it.
std::uint32_t ScreenRgb(TColor color);

// A bitmap of one colour.
std::unique_ptr<TBitmap> SolidBitmap(int width, int height, TColor color);
// An .ico file with one 32-bit image per size, each filled with one colour.
std::vector<std::uint8_t> IconFile(const std::vector<int>& sizes, std::uint32_t argb);
// Bytes as the hex digits of a text description's binary value.
std::string HexDigits(const std::vector<std::uint8_t>& bytes);

}  // namespace kestrune::testing
