#pragma once
// Golden pictures for tests: 24-bit RGB pictures written to and read from
// PNG files (8-bit RGB, no interlace), pixels as 0x00RRGGBB, rows top first.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::testing {

struct TRgbPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

bool WritePng(const std::string& fileName, const TRgbPicture& picture);
// None for a missing file or one that is not an 8-bit RGB PNG this writer
// would make (any filter is undone).
std::optional<TRgbPicture> ReadPng(const std::string& fileName);

}  // namespace kestrune::testing
