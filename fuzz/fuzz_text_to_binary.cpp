// Text -> ObjectTextToBinary. What converts to binary converts back to the
// text the writer gives the same description.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/core/DescriptionConvert.h"
#include "framework/core/TextDescription.h"

using namespace kestrune;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TMemoryStream binary;
  try {
    TReadOnlyMemoryStream in(data, size);
    ObjectTextToBinary(in, binary);
  } catch (const EReadError&) {
    return 0;
  }
  const std::string canonical =
      WriteTextDescription(ReadTextDescription(std::string_view(reinterpret_cast<const char*>(data), size)));
  binary.SetPosition(0);
  TMemoryStream back;
  ObjectBinaryToText(binary, back);
  if (std::string(back.Bytes().begin(), back.Bytes().end()) != canonical) std::abort();
  return 0;
}
