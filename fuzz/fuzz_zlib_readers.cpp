// Compressed payloads as themes and skin files store them: zlib data read
// through a decompression stream by a binary description reader (first byte
// even) or by a stored bitmap's reader (odd). Both readers peek, seek and ask
// the stream's size, which a decompression stream answers by inflating. A
// read either fails with EReadError, leaving the bitmap as it was, or gives
// a description or bitmap that writes and reads back the same.
#include <cstddef>
#include <cstdint>

#include "bitmap/TteBitmap.h"
#include "framework/core/BinaryDescription.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ZlibStream.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

namespace {

void ReadDescription(TStream& source) {
  TDescObject tree;
  try {
    tree = ReadBinaryDescription(source);
  } catch (const EReadError&) {
    return;
  }
  TMemoryStream written;
  WriteBinaryDescription(written, tree);
  written.SetPosition(0);
  Require(ReadBinaryDescription(written) == tree);
}

void ReadBitmap(TStream& source) {
  TteBitmap bitmap;
  bitmap.SetSize(2, 1);
  bitmap.SetPixels(1, 0, 0x11223344u);
  try {
    bitmap.LoadFromStream(source);
  } catch (const EReadError&) {
    Require(bitmap.Width() == 2 && bitmap.Height() == 1 && bitmap.Pixels(1, 0) == 0x11223344u);
    return;
  }
  TMemoryStream written;
  bitmap.SaveToStream(written);
  written.SetPosition(0);
  TteBitmap again;
  again.LoadFromStream(written);
  Require(again.Width() == bitmap.Width() && again.Height() == bitmap.Height() && again.Name() == bitmap.Name());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  TReadOnlyMemoryStream compressed(data + 1, size - 1);
  TDecompressionStream source(compressed);
  if (data[0] % 2 == 0) {
    ReadDescription(source);
  } else {
    ReadBitmap(source);
  }
  return 0;
}
