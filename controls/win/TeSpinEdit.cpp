/*
 * Implements the spin edit, whose value lives only in its text. SetValue formats a value through
 * SpinValueToText, raises OnChanging, writes the old text back on a veto, and then makes the
 * embedded spin button follow with a truncated position. The spin button's clicks are rebound to
 * this control's stepping. Its OnChanging carries slider moves into the text, with followingSpin_
 * separating those moves from the ones SetValue causes. Values set while loading wait for Loaded,
 * and the value is clamped on Enter and on focus loss.
 */
#include "controls/win/TeSpinEdit.h"

#include <algorithm>
#include <cmath>

#include "controls/SpinSteps.h"
#include "controls/win/TeSpinPartButton.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeSpinEdit)

void RegisterSpinEditClasses() { RegisterClasses<TTeInplaceControlEdit, TTeSpinEdit>(); }

namespace {

char16_t LocaleSeparator() {
  wchar_t buffer[8] = {};
  // GetLocaleInfoW counts the terminating null, so 2 means a single character. A failure returns 0
  // and falls back to '.'.
  const int length = ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 8);
  // A separator of more than one character cannot be typed as one key.
  return length == 2 ? static_cast<char16_t>(buffer[0]) : u'.';
}

TSpinSeparatorSource separatorSource = &LocaleSeparator;

const TTeEditMenuItems kEditingItems{TTeEditMenuItem::emUndo, TTeEditMenuItem::emCut, TTeEditMenuItem::emPaste,
                                     TTeEditMenuItem::emDelete};

}  // namespace

TSpinSeparatorSource SetSpinSeparatorSource(TSpinSeparatorSource source) {
  const TSpinSeparatorSource previous = separatorSource;
  // Passing null restores the locale reader.
  separatorSource = source ? source : &LocaleSeparator;
  return previous;
}

char16_t SpinDecimalSeparator() { return separatorSource(); }

TTeSpinEdit::TTeSpinEdit(TComponent* owner) : TTeInplaceControlEdit(owner) {
  SetText(u"0");
  TTeSpinButton* spin = SpinButton();
  // The spin edit steps its own value: the buttons' clicks are its.
  spin->UpButton()->OnClick = TNotifyEvent::Bind<&TTeSpinEdit::UpClicked>(this);
  spin->DownButton()->OnClick = TNotifyEvent::Bind<&TTeSpinEdit::DownClicked>(this);
  spin->UpButton()->OnPress = TNotifyEvent::Bind<&TTeSpinEdit::ButtonPressed>(this);
  spin->DownButton()->OnPress = TNotifyEvent::Bind<&TTeSpinEdit::ButtonPressed>(this);
  // Slider moves change the spin button's position, and this hook carries each one into the text.
  spin->OnChanging = TTeSpinChangingEvent::Bind<&TTeSpinEdit::SpinChanging>(this);
}

TTeSpinEdit::~TTeSpinEdit() = default;

void TTeSpinEdit::DescribeProperties(TPropertyList& list) {
  list.Float("Value", &TTeSpinEdit::Value, &TTeSpinEdit::SetValue).Default(0.0);
  list.Float("MinValue", &TTeSpinEdit::MinValue, &TTeSpinEdit::SetMinValue).Default(0.0);
  list.Float("MaxValue", &TTeSpinEdit::MaxValue, &TTeSpinEdit::SetMaxValue).Default(0.0);
  list.Float("Increment", &TTeSpinEdit::Increment, &TTeSpinEdit::SetIncrement).Default(1.0);
  list.Float("LargeStep", &TTeSpinEdit::LargeStep, &TTeSpinEdit::SetLargeStep).Default(10.0);
  list.Int("Decimal", &TTeSpinEdit::Decimal, &TTeSpinEdit::SetDecimal).Default(2);
  list.Enum("ValueType", &TTeSpinEdit::ValueType, &TTeSpinEdit::SetValueType).Default(TTeSpinValueType::vtInteger);
  list.Bool("EditorEnabled", &TTeSpinEdit::EditorEnabled, &TTeSpinEdit::SetEditorEnabled).Default(true);
  list.Bool("ArrowKeys", &TTeSpinEdit::ArrowKeys, &TTeSpinEdit::SetArrowKeys).Default(true);
  // A new spin edit has no slider: true is written, so it comes back true.
  list.Bool("EnabledSlider", &TTeSpinEdit::EnabledSlider, &TTeSpinEdit::SetEnabledSlider).Default(false);
}

TTeControl* TTeSpinEdit::CreateButton() { return new TTeSpinButton(this); }

