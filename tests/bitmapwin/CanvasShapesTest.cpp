/*
 * Checks fills and a 3D edge drawn through canvases. A gradient and a checker fill drawn on a
 * bitmap's canvas and on a window's must give the same colours, set alpha 255 only on the pixels
 * they cover, and land where a DC's viewport and window origins put them.
 */
#include <gtest/gtest.h>

#include "BitmapWinTesting.h"
#include "bitmap/win/BitmapCanvas.h"
#include "bitmap/win/CanvasShapes.h"
#include "framework/win/CanvasBinding.h"

namespace kestrune::testing {
namespace {

// The same fill on a bitmap's canvas (pixel path, opaque) and on a window's
// (platform path) gives the same colours.
TEST(CanvasFills, AgreeOnBitmapsAndWindows) {
  TTestWindow window(40, 20);
  TWindowDC dc = TWindowDC::Client(window.Handle());
  TCanvas onWindow;
  // Binds onWindow to the window's DC for the scope of the test, so fills on it reach the window.
  TCanvasBinding binding(onWindow, dc.get());
  TteBitmap bitmap;
  bitmap.SetSize(40, 20);
  const TRect gradient{0, 0, 30, 10};
  const TRect checker{0, 10, 16, 20};
  for (TCanvas* canvas : {&GetCanvas(bitmap), &onWindow}) {
    FillGradient(*canvas, gradient, RGB(0, 0, 0), RGB(255, 255, 255), false);
    CheckerFill(*canvas, checker, RGB(255, 0, 0), RGB(0, 0, 255));
  }
  const TPixels shot = TPixels::FromDC(dc.get(), 0, 0, 40, 20);
  // Samples straddle the edges: y 9 to 10 crosses from gradient to checker, and x 29 at y 10 lies
  // right of the 16-wide checker, so it must stay at alpha 0.
  for (int y : {0, 9, 10, 11, 19})
    for (int x : {0, 1, 14, 15, 29}) {
      EXPECT_EQ(shot.At(x, y), Rgb(bitmap.Pixels(x, y))) << x << "," << y;
      const bool filled = gradient.Contains({x, y}) || checker.Contains({x, y});
      EXPECT_EQ(TeAlpha(bitmap.Pixels(x, y)), filled ? 255 : 0) << x << "," << y;
    }
  // Neither fill may be flat: the gradient differs end to end, the checker between neighbouring
  // columns.
  EXPECT_NE(Rgb(bitmap.Pixels(0, 0)), Rgb(bitmap.Pixels(29, 0)));
  EXPECT_NE(Rgb(bitmap.Pixels(0, 10)), Rgb(bitmap.Pixels(1, 10)));
}

// A child painted into its parent's buffer draws through a moved viewport
// (and window) origin: the pixel path fills where the platform path would.
TEST(CanvasFills, FollowTheViewportAndWindowOrigins) {
  struct TCase {
    POINT viewport;
    POINT window;
  };
  for (const TCase& c : {TCase{{20, 5}, {0, 0}}, TCase{{0, 0}, {-12, -3}}, TCase{{20, 5}, {4, 2}}}) {
    TteBitmap bitmap;
    bitmap.SetSize(40, 20);
    const HDC dc = static_cast<HDC>(bitmap.DC());
    ASSERT_NE(dc, nullptr);
    ::SetViewportOrgEx(dc, c.viewport.x, c.viewport.y, nullptr);
    ::SetWindowOrgEx(dc, c.window.x, c.window.y, nullptr);
    CheckerFill(GetCanvas(bitmap), {0, 0, 8, 6}, RGB(255, 0, 0), RGB(0, 0, 255));
    FillGradient(GetCanvas(bitmap), {8, 0, 12, 6}, RGB(0, 0, 0), RGB(255, 255, 255), false);
    // Device offset is viewport minus window origin: viewport {20, 5} with window {4, 2} gives 16,
    // 3, so the fills cover x 16 to 27 and y 3 to 8.
    const int dx = c.viewport.x - c.window.x;
    const int dy = c.viewport.y - c.window.y;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 40; ++x) {
        const bool filled = x >= dx && x < dx + 12 && y >= dy && y < dy + 6;
        ASSERT_EQ(TeAlpha(bitmap.Pixels(x, y)), filled ? 255 : 0) << x << "," << y << " offset " << dx << "," << dy;
      }
  }
}

TEST(EdgeRect3D, LightTopLeftDarkBottomRight) {
  TteBitmap bitmap;
  bitmap.SetSize(10, 10);
  EdgeRect3D(GetCanvas(bitmap), {1, 1, 8, 8}, RGB(255, 255, 255), RGB(80, 80, 80));
  ::GdiFlush();
  EXPECT_EQ(Rgb(bitmap.Pixels(1, 3)), Rgb(TeColor(255, 255, 255)));
  EXPECT_EQ(Rgb(bitmap.Pixels(4, 1)), Rgb(TeColor(255, 255, 255)));
  EXPECT_EQ(Rgb(bitmap.Pixels(7, 4)), Rgb(TeColor(80, 80, 80)));
  EXPECT_EQ(Rgb(bitmap.Pixels(4, 7)), Rgb(TeColor(80, 80, 80)));
  // The rectangle's right and bottom edges land at 7, one inside the exclusive 8; the interior at
  // (4, 4) stays untouched.
  EXPECT_EQ(Rgb(bitmap.Pixels(4, 4)), 0u);
}

}  // namespace
}  // namespace kestrune::testing
