#pragma once
// TTeMessageIcon: the platform's stock icon of a message box kind (hand,
// question, exclamation, asterisk), drawn at the control's corner.
#include <windows.h>

#include "framework/win/GraphicControl.h"

namespace kestrune {

class TTeMessageIcon : public TGraphicControl {
  KESTRUNE_CLASS(TTeMessageIcon, TGraphicControl)
public:
  explicit TTeMessageIcon(TComponent* owner);

  // The box flags' icon bits (0x10 .. 0x40); anything else shows nothing.
  void SetIconFlags(UINT flags);
  // Whether the flags name an icon.
  static bool HasIcon(UINT flags);

protected:
  void Paint() override;

private:
  HICON icon_ = nullptr;  // shared by the platform: never destroyed
};

}  // namespace kestrune
