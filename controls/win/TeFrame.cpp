/*
 * Lets a frame take part in a theme through a theme binding. The binding subscribes in the
 * constructor and unsubscribes in the destructor. It hears of removed components and gets the
 * first look at every message.
 */
#include "controls/win/TeFrame.h"

#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeFrame)

TTeFrame::TTeFrame(TComponent* owner) : TFrame(owner), theme_(*this) { theme_.Subscribe(); }

TTeFrame::~TTeFrame() { theme_.Unsubscribe(); }

void TTeFrame::DescribeProperties(TPropertyList& list) {
  list.String("ThemeObject", &TTeFrame::ThemeObject, &TTeFrame::SetThemeObject).Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &TTeFrame::ThemeLink, &TTeFrame::SetThemeLink);
}

void TTeFrame::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  theme_.Notification(component, operation);
}

void TTeFrame::Dispatch(TMessage& message) {
  // When either binding call reports the message as taken, the frame's own handling is skipped.
  if (theme_.Dispatch(message) || theme_.EraseSeeThrough(message)) return;
  inherited::Dispatch(message);
}

}  // namespace kestrune
