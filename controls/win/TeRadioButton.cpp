#include "controls/win/TeRadioButton.h"

#include "controls/ButtonStates.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeRadioButton)

TTeRadioButton::TTeRadioButton(TComponent* owner) : TTeCheckControl(owner) {}

TTeRadioButton::~TTeRadioButton() { BeginDestruction(); }

void TTeRadioButton::DescribeProperties(TPropertyList& list) {
  list.Bool("Checked", &TTeRadioButton::Checked, &TTeRadioButton::SetChecked).Default(false);
}

void TTeRadioButton::SetChecked(bool value) {
  if (checked_ == value) return;
  checked_ = value;
  if (value) UncheckSiblings();
  if (!ComponentState().Contains(TComponentState::csLoading)) Click();
  Invalidate();
}

void TTeRadioButton::Toggle() { SetChecked(true); }

int TTeRadioButton::CaptionFont(const TTeButtonLook& look) const { return RadioCaptionFont(look); }

// All of the parent's children, with a window or not: a group set up before
// its window exists still has one button checked.
void TTeRadioButton::UncheckSiblings() {
  TWinControl* parent = Parent();
  if (!parent) return;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    auto* other = dynamic_cast<TTeRadioButton*>(parent->Controls(i));
    // Only the button checked hears a click.
    if (other && other != this && other->checked_) {
      other->checked_ = false;
      other->Invalidate();
    }
  }
}

}  // namespace kestrune
