// ReadBmpFile(TStream&), the path TPicture::LoadFromFile and TBitmap take, on
// streams of any length (the input's bytes, then a run of zeros whose length
// the input gives: see ZeroTailStream.h). A read either fails with EReadError
// or gives pixels whose size matches the header and that write and read back.
#include <cstdint>

#include "framework/core/BmpFormat.h"
#include "fuzz/Require.h"
#include "fuzz/ZeroTailStream.h"

using namespace kestrune;
using fuzz::Require;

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
  TMemoryStream written;
  WriteBmpFile(written, pixels);
  written.SetPosition(0);
  Require(ReadBmpFile(written).Rows == pixels.Rows);
  return 0;
}
