/*
 * Each Is...Linked check holds only when the base link allows it and the control's current value
 * still equals the action's. Each Set... writes to the control only when its check holds, so a
 * value changed on the control alone stops following the action.
 */
#include "framework/win/ControlActionLink.h"

#include "framework/win/Control.h"

namespace kestrune {

TControlActionLink::TControlActionLink(TControl* client) : TActionLink(client) {}

// client_ holds the control given to the constructor, and this casts it back to TControl.
TControl& TControlActionLink::Control() const { return *static_cast<TControl*>(client_); }

bool TControlActionLink::IsCaptionLinked() const {
  return TActionLink::IsCaptionLinked() && Control().Caption() == CustomAction()->Caption();
}
bool TControlActionLink::IsEnabledLinked() const {
  return TActionLink::IsEnabledLinked() && Control().Enabled() == CustomAction()->Enabled();
}
bool TControlActionLink::IsHintLinked() const {
  return TActionLink::IsHintLinked() && Control().Hint() == CustomAction()->Hint();
}
bool TControlActionLink::IsVisibleLinked() const {
  return TActionLink::IsVisibleLinked() && Control().Visible() == CustomAction()->Visible();
}
bool TControlActionLink::IsOnExecuteLinked() const {
  return TActionLink::IsOnExecuteLinked() && Control().OnClick == action_->OnExecute();
}

void TControlActionLink::SetCaption(const std::string& value) {
  // The check compares the control's caption as it stands before the write, so the new value
  // reaches only a control still showing the action's caption.
  if (IsCaptionLinked()) Control().SetCaption(value);
}
void TControlActionLink::SetEnabled(bool value) {
  if (IsEnabledLinked()) Control().SetEnabled(value);
}
void TControlActionLink::SetHint(const std::string& value) {
  if (IsHintLinked()) Control().SetHint(value);
}
void TControlActionLink::SetVisible(bool value) {
  if (IsVisibleLinked()) Control().SetVisible(value);
}
void TControlActionLink::SetOnExecute(const TNotifyEvent& value) {
  if (IsOnExecuteLinked()) Control().OnClick = value;
}

}  // namespace kestrune
