#pragma once
// Where a tab shows its close button: a square at the tab's far end,
// centred across it, and the room the tab must leave for it.
#include "framework/core/Geometry.h"

namespace kestrune {

inline constexpr int kTabCloseGlyphSize = 9;
// The gap between the button and the tab's end.
inline constexpr int kTabCloseMargin = 4;

// The button of a tab at rect (empty when the tab is too small to hold it).
TRect TabCloseButtonRect(const TRect& tab);

}  // namespace kestrune
