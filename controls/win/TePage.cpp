/*
 * Binds a notebook page to the theme and makes it see-through while a theme is in force. Without a
 * theme it erases its client area in the notebook's colour, or in its own colour when it has no
 * notebook, which matches what the notebook's background painter gives the page's children.
 */
#include "controls/win/TePage.h"

#include <windows.h>

#include "framework/win/Canvas.h"
#include "framework/win/Handles.h"

#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTePage)

TTePage::TTePage(TComponent* owner) : TPage(owner), theme_(*this) { theme_.Subscribe(); }

TTePage::~TTePage() { theme_.Unsubscribe(); }

void TTePage::DescribeProperties(TPropertyList& list) {
  list.String("ThemeObject", &TTePage::ThemeObject, &TTePage::SetThemeObject).Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &TTePage::ThemeLink, &TTePage::SetThemeLink);
}

void TTePage::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  theme_.Notification(component, operation);
}

void TTePage::Dispatch(TMessage& message) {
  if (theme_.Dispatch(message) || theme_.EraseSeeThrough(message)) return;
  // Without a theme a page is the notebook's colour, as its children see it.
  if (message.Msg == WM_ERASEBKGND) {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    // The brush handle frees the brush when this block ends.
    TBrushHandle brush(::CreateSolidBrush(PlatformColor(Notebook() ? Notebook()->Color() : Color())));
    ::FillRect(reinterpret_cast<HDC>(message.WParam), &client, brush.get());
    // A result of 1 tells the platform the background is already erased.
    message.Result = 1;
    return;
  }
  inherited::Dispatch(message);
}

}  // namespace kestrune
