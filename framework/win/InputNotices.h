#pragma once
// Notices of focus, keyboard, wheel and layout that controls send each other,
// and the messages the framework reflects back to the control they concern.
// They keep to their own stretch of the notice range (CM_BASE + 0x40 on) so
// they never meet the other notices.
#include <windows.h>

namespace kestrune {

inline constexpr UINT CM_INPUT_BASE = 0xB400 + 0x40;
// The control's window got the focus from a sibling or a child (enter) or
// gave it to one (exit), within one form.
inline constexpr UINT CM_ENTER = CM_INPUT_BASE + 0;
inline constexpr UINT CM_EXIT = CM_INPUT_BASE + 1;
// To every control of a form, after the focus moved: LParam is the control
// that has it now (a default button shows itself as the default unless
// another button took the focus).
inline constexpr UINT CM_FOCUSCHANGED = CM_INPUT_BASE + 2;
// A key the focused control did not want (Tab, arrows, Enter, Escape): the
// form moves the focus or hands it to its controls until one answers 1.
// WParam is the virtual key, LParam the key data.
inline constexpr UINT CM_DIALOGKEY = CM_INPUT_BASE + 3;
// A character (Alt+letter, or a letter the focused control does not take)
// offered to the controls for their mnemonics; one that answers 1 took it.
inline constexpr UINT CM_DIALOGCHAR = CM_INPUT_BASE + 4;
// Asked of the focused control before a dialog key: 1 keeps the key.
inline constexpr UINT CM_WANTSPECIALKEY = CM_INPUT_BASE + 5;
// The wheel notification: WParam is MAKEWPARAM(key state, delta), LParam
// the pointer's screen position. Goes to the form's focused control and on
// to its parents until one handles it (answers 1).
inline constexpr UINT CM_MOUSEWHEEL = CM_INPUT_BASE + 6;

// Messages a window sends its parent (WM_COMMAND, keys seen by the message
// loop) come back to the control they concern as CN_BASE + the message.
inline constexpr UINT CN_BASE = 0xBC00;
inline constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;
inline constexpr UINT CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
inline constexpr UINT CN_KEYUP = CN_BASE + WM_KEYUP;
inline constexpr UINT CN_CHAR = CN_BASE + WM_CHAR;
inline constexpr UINT CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
inline constexpr UINT CN_SYSCHAR = CN_BASE + WM_SYSCHAR;

}  // namespace kestrune
