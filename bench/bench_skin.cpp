// Skin sources: a skin of realistic size loaded to a ready source (images
// read and keyed or flagged, objects read and their links resolved) from each
// stored variant, against zlib's inflate of the same compressed body alone.
// LoadSkin/<ext> over InflateBody/<ext> is the cost of everything but the
// decompression (goal: at most 2.0 for kskn, xskn and mskn); uskn has no
// inflate and is reported on its own.
//
// The skin is generated here, of the size a full skin has: 48 pictures of a
// frame's and the controls' sizes (about 2.7 MB of pixels, with the grain of
// drawn art) and 192 objects, each on its own part of a picture.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Stream.h"
#include "themes/skin/SkinObjects.h"
#include "themes/skin/SkinSource.h"

namespace kestrune {
namespace {

// Shading with a fine grain (as drawn and anti-aliased art has, so it
// compresses about as well), a bevel and see-through corners.
std::unique_ptr<TteBitmap> Artwork(const std::string& Name, std::int32_t W, std::int32_t H, int Seed) {
  auto bitmap = std::make_unique<TteBitmap>();
  bitmap->SetSize(W, H);
  bitmap->SetName(Name);
  std::uint32_t noise = 0x9E3779B9u * static_cast<std::uint32_t>(Seed + 1);
  for (std::int32_t y = 0; y < H; ++y) {
    for (std::int32_t x = 0; x < W; ++x) {
      noise = noise * 1664525u + 1013904223u;
      const std::uint32_t grain = (noise >> 28) & 0x7;
      const std::uint32_t shade = (static_cast<std::uint32_t>(60 + (y * 120) / H + Seed * 7) + grain) & 0xFF;
      std::uint32_t pixel = 0xFF000000u | (shade << 16) | (((shade + 30) & 0xFF) << 8) | ((shade / 2 + 80) & 0xFF);
      if (x == 0 || y == 0) pixel = 0xFFE0E8F0u;
      if (x == W - 1 || y == H - 1) pixel = 0xFF202830u;
      if (x + y < 3) pixel = kTransparentKey;
      bitmap->SetPixels(x, y, pixel);
    }
  }
  return bitmap;
}

// Object links State of the States side-by-side looks of Bitmap.
void SetLink(TSeBitmapObject& Object, const TteBitmap& Bitmap, std::int32_t State, std::int32_t States) {
  const std::int32_t w = Bitmap.Width() / States;
  TteBitmapLink link;
  link.SetName(Bitmap.Name());
  link.SetRect(Rect(State * w, 0, (State + 1) * w, Bitmap.Height()));
  Object.SetBitmap(link);
  Object.SetMarginLeft(3);
  Object.SetMarginTop(3);
  Object.SetMarginRight(3);
  Object.SetMarginBottom(3);
}

// Pictures of a skin's usual sizes, each object with children for its
// parts and states, every child on its own strip of a picture.
std::unique_ptr<TSeSkinSource> GeneratedSkin() {
  constexpr std::int32_t kStates = 4;
  auto source = std::make_unique<TSeSkinSource>();
  source->SetSkinName("Generated");
  const struct {
    const char* Name;
    std::int32_t W, H;
  } sizes[] = {{"caption", 640, 30}, {"left", 32, 480},  {"right", 32, 480},   {"bottom", 640, 8},
               {"button", 384, 28},  {"check", 64, 16},  {"scroll", 68, 96},   {"tab", 480, 24},
               {"panel", 320, 240},  {"menu", 512, 24},  {"edit", 384, 24},    {"progress", 320, 18},
               {"header", 384, 22},  {"track", 96, 24},  {"toolbar", 512, 28}, {"status", 640, 22}};
  int seed = 0;
  for (int set = 0; set < 3; ++set) {
    for (const auto& size : sizes) {
      source->Bitmaps().Add(Artwork(std::string(size.Name) + std::to_string(set), size.W, size.H, ++seed));
    }
  }
  for (std::int32_t i = 0; i < source->Bitmaps().Count(); ++i) {
    const TteBitmap& picture = *source->Bitmaps().Bitmaps(i);
    auto object = std::make_unique<TSeBitmapObject>(nullptr);
    object->SetName("Object" + std::to_string(i));
    SetLink(*object, picture, 0, kStates);
    for (std::int32_t state = 1; state < kStates; ++state) {
      auto child = std::make_unique<TSeButtonObject>(nullptr);
      child->SetName("State" + std::to_string(state));
      child->SetAlign(TSeAlign::saLeft);
      SetLink(*child, picture, state, kStates);
      child->SetBounds(Rect(0, 0, 20, 20));
      object->AddChild(std::move(child));
    }
    object->SetBounds(Rect(0, 0, 300, 200));
    source->AddObject(std::move(object));
  }
  source->ResolveBitmaps();
  return source;
}

struct TStoredSkin {
  std::vector<std::uint8_t> Bytes;
  std::size_t InflatedSize = 0;
};

// Signature and mark before the zlib stream.
constexpr std::size_t kFraming = 9;

const TStoredSkin& Stored(const TSeSkinFilter& Filter) {
  static std::vector<std::pair<const TSeSkinFilter*, TStoredSkin>> cache;
  for (auto& [filter, stored] : cache) {
    if (filter == &Filter) return stored;
  }
  static const auto skin = GeneratedSkin();
  TStoredSkin stored;
  TMemoryStream stream;
  skin->SaveToStream(stream, Filter);
  stored.Bytes = stream.Bytes();
  if (Filter.Compression()) {
    std::vector<std::uint8_t> out(64u << 20);
    uLongf length = static_cast<uLongf>(out.size());
    uncompress(out.data(), &length, stored.Bytes.data() + kFraming, static_cast<uLong>(stored.Bytes.size() - kFraming));
    stored.InflatedSize = length;
  }
  cache.emplace_back(&Filter, std::move(stored));
  return cache.back().second;
}

void BM_InflateBody(benchmark::State& State, const TSeSkinFilter* Filter) {
  const TStoredSkin& stored = Stored(*Filter);
  std::vector<std::uint8_t> out(stored.InflatedSize);
  for (auto _ : State) {
    uLongf length = static_cast<uLongf>(out.size());
    uncompress(out.data(), &length, stored.Bytes.data() + kFraming, static_cast<uLong>(stored.Bytes.size() - kFraming));
    benchmark::DoNotOptimize(out.data());
  }
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * stored.InflatedSize));
}

void BM_LoadSkin(benchmark::State& State, const TSeSkinFilter* Filter) {
  const TStoredSkin& stored = Stored(*Filter);
  for (auto _ : State) {
    TSeSkinSource source;
    TReadOnlyMemoryStream stream(stored.Bytes.data(), stored.Bytes.size());
    source.LoadFromStream(stream);
    benchmark::DoNotOptimize(source.ObjectCount());
  }
  State.counters["bytes"] = static_cast<double>(stored.Bytes.size());
}

BENCHMARK_CAPTURE(BM_InflateBody, kskn, &TSeSkinFilterCompressed::Instance())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSkin, kskn, &TSeSkinFilterCompressed::Instance())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InflateBody, xskn, &TSeSkinFilterUltraCompressed::Instance())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSkin, xskn, &TSeSkinFilterUltraCompressed::Instance())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InflateBody, mskn, &TSeSkinFilterMaxCompression::Instance())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSkin, mskn, &TSeSkinFilterMaxCompression::Instance())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSkin, uskn, &TSeSkinFilterUncompressed::Instance())->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune

BENCHMARK_MAIN();
