#pragma once
// TTeCheckBox: the themed two- or three-state check box. Setting State
// raises OnClick (not while loading); a click or Space toggles it, through
// mixed only when AllowGrayed. With AutoSize the width follows the caption.
#include "controls/win/TeCheckControl.h"

namespace kestrune {

class TTeCheckBox : public TTeCheckControl {
  KESTRUNE_CLASS(TTeCheckBox, TTeCheckControl)
public:
  explicit TTeCheckBox(TComponent* owner);
  ~TTeCheckBox() override;

  static void DescribeProperties(TPropertyList& list);

  TTeCheckBoxState State() const { return state_; }
  void SetState(TTeCheckBoxState value);
  bool Checked() const { return state_ == TTeCheckBoxState::kcbsChecked; }
  void SetChecked(bool value) { SetState(value ? TTeCheckBoxState::kcbsChecked : TTeCheckBoxState::kcbsUnChecked); }
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool value) { allowGrayed_ = value; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) override;

  void Toggle() override;
  void Loaded() override;
  void Dispatch(TMessage& message) override;

protected:
  TteCheckBoxSubclass MarkKind() const override { return TteCheckBoxSubclass::kcscCheckBox; }
  TTeCheckBoxState MarkState() const override { return state_; }
  int CaptionFont(const TTeButtonLook& look) const override;

private:
  // The width the caption asks for, the height kept.
  void AdjustWidth();

  TTeCheckBoxState state_ = TTeCheckBoxState::kcbsUnChecked;
  bool allowGrayed_ = false;
  bool autoSize_ = false;
};

}  // namespace kestrune
