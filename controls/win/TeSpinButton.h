#pragma once
// TTeSpinButton: the themed pair of up and down buttons. Declared here so
// that the class exists for the controls that name it; its look and
// behaviour come later.
#include "controls/win/TeControl.h"

namespace kestrune {

class TTeSpinButton : public TTeControl {
  KESTRUNE_CLASS(TTeSpinButton, TTeControl)
public:
  explicit TTeSpinButton(TComponent* owner);
  ~TTeSpinButton() override;
};

}  // namespace kestrune
