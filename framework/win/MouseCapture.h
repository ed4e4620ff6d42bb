#pragma once
// The one mouse capture of the framework, nested: a control's press captures
// the mouse, a part of a skinned control pressed inside it may capture again,
// and only the end matching the first begin lets the mouse go. Controls take
// the mouse this way too (TWinControl), so the two never fight over it.
#include <windows.h>

namespace kestrune {

// The first begin captures the mouse for Window; later ones only count.
void BeginCapture(HWND Window);
// The end matching the first begin releases the capture, if that window
// still holds it. Ends without a begin are ignored.
void EndCapture();
// The platform gave the capture to another window: the nesting for Window
// ends without releasing anything.
void CaptureTakenFrom(HWND Window);
// Begins not yet matched by ends.
int CaptureDepth();

}  // namespace kestrune
