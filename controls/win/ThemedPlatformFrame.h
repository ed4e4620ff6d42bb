#pragma once
// The frame of a platform control (a memo, a list view) drawn by the library
// in the window's non-client area: the theme's frame takes the place of the
// platform's border, its client rectangle decides where the platform's
// client area lies, and the platform's own scroll bars keep their place
// inside it (the in-place bars cover them).
#include <windows.h>

#include <functional>
#include <optional>

#include "framework/core/Geometry.h"
#include "framework/core/Message.h"
#include "framework/win/Canvas.h"

namespace kestrune {

struct TThemedFrameLook {
  // Nothing of the library's: the platform's own border stays.
  bool Drawn = false;
  // The client area within the whole window (0, 0, width, height); none
  // keeps the platform's border widths.
  std::function<std::optional<TRect>(const TRect& whole)> ClientRect;
  // Paints the whole window; only the border part reaches the screen.
  std::function<void(TCanvas& canvas, const TRect& whole)> Paint;
};

// What the platform's border styles take on each side (left, top, right,
// bottom as widths).
TRect PlatformBorderWidths(HWND window);

// The messages DispatchThemedFrame handles: a host builds its look only for them.
inline bool IsThemedFrameMessage(UINT msg) { return msg == WM_NCCALCSIZE || msg == WM_NCPAINT; }

// From the host's Dispatch: WM_NCCALCSIZE and WM_NCPAINT of a drawn look;
// inherited is the host's own handling. True when the message was handled.
bool DispatchThemedFrame(HWND window, const TThemedFrameLook& look, TMessage& message,
                         const std::function<void(TMessage&)>& inherited);

// The look changed: the client area is laid out again and the frame painted.
void RefreshThemedFrame(HWND window);

}  // namespace kestrune
