/*
 * Parses a colour-list item's text. A known colour identifier wins; next comes a name before the
 * first "=" with a number after it; last, the whole text is read as a number.
 */
#include "controls/ColorText.h"

#include <cstdint>

#include "framework/core/StrUtils.h"

namespace kestrune {

std::optional<TColor> ColorFromNumber(std::string_view text) {
  std::int64_t value = 0;
  // The text is read into 64 bits so that both signed and unsigned 32-bit spellings reach the
  // range check.
  if (!TryStrToInt64(text, value) || value < INT32_MIN || value > UINT32_MAX) return std::nullopt;
  return static_cast<TColor>(value);
}

TTeColorText ParseColorText(std::string_view text) {
  if (auto color = IdentToColor(text)) return {std::string(text), color};
  if (const std::size_t equals = text.find('='); equals != std::string_view::npos) {
    return {std::string(text.substr(0, equals)), ColorFromNumber(text.substr(equals + 1))};
  }
  return {std::string(text), ColorFromNumber(text)};
}

}  // namespace kestrune
