#pragma once
// Nested mouse capture: pressing a part of a skinned control captures the
// mouse, and inner code may capture again without the outer release being lost.
#include <windows.h>

namespace kestrune {

// The first begin captures the mouse for Window; later ones only count.
void BeginCapture(HWND Window);
// The end matching the first begin releases the capture, if that window
// still holds it. Ends without a begin are ignored.
void EndCapture();

}  // namespace kestrune
