/*
 * Turns a key press in a menu view's loop into a command, with no windows involved: the platform's
 * virtual-key code first becomes a menu key, then MenuKeyCommand picks the command from that key
 * and a snapshot of the view's state. The loop that calls it carries the command out. The result
 * depends only on the key and the flags passed in.
 */
#include "forms/menus/MenuKeys.h"

namespace kestrune {

namespace {

using C = TMenuKeyCommand;

// Left or Right in a vertical view that cannot move sideways itself.
C Sideways(const TMenuKeyState& s, C toBar) {
  // Left or Right in a vertical view. With no parent view, nothing happens. Under a menu bar, the
  // key goes over to the bar. Under another pop-up, the key becomes Escape for this view, which
  // closes it. Example: a submenu of a submenu gets Left and returns kmcEscapeLevel.
  if (!s.HasParentView) return C::kmcNone;
  return s.ParentHorizontal ? toBar : C::kmcEscapeLevel;
}

}  // namespace

TMenuKey MenuKeyOfVirtualKey(std::uint16_t key) {
  switch (key) {
    case 0x09: return TMenuKey::kmkTab;
    case 0x20: return TMenuKey::kmkSpace;
    case 0x0D: return TMenuKey::kmkEnter;
    case 0x12: return TMenuKey::kmkAlt;
    case 0x79: return TMenuKey::kmkF10;
    case 0x1B: return TMenuKey::kmkEscape;
    case 0x25: return TMenuKey::kmkLeft;
    case 0x26: return TMenuKey::kmkUp;
    case 0x27: return TMenuKey::kmkRight;
    case 0x28: return TMenuKey::kmkDown;
    default: return TMenuKey::kmkOther;
  }
}

TMenuKeyCommand MenuKeyCommand(TMenuKey key, const TMenuKeyState& s) {
  // While the left button is held, every key does nothing, whatever key it is.
  if (s.LeftButtonDown) return C::kmcNone;
  switch (key) {
    case TMenuKey::kmkTab:
    case TMenuKey::kmkSpace: return C::kmcNone;
    case TMenuKey::kmkEnter: return s.HasHot ? C::kmcEnter : C::kmcNone;
    case TMenuKey::kmkAlt:
    case TMenuKey::kmkF10: return C::kmcCloseAll;
    case TMenuKey::kmkEscape: return C::kmcCloseLevel;
    // On a bar, Left and Right step between items. Up does nothing there, and in a vertical view
    // it steps back.
    case TMenuKey::kmkLeft: return s.Horizontal ? C::kmcPrevious : Sideways(s, C::kmcLeftToBar);
    case TMenuKey::kmkUp: return s.Horizontal ? C::kmcNone : C::kmcPrevious;
    case TMenuKey::kmkRight:
      if (s.Horizontal) return C::kmcNext;
      // Right first opens a hot item's children. Only when the hot item has none does it move
      // sideways, so a vertical view under a bar with a plain hot item returns kmcRightToBar.
      if (s.HasHot && s.HotHasChildren) return C::kmcOpenHot;
      return Sideways(s, C::kmcRightToBar);
    case TMenuKey::kmkDown:
      if (!s.Horizontal) return C::kmcNext;
      // On a bar, Down opens the hot item's children, like Right does in a pop-up.
      return s.HasHot && s.HotHasChildren ? C::kmcOpenHot : C::kmcNone;
    case TMenuKey::kmkOther: break;
  }
  // Reached only for kmkOther, because every other case returns inside the switch.
  return C::kmcTranslate;
}

}  // namespace kestrune
