#pragma once
// The one start-up call that makes TteBitmap a Win32 picture: its pixels
// become a device-independent section in a memory DC, and Assign/AssignTo
// understand the framework's pictures and the clipboard. Call it before the
// first bitmap is sized; calling it again does no harm.
namespace kestrune {

void RegisterBitmapWinBinding();

// RegisterBitmapWinBinding once per process: for whatever makes pictures
// that are drawn onto device contexts (themes, paint buffers), whichever
// comes first.
void NeedBitmapWinBinding();

}  // namespace kestrune
