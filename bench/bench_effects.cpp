// Transition frames: for every effect the median frame over a whole
// transition (effect procedure, mask stretched into the to-picture's alpha,
// blend onto the work picture; Resolution 1, TileCount 1) at the launcher's
// client size and at 1920 x 1080, each also as a multiple of a memcpy of one
// frame's pixels measured in the same run. A transition gets one frame per
// 20 ms tick.
//
// On Windows also: the "Fade" frame including the copy to a window, against
// the platform's AlphaBlend of the same pictures at a constant alpha
// composed the same way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "effects/EffectCatalogue.h"
#include "effects/Transition.h"

#ifdef _WIN32
#include <windows.h>

#include "bitmap/win/BitmapDrawDC.h"
#include "effects/win/EffectsWin.h"
#endif

namespace kestrune {
namespace {

// Natively the thread's processor time, so that other work on a busy machine
// does not count; on Windows (coarse thread times) the wall clock.
#ifdef _WIN32
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
#else
double Now() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
#endif

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

// Two pictures with detail, opaque, the to-picture with a few key pixels.
void MakePictures(int W, int H, TteBitmap& From, TteBitmap& To) {
  From.SetSize(W, H);
  To.SetSize(W, H);
  for (int y = 0; y < H; ++y) {
    TteColor* from = From.ScanLine(y);
    TteColor* to = To.ScanLine(y);
    for (int x = 0; x < W; ++x) {
      from[x] = TeColor(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 120);
      to[x] = (x + y) % 97 == 0 ? 0xFF7F007F : TeColor(200, static_cast<std::uint8_t>(x ^ y), 40);
    }
  }
}

// Median time of copying one frame's pixels with memcpy.
double MemcpyFrame(const TteBitmap& Source) {
  std::vector<TteColor> copy(static_cast<std::size_t>(Source.Width()) * Source.Height());
  std::vector<double> times;
  for (int i = 0; i < 21; ++i) {
    const double start = Now();
    std::memcpy(copy.data(), Source.Bits(), copy.size() * sizeof(TteColor));
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
    times.push_back(Now() - start);
  }
  return Median(times);
}

// One iteration is a whole 400 ms transition (20 frames); its median frame
// is the iteration's time.
void BM_EffectFrame(benchmark::State& State, std::string Effect, int W, int H) {
  TteBitmap from;
  TteBitmap to;
  MakePictures(W, H, from, to);
  TteAnimationRec rec(nullptr);
  rec.SetEffect(Effect);
  const double memcpyFrame = MemcpyFrame(from);
  double sum = 0;
  for (auto _ : State) {
    auto transition = TteTransition::Create(from, to, rec);
    std::vector<double> frames;
    for (int k = 1; k <= 20; ++k) {
      const int p = transition->ProgressAt(0.01 + 20.0 * k);
      const double start = Now();
      transition->ComposeFrame(p);
      benchmark::ClobberMemory();
      frames.push_back(Now() - start);
    }
    const double median = Median(frames);
    sum += median;
    State.SetIterationTime(median);
  }
  State.counters["x_memcpy"] = sum / static_cast<double>(State.iterations()) / memcpyFrame;
  State.counters["memcpy_us"] = memcpyFrame * 1e6;
}

void RegisterEffectBenchmarks() {
  const std::pair<int, int> sizes[] = {{744, 504}, {1920, 1080}};
  for (auto [w, h] : sizes) {
    for (const TteCatalogueEntry& entry : BuiltInEffects()) {
      const std::string name = "BM_EffectFrame/" + std::string(entry.Name) + "/" + std::to_string(w) + "x" + std::to_string(h);
      benchmark::RegisterBenchmark(name.c_str(), BM_EffectFrame, std::string(entry.Name), w, h)
          ->UseManualTime()
          ->Iterations(3)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

#ifdef _WIN32
constexpr int kWindowW = 744;
constexpr int kWindowH = 504;

HWND BenchWindow() {
  static HWND window = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "KestruneEffectsBench";
    ::RegisterClassA(&wc);
    HWND w = ::CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, kWindowW, kWindowH,
                               nullptr, nullptr, wc.hInstance, nullptr);
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    return w;
  }();
  return window;
}

// One "Fade" frame at progress 50 composed and copied to the window.
void BM_FadeFrameOntoWindow(benchmark::State& State) {
  RegisterEffectsWinBinding();
  TteBitmap from;
  TteBitmap to;
  MakePictures(kWindowW, kWindowH, from, to);
  TteAnimationRec rec(nullptr);
  rec.SetEffect("Fade");
  auto transition = TteTransition::Create(from, to, rec);
  HDC dc = ::GetDC(BenchWindow());
  for (auto _ : State) {
    transition->ComposeFrame(50);
    Draw(transition->Work(), dc, 0, 0);
    ::GdiFlush();
  }
  ::ReleaseDC(BenchWindow(), dc);
}
BENCHMARK(BM_FadeFrameOntoWindow)->Unit(benchmark::kMillisecond);

// The platform's way: the from-picture into a memory picture, the
// to-picture blended over it at a constant alpha, the result to the window.
void BM_PlatformAlphaBlendFrameOntoWindow(benchmark::State& State) {
  RegisterEffectsWinBinding();
  TteBitmap from;
  TteBitmap to;
  TteBitmap work;
  MakePictures(kWindowW, kWindowH, from, to);
  work.SetSize(kWindowW, kWindowH);
  HDC dc = ::GetDC(BenchWindow());
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 128, 0};
  const auto workDC = static_cast<HDC>(work.DC());
  for (auto _ : State) {
    ::BitBlt(workDC, 0, 0, kWindowW, kWindowH, static_cast<HDC>(from.DC()), 0, 0, SRCCOPY);
    ::AlphaBlend(workDC, 0, 0, kWindowW, kWindowH, static_cast<HDC>(to.DC()), 0, 0, kWindowW, kWindowH, blend);
    ::BitBlt(dc, 0, 0, kWindowW, kWindowH, workDC, 0, 0, SRCCOPY);
    ::GdiFlush();
  }
  ::ReleaseDC(BenchWindow(), dc);
}
BENCHMARK(BM_PlatformAlphaBlendFrameOntoWindow)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace kestrune

int main(int argc, char** argv) {
  kestrune::RegisterEffectBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
