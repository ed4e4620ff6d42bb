#pragma once
// Reading and writing device-independent bitmaps as BMP files and as packed
// DIBs (an info header followed by the pixels, as the clipboard holds them).
// Only what the framework's bitmaps hold is accepted: 24 and 32 bits per
// pixel, uncompressed (32-bit bit fields only in the plain blue-green-red
// order), top-down or bottom-up, of a size within the pictures' limit. Every
// header field is checked against the bytes present; anything else throws
// EReadError.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/core/PictureLimits.h"
#include "framework/core/Stream.h"

namespace kestrune {

// Pixels in the layout of a platform DIB: rows top to bottom, each Stride()
// bytes (blue, green, red[, alpha] per pixel, padded to 4 bytes).
struct TDibPixels {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  int BitCount = 32;  // 24 or 32
  std::vector<std::uint8_t> Rows;

  std::size_t Stride() const;
  std::uint8_t* Row(std::int32_t y) { return Rows.data() + Stride() * static_cast<std::size_t>(y); }
  const std::uint8_t* Row(std::int32_t y) const { return Rows.data() + Stride() * static_cast<std::size_t>(y); }
};

// Bytes per row of a DIB, padded to a multiple of 4.
std::size_t DibStride(std::int32_t width, int bitCount);

// A BMP file (file header, info header, pixels) at the start of bytes. Bytes
// after the pixel block are ignored.
TDibPixels ReadBmpFile(std::span<const std::uint8_t> bytes);
// A packed DIB: info header, optional masks and colour table, pixels.
TDibPixels ReadPackedDib(std::span<const std::uint8_t> bytes);

// Reads one BMP file from the stream: the file header's size field says how
// far the file reaches when it is plausible, else the rest of the stream.
// Only the headers and the pixel block are held in memory, whatever the
// stream's size; the stream is left at the file's end.
TDibPixels ReadBmpFile(TStream& stream);

// Writes a bottom-up BMP file with a 40-byte info header.
void WriteBmpFile(TStream& stream, const TDibPixels& pixels);
// The packed DIB of the same (info header followed by bottom-up rows).
std::vector<std::uint8_t> WritePackedDib(const TDibPixels& pixels);

}  // namespace kestrune
