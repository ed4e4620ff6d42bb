#pragma once
// The .ico file: a directory of images, each a DIB (colour bits then an AND
// mask, the header's height counting both) or a PNG stream. Parsing checks
// every count, offset and size against the bytes present and throws
// EReadError on anything that does not fit, so the platform's icon loader
// only ever sees image bytes that lie inside the file and whose header
// agrees with their size.
#include <cstdint>
#include <span>
#include <vector>

#include "framework/core/Exceptions.h"

namespace kestrune {

struct TIcoEntry {
  int Width = 0;   // pixels; 256 where the directory stores 0
  int Height = 0;
  int BitCount = 0;
  std::uint32_t Offset = 0;  // of the image's bytes from the start of the file
  std::uint32_t Size = 0;
  bool Png = false;
};

// All images of an icon file (type 1), in directory order; at least one.
std::vector<TIcoEntry> ReadIcoDirectory(std::span<const std::uint8_t> file);

// The same directory in the layout the platform's icon lookup takes from
// resources: a 6-byte header and 14-byte entries whose identifier is the
// image's index + 1.
std::vector<std::uint8_t> MakeIconResourceDirectory(std::span<const std::uint8_t> file,
                                                   const std::vector<TIcoEntry>& entries);

}  // namespace kestrune
