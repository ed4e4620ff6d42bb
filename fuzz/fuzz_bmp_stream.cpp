// ReadBmpFile(TStream&), the path TPicture::LoadFromFile and TBitmap take, on
// streams of any length (the input's bytes, then a run of zeros whose length
// the input gives: see ZeroTailStream.h). A read either fails with EReadError
// or gives pixels whose size matches the header and that write and read back.
#include <cstddef>
#include <cstdint>

#include "framework/core/BmpFormat.h"
#include "fuzz/Require.h"
#include "fuzz/ZeroTailStream.h"

using namespace kestrune;
using fuzz::Require;

namespace {
constexpr std::size_t kRoundTripLimit = std::size_t{32} * 1024 * 1024;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto stream = fuzz::TZeroTailStream::FromInput({data, size});
  TDibPixels pixels;
  try {
    pixels = ReadBmpFile(stream);
  } catch (const EReadError&) {
    return 0;
  }
  Require(stream.Position() <= stream.Size());
  Require(pixels.Rows.size() == pixels.Stride() * static_cast<std::size_t>(pixels.Height));
  // The round trip holds the picture three times over (read, written, read
  // again): the largest pictures the reader accepts would pass the fuzzer's
  // memory limit, so only those up to 32 MiB of rows make it.
  if (pixels.Rows.size() > kRoundTripLimit) return 0;
  TMemoryStream written;
  WriteBmpFile(written, pixels);
  written.SetPosition(0);
  Require(ReadBmpFile(written).Rows == pixels.Rows);
  return 0;
}
