#pragma once
// Where a simple tool bar lines up its children. Without a theme object the
// bar keeps room for its grip bars (none on a control bar, which has its
// own); with a skin object the object's frame margins and grabber are kept
// free. Margins come from untrusted skin files: whatever they eat past the
// middle leaves an empty rectangle, never an inverted one.
#include <cstdint>

#include "framework/core/Geometry.h"

namespace kestrune {

// rect shrunk by border on every side (a negative border widens it).
TRect ShrinkToolBarRect(const TRect& rect, std::int64_t border);

// No theme object: (0, 0, width, height) on a control bar, else (9, 3,
// width, height − 3); then shrunk by the border.
TRect PlainToolBarClientRect(int width, int height, bool onControlBar, int borderWidth);

// The skin object's frame margins (left, top, right, bottom) taken off
// rect, and a grabber's width off its left.
TRect SkinToolBarClientRect(const TRect& rect, const TRect& frameMargins, std::int64_t grabberWidth);

}  // namespace kestrune
