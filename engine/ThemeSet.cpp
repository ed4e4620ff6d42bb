/*
 * Registers TteThemeSet's class information with the framework's class system.
 */
#include "engine/ThemeSet.h"

#include "framework/core/ClassInfo.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TteThemeSet)

}  // namespace kestrune
