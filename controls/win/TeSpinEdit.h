#pragma once
// TTeSpinEdit: a numeric edit (integer, fixed-point or hexadecimal) with a
// spin button embedded at its side. Its value lives in its text: reading
// Value reads the text, writing it writes the text. Stepping works on the
// value itself (the spin button's 32-bit position only follows it), and
// every value is taken through the spin value rules: NaN is never stored,
// an infinity clamps to the limits or, without limits, is refused.
#include <string>

#include "controls/SpinValueText.h"
#include "controls/win/TeInplaceControlEdit.h"
#include "controls/win/TeSpinButton.h"

namespace kestrune {

// The decimal separator spin edits use: the user locale's unless a host (or
// a test) gives another. Returns the previous source.
using TSpinSeparatorSource = char16_t (*)();
TSpinSeparatorSource SetSpinSeparatorSource(TSpinSeparatorSource source);
char16_t SpinDecimalSeparator();

class TTeSpinEdit : public TTeInplaceControlEdit {
  KESTRUNE_CLASS(TTeSpinEdit, TTeInplaceControlEdit)
public:
  explicit TTeSpinEdit(TComponent* owner);
  ~TTeSpinEdit() override;

  static void DescribeProperties(TPropertyList& list);

  double Value() const;
  void SetValue(double value);
  double MinValue() const { return range_.Min; }
  void SetMinValue(double value);
  double MaxValue() const { return range_.Max; }
  void SetMaxValue(double value);
  double Increment() const { return increment_; }
  void SetIncrement(double value);
  double LargeStep() const { return largeStep_; }
  void SetLargeStep(double value) { largeStep_ = value; }
  int Decimal() const { return decimal_; }
  void SetDecimal(int value);
  TTeSpinValueType ValueType() const { return valueType_; }
  void SetValueType(TTeSpinValueType value);
  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool value);
  bool ArrowKeys() const { return arrowKeys_; }
  void SetArrowKeys(bool value) { arrowKeys_ = value; }
  bool EnabledSlider() const;
  void SetEnabledSlider(bool value);

  TTeSpinButton* SpinButton();

  // One step up or down by Increment (a beep when read-only).
  void StepUp() { Step(increment_, true); }
  void StepDown() { Step(increment_, false); }

  TTeSpinChangingEvent OnChanging;
  TNotifyEvent OnUpClick;
  TNotifyEvent OnDownClick;

  void Loaded() override;
  void Dispatch(TMessage& message) override;

protected:
  TTeControl* CreateButton() override;
  void Changed(bool textChanged) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char16_t& key) override;

private:
  bool Loading() const;
  TTeSpinFormat Format() const;
  // The text for value, without any event; false when the value is refused.
  bool WriteText(double value);
  void Step(double by, bool up);
  // The value clamped to the limits, written when that changed it.
  void ClampValue();
  void FollowWithSpin();
  void UpClicked(TObject*) { StepUp(); }
  void DownClicked(TObject*) { StepDown(); }
  void SpinChanging(TObject*, bool& allow);
  void ButtonPressed(TObject*);

  TTeSpinRange range_;
  double increment_ = 1;
  double largeStep_ = 10;
  int decimal_ = 2;
  TTeSpinValueType valueType_ = TTeSpinValueType::vtInteger;
  bool editorEnabled_ = true;
  bool arrowKeys_ = true;
  bool raiseChange_ = false;
  bool followingSpin_ = false;
  bool hasPending_ = false;
  double pending_ = 0;
  TTeEditMenuItems keptMenu_;
};

// Makes TTeInplaceControlEdit and TTeSpinEdit known to descriptions.
void RegisterSpinEditClasses();

}  // namespace kestrune
