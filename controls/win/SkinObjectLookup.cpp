/*
 * Finds the skin-file theme a control draws from, and the objects in it. A control's own theme
 * link comes first, and the current drawing theme is the fallback. Objects are looked up by name,
 * either in the working skin or in the skin as loaded.
 */
#include "controls/win/SkinObjectLookup.h"

#include "engine/win/ThemeLookup.h"
#include "themes/skin/SkinObject.h"
#include "themes/skin/win/SkinFileTheme.h"

namespace kestrune {

TTeSkinFile* CurrentSkinFile() { return dynamic_cast<TTeSkinFile*>(CurrentDrawingTheme()); }

TTeSkinFile* SkinFileAtHand(TteCustomThemeLink* link) {
  if (link) {
    // A link whose theme is not a skin-file theme falls through to the current theme.
    if (auto* linked = dynamic_cast<TTeSkinFile*>(link->GetTheme())) return linked;
  }
  return CurrentSkinFile();
}

TSeSkinObject* FindSkinObject(TTeSkinFile* theme, const std::string& name) {
  // An empty name would otherwise match an object stored without one.
  if (!theme || name.empty()) return nullptr;
  return theme->Skins().FindObject(name);
}

TSize SkinObjectSize(TTeSkinFile& theme, const std::string& name, const TSeSkinObject& working) {
  // Looked up in the loaded skin, not in Skins() itself.
  const TSeSkinObject* loaded = theme.Skins().Loaded().FindObject(name);
  const TSeSkinObject& sized = loaded ? *loaded : working;
  return {sized.Width(), sized.Height()};
}

}  // namespace kestrune
