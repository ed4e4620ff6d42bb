// Speed of the bitmap drawing operations on a 744 x 504 picture, measured in
// one run next to the same work done by pixman (where present) and by a plain
// memcpy of the target, and printed as ratios at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bitmap/TteBitmap.h"

#if defined(KESTRUNE_HAVE_PIXMAN)
#include <pixman.h>
#endif

namespace kestrune {
namespace {

constexpr std::int32_t kWidth = 744;
constexpr std::int32_t kHeight = 504;
// The pixel count, 744 x 504 = 374,976, is used as items per iteration and as the divisor of the
// ns/pixel lines.
constexpr double kPixels = double{kWidth} * kHeight;

// Distance inside a rounded rectangle (negative outside).
double InsideRoundedRect(double x, double y, double left, double top, double right, double bottom, double radius) {
  // The point is clamped into the rectangle shrunk by the radius, so inside that core toCorner is
  // the whole radius and the edge distance decides. Example: tile at left 24, top 26, radius 24,
  // pixel centre (24.5, 26.5) gives cx 48, cy 50, toCorner 24 - 33.23 = -9.23, toEdge 0.5, result
  // -9.23, which is outside.
  const double cx = std::clamp(x, left + radius, right - radius);
  const double cy = std::clamp(y, top + radius, bottom - radius);
  const double toCorner = radius - std::hypot(x - cx, y - cy);
  const double toEdge = std::min({x - left, right - x, y - top, bottom - y});
  return std::min(toCorner, toEdge);
}

// A launcher-like face: six rounded tiles with a colour gradient and a soft
// three-pixel edge on a see-through ground. Most pixels are opaque or clear.
void PaintTiles(TteBitmap& picture) {
  picture.SetSize(kWidth, kHeight);
  for (std::int32_t y = 0; y < kHeight; ++y) {
    for (std::int32_t x = 0; x < kWidth; ++x) {
      // The cells are 248 = 744 / 3 wide and 252 = 504 / 2 high, so column runs 0..2 and row runs
      // 0..1.
      const int column = std::min(x / 248, 2);
      const int row = std::min(y / 252, 1);
      // Each tile is 200 pixels square, 24 in and 26 down from its cell's corner; column 1's tile
      // spans x 272..472.
      const double left = column * 248 + 24, top = row * 252 + 26;
      const double inside = InsideRoundedRect(x + 0.5, y + 0.5, left, top, left + 200, top + 200, 24);
      // The signed distance is spread over three pixels: -1.5 or less gives 0, +1.5 or more gives
      // 1, and 0 on the outline gives 0.5, which lround(127.5) turns into alpha 128.
      const double coverage = std::clamp((inside + 1.5) / 3.0, 0.0, 1.0);
      const auto alpha = static_cast<std::uint8_t>(std::lround(coverage * 255));
      // Red follows x, green follows y and blue steps by column (96, 156, 216). Pixel (372, 252)
      // gets red 127 and green 127.
      picture.SetPixels(x, y, TeColor(static_cast<std::uint8_t>(x * 255 / kWidth), static_cast<std::uint8_t>(y * 255 / kHeight),
                                      static_cast<std::uint8_t>(96 + column * 60), alpha));
    }
  }
  // With blending on, drawing this picture mixes it into the target by alpha; opaque below turns
  // it off for copy mode.
  picture.SetAlphaBlend(true);
}

// Built once through Shared(). The pixman set also reads tiles, half and opaque from it to
// premultiply.
struct Pictures {
  TteBitmap tiles;       // the realistic mix of alphas
  TteBitmap half;        // every pixel at alpha 128
  TteBitmap opaque;      // copy mode, for the scaled draw
  TteBitmap target;      // opaque, 744 x 504
  TteBitmap large;       // 1488 x 1008
  TteBitmap recolour;    // hue and brightness work on this copy
  std::vector<TteColor> memcpyTarget;

