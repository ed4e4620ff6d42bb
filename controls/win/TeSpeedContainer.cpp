/*
 * Wires the theme binding into the container. It subscribes when built and unsubscribes when
 * destroyed, offers each message to the binding before the inherited dispatch, and passes
 * notifications on after the inherited handling. While a theme is in force, painting shows the
 * parent's background.
 */
#include "controls/win/TeSpeedContainer.h"

#include "controls/win/ParentBackground.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeSpeedContainer)

TTeSpeedContainer::TTeSpeedContainer(TComponent* owner) : TTeControl(owner), theme_(*this) {
  // Lets the container hold child controls, such as its speed buttons.
  SetControlStyle(ControlStyle() + TControlStyleFlag::csAcceptsControls);
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
  theme_.Subscribe();
}

TTeSpeedContainer::~TTeSpeedContainer() { theme_.Unsubscribe(); }

void TTeSpeedContainer::DescribeProperties(TPropertyList& list) {
  DescribeThemeBindingProperties<TTeSpeedContainer>(list);
}

void TTeSpeedContainer::Dispatch(TMessage& message) {
  // Messages the binding claims stop here; the rest go to the inherited dispatch.
  if (theme_.Dispatch(message)) return;
  inherited::Dispatch(message);
}

void TTeSpeedContainer::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  theme_.Notification(component, operation);
}

void TTeSpeedContainer::PaintClient() {
  // With a theme set, only the parent's background is drawn and the inherited painting is skipped.
  if (SeeThrough()) {
    DrawParentBackground(*this, Canvas().Handle());
    return;
  }
  inherited::PaintClient();
}

}  // namespace kestrune
