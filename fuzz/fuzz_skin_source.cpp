// Raw bytes -> CanLoadFromStream, then LoadFromStream as it chooses the
// filter (signature, else the default), into a source holding an earlier
// skin; what loaded is exercised.
#include <cstddef>
#include <cstdint>

#include "fuzz/SkinSourceExercise.h"

using namespace kestrune;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TReadOnlyMemoryStream stream(data, size);
  const bool claimed = TSeSkinSource::CanLoadFromStream(stream);
  fuzz::Require(stream.Position() == 0);
  if (claimed) fuzz::LoadAndExercise(stream, nullptr);
  return 0;
}
