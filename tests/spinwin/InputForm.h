#pragma once
// A borderless form shown in front for real mouse and key input, with the
// pointer parked away from it; what the tests here share.
#include <windows.h>

#include "engine/ThemeManager.h"
#include "framework/win/Form.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pump.h"

namespace kestrune::testing {

inline void ShowForInput(TForm& form) {
  form.Show();
  ::SetForegroundWindow(form.Handle());
  MouseTo({700, 600});
  Flush(form.Handle());
}

// No button left held, no theme left current.
inline void EndInput() {
  MouseButton(true, false);
  RemoveCurrentTheme();
}

}  // namespace kestrune::testing
