// The themed control base under Wine: a 400 x 300 TTeControl whose client is
// a theme image, painted onto its window without a buffer and through the
// shared buffer. The shared buffer's extra cost (shared minus unbuffered)
// against one 400 x 300 memory-to-window BitBlt, same run (target: at most
// 1.2). The image is opaque and the control says so, which spares the key
// fill of its area; the same control not saying so (every pixel keyed
// first) is measured beside it, and the steps of a shared paint alone
// (fill, draw-in, copy out).
#include <benchmark/benchmark.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "bitmap/BitmapDraw.h"
#include "bitmap/TteBitmap.h"
#include "bitmap/win/BitmapDrawDC.h"
#include "bitmap/win/BitmapWinBinding.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/TeControl.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"
#include "WinBenchSupport.h"

using namespace kestrune;

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kBatch = 40;

// A theme's picture: an opaque gradient the size of the control.
std::unique_ptr<TteBitmap> ThemeImage() {
  auto image = std::make_unique<TteBitmap>();
  image->SetSize(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      image->Bits()[y * kWidth + x] = 0xFF000000u | (x * 255 / kWidth) << 16 | (y * 255 / kHeight) << 8 | 0x40u;
    }
  }
  return image;
}

class TImageControl : public TTeControl {
public:
  TImageControl(TComponent* owner, const TteBitmap& image) : TTeControl(owner), image_(image) {}
  bool claimsOpaque = true;

protected:
  void PaintClient() override { Draw(image_, Canvas().Handle(), 0, 0); }
  // A copied image replaces every pixel it covers, as a theme's opaque part.
  TRect OpaqueClientRect() const override {
    if (!claimsOpaque || DrawModeOf(image_) != TDrawMode::Copy) return TRect{};
    return Rect(0, 0, image_.Width(), image_.Height());
  }

private:
  const TteBitmap& image_;
};

// kBatch runs of one step, timed as a batch.
double SecondsFor(const std::function<void()>& step) {
  return bench::SecondsFor([&] {
    for (int i = 0; i < kBatch; ++i) step();
  });
}

void BM_SharedBufferExtraVsOneBlit(benchmark::State& state) {
  RegisterBitmapWinBinding();
  const auto image = ThemeImage();
  TForm host(nullptr);
  host.SetBounds(50, 50, kWidth + 40, kHeight + 60);
  auto* control = new TImageControl(&host, *image);
  control->SetParent(&host);
  control->SetBounds(10, 10, kWidth, kHeight);
  host.Show();
  HWND window = control->Handle();
  ::SetForegroundWindow(host.Handle());
  bench::PumpFor(300);
  TWindowDC dc = TWindowDC::Client(window);
  RECT visible{};
  ::GetClipBox(dc.get(), &visible);
  state.counters["visible_px"] = static_cast<double>((visible.right - visible.left) * (visible.bottom - visible.top));
  // The BitBlt baseline: a screen-compatible picture of the same size.
  TMemoryDC memory(::CreateCompatibleDC(dc.get()));
  TBitmapHandle picture(::CreateCompatibleBitmap(dc.get(), kWidth, kHeight));
  TSelectedObject selected(memory.get(), picture.get());
  Draw(*image, memory.get(), 0, 0);

  // The same blit from a 32-bit section, the kind of picture the shared buffer is.
  TteBitmap section;
  section.SetSize(kWidth, kHeight);
  Draw(*image, static_cast<HDC>(section.DC()), 0, 0);
  auto blitSection = [&] {
    ::BitBlt(dc.get(), 0, 0, kWidth, kHeight, static_cast<HDC>(section.DC()), 0, 0, SRCCOPY);
  };

  auto paint = [&] { control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc.get()), 0); };
  auto blit = [&] { ::BitBlt(dc.get(), 0, 0, kWidth, kHeight, memory.get(), 0, 0, SRCCOPY); };
  control->SetPerformance(TTePerformance::kspSharedBuffer);
  paint();  // the shared buffer is made on first use, outside the timing

  TteBitmap& buffer = SharedControlBuffer();
  HDC bufferDC = static_cast<HDC>(buffer.DC());
  auto fill = [&] { buffer.FillRect(Rect(0, 0, kWidth, kHeight), 0x007F007Fu); };
  auto drawIn = [&] { Draw(*image, bufferDC, 0, 0); };
  auto out = [&] { ::BitBlt(dc.get(), 0, 0, kWidth, kHeight, bufferDC, 0, 0, SRCCOPY); };
  state.counters["fill_us"] = SecondsFor(fill) / kBatch * 1e6;
  state.counters["drawin_us"] = SecondsFor(drawIn) / kBatch * 1e6;
  state.counters["out_us"] = SecondsFor(out) / kBatch * 1e6;
  state.counters["shared_alone_us"] = SecondsFor(paint) / kBatch * 1e6;
  control->claimsOpaque = false;
  std::vector<double> keyed;
  for (int i = 0; i < 10; ++i) keyed.push_back(SecondsFor(paint));
  control->claimsOpaque = true;
  std::vector<double> none, shared, blits, sectionBlits;
  for (auto _ : state) {
    control->SetPerformance(TTePerformance::kspNoBuffer);
    const double n = SecondsFor(paint);
    control->SetPerformance(TTePerformance::kspSharedBuffer);
    const double s = SecondsFor(paint);
    const double b = SecondsFor(blit);
    sectionBlits.push_back(SecondsFor(blitSection));
    none.push_back(n);
    shared.push_back(s);
    blits.push_back(b);
    state.SetIterationTime(s / kBatch);
  }
  // The fastest batch of each is the least disturbed by other programs on a
  // busy machine; the medians are reported beside it.
  auto fastest = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
  const double extra = fastest(shared) - fastest(none);
  const double medianExtra = bench::Median(shared) - bench::Median(none);
  state.counters["nobuffer_us"] = bench::Median(none) / kBatch * 1e6;
  state.counters["shared_us"] = bench::Median(shared) / kBatch * 1e6;
  state.counters["blit_us"] = bench::Median(blits) / kBatch * 1e6;
  state.counters["section_blit_us"] = bench::Median(sectionBlits) / kBatch * 1e6;
  state.counters["extra_over_blit"] = extra / fastest(blits);
  state.counters["extra_over_section_blit"] = extra / fastest(sectionBlits);
  state.counters["median_extra_over_blit"] = medianExtra / bench::Median(blits);
  state.counters["keyed_us"] = bench::Median(keyed) / kBatch * 1e6;
  state.counters["keyed_extra_over_blit"] = (fastest(keyed) - fastest(none)) / fastest(blits);
}
BENCHMARK(BM_SharedBufferExtraVsOneBlit)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
