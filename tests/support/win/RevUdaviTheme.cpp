/*
 * Builds the RevUdavi style's bytes once from its source text in the source tree, then loads a new
 * TTeThemeMsStyles from them on each call, giving null when loading fails.
 */
#include "tests/support/win/RevUdaviTheme.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/core/Stream.h"
#include "resources/themes/RevUdavi/ThemeBuild.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune::testing {

std::unique_ptr<TTeThemeMsStyles> RevUdavi() {
  // The static's initializer runs once per process, so later calls skip reading and building and
  // reuse bytes.
  static const std::vector<std::uint8_t> bytes = [] {
    std::ifstream file(std::filesystem::path(KESTRUNE_SOURCE_DIR "/resources/themes/RevUdavi/RevUdavi.ini"),
                       std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    TMsStylesData data;
    revudavi::BuildThemeData(data, text);
    return revudavi::ThemeStreamBytes(data);
  }();
  auto theme = std::make_unique<TTeThemeMsStyles>();
  TReadOnlyMemoryStream stream(bytes.data(), bytes.size());
  if (!theme->LoadFromStream(stream)) return nullptr;
  return theme;
}

}  // namespace kestrune::testing
