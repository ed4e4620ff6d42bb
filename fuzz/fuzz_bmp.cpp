// BMP files and packed DIBs from untrusted bytes: either a clean EReadError or
// pixels whose size matches the header, which must then write and read back.
#include <cstdint>
#include <cstdlib>

#include "framework/core/BmpFormat.h"

using namespace kestrune;

namespace {
void CheckRoundTrip(const TDibPixels& pixels) {
  if (pixels.Rows.size() != pixels.Stride() * static_cast<std::size_t>(pixels.Height)) std::abort();
  TMemoryStream stream;
  WriteBmpFile(stream, pixels);
  stream.SetPosition(0);
  if (ReadBmpFile(stream).Rows != pixels.Rows) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  try {
    CheckRoundTrip(ReadBmpFile(bytes));
  } catch (const EReadError&) {
  }
  try {
    CheckRoundTrip(ReadPackedDib(bytes));
  } catch (const EReadError&) {
  }
  return 0;
}
