// The bitmap binding is installed for the whole program by the bitmap
// binding tests' environment (tests/bitmapwin/BitmapWinTesting.cpp).
#include "ThemeDrawingTesting.h"

#include <windows.h>

#include "bitmap/TteColor.h"
#include "bitmap/win/BitmapCanvas.h"

namespace kestrune::testing {
// Alpha 0 is passed and the top byte masked off, so results compare directly with At; e.g. a
// TColor of 0x0000FF comes back as 0xFF0000, the order the target's pixels read in.
std::uint32_t Rgb(TColor Color) { return ColorToTeColor(Color, 0) & 0xFFFFFFu; }

// The 160 x 120 target starts opaque white, the background that Untouched and the "outside" checks
// rely on.
ThemeDrawing::ThemeDrawing() : theme_(CreateTheme<TteTheme>()) {
  target_.SetSize(160, 120);
  target_.Fill(0xFF000000u | kWhiteRgb);
}

TCanvas& ThemeDrawing::Canvas() { return GetCanvas(target_); }

std::uint32_t ThemeDrawing::At(int X, int Y) {
  ::GdiFlush();
  return target_.Pixels(X, Y) & 0xFFFFFFu;
}

// Right and Bottom are exclusive; for kArea {20, 10, 120, 70} the outline is sampled at x 20, 70,
// 119 and y 10, 40, 69, the inside at (21, 11), (70, 40), (118, 68), and the outside at (19, 40),
// (120, 40), (70, 9), (70, 70).
void ThemeDrawing::ExpectFilledAndFramed(const TRect& Rect, TColor Fill, TColor Frame) {
  const int right = Rect.Right - 1;
  const int bottom = Rect.Bottom - 1;
  const int midX = (Rect.Left + Rect.Right) / 2;
  const int midY = (Rect.Top + Rect.Bottom) / 2;
  for (const TPoint p : {TPoint{Rect.Left, Rect.Top}, TPoint{right, Rect.Top}, TPoint{Rect.Left, bottom},
                         TPoint{right, bottom}, TPoint{midX, Rect.Top}, TPoint{midX, bottom}, TPoint{Rect.Left, midY},
                         TPoint{right, midY}}) {
    EXPECT_EQ(At(p.X, p.Y), Rgb(Frame)) << "outline at " << p.X << "," << p.Y;
  }
  for (const TPoint p : {TPoint{Rect.Left + 1, Rect.Top + 1}, TPoint{midX, midY}, TPoint{right - 1, bottom - 1}}) {
    EXPECT_EQ(At(p.X, p.Y), Rgb(Fill)) << "inside at " << p.X << "," << p.Y;
  }
  for (const TPoint p : {TPoint{Rect.Left - 1, midY}, TPoint{Rect.Right, midY}, TPoint{midX, Rect.Top - 1},
                         TPoint{midX, Rect.Bottom}}) {
    EXPECT_EQ(At(p.X, p.Y), kWhiteRgb) << "outside at " << p.X << "," << p.Y;
  }
}

bool ThemeDrawing::Untouched() {
  // For the 160 x 120 target, all 19200 pixels must read white.
  return Count({0, 0, target_.Width(), target_.Height()}, kWhiteRgb) == target_.Width() * target_.Height();
}

// Right and Bottom are exclusive, so an empty or inverted Rect counts 0; every read goes through
// At and so flushes GDI per pixel.
int ThemeDrawing::Count(const TRect& Rect, std::uint32_t Color) {
  int n = 0;
  for (int y = Rect.Top; y < Rect.Bottom; ++y)
    for (int x = Rect.Left; x < Rect.Right; ++x)
      if (At(x, y) == Color) ++n;
  return n;
}

}  // namespace kestrune::testing
