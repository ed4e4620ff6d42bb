// The visual-styles theme, over two themes: the launcher's own RevUdavi
// (compiled from its source here exactly as the build compiles it) and a real
// module found on the machine (the platform layer's light.msstyles; its
// benchmarks skip without it). Each per-theme benchmark is named after the
// theme (".../RevUdavi", ".../light").
//
// BuildFromStream: the stored "KSMSSTL" stream decoded, read and every
// section object built, ready to draw; InflateBody: zlib's inflate of the
// same compressed body alone. Their ratio is the cost of everything but the
// decompression.
// HueChange30: what a hue change does (the pristine data read again, the
// objects built, every image and colour turned by 30).
// ImportModule against BuildFromThemeFile: the module read through the
// resource reader and built, against its ".theme" round trip read and built.
// On Windows also the theme class itself: LoadFromStream and SetDeltaHue.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Stream.h"
#include "resources/themes/RevUdavi/ThemeBuild.h"
#include "themes/msstyles/MsStylesData.h"
#include "themes/msstyles/MsStylesObjects.h"

#ifdef _WIN32
#include "themes/msstyles/win/ThemeMsStyles.h"
#endif

namespace kestrune {
namespace {

std::string FindLightModule() {
  for (const char* path : {"Z:\\usr\\lib\\i386-linux-gnu\\wine\\i386-windows\\light.msstyles",
                           "/usr/lib/i386-linux-gnu/wine/i386-windows/light.msstyles",
                           "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows/light.msstyles"}) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) return path;
  }
  return {};
}

// A theme's stored stream and what its payload inflates to; a module theme
// also keeps where the module is and its ".theme" round trip.
struct TBenchTheme {
  std::string ModulePath;
  std::string ThemeFile;
  std::vector<std::uint8_t> Stream;
  std::size_t InflatedSize = 0;
  bool Ready = false;
};

std::size_t InflatedSizeOf(const std::uint8_t* Body, std::size_t Size) {
  std::vector<std::uint8_t> out(Size * 4 + 1024);
  for (;;) {
    uLongf length = static_cast<uLongf>(out.size());
    const int result = uncompress(out.data(), &length, Body, static_cast<uLong>(Size));
    if (result == Z_OK) return length;
    if (result != Z_BUF_ERROR) return 0;
    out.resize(out.size() * 2);
  }
}

// The inflated size of the stream's body; false when there is none.
bool FinishBenchTheme(TBenchTheme& Theme) {
  const std::size_t signature = kMsStylesSignature.size();
  if (Theme.Stream.size() <= signature) return false;
  Theme.InflatedSize = InflatedSizeOf(Theme.Stream.data() + signature, Theme.Stream.size() - signature);
  return Theme.InflatedSize > 0;
}

const TBenchTheme& Light() {
  static const TBenchTheme light = [] {
    TBenchTheme result;
    result.ModulePath = FindLightModule();
    if (result.ModulePath.empty()) return result;
    TMsStylesData data;
    if (!data.ImportModule(result.ModulePath)) return result;
    TmsuxObjectSet objects(data);  // binds, and so reads, every image the sections name
    TMemoryStream stream;
    data.WriteData(stream);
    result.Stream = stream.Bytes();
    result.ThemeFile = (std::filesystem::temp_directory_path() / "kestrune_bench_light.theme").string();
    data.SaveThemeFile(result.ThemeFile);
    result.Ready = FinishBenchTheme(result);
    return result;
  }();
  return light;
}

const TBenchTheme& RevUdavi() {
  static const TBenchTheme revudavi = [] {
    TBenchTheme result;
    TMsStylesData data;
    try {
      TFileStream text(KESTRUNE_SOURCE_DIR "/resources/themes/RevUdavi/RevUdavi.ini", TFileMode::fmOpenRead);
      std::string ini(static_cast<std::size_t>(text.Size()), '\0');
      text.ReadBuffer(ini.data(), ini.size());
      revudavi::BuildThemeData(data, ini);
    } catch (const std::exception&) {
      return result;
    }
    result.Stream = revudavi::ThemeStreamBytes(data);
    result.Ready = FinishBenchTheme(result);
    return result;
  }();
  return revudavi;
}

using TThemeSource = const TBenchTheme& (*)();

bool Skip(benchmark::State& State, const TBenchTheme& Theme) {
  if (Theme.Ready) return false;
  State.SkipWithError("theme not found");
  return true;
}

