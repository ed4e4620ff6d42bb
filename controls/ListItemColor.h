#pragma once
// The colour a colour list's line names: a colour identifier ("clRed"), a
// name with the colour's number after the first "=" ("Sea=$00AA5500"), or a
// plain number. Text that names no colour gives clNone.
#include <string>
#include <string_view>

#include "framework/core/Colors.h"

namespace kestrune {

struct TTeListItemColor {
  // What the line shows: the text before any "=".
  std::string Name;
  TColor Color = clNone;
};

TTeListItemColor ListItemColor(std::string_view text);

// The name a colour-names list shows: without a leading "cl".
std::string_view ColorDisplayName(std::string_view name);

}  // namespace kestrune
