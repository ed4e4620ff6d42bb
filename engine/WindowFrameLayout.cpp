/*
 * Lays out and hit tests a standard window frame with fixed sizes. The client area is inset 4
 * pixels from the window's left, right and bottom and 22 pixels from its top, leaving a top band
 * for the caption and the caption buttons. Caption buttons stand in 22-pixel slots counted from
 * the right, and a slot is used only by a group that has a button shown, so hidden buttons leave
 * no gap. HitTestWindowFrame asks the caller for each button's rectangle first, then falls back to
 * the frame strips and the caption.
 */
#include "engine/WindowFrameLayout.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kestrune {
namespace {

// The width of one caption button, and the step from one slot to the next.
constexpr std::int32_t kButtonWidth = 22;

// The caption buttons that share a slot, in slot order from the right.
constexpr std::array<std::array<TteWindowButton, 2>, 6> kSlotGroups{{
    {TteWindowButton::kwbClose, TteWindowButton::kwbClose},
    {TteWindowButton::kwbMaximize, TteWindowButton::kwbRestoreMax},
    {TteWindowButton::kwbMinimize, TteWindowButton::kwbRestoreMin},
    {TteWindowButton::kwbRollup, TteWindowButton::kwbRolldown},
    {TteWindowButton::kwbTray, TteWindowButton::kwbTray},
    {TteWindowButton::kwbHelp, TteWindowButton::kwbHelp},
}};

bool GroupHas(const std::array<TteWindowButton, 2>& Group, TteWindowButton Button) {
  return Group[0] == Button || Group[1] == Button;
}

// A group uses a slot when either of its buttons is shown, so Maximize and RestoreMax share one
// slot.
bool GroupShown(const std::array<TteWindowButton, 2>& Group, TteWindowButtons Shown) {
  return Shown.Contains(Group[0]) || Shown.Contains(Group[1]);
}

TRect Strip(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) {
  return {Left, Top, Right, Bottom};
}

}  // namespace

// Counts the shown groups to the right of Button's group; Button's own group need not be shown.
// Example: with Close, Minimize and Help shown, Help gets slot 2, because the Close and Minimize
// groups each add one and the Maximize group does not. SysMenu and the Extra buttons are in no
// group and get nullopt.
std::optional<std::int32_t> SlotFromRight(TteWindowButtons Shown, TteWindowButton Button) {
  std::int32_t slot = 0;
  for (const auto& group : kSlotGroups) {
    if (GroupHas(group, Button)) return slot;
    if (GroupShown(group, Shown)) ++slot;
  }
  return std::nullopt;
}

TRect BaseWindowClientRect(const TRect& Window) {
  // Example: a window 0,0,100,80 gives a client area of 4,22,96,76.
  return {Window.Left + 4, Window.Top + 22, Window.Right - 4, Window.Bottom - 4};
}

TRect BaseWindowCaptionRect(const TRect& Window, const TRect& Client) {
  // The caption is as wide as the client area and runs from 3 pixels below the window top down to
  // the client top.
  return {Client.Left, Window.Top + 3, Client.Right, Client.Top};
}

TRect BaseWindowButtonRect(const TRect& Window, const TRect& Client, TteWindowButtons Shown,
                           TteWindowButton Button) {
  // A hidden button gets an empty rectangle.
  if (!Shown.Contains(Button)) return {};
  const std::int32_t top = Window.Top + 4;
  const std::int32_t bottom = Client.Top - 1;
  // The system-menu button takes the left end of the band, outside the slot scheme.
  if (Button == TteWindowButton::kwbSysMenu) return {Client.Left, top, Client.Left + kButtonWidth, bottom};
  const auto slot = SlotFromRight(Shown, Button);
  if (!slot) return {};
  // Example: with window 0,0,100,80 and client 4,22,96,76, Close in slot 0 gets right 95 and
  // rectangle 73,4,95,21, and the next slot gets 51,4,73,21.
  const std::int32_t right = Client.Right - 1 - *slot * kButtonWidth;
  return {right - kButtonWidth, top, right, bottom};
}

