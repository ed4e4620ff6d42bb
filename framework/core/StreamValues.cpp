/*
 * Reads and writes little-endian integers and length-prefixed strings through TStream. Values are
 * assembled byte by byte with GetLe32 and PutLe32, so host byte order does not matter. Every read
 * goes through ReadBuffer, so a stream that ends early throws instead of yielding partial values.
 */
#include "framework/core/StreamValues.h"

#include <climits>

#include "framework/core/Exceptions.h"
#include "framework/core/LittleEndian.h"

namespace kestrune {

std::int32_t ReadInt32(TStream& stream) {
  std::uint8_t bytes[4];
  stream.ReadBuffer(bytes, sizeof bytes);
  return static_cast<std::int32_t>(GetLe32(bytes, 0));
}

std::uint64_t ReadUInt64(TStream& stream) {
  std::uint8_t bytes[8];
  stream.ReadBuffer(bytes, sizeof bytes);
  // The low word comes first: bytes 01 00 00 00 02 00 00 00 give 0x0000000200000001.
  return std::uint64_t{GetLe32(bytes, 0)} | (std::uint64_t{GetLe32(bytes, 4)} << 32);
}

void WriteInt32(TStream& stream, std::int32_t value) {
  std::uint8_t bytes[4];
  PutLe32(bytes, static_cast<std::uint32_t>(value));
  stream.WriteBuffer(bytes, sizeof bytes);
}

std::string ReadLengthString(TStream& stream, std::string_view what) {
  // Taken before the count is read, so an error points at the length field itself.
  const std::int64_t start = stream.Position();
  const std::int32_t length = ReadInt32(stream);
  // Checked before allocating: a count of 1000 with 20 bytes left throws without reserving 1000
  // bytes.
  if (length < 0 || length > stream.Remaining()) throw EReadError("Bad length of " + std::string(what), start);
  std::string text = ReadWithinMemory([&] { return std::string(static_cast<std::size_t>(length), '\0'); }, start);
  stream.ReadBuffer(text.data(), text.size());
  return text;
}

void WriteLengthString(TStream& stream, std::string_view text) {
  // Keeps the count within the signed field, so ReadLengthString accepts what is written here.
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) throw EWriteError("String too long to store");
  WriteInt32(stream, static_cast<std::int32_t>(text.size()));
  stream.WriteBuffer(text.data(), text.size());
}

}  // namespace kestrune
