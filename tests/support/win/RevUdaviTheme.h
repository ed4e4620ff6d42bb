#pragma once
// The launcher's visual style RevUdavi, compiled from its source text once
// per test program: a fresh theme object each call, for the tests that
// draw under it.
#include <memory>

namespace kestrune {
class TTeThemeMsStyles;
}

namespace kestrune::testing {

// Nothing when the theme cannot be read.
std::unique_ptr<TTeThemeMsStyles> RevUdavi();

}  // namespace kestrune::testing
