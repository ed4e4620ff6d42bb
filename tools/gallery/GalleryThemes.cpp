/*
 * Builds the switcher's ordered list of gallery themes and makes any one of them current through
 * the engine. Each entry's Source picks which engine setter SelectGalleryTheme calls, and Value
 * carries that setter's argument: a stored item's index as decimal text, a file path, or a
 * built-in name. Success is judged by reading the engine and the theme manager back after the
 * setter.
 */
#include "tools/gallery/GalleryThemes.h"

#include "engine/ThemeEngine.h"
#include "engine/ThemeManager.h"
#include "framework/core/Stream.h"
#include "framework/core/StrUtils.h"

namespace kestrune {
namespace {

// "light" for ...\light.msstyles.
std::string ThemeNameOfFile(const std::string& path) {
  std::string name = ExtractFileName(path);
  // Only the last dot counts: "a.b.msstyles" gives "a.b", and a name with no dot stays whole.
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

std::vector<TGalleryTheme> GalleryThemes(const std::vector<std::string>& storedNames, const std::string& visualStyle) {
  std::vector<TGalleryTheme> themes;
  // RevUdavi first: the launcher's own look.
  for (std::size_t i = 0; i < storedNames.size(); ++i) {
    // The list position becomes the Value: a RevUdavi at index 2 is stored as "2". Every item with
    // that name gets an entry.
    if (storedNames[i] == "RevUdavi") themes.push_back({storedNames[i], TGalleryThemeSource::gtsStored, std::to_string(i)});
  }
  // A named file that does not exist gives no entry.
  if (!visualStyle.empty() && FileExists(visualStyle))
    themes.push_back({ThemeNameOfFile(visualStyle), TGalleryThemeSource::gtsFile, visualStyle});
  themes.push_back({"Flat", TGalleryThemeSource::gtsBuiltin, "Flat"});
  themes.push_back({"OfficeXP", TGalleryThemeSource::gtsBuiltin, "OfficeXP"});
  for (std::size_t i = 0; i < storedNames.size(); ++i) {
    if (storedNames[i] != "RevUdavi") themes.push_back({storedNames[i], TGalleryThemeSource::gtsStored, std::to_string(i)});
  }
  themes.push_back({"No theme", TGalleryThemeSource::gtsNone, ""});
  return themes;
}

bool SelectGalleryTheme(TTeThemeEngine& engine, const TGalleryTheme& theme) {
  switch (theme.Source) {
    case TGalleryThemeSource::gtsStored:
      engine.SetThemeIndex(std::stoi(theme.Value));
      return engine.ThemeIndex() == std::stoi(theme.Value) && ThemeManager().CurrentTheme() != nullptr;
    case TGalleryThemeSource::gtsFile:
      engine.SetThemeFile(theme.Value);
      // Also requires the engine's stored index to read -1.
      return engine.ThemeFile() == theme.Value && ThemeManager().CurrentTheme() != nullptr &&
             engine.ThemeIndex() == -1;
    case TGalleryThemeSource::gtsBuiltin:
      engine.SetThemeBuilding(theme.Value);
      return engine.ThemeBuilding() == theme.Value;
    case TGalleryThemeSource::gtsNone:
      // A file theme stays while its name is set: both go.
      engine.SetThemeFile("");
      engine.SetThemeIndex(-1);
      return ThemeManager().CurrentTheme() == nullptr;
  }
  // Reached only for a Source value outside the four enumerators.
  return false;
}

}  // namespace kestrune
