/*
 * Splits a colour-list line into the name it shows and its colour. It tries a colour identifier
 * first, then a name=number pair, then the whole line as a number.
 */
#include "controls/ListItemColor.h"

#include "framework/core/Exceptions.h"

namespace kestrune {

namespace {
TColor NumberOrNone(std::string_view text) {
  // A line is shown, never refused: a bad number draws no colour.
  try {
    return StringToColor(text);
  } catch (const Exception&) {
    return clNone;
  }
}
}  // namespace

TTeListItemColor ListItemColor(std::string_view text) {
  if (const auto named = IdentToColor(text)) return {std::string(text), *named};
  const std::size_t eq = text.find('=');
  // Only the first "=" splits; a number after it that fails to parse gives clNone while the name
  // is still shown.
  if (eq != std::string_view::npos) return {std::string(text.substr(0, eq)), NumberOrNone(text.substr(eq + 1))};
  return {std::string(text), NumberOrNone(text)};
}

std::string_view ColorDisplayName(std::string_view name) {
  // The prefix check ignores case, and "cl" alone leaves an empty name.
  if (name.size() >= 2 && (name[0] == 'c' || name[0] == 'C') && (name[1] == 'l' || name[1] == 'L')) {
    return name.substr(2);
  }
  return name;
}

}  // namespace kestrune
