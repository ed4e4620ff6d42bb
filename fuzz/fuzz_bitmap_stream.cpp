// Bytes -> TteBitmap::LoadFromStream on a bitmap that already has content. A
// load either succeeds with a bitmap whose stored form reads back the same, or
// fails with EReadError and leaves the earlier content untouched.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Stream.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

namespace {

std::vector<TteColor> PixelsOf(const TteBitmap& bitmap) {
  return std::vector<TteColor>(bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TteBitmap bitmap;
  bitmap.SetSize(3, 2);
  for (std::int32_t i = 0; i < 6; ++i) bitmap.Bits()[i] = 0xA0B0C0D0u + static_cast<TteColor>(i);
  bitmap.SetName("earlier");
  const std::vector<TteColor> earlier = PixelsOf(bitmap);

  TReadOnlyMemoryStream stream(data, size);
  try {
    bitmap.LoadFromStream(stream);
  } catch (const EReadError&) {
    Require(bitmap.Name() == "earlier" && bitmap.Width() == 3 && bitmap.Height() == 2);
    Require(PixelsOf(bitmap) == earlier);
    return 0;
  }
  Require(!bitmap.Empty());
  Require(stream.Position() <= static_cast<std::int64_t>(size));

  TMemoryStream saved;
  bitmap.SaveToStream(saved);
  saved.SetPosition(0);
  TteBitmap reloaded;
  reloaded.LoadFromStream(saved);
  Require(reloaded.Name() == bitmap.Name() && reloaded.Width() == bitmap.Width() && reloaded.Height() == bitmap.Height());
  Require(PixelsOf(reloaded) == PixelsOf(bitmap));
  return 0;
}
