#pragma once
// The theme in force for a themed window or control, and whether it draws a
// subject: a control names a theme link (ThemeLink) or none, and an object
// name (ThemeObject, "default" unless set). With a link that has a theme,
// that theme answers for the name as given; otherwise the current theme
// answers for the name and, failing that, for "default".
#include <string>

#include "engine/ThemeRecords.h"
#include "engine/win/Theme.h"
#include "framework/core/Component.h"

namespace kestrune {

// A component that hands its own theme to the controls naming it in their
// ThemeLink. When its theme changes it sends WM_TETHEMELINK with itself in
// LParam, and the controls naming it look again.
class TteCustomThemeLink : public TComponent {
  KESTRUNE_CLASS(TteCustomThemeLink, TComponent)
public:
  explicit TteCustomThemeLink(TComponent* owner) : TComponent(owner) {}
  // The link's theme, or nullptr.
  virtual TteTheme* GetTheme() = 0;
};

// The object name a control uses when it names none.
inline const std::string kDefaultThemeObject = "default";

// The drawing interface of the current theme, or nullptr (no theme, or one
// without drawing).
TteTheme* CurrentDrawingTheme();
// The link's theme when the link has one, else the current theme.
TteTheme* GetTheme(TteCustomThemeLink* link = nullptr);

bool HasWindow(TteWindowSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool HasLabel(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool HasPanel(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool HasButton(TteButtonSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool HasCheckBox(TteCheckBoxSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool HasSplitter(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool HasScrollBar(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool HasStatusBar(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool HasEdit(TteEditSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool HasMemo(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool HasMenu(TteMenuSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool HasToolBar(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool HasTab(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool HasList(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);
bool HasHeader(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link = nullptr);

}  // namespace kestrune
