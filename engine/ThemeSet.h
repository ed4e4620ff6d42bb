#pragma once
// The common part of a theme's colour, font and option sets: each is a
// persistent object created, owned and freed by its theme, and knows it.
#include <string>

#include "framework/core/Persistent.h"

namespace kestrune {

class TteFont;

// What the sets see of the theme that owns them. The theme class derives
// from it; its AssignFont is the theme's own operation, which lets a theme
// fit a font to a theme object (a skin replaces it with the object's font).
class TteThemeSetOwner {
public:
  // Target takes the theme's font FontIndex as the theme object ObjectName wants it.
  virtual void AssignFont(TteFont& Target, int FontIndex, const std::string& ObjectName) = 0;

protected:
  TteThemeSetOwner() = default;
  TteThemeSetOwner(const TteThemeSetOwner&) = default;
  TteThemeSetOwner& operator=(const TteThemeSetOwner&) = default;
  ~TteThemeSetOwner() = default;
};

class TteThemeSet : public TPersistent {
  KESTRUNE_CLASS(TteThemeSet, TPersistent)
public:
  // Theme may be nullptr: a set on its own (copies, tests, readers).
  explicit TteThemeSet(TteThemeSetOwner* Theme = nullptr) : theme_(Theme) {}

  TteThemeSetOwner* Theme() const { return theme_; }

private:
  TteThemeSetOwner* theme_;
};

}  // namespace kestrune
