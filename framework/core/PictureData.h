#pragma once
// The pieces of a picture's stored "Data" value: the graphic's class name as
// a short string (a length byte and the characters), then the graphic's own
// data, which for bitmaps and JPEG images is a block with a 4-byte
// little-endian length. Lengths are checked against the bytes the stream
// holds before anything is allocated; a short value throws EReadError.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Stream.h"

namespace kestrune {

std::string ReadGraphicClassName(TStream& stream);
// Names longer than 255 characters cannot be stored: EWriteError.
void WriteGraphicClassName(TStream& stream, std::string_view className);

std::vector<std::uint8_t> ReadSizedBlock(TStream& stream);
void WriteSizedBlock(TStream& stream, std::span<const std::uint8_t> bytes);

}  // namespace kestrune
