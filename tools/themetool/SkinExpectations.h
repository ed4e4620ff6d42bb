#pragma once
// What the skin-file theme asks a skin for: the top-level objects it looks
// up by name and the children it draws of each. A skin author checks a skin
// against it ("themetool info"), and the design test checks Kestrune's own.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "themes/skin/SkinSource.h"

namespace kestrune::themetool {

struct TSkinExpectation {
  std::string_view Object;
  std::vector<std::string_view> Children;
};

std::span<const TSkinExpectation> SkinExpectations();

// "Object" or "Object\Child" for each expected object or child the skin
// lacks, in table order.
std::vector<std::string> MissingSkinObjects(const TSeSkinSource& Source);

}  // namespace kestrune::themetool
