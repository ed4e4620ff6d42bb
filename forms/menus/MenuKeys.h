#pragma once
// What a key does in a menu view's loop, decided without windows: the loop
// carries the command out on its views.
#include <cstdint>

namespace kestrune {

enum class TMenuKey : std::uint8_t { kmkTab, kmkSpace, kmkEnter, kmkAlt, kmkF10, kmkEscape, kmkLeft, kmkUp, kmkRight, kmkDown, kmkOther };

// The platform's virtual-key code as a menu key.
TMenuKey MenuKeyOfVirtualKey(std::uint16_t key);

struct TMenuKeyState {
  bool Horizontal = false;        // a menu bar's view
  bool HasParentView = false;
  bool ParentHorizontal = false;  // the parent view is a menu bar's
  bool HasHot = false;
  bool HotHasChildren = false;
  bool LeftButtonDown = false;
};

enum class TMenuKeyCommand : std::uint8_t {
  kmcNone,
  kmcEnter,         // click the hot item; open its children, or close all when it ran
  kmcCloseAll,
  kmcCloseLevel,    // this view only (Escape)
  kmcPrevious,
  kmcNext,
  kmcOpenHot,       // open the hot item's children
  kmcLeftToBar,     // post Left to the menu bar's view
  kmcRightToBar,    // post Right to the menu bar's view
  kmcEscapeLevel,   // post Escape to this view
  kmcTranslate,     // any other key: translated for character messages
};

// Enter, Right and Down with no hot item do nothing; Right opens a hot
// item's children in every vertical view.
TMenuKeyCommand MenuKeyCommand(TMenuKey key, const TMenuKeyState& state);

}  // namespace kestrune
