// Bytes -> ObjectBinaryToText. What converts to text converts back to the
// binary form the writer gives the same description.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/core/BinaryDescription.h"
#include "framework/core/DescriptionConvert.h"

using namespace kestrune;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TMemoryStream text;
  try {
    TReadOnlyMemoryStream in(data, size);
    ObjectBinaryToText(in, text);
  } catch (const EReadError&) {
    return 0;
  }
  TReadOnlyMemoryStream again(data, size);
  TMemoryStream canonical;
  WriteBinaryDescription(canonical, ReadBinaryDescription(again));
  text.SetPosition(0);
  TMemoryStream back;
  ObjectTextToBinary(text, back);
  if (back.Bytes() != canonical.Bytes()) std::abort();
  return 0;
}
