#pragma once
// THintWindow: the small pop-up that shows a control's short hint near the
// pointer. It never takes the activation or the focus.
#include <string>

#include "framework/win/CustomControl.h"

namespace kestrune {

class THintWindow : public TCustomControl {
  KESTRUNE_CLASS(THintWindow, TCustomControl)
public:
  explicit THintWindow(TComponent* owner);

  // The window's size for hint at most maxWidth wide (text wraps at words),
  // placed at (0, 0).
  virtual TRect CalcHintRect(int maxWidth, const std::string& hint);
  // Shows hint in rect (screen coordinates), above every other window.
  virtual void ActivateHint(const TRect& rect, const std::string& hint);
  // Hides the window (it is made again on the next hint).
  void ReleaseHandle();

protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
};

}  // namespace kestrune
