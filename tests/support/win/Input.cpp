/*
 * Builds INPUT records for SendInput, with mouse input going where the cursor is. TypeKeyHolding
 * sends its events as one batch, which SendInput inserts with no other input in between.
 */
#include "tests/support/win/Input.h"

namespace kestrune::testing {

namespace {

// MOUSEEVENTF_ABSOLUTE is not set and dx, dy stay zero, so the flags alone say what happens.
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

void KeyState(WORD key, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  ::SendInput(1, &input, sizeof(INPUT));
}

void TypeKey(WORD key) { TypeKeyHolding(0, key); }

void TypeKeyHolding(WORD modifier, WORD key) {
  INPUT inputs[4]{};
  UINT count = 0;
  // The order is modifier down, key down, key up, modifier up. A modifier of 0 adds nothing, so
  // there are at most four entries.
  auto add = [&](WORD vk, DWORD flags) {
    inputs[count].type = INPUT_KEYBOARD;
    inputs[count].ki.wVk = vk;
    inputs[count].ki.dwFlags = flags;
    ++count;
  };
  if (modifier) add(modifier, 0);
  add(key, 0);
  add(key, KEYEVENTF_KEYUP);
  if (modifier) add(modifier, KEYEVENTF_KEYUP);
  ::SendInput(count, inputs, sizeof(INPUT));
}

std::thread HandDrag(TPoint from, TPoint by) {
  // Presses where the cursor already is, so the caller moves it to from first. Halves round toward
  // zero: by (101, -50) passes through (50, -25).
  return std::thread([from, by] {
    MouseButton(true, true);
    ::Sleep(300);
    MouseTo({from.X + by.X / 2, from.Y + by.Y / 2});
    ::Sleep(150);
    MouseTo({from.X + by.X, from.Y + by.Y});
    ::Sleep(150);
    MouseButton(true, false);
  });
}

}  // namespace kestrune::testing
