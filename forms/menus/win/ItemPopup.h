#pragma once
// Opening an item's children as a pop-up level and clicking an item: the
// parts of TTeItem that need windows.
#include "forms/menus/MenuItem.h"
#include "forms/menus/win/MenuSettings.h"
#include "framework/core/Geometry.h"

namespace kestrune {

class TMenuItem;
class TTeItemView;

// Shows the item's children in a pop-up window and runs its loop until the
// level closes. With an empty rect the pop-up goes at (x, y); with the
// opening item's screen rectangle it goes beside or below it. Nothing for an
// item without children, invisible or disabled, or with no visible child.
void PopupItem(TTeItem& item, TTeItemView* parentView, const TTeMenuSettingsPtr& settings, int x, int y,
               const TRect& rect);

// Posts the item's click to the deferred-click window; false (and nothing
// posted) for a separator, an item with children or a disabled item.
bool ClickItem(const TTeItem& item);

// Adds children to parent built from menu's children (recursively): caption,
// shortcut, checked, enabled, visible, hint, help context, image index,
// click handler and tag. The new items are owned by owner.
void LoadFromMenu(TTeItem& parent, const TMenuItem& menu, TComponent* owner);

}  // namespace kestrune
