#pragma once
// The bytes of a bitmap resource (a packed device-independent bitmap: info
// header, optional masks or colour table, pixels) taken into a TteBitmap.
// The resource comes from a module on disk, so every stored size is checked
// against the bytes present before anything is read or allocated.
#include <cstdint>
#include <span>

#include "bitmap/TteBitmap.h"

namespace kestrune {

// 32-bit pixels are taken as stored, alpha included, and AlphaBlend is
// recomputed; 24-bit and colour-table (1, 4, 8-bit uncompressed) pixels
// become opaque. False for anything malformed or unsupported, and then
// Target is left as it was.
bool ReadBitmapResource(std::span<const std::uint8_t> Bytes, TteBitmap& Target);

}  // namespace kestrune
