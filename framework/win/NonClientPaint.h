#pragma once
// The non-client part of a window (frame, caption bar with its buttons,
// client and static edges) drawn into any device context, from the window's
// styles and the system metrics: what a window answers when asked to print
// its non-client area, so that a copy of it shows the frame the screen shows.
#include <windows.h>

namespace kestrune {

// dc has the window's top-left corner at its origin. Scroll bars and the
// menu bar are not drawn.
void PrintNonClient(HWND window, HDC dc);

}  // namespace kestrune
