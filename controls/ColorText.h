#pragma once
// The colour an item of a colour list stands for. The text is a colour
// identifier ("clRed"), or a name with the number after the first "="
// ("Sea=$00C08000"), or a number alone. Text that names no colour gives
// none: whoever paints it draws an empty swatch instead of failing.
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Colors.h"

namespace kestrune {

struct TTeColorText {
  // What the list shows: the text, or what stands before the first "=".
  std::string Name;
  std::optional<TColor> Color;
};

TTeColorText ParseColorText(std::string_view text);

// A number as a colour: decimal (negative for system colours written as
// signed values), "$" or "0x" hexadecimal, within 32 bits; none otherwise.
std::optional<TColor> ColorFromNumber(std::string_view text);

}  // namespace kestrune
