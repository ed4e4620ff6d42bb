/*
 * Implements TTeExtraGraphicControl, which draws a named object of the theme like TTeExtraControl
 * but can also point at a ThemeLink component. SetThemeLink goes through ReplaceReference.
 * Notification clears the pointer when that component is removed, and the destructor withdraws the
 * free notification, so the link has no dangling pointer to this control. A change of object or
 * link, and any WM_TETHEMECHANGE, only invalidates; drawing picks up the new theme on the next
 * paint.
 */
#include "controls/win/TeExtraGraphicControl.h"

#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeExtraGraphicControl)

TTeExtraGraphicControl::TTeExtraGraphicControl(TComponent* owner)
    : TTeGraphicControl(owner), themeObject_(kDefaultThemeObject) {}

// A link still held at destruction is told to stop notifying this control.
TTeExtraGraphicControl::~TTeExtraGraphicControl() {
  if (themeLink_) themeLink_->RemoveFreeNotification(this);
}

void TTeExtraGraphicControl::DescribeProperties(TPropertyList& list) {
  list.String("ThemeObject", &TTeExtraGraphicControl::ThemeObject, &TTeExtraGraphicControl::SetThemeObject)
      .NoDefault();
  list.Reference("ThemeLink", &TTeExtraGraphicControl::ThemeLink, &TTeExtraGraphicControl::SetThemeLink);
  list.String("Version_Extra", &TTeExtraGraphicControl::Version_Extra, &TTeExtraGraphicControl::SetVersion_Extra)
      .Stored(false);
}

void TTeExtraGraphicControl::SetThemeObject(const std::string& value) {
  if (themeObject_ == value) return;
  themeObject_ = value;
  Invalidate();
}

void TTeExtraGraphicControl::SetThemeLink(TteCustomThemeLink* value) {
  // When ReplaceReference reports that nothing changed, there is no repaint.
  if (!ReplaceReference(*this, themeLink_, value)) return;
  Invalidate();
}

void TTeExtraGraphicControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // The link being freed leaves a null link, and the control repaints without it.
  if (operation == TOperation::opRemove && component == themeLink_) {
    themeLink_ = nullptr;
    Invalidate();
  }
}

void TTeExtraGraphicControl::Dispatch(TMessage& message) {
  if (message.Msg == WM_TETHEMECHANGE) ThemeChanged(message);
  inherited::Dispatch(message);
}

void TTeExtraGraphicControl::ThemeChanged(const TMessage&) { Invalidate(); }

}  // namespace kestrune