void BM_InflateBody(benchmark::State& State, TThemeSource Source) {
  const TBenchTheme& theme = Source();
  if (Skip(State, theme)) return;
  const std::size_t signature = kMsStylesSignature.size();
  std::vector<std::uint8_t> out(theme.InflatedSize);
  for (auto _ : State) {
    uLongf length = static_cast<uLongf>(out.size());
    uncompress(out.data(), &length, theme.Stream.data() + signature,
               static_cast<uLong>(theme.Stream.size() - signature));
    benchmark::DoNotOptimize(out.data());
  }
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * theme.InflatedSize));
}
BENCHMARK_CAPTURE(BM_InflateBody, RevUdavi, &RevUdavi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InflateBody, light, &Light)->Unit(benchmark::kMillisecond);

void BM_BuildFromStream(benchmark::State& State, TThemeSource Source) {
  const TBenchTheme& theme = Source();
  if (Skip(State, theme)) return;
  for (auto _ : State) {
    TMemoryStream stream(theme.Stream);
    TMsStylesData data;
    data.LoadFromStream(stream);
    TmsuxObjectSet objects(data);
    benchmark::DoNotOptimize(objects.Objects().data());
  }
}
BENCHMARK_CAPTURE(BM_BuildFromStream, RevUdavi, &RevUdavi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildFromStream, light, &Light)->Unit(benchmark::kMillisecond);

void BM_HueChange30(benchmark::State& State, TThemeSource Source) {
  const TBenchTheme& theme = Source();
  if (Skip(State, theme)) return;
  TMemoryStream first(theme.Stream);
  TMsStylesData built;
  built.LoadFromStream(first);
  for (auto _ : State) {
    TMsStylesData data;
    TMemoryStream pristine(built.Pristine().Bytes());
    data.LoadFromStream(pristine);
    TmsuxObjectSet objects(data);
    for (std::int32_t i = 0; i < data.Bitmaps().Count(); ++i) data.Bitmaps().Bitmaps(i)->ChangeHue(30);
    objects.ChangeHue(30);
    benchmark::DoNotOptimize(objects.Objects().data());
  }
}
BENCHMARK_CAPTURE(BM_HueChange30, RevUdavi, &RevUdavi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HueChange30, light, &Light)->Unit(benchmark::kMillisecond);

void BM_ImportModule(benchmark::State& State) {
  if (Skip(State, Light())) return;
  for (auto _ : State) {
    TMsStylesData data;
    data.ImportModule(Light().ModulePath);
    TmsuxObjectSet objects(data);
    benchmark::DoNotOptimize(objects.Objects().data());
  }
}
BENCHMARK(BM_ImportModule)->Unit(benchmark::kMillisecond);

void BM_BuildFromThemeFile(benchmark::State& State) {
  if (Skip(State, Light())) return;
  for (auto _ : State) {
    TMsStylesData data;
    data.LoadThemeFile(Light().ThemeFile);
    TmsuxObjectSet objects(data);
    benchmark::DoNotOptimize(objects.Objects().data());
  }
}
BENCHMARK(BM_BuildFromThemeFile)->Unit(benchmark::kMillisecond);

#ifdef _WIN32
void BM_ThemeLoadFromStream(benchmark::State& State, TThemeSource Source) {
  const TBenchTheme& stored = Source();
  if (Skip(State, stored)) return;
  for (auto _ : State) {
    auto theme = CreateTheme<TTeThemeMsStyles>();
    TMemoryStream stream(stored.Stream);
    theme->LoadFromStream(stream);
    benchmark::DoNotOptimize(theme.get());
  }
}
BENCHMARK_CAPTURE(BM_ThemeLoadFromStream, RevUdavi, &RevUdavi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThemeLoadFromStream, light, &Light)->Unit(benchmark::kMillisecond);

void BM_ThemeSetDeltaHue30(benchmark::State& State, TThemeSource Source) {
  const TBenchTheme& stored = Source();
  if (Skip(State, stored)) return;
  auto theme = CreateTheme<TTeThemeMsStyles>();
  TMemoryStream stream(stored.Stream);
  theme->LoadFromStream(stream);
  int hue = 0;
  for (auto _ : State) {
    hue = hue == 30 ? 60 : 30;
    theme->SetDeltaHue(hue);
  }
}
BENCHMARK_CAPTURE(BM_ThemeSetDeltaHue30, RevUdavi, &RevUdavi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThemeSetDeltaHue30, light, &Light)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace kestrune

BENCHMARK_MAIN();
