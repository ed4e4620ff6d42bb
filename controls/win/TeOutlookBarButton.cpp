#include "controls/win/TeOutlookBarButton.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeOutlookBarButton)

TTeOutlookBarButton::TTeOutlookBarButton(TComponent* owner) : TTeSpeedButton(owner) {
  SetLayout(TTeButtonLayout::blGlyphTop);
  SetBounds(0, 0, 64, 64);
}

TTeOutlookBarButton::~TTeOutlookBarButton() = default;

void TTeOutlookBarButton::DescribeProperties(TPropertyList& list) {
  // Its own creation value is the default, so the speed button's is written.
  list.Enum("Layout", &TTeOutlookBarButton::Layout, &TTeOutlookBarButton::SetLayout)
      .Default(TTeButtonLayout::blGlyphTop);
}

}  // namespace kestrune
