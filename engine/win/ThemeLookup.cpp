/*
 * Decides which theme answers a control's drawing questions. A link's own theme comes first;
 * otherwise it is the manager's current theme, when that is a TteTheme. All fifteen Has...
 * functions go through one template, HasObject, each passing the matching TteTheme member query. A
 * linked theme is asked only about the given object name. The current theme is also asked about
 * the default object name when the given one fails. With no linked theme and no current drawing
 * theme, every query answers false.
 */
#include "engine/win/ThemeLookup.h"

#include "engine/ThemeManager.h"
#include "framework/core/ClassInfo.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TteCustomThemeLink)

namespace {

// One look-up for every subject: query is the subject's Has...Object.
template <typename Kind>
bool HasObject(bool (TteTheme::*query)(Kind, const std::string&), Kind kind, const std::string& objectName,
               TteCustomThemeLink* link) {
  // A link whose GetTheme returns nullptr does not answer false. It falls through to the current
  // theme.
  if (link) {
    if (TteTheme* linked = link->GetTheme()) return (linked->*query)(kind, objectName);
  }
  TteTheme* current = CurrentDrawingTheme();
  if (!current) return false;
  // Example: if the current theme lacks "toolbar2" but has "default", the answer is true. A linked
  // theme gets no such fallback.
  return (current->*query)(kind, objectName) || (current->*query)(kind, kDefaultThemeObject);
}

}  // namespace

// The cast gives nullptr when the current theme is not a TteTheme, and callers treat that like
// having no theme.
TteTheme* CurrentDrawingTheme() { return dynamic_cast<TteTheme*>(ThemeManager().CurrentTheme()); }

// Resolves the theme the same way HasObject does but checks no object name, so it can return
// nullptr.
TteTheme* GetTheme(TteCustomThemeLink* link) {
  if (link) {
    if (TteTheme* linked = link->GetTheme()) return linked;
  }
  return CurrentDrawingTheme();
}

// Each wrapper only binds its TteTheme query, and the kind parameter's type selects that subject's
// subclass enum.
bool HasWindow(TteWindowSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasWindowObject, kind, objectName, link);
}
bool HasLabel(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasLabelObject, kind, objectName, link);
}
bool HasPanel(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasPanelObject, kind, objectName, link);
}
bool HasButton(TteButtonSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasButtonObject, kind, objectName, link);
}
bool HasCheckBox(TteCheckBoxSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasCheckBoxObject, kind, objectName, link);
}
bool HasSplitter(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasSplitterObject, kind, objectName, link);
}
bool HasScrollBar(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasScrollBarObject, kind, objectName, link);
}
bool HasStatusBar(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasStatusBarObject, kind, objectName, link);
}
bool HasEdit(TteEditSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasEditObject, kind, objectName, link);
}
bool HasMemo(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasMemoObject, kind, objectName, link);
}
bool HasMenu(TteMenuSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasMenuObject, kind, objectName, link);
}
bool HasToolBar(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasToolBarObject, kind, objectName, link);
}
bool HasTab(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasTabObject, kind, objectName, link);
}
bool HasList(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasListObject, kind, objectName, link);
}
bool HasHeader(TteSubclass kind, const std::string& objectName, TteCustomThemeLink* link) {
  return HasObject(&TteTheme::HasHeaderObject, kind, objectName, link);
}

}  // namespace kestrune
