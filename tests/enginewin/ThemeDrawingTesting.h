#pragma once
// Shared by the theme drawing tests: the bitmap binding installed for the
// program, and a white bitmap a base theme draws into, read back by pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "bitmap/TteBitmap.h"
#include "engine/win/Theme.h"
#include "framework/win/Canvas.h"

namespace kestrune::testing {

inline constexpr std::uint32_t kWhiteRgb = 0xFFFFFF;

// 0x00RRGGBB of a TColor, system colours resolved.
std::uint32_t Rgb(TColor Color);

class ThemeDrawing : public ::testing::Test {
protected:
  ThemeDrawing();

  TCanvas& Canvas();
  // 0x00RRGGBB of the target's pixel, after the platform has finished drawing.
  std::uint32_t At(int X, int Y);
  // Fill colour inside Rect, Frame colour on its outline (corners and the
  // middles of the edges), the target untouched just outside.
  void ExpectFilledAndFramed(const TRect& Rect, TColor Fill, TColor Frame);
  // Every pixel of the target white.
  bool Untouched();
  // Pixels of Rect whose colour is Color.
  int Count(const TRect& Rect, std::uint32_t Color);

  std::unique_ptr<TteTheme> theme_;
  TteBitmap target_;
};

}  // namespace kestrune::testing
