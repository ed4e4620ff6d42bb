#include "controls/win/TeControlBar.h"

#include "framework/core/ClassInfo.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeControlBar)

TTeControlBar::TTeControlBar(TComponent* owner) : TTeControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyleFlag::csAcceptsControls);
}

TTeControlBar::~TTeControlBar() = default;

}  // namespace kestrune
