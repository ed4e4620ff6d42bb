// Drawing a blend-mode bitmap onto a window against the platform's own alpha
// blit of the same pixels premultiplied, both onto the same window DC.
#include <benchmark/benchmark.h>

#include "BitmapWinTesting.h"
#include "bitmap/win/BitmapDrawDC.h"
#include "bitmap/win/BitmapWinBinding.h"

namespace kestrune::testing {
namespace {

// Size of both the drawn image and the window; each iteration handles 744 * 504 = 374,976 pixels,
// the count reported as items processed.
constexpr int kWidth = 744;
constexpr int kHeight = 504;

// Alpha sweeping 0..255 across each row, colour varying down the rows, as
// a theme's shaded frame image has.
void MakeShadedImage(TteBitmap& image) {
  image.SetSize(kWidth, kHeight);
  // Alpha x * 255 / 743 runs from 0 at x = 0 to 255 at x = 743, and blue falls from 255 to 4 as y
  // reaches 503.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      image.SetPixels(x, y, TeColor(static_cast<std::uint8_t>(y), 90, static_cast<std::uint8_t>(255 - y / 2),
                                    static_cast<std::uint8_t>(x * 255 / (kWidth - 1))));
  // Marked for blending, so Draw takes its blend path rather than a plain copy.
  image.SetAlphaBlend(true);
}

// AlphaBlend with AC_SRC_ALPHA expects premultiplied colour, so each channel is scaled by alpha /
// 255: red 200 at alpha 128 becomes 200 * 128 / 255 = 100.
void Premultiply(TteBitmap& image) {
  for (int y = 0; y < kHeight; ++y) {
    TteColor* row = image.ScanLine(y);
    for (int x = 0; x < kWidth; ++x) {
      const TteColor c = row[x];
      const unsigned a = TeAlpha(c);
      row[x] = TeColor(static_cast<std::uint8_t>(TeRed(c) * a / 255), static_cast<std::uint8_t>(TeGreen(c) * a / 255),
                       static_cast<std::uint8_t>(TeBlue(c) * a / 255), static_cast<std::uint8_t>(a));
    }
  }
}

struct TWindowTarget {
  TWindowTarget() : window(kWidth, kHeight), dc(TWindowDC::Client(window.Handle())) {}
  TTestWindow window;
  TWindowDC dc;
};

TWindowTarget& Target() {
  // Built once on first use and shared by both benchmarks, so creating the window is never timed.
  static TWindowTarget target;
  return target;
}

void BM_DrawBlendOntoWindow(benchmark::State& state) {
  RegisterBitmapWinBinding();
  TteBitmap image;
  MakeShadedImage(image);
  HDC dc = Target().dc.get();
  // GdiFlush inside the loop makes batched drawing finish within the timed iteration.
  for (auto _ : state) {
    Draw(image, dc, 0, 0);
    ::GdiFlush();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_DrawBlendOntoWindow)->Unit(benchmark::kMillisecond);

void BM_PlatformAlphaBlendOntoWindow(benchmark::State& state) {
  RegisterBitmapWinBinding();
  TteBitmap image;
  MakeShadedImage(image);
  Premultiply(image);
  HDC dc = Target().dc.get();
  // Constant alpha 255 leaves only each pixel's own alpha in effect.
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  for (auto _ : state) {
    ::AlphaBlend(dc, 0, 0, kWidth, kHeight, static_cast<HDC>(image.DC()), 0, 0, kWidth, kHeight, blend);
    ::GdiFlush();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PlatformAlphaBlendOntoWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune::testing

BENCHMARK_MAIN();
