#pragma once
// Little-endian integers and length-prefixed strings in streams, as stored
// formats keep them. A string is a signed 32-bit byte count and that many
// single-byte characters; a count that is negative or larger than the bytes
// left is a read error, so nothing is allocated beyond what the stream holds.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Stream.h"

namespace kestrune {

std::int32_t ReadInt32(TStream& stream);
std::uint64_t ReadUInt64(TStream& stream);
void WriteInt32(TStream& stream, std::int32_t value);

// Throws EReadError naming what (e.g. "Theme name") when the count is bad or
// the stream ends early.
std::string ReadLengthString(TStream& stream, std::string_view what);
void WriteLengthString(TStream& stream, std::string_view text);

}  // namespace kestrune
