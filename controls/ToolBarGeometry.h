#pragma once
// Where the simple tool bar and the speed-button tool bar line up their
// children. Without a theme object the
// bar keeps room for its grip bars (none on a control bar, which has its
// own); with a skin object the object's frame margins and grabber are kept
// free. Margins come from untrusted skin files: whatever they eat past the
// middle leaves an empty rectangle, never an inverted one.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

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

// ---- The speed-button tool bar (TTeToolBar).

// Without a tool-bar object: the whole area on a control bar, else
// (11, 2, width − 2, height − 2), room for the gripper and the edges; then
// shrunk by the border.
TRect PlainSpeedBarClientRect(int width, int height, bool onControlBar, int borderWidth);

// Horizontal when at least as wide as high, or docked to the top or bottom.
bool SpeedBarHorizontal(int width, int height, bool alignedTopOrBottom);

// What ButtonAutoSize makes ButtonWidth on a resize to width x height: the
// breadth across the bar (the height of a horizontal one) less the border on
// both sides, saturated.
std::int32_t SpeedBarButtonWidth(int width, int height, bool horizontal, int borderWidth);

struct TSpeedBarChild {
  // Where the child is, its length along the bar already what it should
  // take (the button width, the divider width or its own).
  TRect Bounds;
  // The child being moved or resized: first among equal edges.
  bool Moving = false;
};

// In which order the children are lined up: by their left (top) edge; the
// moving one before the others with its edge; otherwise child order.
std::vector<std::size_t> SpeedBarOrder(const std::vector<TSpeedBarChild>& children, bool horizontal);

// The children lined up one after another from the client's left (top)
// edge, each with its own length and the client's whole breadth, in
// SpeedBarOrder; nothing wraps, a line longer than the bar runs past its
// end. place puts child i where asked and answers where it really went
// (limits may refuse a size); the next child starts where that one ends.
// The rectangles returned, in child order, are those place answered.
using TSpeedBarPlace = std::function<TRect(std::size_t index, const TRect& asked)>;
std::vector<TRect> LineUpSpeedBar(const std::vector<TSpeedBarChild>& children, const TRect& client, bool horizontal,
                                  const TSpeedBarPlace& place = {});

}  // namespace kestrune
