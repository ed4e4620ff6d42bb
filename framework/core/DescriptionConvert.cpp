/*
 * Converts between the two forms by reading one form into a description tree and writing that tree
 * out in the other.
 */
#include "framework/core/DescriptionConvert.h"

#include <algorithm>
#include <string>

#include "framework/core/BinaryDescription.h"
#include "framework/core/TextDescription.h"

namespace kestrune {

void ObjectBinaryToText(TStream& in, TStream& out) {
  // The text is built whole before any byte of it reaches out.
  const std::string text = WriteTextDescription(ReadBinaryDescription(in));
  out.WriteBuffer(text.data(), text.size());
}

void ObjectTextToBinary(TStream& in, TStream& out) {
  // The text form is everything left in in, from its current position on.
  std::string text(static_cast<std::size_t>(in.Remaining()), '\0');
  in.ReadBuffer(text.data(), text.size());
  TMemoryStream binary;  // the whole result first, so bad input leaves out untouched
  WriteBinaryDescription(binary, ReadTextDescription(text));
  out.WriteBuffer(binary.Memory(), binary.Bytes().size());
}

}  // namespace kestrune
