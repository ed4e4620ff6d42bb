// The stored form of one bitmap, little-endian:
//   int32 name length N, N bytes of name, int32 width, int32 height,
//   width * |height| pixels. A positive height stores rows top to bottom, zero
//   or negative bottom to top. Flags are not stored.
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bitmap/BitmapSurface.h"
#include "bitmap/TteBitmap.h"
#include "framework/core/Exceptions.h"
#include "framework/core/LittleEndian.h"
#include "framework/core/StreamValues.h"

namespace kestrune {
namespace {

// Pixels are stored as they lie in memory; both builds are little-endian.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(TteColor) == 4);

std::size_t RowBytes(std::int32_t width) { return static_cast<std::size_t>(width) * sizeof(TteColor); }

// Stored rows into Bits (rows top to bottom without padding).
void ReadStoredRows(TStream& Stream, TteColor* Bits, std::int32_t Width, std::int32_t Height, bool BottomUp) {
  const std::size_t rowPixels = static_cast<std::size_t>(Width);
  if (!BottomUp) {
    Stream.ReadBuffer(Bits, rowPixels * static_cast<std::size_t>(Height) * sizeof(TteColor));
    return;
  }
  for (std::int32_t row = Height - 1; row >= 0; --row)
    Stream.ReadBuffer(Bits + static_cast<std::size_t>(row) * rowPixels, RowBytes(Width));
}

}  // namespace

void TteBitmap::LoadFromStream(TStream& Stream) {
  const std::int64_t start = Stream.Position();
  std::string name = ReadLengthString(Stream, "bitmap name");

  const std::int32_t width = ReadInt32(Stream);
  const std::int32_t storedHeight = ReadInt32(Stream);
  if (width < 0 || storedHeight == INT32_MIN) throw EReadError("Bad bitmap size", start);
  const std::int32_t height = std::abs(storedHeight);
  const bool bottomUp = storedHeight <= 0;

  if (width == 0 || height == 0) {
    // Nothing to read, and resizing to nothing keeps the pixels.
    name_ = std::move(name);
    return;
  }
  if (!IsAcceptedBitmapSize(width, height)) throw EReadError("Bitmap size out of range", start);
  const std::int64_t pixelBytes = std::int64_t{width} * height * static_cast<std::int64_t>(sizeof(TteColor));
  if (pixelBytes > Stream.Remaining()) throw EReadError("Bitmap pixels cut short", start);

  // Everything is read before anything changes, so a short stream leaves the
  // bitmap as it was. A new size gets a new surface, filled aside straight
  // from the stream; the size it has already keeps its surface and device
  // context, so the pixels are read aside first (into memory not zero-filled:
  // the read overwrites every pixel or throws).
  if (width != width_ || height != height_) {
    std::unique_ptr<TteBitmapSurface> surface =
        ReadWithinMemory([&] { return CreateBitmapSurface(width, height); }, start);
    ReadStoredRows(Stream, surface->Bits(), width, height, bottomUp);
    ReplaceSurface(std::move(surface), width, height);
  } else {
    const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto pixels = ReadWithinMemory([&] { return std::make_unique_for_overwrite<TteColor[]>(pixelCount); }, start);
    ReadStoredRows(Stream, pixels.get(), width, height, bottomUp);
    std::memcpy(ScanLine(0), pixels.get(), pixelCount * sizeof(TteColor));
  }
  name_ = std::move(name);
}

void TteBitmap::SaveToStream(TStream& Stream) const {
  WriteLengthString(Stream, name_);
  WriteInt32(Stream, width_);
  WriteInt32(Stream, height_);
  for (std::int32_t row = 0; row < height_; ++row) Stream.WriteBuffer(ScanLine(row), RowBytes(width_));
}

}  // namespace kestrune
