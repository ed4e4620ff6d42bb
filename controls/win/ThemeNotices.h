#pragma once
// Which theme-change notices give a themed control another look to paint.
#include <cstdint>

#include "engine/ThemeManager.h"

namespace kestrune {

// Every notice but the announcement before a change and its completion
// after.
constexpr bool ThemeChangeAltersLook(std::uintptr_t code) {
  return code != static_cast<std::uintptr_t>(TThemeChange::tcChanging) &&
         code != static_cast<std::uintptr_t>(TThemeChange::tcChanged);
}

}  // namespace kestrune
