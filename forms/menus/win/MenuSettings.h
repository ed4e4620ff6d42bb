#pragma once
// What a whole menu tree shows and runs with, shared by every level that is
// open: the owner form, the theme link, the options and the flags the
// opening component set. Levels hold it shared, so a level whose menu
// component is freed under it still reads valid settings while it closes.
#include <memory>
#include <string>

#include "forms/FormOptions.h"

namespace kestrune {

class TCustomForm;
class TteCustomThemeLink;
class TTeItemView;

struct TTeMenuSettings {
  TCustomForm* OwnerForm = nullptr;
  // Set when the owner form or the menu component went away while the menu
  // was open: every level then closes.
  bool Gone = false;
  TteCustomThemeLink* ThemeLink = nullptr;
  std::string PopupThemeObject = "default";
  std::string ThemeObject = "default";
  TTePopupMenuOptions Options;
  // A tray menu is brought to the front: the notification area owns the
  // foreground when it opens.
  bool Foreground = false;
  bool MenuMode = false;
  bool Popup = false;
  bool AutoLineReduction = true;
  // Every level plays the options' show animation, not only the first (a
  // pop-up menu's own options; a menu bar animates its first level only).
  bool AnimateEveryLevel = false;
  // The first level while it is open (another pop-up menu closes it).
  TTeItemView* RootView = nullptr;
};

using TTeMenuSettingsPtr = std::shared_ptr<TTeMenuSettings>;

}  // namespace kestrune
