#pragma once
// Where the plain window frame puts its client area, caption band and
// caption buttons, and what a point on that frame hits. The base theme and
// the code-drawn themes share these rules, each with its own rectangles.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/ThemeRecords.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// How many shown slots lie right of Button's, each pair of buttons that
// share a slot (maximize or restore, minimize or restore, roll-up or down)
// counted once; none for the system-menu icon and the buttons without a slot.
std::optional<std::int32_t> SlotFromRight(TteWindowButtons Shown, TteWindowButton Button);

// The window inset by 4 left, 22 top, 4 right and 4 bottom.
TRect BaseWindowClientRect(const TRect& Window);
// From the client area's left to its right edge, from 3 below the window's
// top to the client top.
TRect BaseWindowCaptionRect(const TRect& Window, const TRect& Client);
// 22 pixels wide, from 4 below the window's top to one pixel above the client
// top. From the right: close, maximize or restore, minimize or restore,
// roll-up or roll-down, tray, help, each taking a slot only when shown; the
// system-menu icon at the client's left edge. Empty for a button not shown
// and for the buttons without a slot.
TRect BaseWindowButtonRect(const TRect& Window, const TRect& Client, TteWindowButtons Shown,
                           TteWindowButton Button);

// What P hits among the frame's strips round Client and the caption band:
// left, top, right, bottom, the four corners, then the caption, each later
// test that holds overriding the earlier ones; khtNowhere elsewhere.
TteHitCode HitTestFrameStrips(const TRect& Window, const TRect& Client, const TRect& Caption, TPoint P);
// The window's parts round Client: the band above it, left, right, the band
// below it (each empty where Client leaves none). Without a client inside
// Window (empty, or reaching outside it), the whole window as the first.
std::array<TRect, 4> FrameStrips(const TRect& Window, const TRect& Client);
// The whole frame's answer for P: nowhere for the kinds without a frame to
// hit; otherwise the first caption button (in button order) whose
// ButtonRect holds P, else HitTestFrameStrips.
TteHitCode HitTestWindowFrame(TteWindowSubclass Kind, const TRect& Window, const TRect& Client, const TRect& Caption,
                              TPoint P, const std::function<TRect(TteWindowButton)>& ButtonRect);
// The answer for a caption button; khtNowhere for the buttons without one.
TteHitCode HitCodeOfButton(TteWindowButton Button);
// The window kinds that have a frame to hit: normal, dialog, border, tool window.
bool IsHitTestedWindowKind(TteWindowSubclass Kind);

}  // namespace kestrune
