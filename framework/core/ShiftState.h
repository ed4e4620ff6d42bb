#pragma once
// The modifier keys and mouse buttons held during an input event, shared by
// the mouse and key events of controls and by the shortcut encoding.
#include "framework/core/Set.h"

namespace kestrune {

enum class TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;

}  // namespace kestrune
