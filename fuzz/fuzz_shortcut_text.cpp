// Text -> shortcut -> text: any text is read as a shortcut or refused
// (scNone); a shortcut read back as text and read again is the same
// shortcut, and its text is the text it came from when that was already
// written the system's way ("Alt+F4").
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/ShortCuts.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TShortCut shortCut = TextToShortCut(text);
  if (shortCut != scNone) {
    const std::string written = ShortCutToText(shortCut);
    Require(!written.empty());
    Require(TextToShortCut(written) == shortCut);
    Require(ShortCutToText(TextToShortCut(written)) == written);
  }
  // Any 16-bit value as a stored shortcut.
  if (size >= 2) {
    const TShortCut stored = static_cast<TShortCut>(data[0] | (data[1] << 8));
    const std::string written = ShortCutToText(stored);
    if (!written.empty()) Require(TextToShortCut(written) == (stored & (scKeyMask | scShift | scCtrl | scAlt)));
  }
  return 0;
}
