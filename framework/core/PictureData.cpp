/*
 * Reads and writes the two parts of a picture's stored value: a class name behind a single length
 * byte, then a data block behind a 4-byte little-endian length. The readers compare each stated
 * length with the bytes left in the stream before allocating or reading. The writers refuse any
 * length that its prefix cannot hold.
 */
#include "framework/core/PictureData.h"

#include "framework/core/LittleEndian.h"

namespace kestrune {

std::string ReadGraphicClassName(TStream& stream) {
  const auto length = stream.ReadValue<std::uint8_t>();
  // The check comes before the string is sized, so a length byte of 200 with 10 bytes left throws
  // instead of reading past the end.
  if (length > stream.Remaining()) throw EReadError("Picture class name is cut short", stream.Position());
  std::string name(length, '\0');
  stream.ReadBuffer(name.data(), name.size());
  return name;
}

void WriteGraphicClassName(TStream& stream, std::string_view className) {
  if (className.size() > 255) throw EWriteError("Picture class name is too long to store");
  stream.WriteValue(static_cast<std::uint8_t>(className.size()));
  stream.WriteBuffer(className.data(), className.size());
}

std::vector<std::uint8_t> ReadSizedBlock(TStream& stream) {
  std::uint8_t prefix[4];
  stream.ReadBuffer(prefix, sizeof prefix);
  const std::uint32_t size = GetLe32(prefix, 0);
  if (size > static_cast<std::uint64_t>(stream.Remaining()))
    throw EReadError("Picture data is longer than its value", stream.Position());
  auto bytes = ReadWithinMemory([&] { return std::vector<std::uint8_t>(size); }, stream.Position());
  stream.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

void WriteSizedBlock(TStream& stream, std::span<const std::uint8_t> bytes) {
  if (bytes.size() > 0xFFFFFFFFu) throw EWriteError("Picture data is too long to store");
  std::uint8_t prefix[4];
  PutLe32(prefix, static_cast<std::uint32_t>(bytes.size()));
  // The prefix goes first, so ReadSizedBlock gets the same count back before it reads the bytes.
  stream.WriteBuffer(prefix, sizeof prefix);
  stream.WriteBuffer(bytes.data(), bytes.size());
}

}  // namespace kestrune
