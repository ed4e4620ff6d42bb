// Bytes -> the colour an item text names. No undefined behaviour and no
// exception whatever the text; the name is a prefix of the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "controls/ColorText.h"
#include "fuzz/Require.h"

using kestrune::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const kestrune::TTeColorText parsed = kestrune::ParseColorText(text);
  Require(text.substr(0, parsed.Name.size()) == parsed.Name);
  return 0;
}
