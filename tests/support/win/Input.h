#pragma once
// Real input for tests: the mouse moved and its buttons pressed through
// SendInput, keys typed the same way, as a user's hand would.
#include <windows.h>

#include <thread>

#include "framework/core/Geometry.h"

namespace kestrune::testing {

// Puts the cursor at a screen point, with a move event the platform sees.
void MouseTo(TPoint screen);
// Presses or releases a mouse button where the cursor is.
void MouseButton(bool left, bool down);
// Moves to the point, then presses and releases the button there.
void ClickAt(TPoint screen, bool left = true);
// Presses and releases a virtual key.
void TypeKey(WORD key);
// Presses or releases a key alone (a modifier held across clicks).
void KeyState(WORD key, bool down);
// Presses and releases a key while a modifier key (e.g. VK_MENU) is held.
void TypeKeyHolding(WORD modifier, WORD key);
// A left-button drag from a point by an offset, halfway first, made from
// another thread: the platform may run a sizing or moving loop of its own
// on the test's thread, which must stay free to pump. Join it after.
std::thread HandDrag(TPoint from, TPoint by);

}  // namespace kestrune::testing
