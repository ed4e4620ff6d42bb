#include "tests/support/win/Input.h"

namespace kestrune::testing {

namespace {

void SendMouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  ::SendInput(1, &input, sizeof(INPUT));
}

}  // namespace

void MouseTo(TPoint screen) {
  ::SetCursorPos(screen.X, screen.Y);
  // A relative move of nothing: the platform reports the move to the window under the cursor.
  SendMouse(MOUSEEVENTF_MOVE);
}

void MouseButton(bool left, bool down) {
  if (left) {
    SendMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
  } else {
    SendMouse(down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP);
  }
}

void ClickAt(TPoint screen, bool left) {
  MouseTo(screen);
  MouseButton(left, true);
  MouseButton(left, false);
}

void TypeKey(WORD key) {
  INPUT inputs[2]{};
  inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = inputs[1].ki.wVk = key;
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ::SendInput(2, inputs, sizeof(INPUT));
}

}  // namespace kestrune::testing
