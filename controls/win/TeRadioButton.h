#pragma once
// TTeRadioButton: the check box's two-state sibling. Checking one (mouse,
// Space, accelerator or code) unchecks every other radio button of its
// parent, whether their windows exist yet or not; a checked one stays
// checked when clicked.
#include "controls/win/TeCheckControl.h"

namespace kestrune {

class TTeRadioButton : public TTeCheckControl {
  KESTRUNE_CLASS(TTeRadioButton, TTeCheckControl)
public:
  explicit TTeRadioButton(TComponent* owner);
  ~TTeRadioButton() override;

  static void DescribeProperties(TPropertyList& list);

  bool Checked() const { return checked_; }
  void SetChecked(bool value);

  void Toggle() override;

protected:
  TteCheckBoxSubclass MarkKind() const override { return TteCheckBoxSubclass::kcscRadioButton; }
  TTeCheckBoxState MarkState() const override {
    return checked_ ? TTeCheckBoxState::kcbsChecked : TTeCheckBoxState::kcbsUnChecked;
  }
  int CaptionFont(const TTeButtonLook& look) const override;

private:
  void UncheckSiblings();

  bool checked_ = false;
};

}  // namespace kestrune
