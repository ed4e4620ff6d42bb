// Bytes -> spin value texts. The first bytes pick the value type, the
// decimals, the separator and limits; the rest is read as a text and, as a
// bit pattern, as a value. Whatever is read is a finite number, and every
// written text reads back to a value that writes the very same text (for
// the whole types, the same rounded 64-bit value); typing never inserts a
// second or foreign separator. No undefined behaviour, no exception.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "controls/SpinSteps.h"
#include "controls/SpinValueText.h"
#include "fuzz/ByteReader.h"
#include "fuzz/Require.h"

using kestrune::fuzz::Require;
using namespace kestrune;

namespace {

double DoubleOf(fuzz::TByteReader& in) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits = (bits << 8) | in.Byte();
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void RoundTrip(double x, const TTeSpinFormat& format, const TTeSpinRange& range) {
  const std::optional<std::u16string> text = SpinValueToText(x, format, range);
  if (std::isnan(x)) Require(!text);
  if (!text) return;
  const std::optional<double> back = SpinTextToValue(*text, format);
  Require(back.has_value() && std::isfinite(*back));
  Require(SpinValueToText(*back, format, {}) == SpinValueToText(*SpinAcceptValue(x, range), format, {}));
  if (format.Type != TTeSpinValueType::vtFloat) {
    Require(SpinRoundToInt64(*back) == SpinRoundToInt64(*SpinAcceptValue(x, range)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TByteReader in(data, size);
  TTeSpinFormat format;
  format.Type = static_cast<TTeSpinValueType>(in.Byte() % 3);
  format.Decimal = in.Byte();
  format.Separator = in.Bool() ? u',' : u'.';
  TTeSpinRange range;
  if (in.Bool()) range = {static_cast<double>(in.Size()), static_cast<double>(in.Size())};

  const double x = DoubleOf(in);
  RoundTrip(x, format, range);

  std::u16string text;
  while (in.More()) text += static_cast<char16_t>(in.Byte());
  if (const std::optional<double> read = SpinTextToValue(text, format)) {
    Require(std::isfinite(*read));
    RoundTrip(*read, format, range);
  }
  const double fallback = SpinReadValue(text, format, range);
  Require(std::isfinite(fallback));

  // Typing each character at every place: a separator is only ever
  // inserted as the given one, and a text keeps at most one.
  const TTeSpinTyping typing{format.Type, format.Separator, true, range.Min < 0 || !range.Active()};
  for (std::size_t caret = 0; caret <= text.size() && caret < 16; ++caret) {
    for (const char16_t c : text) {
      const TTeSpinKey key = SpinTypedChar(c, text, caret, typing);
      if (key.Action != TTeSpinKeyAction::skaInsert) continue;
      if (key.Char == u'.' || key.Char == u',') {
        Require(format.Type == TTeSpinValueType::vtFloat && key.Char == format.Separator);
        Require(text.find(format.Separator) == std::u16string::npos);
      }
    }
  }
  return 0;
}