std::array<TRect, 4> FrameStrips(const TRect& Window, const TRect& Client) {
  const bool inside = !Client.IsEmpty() && Client.Left >= Window.Left && Client.Top >= Window.Top &&
                      Client.Right <= Window.Right && Client.Bottom <= Window.Bottom;
  // An empty client area, or one that reaches outside the window, makes the whole window one strip
  // and leaves the other three empty.
  if (!inside) return {Window, TRect{}, TRect{}, TRect{}};
  // The strips come in the order top, left, right, bottom. Top and bottom span the full width,
  // while the side strips cover only the client height, so no two strips overlap.
  return {Strip(Window.Left, Window.Top, Window.Right, Client.Top),
          Strip(Window.Left, Client.Top, Client.Left, Client.Bottom),
          Strip(Client.Right, Client.Top, Window.Right, Client.Bottom),
          Strip(Window.Left, Client.Bottom, Window.Right, Window.Bottom)};
}

TteHitCode HitTestFrameStrips(const TRect& Window, const TRect& Client, const TRect& Caption, TPoint P) {
  // Unlike FrameStrips, the side strips here span the full height, so a corner point lies in two
  // strips at once.
  const bool left = Strip(Window.Left, Window.Top, Client.Left, Window.Bottom).Contains(P);
  const bool top = Strip(Window.Left, Window.Top, Window.Right, Client.Top).Contains(P);
  const bool right = Strip(Client.Right, Window.Top, Window.Right, Window.Bottom).Contains(P);
  const bool bottom = Strip(Window.Left, Client.Bottom, Window.Right, Window.Bottom).Contains(P);
  TteHitCode code = TteHitCode::khtNowhere;
  if (left) code = TteHitCode::khtLeft;
  if (top) code = TteHitCode::khtTop;
  if (right) code = TteHitCode::khtRight;
  if (bottom) code = TteHitCode::khtBottom;
  // Later assignments win: a corner overrides a single side, and the caption overrides everything
  // else.
  if (left && top) code = TteHitCode::khtTopLeft;
  if (right && top) code = TteHitCode::khtTopRight;
  if (left && bottom) code = TteHitCode::khtBottomLeft;
  if (right && bottom) code = TteHitCode::khtBottomRight;
  if (Caption.Contains(P)) code = TteHitCode::khtCaption;
  return code;
}

TteHitCode HitCodeOfButton(TteWindowButton Button) {
  switch (Button) {
    case TteWindowButton::kwbSysMenu: return TteHitCode::khtSysMenu;
    case TteWindowButton::kwbClose: return TteHitCode::khtClose;
    case TteWindowButton::kwbHelp: return TteHitCode::khtHelp;
    case TteWindowButton::kwbMinimize:
    case TteWindowButton::kwbRestoreMin: return TteHitCode::khtMinimize;
    case TteWindowButton::kwbMaximize:
    case TteWindowButton::kwbRestoreMax: return TteHitCode::khtMaximize;
    case TteWindowButton::kwbRollup:
    case TteWindowButton::kwbRolldown: return TteHitCode::khtRollup;
    case TteWindowButton::kwbTray: return TteHitCode::khtTray;
    // kwbExtra1 to kwbExtra3 have no hit code of their own.
    default: return TteHitCode::khtNowhere;
  }
}

// Only the framed kinds are tested; kwscNone and any unlisted value get khtNowhere.
bool IsHitTestedWindowKind(TteWindowSubclass Kind) {
  switch (Kind) {
    case TteWindowSubclass::kwscNormal:
    case TteWindowSubclass::kwscDialog:
    case TteWindowSubclass::kwscBorder:
    case TteWindowSubclass::kwscToolWindow: return true;
    default: return false;
  }
}

TteHitCode HitTestWindowFrame(TteWindowSubclass Kind, const TRect& Window, const TRect& Client, const TRect& Caption,
                              TPoint P, const std::function<TRect(TteWindowButton)>& ButtonRect) {
  if (!IsHitTestedWindowKind(Kind)) return TteHitCode::khtNowhere;
  // Buttons are tried in enumeration order, starting with SysMenu. The first rectangle that holds
  // P decides the answer, ahead of any frame strip.
  for (int button = 0; button < kWindowButtonCount; ++button) {
    const auto kind = static_cast<TteWindowButton>(button);
    if (ButtonRect(kind).Contains(P)) return HitCodeOfButton(kind);
  }
  return HitTestFrameStrips(Window, Client, Caption, P);
}

}  // namespace kestrune
