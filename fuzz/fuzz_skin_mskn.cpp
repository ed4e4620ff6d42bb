// Bytes -> the body of a .mskn skin, framed as its filter stores it, loaded
// into a source holding an earlier skin and exercised.
#include <cstddef>
#include <cstdint>

#include "fuzz/SkinVariantFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kestrune::fuzz::FuzzSkinBody(data, size, kestrune::TSeSkinFilterMaxCompression::Instance());
  return 0;
}
