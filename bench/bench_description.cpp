// Reading a window description from its binary form in memory: a root with
// 1,000 components of ten properties each and one 64 KB binary value, per
// component; and the binary value's own path against a memcpy of its bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Stream.h"
// The sample classes are compiled into this target: benchmarks link only
// the libraries.
#include "tests/core/SampleComponents.cpp"

using namespace kestrune;
using sample::TSampleComponent;

namespace {

constexpr int kComponents = 1000;
constexpr std::size_t kBinaryValueSize = 64 * 1024;

std::vector<std::uint8_t> BlobBytes() {
  std::vector<std::uint8_t> bytes(kBinaryValueSize);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
  return bytes;
}

std::vector<std::uint8_t> StoredForm(TComponent& root) {
  TMemoryStream stream;
  WriteComponentToStream(stream, root, TDescriptionFormat::dfBinary);
  return stream.Bytes();
}

// Ten stored properties each: Left, Tiny, Small, Big, Unsigned, Shape,
// Visible, Ratio, Caption, Color.
std::vector<std::uint8_t> ManyComponents() {
  sample::RegisterSampleClasses();
  TSampleComponent root(nullptr);
  root.SetName("Root");
  root.Blob = BlobBytes();
  for (int i = 0; i < kComponents; ++i) {
    auto* c = new TSampleComponent(&root);
    c->SetName("Component" + std::to_string(i));
    c->SetLeft(i);
    c->Tiny = static_cast<std::int8_t>(i % 100);
    c->Small = static_cast<std::int16_t>(i * 3);
    c->Big = std::int64_t{i} << 33;
    c->Unsigned = 70000u + static_cast<unsigned>(i);
    c->Shape = sample::TShape::shSquare;
    c->Visible = false;
    c->Ratio = i / 8.0;
    c->SetCaption("Caption " + std::to_string(i));
    c->Color = clWindow;
  }
  return StoredForm(root);
}

std::vector<std::uint8_t> BinaryValueOnly() {
  sample::RegisterSampleClasses();
  TSampleComponent root(nullptr);
  root.SetName("Root");
  root.Blob = BlobBytes();
  return StoredForm(root);
}

void BM_ReadDescription(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = ManyComponents();
  for (auto _ : state) {
    TReadOnlyMemoryStream stream(bytes.data(), bytes.size());
    std::unique_ptr<TComponent> root = ReadComponentFromStream(stream);
    benchmark::DoNotOptimize(root.get());
  }
  state.counters["per_component"] =
      benchmark::Counter(kComponents, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadDescription)->Unit(benchmark::kMillisecond);

// The root alone with its 64 KB value: signature, header, the value's tag and
// length, the copy into the tree and the copy into the component.
void BM_ReadBinaryValue(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = BinaryValueOnly();
  for (auto _ : state) {
    TReadOnlyMemoryStream stream(bytes.data(), bytes.size());
    std::unique_ptr<TComponent> root = ReadComponentFromStream(stream);
    benchmark::DoNotOptimize(root.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBinaryValueSize));
}
BENCHMARK(BM_ReadBinaryValue)->Unit(benchmark::kMicrosecond);

void BM_Memcpy64K(benchmark::State& state) {
  const std::vector<std::uint8_t> source = BlobBytes();
  std::vector<std::uint8_t> target(kBinaryValueSize);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBinaryValueSize));
}
BENCHMARK(BM_Memcpy64K)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
