#pragma once
// The launcher's own visual style, RevUdavi, built from its source in the
// tree as the launcher stores it: what tests compare themed pixels under.
#include <memory>

namespace kestrune {
class TTeThemeMsStyles;
}

namespace kestrune::testing {

// A fresh theme object each call; nullptr when the stream does not load.
std::unique_ptr<TTeThemeMsStyles> RevUdaviTheme();

}  // namespace kestrune::testing
