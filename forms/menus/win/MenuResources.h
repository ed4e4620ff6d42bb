#pragma once
// The process-wide pieces every themed menu shares: the platform's menu font
// and item size (read once from the non-client metrics), the check-mark
// picture of the classic look, and the deferred-click window.
#include <windows.h>

namespace kestrune {

class TTeClickHandler;
class TTePopupMenu;

HFONT MenuFont();
int MenuItemWidth();
int MenuItemHeight();
// A 20 x 20 monochrome check mark: the mark black on white.
HBITMAP MenuCheckMark();
TTeClickHandler& ClickHandler();

// The pop-up menu shown now, or nullptr. Cleared by the menu's destructor
// when it is the one.
TTePopupMenu* CurrentPopupMenu();
void SetCurrentPopupMenu(TTePopupMenu* menu);

}  // namespace kestrune