  Pictures() {
    PaintTiles(tiles);
    // half and opaque start as copies of tiles and only then have their alpha overwritten, so the
    // colours match tiles.
    half.Assign(tiles);
    half.SetAlpha(128);
    opaque.Assign(tiles);
    opaque.SetAlpha(255);
    opaque.SetAlphaBlend(false);
    target.SetSize(kWidth, kHeight);
    // Filled once. The blend benchmarks draw onto it again and again without refilling.
    target.Fill(0xFF336699);
    large.SetSize(2 * kWidth, 2 * kHeight);
    recolour.Assign(tiles);
    // Sized to the target's pixel count, so the memcpy moves exactly the target's pixel bytes.
    memcpyTarget.resize(static_cast<std::size_t>(kWidth) * kHeight);
  }
};

// A function-local static, built on the first call. Each benchmark calls it before its loop, so
// the painting cost stays outside the timing.
Pictures& Shared() {
  static Pictures pictures;
  return pictures;
}

void Blend(benchmark::State& state, const TteBitmap& source) {
  Pictures& p = Shared();
  for (auto _ : state) {
    source.Draw(p.target, 0, 0);
    // Keeps the compiler from dropping the writes to the target as unused.
    benchmark::ClobberMemory();
  }
  // Reporting pixels as items lets the output show pixels per second.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPixels));
}

void BM_BlendTiles(benchmark::State& state) { Blend(state, Shared().tiles); }
void BM_BlendHalf(benchmark::State& state) { Blend(state, Shared().half); }

void BM_MemcpyTarget(benchmark::State& state) {
  Pictures& p = Shared();
  for (auto _ : state) {
    std::memcpy(p.memcpyTarget.data(), p.target.Bits(), p.memcpyTarget.size() * sizeof(TteColor));
    benchmark::ClobberMemory();
  }
}

void BM_ScaledDraw(benchmark::State& state) {
  Pictures& p = Shared();
  for (auto _ : state) {
    // The opaque picture goes to the whole of large, twice its size on each side; copy mode means
    // no blending.
    p.opaque.Draw(p.large, TRect{0, 0, 2 * kWidth, 2 * kHeight}, TRect{0, 0, kWidth, kHeight});
    benchmark::ClobberMemory();
  }
}

// Alternating signs keep the picture's colours from drifting run to run.
void BM_ChangeHue(benchmark::State& state) {
  // recolour is a separate copy, so hue and brightness changes never touch the pictures the blend
  // benchmarks draw.
  int delta = 85;
  for (auto _ : state) {
    Shared().recolour.ChangeHue(delta);
    delta = -delta;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPixels));
}

void BM_ChangeBrightness(benchmark::State& state) {
  int delta = 30;
  for (auto _ : state) {
    Shared().recolour.ChangeBrightness(delta);
    delta = -delta;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPixels));
}

BENCHMARK(BM_BlendTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlendHalf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyTarget)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaledDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeHue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeBrightness)->Unit(benchmark::kMicrosecond);

#if defined(KESTRUNE_HAVE_PIXMAN)

// pixman works on premultiplied pixels: the same pictures, premultiplied.
struct PixmanImage {
  // The pixels are held here and only wrapped by the pixman image. The destructor body unrefs the
  // image before this vector is destroyed.
  std::vector<std::uint32_t> bits;
  pixman_image_t* image = nullptr;

  PixmanImage(pixman_format_code_t format, std::int32_t width, std::int32_t height)
      : bits(static_cast<std::size_t>(width) * height) {
    // The stride is width * 4 bytes, one 32-bit word per pixel.
    image = pixman_image_create_bits(format, width, height, bits.data(), width * 4);
  }
  ~PixmanImage() { pixman_image_unref(image); }
  // A copy would hold the same image pointer and unref it a second time.
  PixmanImage(const PixmanImage&) = delete;
  PixmanImage& operator=(const PixmanImage&) = delete;
};

void Premultiply(const TteBitmap& from, PixmanImage& to) {
  // Walks the destination's pixel count, so the source must have at least as many pixels; here the
  // sizes are the same.
  for (std::size_t i = 0; i < to.bits.size(); ++i) {
    const TteColor c = from.Bits()[i];
    const std::uint32_t a = TeAlpha(c);
    // Rounds channel * a / 255 to the nearest value: channel 200 at alpha 128 gives (25600 + 127)
    // / 255 = 100.
    auto scaled = [a](std::uint32_t channel) { return (channel * a + 127) / 255; };
    to.bits[i] = a << 24 | scaled(TeRed(c)) << 16 | scaled(TeGreen(c)) << 8 | scaled(TeBlue(c));
  }
}

struct PixmanPictures {
  // The sources are a8r8g8b8. The target is x8r8g8b8, whose alpha byte pixman ignores, so OVER
  // treats the target as opaque.
  PixmanImage tiles{PIXMAN_a8r8g8b8, kWidth, kHeight};
  PixmanImage half{PIXMAN_a8r8g8b8, kWidth, kHeight};
  PixmanImage opaque{PIXMAN_a8r8g8b8, kWidth, kHeight};
  PixmanImage target{PIXMAN_x8r8g8b8, kWidth, kHeight};
  PixmanImage large{PIXMAN_a8r8g8b8, 2 * kWidth, 2 * kHeight};

  PixmanPictures() {
    Pictures& p = Shared();
    Premultiply(p.tiles, tiles);
    Premultiply(p.half, half);
    Premultiply(p.opaque, opaque);
    // The same fill value as the TteBitmap target, so both sides blend onto the same colour.
    std::fill(target.bits.begin(), target.bits.end(), 0xFF336699u);
    // Destination to source: half a source pixel per destination pixel.
    pixman_transform_t scale;
    // pixman's transform maps destination to source. A 0.5 scale therefore makes the destination
    // twice the source, and the nearest filter picks one source pixel each without filtering.
    pixman_transform_init_scale(&scale, pixman_double_to_fixed(0.5), pixman_double_to_fixed(0.5));
    pixman_image_set_transform(opaque.image, &scale);
    pixman_image_set_filter(opaque.image, PIXMAN_FILTER_NEAREST, nullptr, 0);
  }
};

