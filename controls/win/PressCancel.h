#pragma once
// Whether a message ends a clickable control's press from outside: the
// mouse captured elsewhere (not the capture a left release gives up), the
// focus gone, the control disabled or hidden. Such a press clicks nothing.
#include <windows.h>

#include "framework/core/Message.h"
#include "framework/core/Messages.h"

namespace kestrune {

// Call after the control's base handled message; releasing is true while a
// left release is being handled.
inline bool CancelsPress(const TMessage& message, HWND self, bool enabled, bool releasing) {
  switch (message.Msg) {
    case WM_CAPTURECHANGED: return !releasing && reinterpret_cast<HWND>(message.LParam) != self;
    case CM_EXIT: return true;
    case CM_ENABLEDCHANGED: return !enabled;
    case CM_VISIBLECHANGED: return message.WParam == 0;
    default: return false;
  }
}

}  // namespace kestrune
