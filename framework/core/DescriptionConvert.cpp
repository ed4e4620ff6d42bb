#include "framework/core/DescriptionConvert.h"

#include <algorithm>
#include <string>

#include "framework/core/BinaryDescription.h"
#include "framework/core/TextDescription.h"

namespace kestrune {

void ObjectBinaryToText(TStream& in, TStream& out) {
  const std::string text = WriteTextDescription(ReadBinaryDescription(in));
  out.WriteBuffer(text.data(), text.size());
}

void ObjectTextToBinary(TStream& in, TStream& out) {
  std::string text(static_cast<std::size_t>(in.Remaining()), '\0');
  in.ReadBuffer(text.data(), text.size());
  TMemoryStream binary;  // the whole result first, so bad input leaves out untouched
  WriteBinaryDescription(binary, ReadTextDescription(text));
  out.WriteBuffer(binary.Memory(), binary.Bytes().size());
}

bool IsBinaryDescription(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kBinaryDescriptionSignature.size() &&
         std::equal(kBinaryDescriptionSignature.begin(), kBinaryDescriptionSignature.end(), bytes.begin());
}

bool IsBinaryDescription(TStream& stream) {
  const std::int64_t start = stream.Position();
  std::array<std::uint8_t, 4> head{};
  const std::size_t got = stream.Read(head.data(), head.size());
  stream.SetPosition(start);
  return IsBinaryDescription(std::span<const std::uint8_t>(head.data(), got));
}

}  // namespace kestrune
