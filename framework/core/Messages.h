#pragma once
// The library's private message numbers and the framework's notices, in one
// place so that no two collide.
//
// Private window messages travel through the platform (posted or sent to a
// window); they lie in the range the platform leaves to applications
// (0x0400 and up). Notices (CM_...) pass between objects through Perform and
// Dispatch and never reach the platform's default handling; their block
// keeps clear of every private message below. Notices meant for every
// control of a form (a focus change, the platform's broadcasts) go out with
// TWinControl::NotifyTree on the form. Messages a window sends its parent
// (WM_COMMAND) and keys the message loop looks at first come back to the
// control they concern as reflected notices (CN_BASE + the message), which
// never reach the platform either.
#include <algorithm>
#include <array>
#include <cstdint>

namespace kestrune {

// ---- private window messages of the library
inline constexpr std::uint32_t WM_TETRAYCALLBACK = 0x56C;       // notification-icon callback
inline constexpr std::uint32_t WM_TESKIN_FRAMECHANGED = 0x56D;  // skinning component: caption back (WParam 13), repaint the frame
inline constexpr std::uint32_t WM_TESKIN_MAXIMIZE = 0x56E;      // skinning component: run the maximize
inline constexpr std::uint32_t WM_TESKIN_APPLYSTATE = 0x56F;    // skinning component: apply a window state
inline constexpr std::uint32_t WM_TEMENU_OPENCHILDREN = 0x46F;  // menus: open the hot item's submenu
inline constexpr std::uint32_t WM_TEMENU_CLICK = 0x8BA;         // menus: run an item's click
inline constexpr std::uint32_t CM_TEPARENTPAINTING = 0x21D2;    // a parent's background is painted for a child
inline constexpr std::uint32_t WM_TEHOOK_REINSTALL = 0xB0DE;    // hook list
inline constexpr std::uint32_t WM_TEHOOK_RELEASE = 0xB0DF;      // hook list: free a hook with no links left
inline constexpr std::uint32_t CM_TEPAINTFRAME = 0xB1C8;        // paint a form's frame into a device context
inline constexpr std::uint32_t WM_TETRAYVETO = 0x4514;          // may the form go to the tray?
inline constexpr std::uint32_t WM_TETHEMECHANGE = 0x800;        // theme changed; reason code in WParam
inline constexpr std::uint32_t WM_TETHEMELINK = 0x801;          // a theme link changed; the link in LParam

// ---- framework notices
inline constexpr std::uint32_t CM_BASE = 0xB400;
inline constexpr std::uint32_t CM_ENABLEDCHANGED = CM_BASE + 1;
inline constexpr std::uint32_t CM_COLORCHANGED = CM_BASE + 2;
inline constexpr std::uint32_t CM_FONTCHANGED = CM_BASE + 3;
inline constexpr std::uint32_t CM_TEXTCHANGED = CM_BASE + 4;
inline constexpr std::uint32_t CM_VISIBLECHANGED = CM_BASE + 5;     // WParam: 1 shown, 0 hidden
inline constexpr std::uint32_t CM_PARENTCOLORCHANGED = CM_BASE + 6;
inline constexpr std::uint32_t CM_PARENTFONTCHANGED = CM_BASE + 7;
inline constexpr std::uint32_t CM_MOUSEENTER = CM_BASE + 8;
inline constexpr std::uint32_t CM_MOUSELEAVE = CM_BASE + 9;
inline constexpr std::uint32_t CM_SHOWINGCHANGED = CM_BASE + 10;    // WParam: 1 shown, 0 hidden (the control or a window above it)
inline constexpr std::uint32_t CM_CURSORCHANGED = CM_BASE + 11;
inline constexpr std::uint32_t CM_RELEASE = CM_BASE + 12;           // posted: free the form from the loop
inline constexpr std::uint32_t CM_FOCUSCHANGED = CM_BASE + 13;      // LParam: the control that has the focus
inline constexpr std::uint32_t CM_CAPTURELOST = CM_BASE + 14;       // a windowless control lost the mouse
inline constexpr std::uint32_t CM_SYSCOLORCHANGE = CM_BASE + 15;    // the platform's colours changed
inline constexpr std::uint32_t CM_SETTINGCHANGE = CM_BASE + 16;     // WParam/LParam as the platform's
inline constexpr std::uint32_t CM_THEMECHANGED = CM_BASE + 17;      // the platform's visual style changed
inline constexpr std::uint32_t CM_DISPLAYCHANGE = CM_BASE + 18;     // WParam/LParam as the platform's
// The control's window got the focus from a sibling or a child (enter) or
// gave it to one (exit), within one form.
inline constexpr std::uint32_t CM_ENTER = CM_BASE + 19;
inline constexpr std::uint32_t CM_EXIT = CM_BASE + 20;
// A key the focused control did not want (Tab, arrows, Enter, Escape): the
// form moves the focus or hands it to its controls until one answers 1.
// WParam is the virtual key, LParam the key data.
inline constexpr std::uint32_t CM_DIALOGKEY = CM_BASE + 21;
// A character (Alt+letter, or a letter the focused control does not take)
// offered to the controls for their mnemonics; one that answers 1 took it.
inline constexpr std::uint32_t CM_DIALOGCHAR = CM_BASE + 22;
// Asked of the focused control before a dialog key: 1 keeps the key.
inline constexpr std::uint32_t CM_WANTSPECIALKEY = CM_BASE + 23;
// The wheel notification: WParam is MAKEWPARAM(key state, delta), LParam
// the pointer's screen position. Goes to the form's focused control and on
// to its parents until one handles it (answers 1).
inline constexpr std::uint32_t CM_MOUSEWHEEL = CM_BASE + 24;
// A window's menu bar was built anew and put on it (an MDI frame hands the
// new bar and its window list to its MDI client).
inline constexpr std::uint32_t CM_MENUCHANGED = CM_BASE + 25;
// A child joined (WParam 1) or is leaving (WParam 0) the control; LParam is
// the child. Sent to the parent while the child is still in its list.
inline constexpr std::uint32_t CM_CONTROLLISTCHANGE = CM_BASE + 26;
inline constexpr std::uint32_t CM_LAST = CM_BASE + 0xFF;

inline constexpr bool IsFrameworkNotice(std::uint32_t msg) { return msg >= CM_BASE && msg <= CM_LAST; }

// ---- reflected notices: CN_BASE + the platform message (below 0x400)
inline constexpr std::uint32_t CN_BASE = 0xBC00;
inline constexpr std::uint32_t CN_LAST = CN_BASE + 0x3FF;
inline constexpr std::uint32_t CN_COMMAND = CN_BASE + 0x0111;     // WM_COMMAND
inline constexpr std::uint32_t CN_KEYDOWN = CN_BASE + 0x0100;     // WM_KEYDOWN
inline constexpr std::uint32_t CN_KEYUP = CN_BASE + 0x0101;       // WM_KEYUP
inline constexpr std::uint32_t CN_CHAR = CN_BASE + 0x0102;        // WM_CHAR
inline constexpr std::uint32_t CN_SYSKEYDOWN = CN_BASE + 0x0104;  // WM_SYSKEYDOWN
inline constexpr std::uint32_t CN_SYSCHAR = CN_BASE + 0x0106;     // WM_SYSCHAR
inline constexpr std::uint32_t CN_NOTIFY = CN_BASE + 0x004E;      // WM_NOTIFY
inline constexpr std::uint32_t CN_CTLCOLOREDIT = CN_BASE + 0x0133; // WM_CTLCOLOREDIT
inline constexpr std::uint32_t CN_CTLCOLORSTATIC = CN_BASE + 0x0138; // WM_CTLCOLORSTATIC

inline constexpr bool IsReflectedNotice(std::uint32_t msg) { return msg >= CN_BASE && msg <= CN_LAST; }

namespace messages_detail {
inline constexpr std::array kPrivateMessages{
    WM_TETRAYCALLBACK, WM_TESKIN_FRAMECHANGED,       WM_TESKIN_MAXIMIZE, WM_TESKIN_APPLYSTATE, WM_TEMENU_OPENCHILDREN,
    WM_TEMENU_CLICK,   CM_TEPARENTPAINTING, WM_TEHOOK_REINSTALL, WM_TEHOOK_RELEASE,      CM_TEPAINTFRAME,
    WM_TETRAYVETO,     WM_TETHEMECHANGE,    WM_TETHEMELINK};

constexpr bool AllDistinct() {
  auto sorted = kPrivateMessages;
  std::sort(sorted.begin(), sorted.end());
  return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}
constexpr bool NoneAmongNotices() {
  return std::none_of(kPrivateMessages.begin(), kPrivateMessages.end(),
                      [](std::uint32_t msg) { return IsFrameworkNotice(msg) || IsReflectedNotice(msg); });
}
// The notices' block and the reflected block do not meet.
static_assert(CM_LAST < CN_BASE || CN_LAST < CM_BASE, "the notices overlap the reflected notices");
constexpr bool AllInApplicationRange() {
  return std::all_of(kPrivateMessages.begin(), kPrivateMessages.end(),
                     [](std::uint32_t msg) { return msg >= 0x400 && msg < 0xC000; });
}
static_assert(AllDistinct(), "two private messages share a number");
static_assert(NoneAmongNotices(), "a private message falls inside the notices' block");
static_assert(AllInApplicationRange(), "a private message outside the application's range");
}  // namespace messages_detail

}  // namespace kestrune