// The cast relies on CreateButton always making a TTeSpinButton.
TTeSpinButton* TTeSpinEdit::SpinButton() { return static_cast<TTeSpinButton*>(Button()); }

bool TTeSpinEdit::Loading() const { return ComponentState().Contains(TComponentState::csLoading); }

TTeSpinFormat TTeSpinEdit::Format() const { return {valueType_, decimal_, SpinDecimalSeparator()}; }

void TTeSpinEdit::Loaded() {
  inherited::Loaded();
  // A value set during loading is applied once, after all properties are read, so it meets the
  // loaded limits and format.
  if (!hasPending_) return;
  hasPending_ = false;
  SetValue(pending_);
}

// --- Value.

double TTeSpinEdit::Value() const {
  // While loading, Value reads 0 whatever the text holds.
  if (Loading()) return 0;
  return SpinReadValue(TTeEdit::Text(), Format(), range_);
}

bool TTeSpinEdit::WriteText(double value) {
  const std::optional<std::u16string> text = SpinValueToText(value, Format(), range_);
  if (!text) return false;
  SetText(*text);
  return true;
}

void TTeSpinEdit::SetValue(double value) {
  if (Loading()) {
    pending_ = value;
    hasPending_ = true;
    return;
  }
  // A refused value changes nothing, and the spin button is not touched either.
  if (!SpinAcceptValue(value, range_)) return;
  const double old = Value();
  if (value != old) {
    // raiseChange_ is true only around this write, so Changed passes on this text change and no
    // other.
    raiseChange_ = true;
    const bool written = WriteText(value);
    raiseChange_ = false;
    // If the formatter refuses the value, no OnChanging is raised.
    if (!written) return;
    bool allow = true;
    OnChanging(this, allow);
    // The restoring write runs with raiseChange_ false, so it reports no change.
    if (!allow) WriteText(old);
  }
  // The spin button also follows when the value was unchanged or vetoed, so its position always
  // matches the text.
  FollowWithSpin();
}

void TTeSpinEdit::FollowWithSpin() {
  // followingSpin_ makes SpinChanging ignore the OnChanging that the spin button raises for this
  // move.
  followingSpin_ = true;
  SpinButton()->SetPosition(SpinTruncToInt32(Value()));
  followingSpin_ = false;
}

void TTeSpinEdit::SpinChanging(TObject*, bool& allow) {
  if (followingSpin_) return;
  // The slider moved the spin button: its position is the value now.
  const double old = Value();
  raiseChange_ = true;
  WriteText(SpinButton()->Position());
  raiseChange_ = false;
  bool allowed = true;
  OnChanging(this, allowed);
  if (allowed) return;
  // On a veto the old text returns, and allow false makes the spin button restore its own
  // position.
  WriteText(old);
  allow = false;
}

void TTeSpinEdit::ButtonPressed(TObject*) {
  if (CanFocus() && !Focused()) SetFocus();
}

void TTeSpinEdit::Changed(bool textChanged) {
  // Only a value written in code tells of a change; typing does not.
  inherited::Changed(textChanged && raiseChange_);
}

void TTeSpinEdit::ClampValue() {
  if (!range_.Active()) return;
  const double value = Value();
  // min and max allow for reversed limits: with Min 10, Max 0 and a value of 15, the result is 10.
  const double clamped = std::clamp(value, std::min(range_.Min, range_.Max), std::max(range_.Min, range_.Max));
  if (clamped != value) SetValue(clamped);
}

void TTeSpinEdit::Step(double by, bool up) {
  // Read-only stepping only beeps; neither click event is raised.
  if (ReadOnly()) {
    Beep();
    return;
  }
  const double value = Value();
  // Stepping goes through SetValue, with its checks and veto. The click event follows either way.
  SetValue(up ? value + by : value - by);
  if (up) {
    OnUpClick(this);
  } else {
    OnDownClick(this);
  }
}

// --- Properties.

void TTeSpinEdit::SetMinValue(double value) {
  if (std::isnan(value) || value == range_.Min) return;
  range_.Min = value;
  // The spin button gets the limit truncated to 32 bits.
  SpinButton()->SetMin(SpinTruncToInt32(value));
}

void TTeSpinEdit::SetMaxValue(double value) {
  if (std::isnan(value) || value == range_.Max) return;
  range_.Max = value;
  SpinButton()->SetMax(SpinTruncToInt32(value));
}

void TTeSpinEdit::SetIncrement(double value) {
  if (!std::isfinite(value)) return;
  // Non-float types keep a whole increment, which the spin button gets truncated to 32 bits.
  if (valueType_ != TTeSpinValueType::vtFloat) value = SpinWholeIncrement(value);
  if (value == increment_) return;
  increment_ = value;
  SpinButton()->SetIncrement(SpinTruncToInt32(value));
}

