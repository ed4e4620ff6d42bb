// Arbitrary bytes as zlib data, read in chunks of a size the input chooses.
// Failures must be EReadError; nothing may read out of bounds or grow without
// limit however far the data claims to inflate.
#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/core/ZlibStream.h"

using namespace kestrune;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t chunk = 1 + data[0] * 61;
  // Measuring inflates everything; on small inputs only, to keep runs fast.
  const bool measure = (data[1] & 1) != 0 && size <= 4096;
  TReadOnlyMemoryStream source(data + 2, size - 2);
  try {
    TDecompressionStream z(source);
    if (measure) z.Size();
    std::array<std::uint8_t, 1 + 255 * 61> buffer;
    std::size_t total = 0;
    // A bound on the work per input keeps the fuzzer fast on bombs.
    while (total < (4u << 20)) {
      const std::size_t n = z.Read(buffer.data(), chunk);
      if (n == 0) break;
      total += n;
    }
    if (measure) z.SetPosition(0);
  } catch (const EReadError&) {
  }
  return 0;
}
