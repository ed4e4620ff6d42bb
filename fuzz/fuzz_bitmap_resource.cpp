// Bitmap resources from untrusted modules: either refused with the bitmap
// untouched, or taken in whole at the size the header states.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "bitmap/BitmapResourceFormat.h"
#include "framework/core/LittleEndian.h"

using namespace kestrune;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  TteBitmap bitmap;
  bitmap.SetSize(3, 2);
  bitmap.Fill(0x12345678u);
  if (!ReadBitmapResource(bytes, bitmap)) {
    if (bitmap.Width() != 3 || bitmap.Height() != 2 || bitmap.Pixels(2, 1) != 0x12345678u) std::abort();
    return 0;
  }
  const auto width = static_cast<std::int32_t>(GetLe32(bytes, 4));
  const auto height = static_cast<std::int32_t>(GetLe32(bytes, 8));
  if (bitmap.Width() != width || bitmap.Height() != (height < 0 ? -height : height)) std::abort();
  return 0;
}
