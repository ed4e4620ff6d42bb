#pragma once
// The link between a control and its action: the control shows the
// action's caption, enabled and visible state and hint, and its click runs
// the action, for as long as each of its values still equals the action's.
#include "framework/core/Actions.h"

namespace kestrune {

class TControl;

class TControlActionLink : public TActionLink {
public:
  explicit TControlActionLink(TControl* client);

  bool IsCaptionLinked() const override;
  bool IsEnabledLinked() const override;
  bool IsHintLinked() const override;
  bool IsVisibleLinked() const override;
  bool IsOnExecuteLinked() const override;

  void SetCaption(const std::string& value) override;
  void SetEnabled(bool value) override;
  void SetHint(const std::string& value) override;
  void SetVisible(bool value) override;

protected:
  void SetOnExecute(const TNotifyEvent& value) override;

private:
  TControl& Control() const;
};

}  // namespace kestrune
