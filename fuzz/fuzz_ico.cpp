// Icon files from untrusted bytes: the directory either fails cleanly or
// names only images inside the file.
#include <cstdint>
#include <cstdlib>

#include "framework/core/IcoFormat.h"

using namespace kestrune;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  try {
    const std::vector<TIcoEntry> entries = ReadIcoDirectory(bytes);
    for (const TIcoEntry& e : entries)
      if (e.Offset > size || e.Size > size - e.Offset || e.Width <= 0 || e.Height <= 0) std::abort();
    if (MakeIconResourceDirectory(bytes, entries).size() != 6 + 14 * entries.size()) std::abort();
  } catch (const EReadError&) {
  }
  return 0;
}
