/*
 * Implements the gap control. It starts at 8 by 29 pixels and keeps its theme binding subscribed
 * from construction to destruction. Any message the binding handles never reaches the base class,
 * and component notifications reach the binding after the base class has seen them.
 */
#include "controls/win/TeSpeedSpace.h"

#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeSpeedSpace)

TTeSpeedSpace::TTeSpeedSpace(TComponent* owner) : TTeGraphicControl(owner), theme_(*this) {
  SetBounds(0, 0, 8, 29);
  theme_.Subscribe();
}

TTeSpeedSpace::~TTeSpeedSpace() { theme_.Unsubscribe(); }

void TTeSpeedSpace::DescribeProperties(TPropertyList& list) { DescribeThemeBindingProperties<TTeSpeedSpace>(list); }

void TTeSpeedSpace::Dispatch(TMessage& message) {
  if (theme_.Dispatch(message)) return;
  inherited::Dispatch(message);
}

void TTeSpeedSpace::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  theme_.Notification(component, operation);
}

}  // namespace kestrune
