#pragma once
// TTePlatformStateForm: a skinned frame on a window whose minimize, maximize
// and restore are the platform's (an MDI child within its client, a form
// whose own WindowState rules). The frame is drawn and answered as TTeForm
// does; the platform's state commands pass to the window's own procedure,
// the frame shows the state the window is in, and a maximized window takes
// GetWorkArea measured with the themed margins, not the platform's.
#include <windows.h>

#include "forms/win/DefaultForm.h"

namespace kestrune {

class TTePlatformStateForm : public TTeForm {
  KESTRUNE_CLASS(TTePlatformStateForm, TTeForm)
public:
  explicit TTePlatformStateForm(TComponent* owner);
  ~TTePlatformStateForm() override;

  // No rollup and no tray: the platform has no such states.
  void DoRollup() override {}
  void DoMinimizeToTray() override {}

  void Dispatch(TMessage& message) override;
  void AfterMessage(TMessage& message, bool& handled) override;
  void Loaded() override;

protected:
  // The state the platform window is in.
  TTeWindowState PlatformState() const;
  void FollowPlatformState();
  // The window's state changed (after WM_SIZE); the base repaints the frame.
  virtual void PlatformStateChanged();
};

}  // namespace kestrune
