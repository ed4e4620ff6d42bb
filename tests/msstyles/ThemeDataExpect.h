#pragma once
// The check shared by the round-trip tests: two theme data sets hold the same
// name, text and images (names, sizes, pixels, flags).
#include "themes/msstyles/MsStylesData.h"

namespace kestrune::test {

void ExpectSameThemeData(const TMsStylesData& Expected, const TMsStylesData& Actual);

}  // namespace kestrune::test
