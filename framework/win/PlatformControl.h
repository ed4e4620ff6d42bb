#pragma once
// The base of controls around a platform window class (edit, tab control,
// list view): the platform draws the window and handles its input, so the
// control leaves the mouse to it, and gives it the control's font whenever
// the window is made or the font changes.
#include "framework/win/WinControl.h"

namespace kestrune {

class TPlatformControl : public TWinControl {
  KESTRUNE_CLASS(TPlatformControl, TWinControl)
public:
  explicit TPlatformControl(TComponent* owner);

  void Dispatch(TMessage& message) override;

protected:
  void CreateWnd() override;

private:
  void SendFont(bool redraw);
};

}  // namespace kestrune
