// Text -> ReadTextDescription. Input is either refused with EReadError or read
// into a tree whose written text reads back to the same tree and text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/core/TextDescription.h"

using namespace kestrune;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TDescObject tree;
  try {
    tree = ReadTextDescription(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const EReadError&) {
    return 0;
  }
  const std::string written = WriteTextDescription(tree);
  if (!(ReadTextDescription(written) == tree)) std::abort();
  if (WriteTextDescription(ReadTextDescription(written)) != written) std::abort();
  return 0;
}
