// Bytes -> every visual-style value parser. Each answers or raises the
// conversion error; colours never leave 24 bits.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/core/Exceptions.h"
#include "fuzz/Require.h"
#include "themes/msstyles/MsStylesValues.h"

using namespace kestrune;
using fuzz::Require;

namespace {

// Runs one parse and swallows only EConvertError; any other exception, or a failing Require inside
// the lambda, reaches the fuzzer.
template <typename F>
void Try(F&& parse) {
  try {
    parse();
  } catch (const EConvertError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view value(reinterpret_cast<const char*>(data), size);
  // The 24-bit check sits inside the lambda, so it runs only when the colour parse answers.
  Try([&] { Require(ParseMsColor(value) <= 0xFFFFFF); });
  Try([&] { ParseMsInteger(value); });
  Try([&] { ParseMsPoint(value); });
  Try([&] { ParseMsFont(value); });
  // These parsers are called outside Try, so any exception they raise, a conversion error
  // included, is not caught here.
  ParseMsMargins(value);
  ParseMsBool(value);
  ParseMsBgType(value);
  ParseMsSizingType(value);
  ParseMsImageLayout(value);
  ParseMsImageSelectType(value);
  ParseMsGlyphType(value);
  ParseMsContentAlignment(value);
  ParseMsTextShadowType(value);
  Require(ImageFileToBitmapName(value).size() <= value.size());
  std::string_view rest = value;
  std::size_t tokens = 0;
  // Each NextValueToken call must consume at least one character, or the loop would never end; so
  // "a,b" yields at most 3 tokens.
  while (!rest.empty()) {
    const std::size_t before = rest.size();
    NextValueToken(rest);
    Require(rest.size() < before);
    ++tokens;
  }
  Require(tokens <= value.size());
  return 0;
}
