#include "controls/win/TeSpinButton.h"

#include "framework/core/ClassInfo.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeSpinButton)

TTeSpinButton::TTeSpinButton(TComponent* owner) : TTeControl(owner) {}

TTeSpinButton::~TTeSpinButton() = default;

}  // namespace kestrune
