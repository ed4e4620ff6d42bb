#pragma once
// The action link of a menu-like client: an item with a caption, checked,
// enabled and visible states, a hint, help context, image index, shortcut
// and an OnClick handler. A property follows the action while the client's
// value equals the action's; the client's caption is compared and set
// through ActionCaptionOf and SetActionCaption, so that a client may keep
// its caption in another encoding.
#include <string>

#include "framework/core/Actions.h"

namespace kestrune {

template <typename TClient>
class TClientActionLink : public TActionLink {
public:
  explicit TClientActionLink(TClient* client) : TActionLink(client) {}

  bool IsCaptionLinked() const override {
    return TActionLink::IsCaptionLinked() && ActionCaptionOf(Item()) == CustomAction()->Caption();
  }
  bool IsCheckedLinked() const override {
    return TActionLink::IsCheckedLinked() && Item().Checked() == CustomAction()->Checked();
  }
  bool IsEnabledLinked() const override {
    return TActionLink::IsEnabledLinked() && Item().Enabled() == CustomAction()->Enabled();
  }
  bool IsHelpContextLinked() const override {
    return TActionLink::IsHelpContextLinked() && Item().HelpContext() == CustomAction()->HelpContext();
  }
  bool IsHintLinked() const override { return TActionLink::IsHintLinked() && Item().Hint() == CustomAction()->Hint(); }
  bool IsImageIndexLinked() const override {
    return TActionLink::IsImageIndexLinked() && Item().ImageIndex() == CustomAction()->ImageIndex();
  }
  bool IsShortCutLinked() const override {
    return TActionLink::IsShortCutLinked() && Item().ShortCut() == CustomAction()->ShortCut();
  }
  bool IsVisibleLinked() const override {
    return TActionLink::IsVisibleLinked() && Item().Visible() == CustomAction()->Visible();
  }
  bool IsOnExecuteLinked() const override {
    return TActionLink::IsOnExecuteLinked() && Item().OnClick == action_->OnExecute();
  }

  void SetCaption(const std::string& value) override {
    if (IsCaptionLinked()) SetActionCaption(Item(), value);
  }
  void SetChecked(bool value) override {
    if (IsCheckedLinked()) Item().SetChecked(value);
  }
  void SetEnabled(bool value) override {
    if (IsEnabledLinked()) Item().SetEnabled(value);
  }
  void SetHelpContext(int value) override {
    if (IsHelpContextLinked()) Item().SetHelpContext(value);
  }
  void SetHint(const std::string& value) override {
    if (IsHintLinked()) Item().SetHint(value);
  }
  void SetImageIndex(int value) override {
    if (IsImageIndexLinked()) Item().SetImageIndex(value);
  }
  void SetShortCut(TShortCut value) override {
    if (IsShortCutLinked()) Item().SetShortCut(value);
  }
  void SetVisible(bool value) override {
    if (IsVisibleLinked()) Item().SetVisible(value);
  }

protected:
  void SetOnExecute(const TNotifyEvent& value) override {
    if (IsOnExecuteLinked()) Item().OnClick = value;
  }
  TClient& Item() const { return *static_cast<TClient*>(client_); }
};

}  // namespace kestrune
