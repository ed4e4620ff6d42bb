// Bytes -> a theme set's stream reader: the first byte picks the set
// (colours, system colours, fonts, options), the rest is the stream. A read
// ends normally, with EReadError (the stream ends early or a length does not
// fit) or with EConvertError (an unreadable colour or font text), never
// anything else. What a set holds afterwards writes a stream that reads back
// to the same stream.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ThemeSets.h"
#include "framework/core/Exceptions.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

namespace {

template <typename Set>
std::vector<std::uint8_t> Written(const Set& set) {
  TMemoryStream stream;
  set.WriteToStream(stream);
  return stream.Bytes();
}

template <typename Set>
void Exercise(const std::uint8_t* data, std::size_t size) {
  Set set;
  TReadOnlyMemoryStream stream(data, size);
  try {
    set.ReadFromStream(stream);
  } catch (const EReadError&) {
  } catch (const EConvertError&) {
  }
  // A font's colour is written resolved, so compare from the first write on.
  const std::vector<std::uint8_t> first = Written(set);
  Set copy;
  TReadOnlyMemoryStream again(first.data(), first.size());
  copy.ReadFromStream(again);
  Require(again.Remaining() == 0);
  Require(Written(copy) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  switch (data[0] % 4) {
    case 0: Exercise<TteThemeColors>(data + 1, size - 1); break;
    case 1: Exercise<TteThemeSysColors>(data + 1, size - 1); break;
    case 2: Exercise<TteThemeFonts>(data + 1, size - 1); break;
    default: Exercise<TteThemeOptions>(data + 1, size - 1); break;
  }
  return 0;
}
