#pragma once
// Windows programs that draw under the launcher's theme without a stored
// description (benchmarks, the control sheet): RevUdavi compiled from its
// source text in the source tree and made the current theme. The caller
// links the visual-styles theme (kestrune_msstyles_win) and this library.
#include <exception>
#include <memory>
#include <string>

#include "engine/ThemeManager.h"
#include "framework/core/Stream.h"
#include "resources/themes/RevUdavi/ThemeBuild.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune::revudavi {

// False when the text cannot be read or the theme cannot be built.
inline bool MakeCurrentFromSource(const std::string& sourceDir) {
  try {
    TFileStream text(sourceDir + "/resources/themes/RevUdavi/RevUdavi.ini", TFileMode::fmOpenRead);
    std::string ini(static_cast<std::size_t>(text.Size()), '\0');
    text.ReadBuffer(ini.data(), ini.size());
    TMsStylesData data;
    BuildThemeData(data, ini);
    TMemoryStream stream(ThemeStreamBytes(data));
    auto theme = CreateTheme<TTeThemeMsStyles>();
    if (!theme->LoadFromStream(stream)) return false;
    SetCurrentTheme(std::move(theme));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace kestrune::revudavi
