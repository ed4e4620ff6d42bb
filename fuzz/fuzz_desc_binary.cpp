// Bytes -> ReadBinaryDescription. Input is either refused with EReadError or
// read into a tree that writes, and reads back, to the same tree and bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/core/BinaryDescription.h"

using namespace kestrune;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TDescObject tree;
  try {
    TReadOnlyMemoryStream in(data, size);
    tree = ReadBinaryDescription(in);
  } catch (const EReadError&) {
    return 0;
  }
  TMemoryStream written;
  WriteBinaryDescription(written, tree);
  written.SetPosition(0);
  if (!(ReadBinaryDescription(written) == tree)) std::abort();
  TMemoryStream again;
  WriteBinaryDescription(again, tree);
  if (again.Bytes() != written.Bytes()) std::abort();
  return 0;
}
