#pragma once
// The largest picture anything here accepts, read from bytes or made in
// memory: 32768 pixels a side and 64 Mi pixels (256 MiB at 32 bits) in all.
// A size beyond it is refused before anything is allocated, which also keeps
// Width * Height * 4 inside 32 bits on a 32-bit build.
#include <cstdint>

namespace kestrune {

inline constexpr std::int32_t kMaxPictureSide = 32768;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{64} * 1024 * 1024;

// Both sides 1..kMaxPictureSide and the area within kMaxPicturePixels.
constexpr bool IsAcceptedPictureSize(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

}  // namespace kestrune
