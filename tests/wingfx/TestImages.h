#pragma once
// Image files built byte by byte for the tests, so each test states exactly
// which header fields it sets.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/LittleEndian.h"

namespace kestrune::test {

struct TBmpSpec {
  std::int32_t Width = 3;
  std::int32_t Height = 2;  // negative: stored top-down
  std::uint16_t BitCount = 24;
  std::uint16_t Planes = 1;
  std::uint32_t Compression = 0;
  std::int64_t PixelOffsetDelta = 0;  // added to the true pixel offset
  std::int64_t PixelBytesDelta = 0;   // added to the true pixel block size
};

// The colour of pixel (x, y) in row order top to bottom: blue, green, red, alpha.
inline std::uint32_t PatternPixel(int x, int y) {
  return 0x80000000u | (static_cast<std::uint32_t>(x * 40 + 7) << 16) | (static_cast<std::uint32_t>(y * 50 + 3) << 8) |
         static_cast<std::uint32_t>(x * 7 + y * 13 + 1);
}

// A BMP file whose pixel (x, y) is PatternPixel(x, y).
std::vector<std::uint8_t> MakeBmp(const TBmpSpec& spec);

// An icon file with one 32-bit image per size, each filled with its colour
// (0xAARRGGBB) and an empty AND mask.
std::vector<std::uint8_t> MakeIco(const std::vector<std::pair<int, std::uint32_t>>& images);

// 16 x 8 pixels: the left half red-orange (0xE02010), the right half blue
// (0x1040D0); baseline JPEG without subsampling, made for this test.
const std::vector<std::uint8_t>& TinyJpeg();

struct TBadFile {
  const char* what;
  std::vector<std::uint8_t> file;
};
// BMP files every reader must refuse: each breaks one header rule.
std::vector<TBadFile> MalformedBmpFiles();
// Icon files every reader must refuse.
std::vector<TBadFile> MalformedIcoFiles();

inline std::string ArtworkPath(const char* name) { return std::string(KESTRUNE_SOURCE_DIR) + "/resources/artwork/" + name; }

}  // namespace kestrune::test
