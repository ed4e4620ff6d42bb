#pragma once
// What the library's tab control and the themed platform tab controls share
// when they ask a theme for a tab: the part of a side, the state code, the
// part-and-state record, and the selected tab standing out of its row.
#include <cstdint>

#include "controls/TabLayout.h"
#include "engine/ThemeRecords.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// The theme's tab part per side (top tabs are refined by place: 1 the first
// of a single row, 2 the last).
std::uint8_t ThemeTabPart(TTeTabPosition side);
// 0 normal, 1 hot, 2 disabled; 3, 4, 5 the same for the selected tab.
std::uint8_t TabThemeState(bool selected, bool hot, bool enabled);
// Part in the low byte, state in the high byte.
TtePartRect TabThemePart(const TRect& rect, std::uint8_t part, std::uint8_t state);
// The selected tab stands 2 pixels further out (on top, 2 less at the bottom).
TRect RaisedTab(const TRect& r, TTeTabPosition side);

}  // namespace kestrune
