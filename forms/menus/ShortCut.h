#pragma once
// Running a menu tree's shortcut: the key code and modifiers become the
// shortcut encoding (framework/core/ShortCuts.h, which also gives the text
// "Alt+F4"), the first item of the tree that carries it is clicked after its
// parents.
#include <functional>

#include "forms/menus/MenuItem.h"
#include "framework/core/ShiftState.h"
#include "framework/core/ShortCuts.h"

namespace kestrune {

// How often the search starts again when clicks keep changing the tree.
inline constexpr int kMaxShortCutSearches = 8;

// Finds the first item with the shortcut of key and shift (Shift, Ctrl and
// Alt count) and clicks its parents from the top down, then the item,
// stopping at a disabled one. A click that changes the tree makes the search
// start again (at most kMaxShortCutSearches times), so no item freed by a
// click is touched. True when an item was found.
bool RunShortCut(TTeItem& root, std::uint16_t key, TShiftState shift, const std::function<void(TTeItem&)>& click);

}  // namespace kestrune
