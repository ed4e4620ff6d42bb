#pragma once
// TTeThemeBinding: what a themed container keeps of the theme pattern: its
// object name and theme link, its place in the manager's client list, and
// its answers to the theme and link notices. A new name or link places the
// control where the theme puts that object (else repaints it); a theme
// taken into use or changed (codes 0 and 3) repaints it and moves it to the
// object's bounds when the theme gives any; the theme gone or its colours
// changed (4 and 5) repaint it; a notice of its own link places it again.
#include <string>

#include "engine/win/ThemeLookup.h"
#include "framework/core/Component.h"
#include "framework/core/Properties.h"

namespace kestrune {

class TControl;
class TteCustomThemeLink;
class TteTheme;
struct TMessage;

class TTeThemeBinding {
public:
  explicit TTeThemeBinding(TControl& host);
  ~TTeThemeBinding();
  TTeThemeBinding(const TTeThemeBinding&) = delete;
  TTeThemeBinding& operator=(const TTeThemeBinding&) = delete;

  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);
  // The link's theme, else the current one; nullptr without a theme.
  TteTheme* Theme() const;

  // From the host's constructor, once it is whole: the manager may notify
  // at once. The destructor leaves the list if the host did not.
  void Subscribe();
  void Unsubscribe();

  // From the host's Notification: a freed link is forgotten.
  void Notification(TComponent* component, TOperation operation);
  // From the host's Dispatch: true when the message was a theme notice.
  bool Dispatch(TMessage& message);
  // From the host's Dispatch: while a theme is in force, an erase request
  // paints the host's parent's background, so that the host joins the
  // skinned look around it; true when it did.
  bool EraseSeeThrough(TMessage& message);

private:
  TControl& host_;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;
  bool subscribed_ = false;
};

}  // namespace kestrune

// The published ThemeObject and ThemeLink of a control whose binding is its
// member theme_.
#define KESTRUNE_THEME_BINDING_PROPERTIES                                                     \
  const std::string& ThemeObject() const { return theme_.ThemeObject(); }                    \
  void SetThemeObject(const std::string& value) { theme_.SetThemeObject(value); }            \
  TteCustomThemeLink* ThemeLink() const { return theme_.ThemeLink(); }                       \
  void SetThemeLink(TteCustomThemeLink* value) { theme_.SetThemeLink(value); }

namespace kestrune {

// The published ThemeObject ("default" unless set) and ThemeLink of a class
// whose binding gives them.
template <typename T>
void DescribeThemeBindingProperties(TPropertyList& list) {
  list.String("ThemeObject", &T::ThemeObject, &T::SetThemeObject).Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &T::ThemeLink, &T::SetThemeLink);
}

}  // namespace kestrune
