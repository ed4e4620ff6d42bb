#pragma once
// A skin's outline as the platform region a window takes.
#include "framework/win/Handles.h"
#include "themes/skin/SkinRegion.h"

namespace kestrune {

// None for an empty region.
TRegionHandle PlatformRegion(const TSeRegion& Region);

}  // namespace kestrune