// Lazy like Shared(), whose pictures its constructor reads.
PixmanPictures& SharedPixman() {
  static PixmanPictures pictures;
  return pictures;
}

void PixmanOver(benchmark::State& state, pixman_image_t* source) {
  PixmanPictures& p = SharedPixman();
  for (auto _ : state) {
    // A full 744 x 504 composite at the origin with no mask, the same area as Blend.
    pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, p.target.image, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPixels));
}

void BM_PixmanOverTiles(benchmark::State& state) { PixmanOver(state, SharedPixman().tiles.image); }
void BM_PixmanOverHalf(benchmark::State& state) { PixmanOver(state, SharedPixman().half.image); }

void BM_PixmanScaledSrc(benchmark::State& state) {
  PixmanPictures& p = SharedPixman();
  for (auto _ : state) {
    // SRC replaces all of large with the scaled opaque picture, 1488 x 1008 pixels.
    pixman_image_composite32(PIXMAN_OP_SRC, p.opaque.image, nullptr, p.large.image, 0, 0, 0, 0, 0, 0, 2 * kWidth,
                             2 * kHeight);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_PixmanOverTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixmanOverHalf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixmanScaledSrc)->Unit(benchmark::kMicrosecond);

#endif

// Keeps each benchmark's best processor time (microseconds) for the ratio
// lines: on a busy machine wall time mostly measures the other processes.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  // Called per batch of runs. The best CPU time is kept per function name, which is the key
  // PrintRatios asks for.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Single runs, or the medians when only aggregates are reported.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      // Mean, stddev and other aggregates, and runs with errors, are skipped.
      if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) continue;
      const std::string name = run.run_name.function_name;
      // This is in the benchmark's own unit, microseconds for every benchmark here.
      const double time = run.GetAdjustedCPUTime();
      auto [it, added] = times_.emplace(name, time);
      // On a repeat name only the smaller time is kept.
      if (!added) it->second = std::min(it->second, time);
    }
    // The normal console output is still printed after the times are recorded.
    ConsoleReporter::ReportRuns(runs);
  }

  // Each line is printed only when both of its benchmarks ran. Example: blend 300 us against
  // pixman 250 us prints 1.20 beside "goal <= 1.0".
  void PrintRatios() const {
    std::printf("\nRatios (same run, best processor times):\n");
    Ratio("blend, mixed alpha / pixman OVER", "BM_BlendTiles", "BM_PixmanOverTiles", "goal <= 1.0");
    Ratio("blend, mixed alpha / memcpy of target", "BM_BlendTiles", "BM_MemcpyTarget", "goal <= 3.0");
    Ratio("blend, alpha 128 / pixman OVER", "BM_BlendHalf", "BM_PixmanOverHalf", "");
    Ratio("blend, alpha 128 / memcpy of target", "BM_BlendHalf", "BM_MemcpyTarget", "");
    Ratio("scaled draw 2x / pixman nearest SRC", "BM_ScaledDraw", "BM_PixmanScaledSrc", "goal <= 1.0");
    PerPixel("ChangeHue", "BM_ChangeHue");
    PerPixel("ChangeBrightness", "BM_ChangeBrightness");
    Ratio("ChangeHue / blend, mixed alpha", "BM_ChangeHue", "BM_BlendTiles", "");
    Ratio("ChangeBrightness / blend, mixed alpha", "BM_ChangeBrightness", "BM_BlendTiles", "");
  }

private:
  // Null when that benchmark did not run, for example when a filter excluded it or pixman is
  // absent.
  const double* Find(const std::string& name) const {
    auto it = times_.find(name);
    return it == times_.end() ? nullptr : &it->second;
  }
  void Ratio(const char* label, const char* over, const char* under, const char* goal) const {
    const double* a = Find(over);
    const double* b = Find(under);
    // Requires a positive divisor, so a zero time prints no line.
    if (a && b && *b > 0) std::printf("  %-40s %6.2f  %s\n", label, *a / *b, goal);
  }
  void PerPixel(const char* label, const char* name) const {
    // Microseconds times 1000 gives nanoseconds, divided by the pixel count: 750 us gives 750000 /
    // 374976, about 2.00 ns/pixel.
    if (const double* t = Find(name)) std::printf("  %-40s %6.2f ns/pixel\n", label, *t * 1000.0 / kPixels);
  }

  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace kestrune

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The reporter has to collect every run before PrintRatios, so the ratios come after the normal
  // output and before Shutdown.
  kestrune::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