void TTeSpinEdit::SetDecimal(int value) {
  value = std::clamp(value, 0, 255);
  // The value is read with the old decimal count before decimal_ changes, then written again with
  // the new one.
  const double current = Value();
  decimal_ = value;
  if (!Loading()) WriteText(current);
}

void TTeSpinEdit::SetValueType(TTeSpinValueType value) {
  if (valueType_ == value) return;
  // The current value, read the old way, is written again the new way.
  const double current = Value();
  valueType_ = value;
  // Leaving float re-applies the increment, so it becomes a whole number.
  if (value != TTeSpinValueType::vtFloat) SetIncrement(increment_);
  if (!Loading()) WriteText(current);
}

void TTeSpinEdit::SetEditorEnabled(bool value) {
  if (editorEnabled_ == value) return;
  editorEnabled_ = value;
  if (!value) {
    // The menu options are kept at the moment editing is disabled, and enabling restores exactly
    // those. Changes made in between are lost.
    keptMenu_ = ContextMenuOptions();
    SetContextMenuOptions(keptMenu_ - kEditingItems);
  } else {
    SetContextMenuOptions(keptMenu_);
  }
}

// The const_cast is there because SpinButton is not const.
bool TTeSpinEdit::EnabledSlider() const { return const_cast<TTeSpinEdit*>(this)->SpinButton()->EnabledSlider(); }

void TTeSpinEdit::SetEnabledSlider(bool value) { SpinButton()->SetEnabledSlider(value); }

// --- Keys.

void TTeSpinEdit::KeyDown(WORD& key, TShiftState shift) {
  if (!editorEnabled_) {
    // With the editor disabled, keys that edit text are swallowed: Backspace, Delete, Ctrl+Insert
    // or Shift+Insert, and Ctrl+V, Ctrl+X or Ctrl+Z with no other modifier.
    const bool swallowed = key == VK_BACK || key == VK_DELETE ||
                           (key == VK_INSERT && (OnlyShift(shift, TShiftStateFlag::ssCtrl) ||
                                                 OnlyShift(shift, TShiftStateFlag::ssShift))) ||
                           ((key == 'V' || key == 'X' || key == 'Z') && OnlyShift(shift, TShiftStateFlag::ssCtrl));
    if (swallowed) {
      key = 0;
      return;
    }
  }
  if (arrowKeys_) {
    // Up and Down step by Increment, and Page Up and Page Down by LargeStep. Each key is consumed.
    switch (key) {
      case VK_UP: key = 0; StepUp(); return;
      case VK_DOWN: key = 0; StepDown(); return;
      case VK_PRIOR: key = 0; Step(largeStep_, true); return;
      case VK_NEXT: key = 0; Step(largeStep_, false); return;
      default: break;
    }
  }
  if (key == VK_RETURN) {
    key = 0;
    // Enter is consumed and only clamps the value.
    ClampValue();
    return;
  }
  inherited::KeyDown(key, shift);
}

void TTeSpinEdit::KeyPress(char16_t& key) {
  // A key already cleared by KeyDown is ignored.
  if (key == 0) return;
  // A minus sign is only possible when MinValue is below zero; SpinTypedChar decides each
  // character.
  const TTeSpinTyping typing{valueType_, SpinDecimalSeparator(), editorEnabled_, range_.Min < 0};
  const TTeSpinKey result = SpinTypedChar(key, TTeEdit::Text(), static_cast<std::size_t>(Model().Caret()), typing);
  switch (result.Action) {
    case TTeSpinKeyAction::skaRefuse:
      key = 0;
      Beep();
      return;
    case TTeSpinKeyAction::skaStepOver: {
      key = 0;
      // The caret moves one place right and nothing is inserted.
      const int next = Model().Caret() + 1;
      SetSelection(next, next);
      return;
    }
    default: break;
  }
  // The character passed on may differ from the one typed.
  key = result.Char;
  inherited::KeyPress(key);
}

void TTeSpinEdit::Dispatch(TMessage& message) {
  // Enter clamps before the form sees it as a dialog key (its default
  // button then reads the clamped value).
  if (message.Msg == CN_KEYDOWN && message.WParam == VK_RETURN) ClampValue();
  if (message.Msg == WM_KILLFOCUS) {
    inherited::Dispatch(message);
    // Clamping runs after the base class has handled the focus loss.
    ClampValue();
    return;
  }
  inherited::Dispatch(message);
}

}  // namespace kestrune
