#pragma once
// The themes the gallery can show, in the switcher's order: the stored
// RevUdavi, a visual-styles module when one is found, the two built-in
// code-drawn themes, the Dusk skin when the program carries it, and no
// theme. Each is made current through the window's theme engine, the way a
// program built on the library would switch.
#include <string>
#include <vector>

namespace kestrune {

class TTeThemeEngine;

enum class TGalleryThemeSource { gtsStored, gtsFile, gtsBuiltin, gtsNone };

struct TGalleryTheme {
  std::string Name;            // shown in the switcher, used for screenshot files
  TGalleryThemeSource Source;  // how the engine is told
  std::string Value;           // the stored item's index, the file or the built-in name
};

// The visual-styles module the gallery offers when none is named: the one
// the Wine prefix carries.
inline constexpr char kDefaultVisualStyle[] = "C:\\windows\\resources\\themes\\light\\light.msstyles";

// What is present: storedNames are the items of the engine's theme list (in
// order); visualStyle is left out when no such file exists.
std::vector<TGalleryTheme> GalleryThemes(const std::vector<std::string>& storedNames, const std::string& visualStyle);

// Makes theme current on engine; false when it could not be loaded (the
// engine then keeps or removes its theme as its setters say).
bool SelectGalleryTheme(TTeThemeEngine& engine, const TGalleryTheme& theme);

}  // namespace kestrune
