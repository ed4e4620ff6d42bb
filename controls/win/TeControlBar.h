#pragma once
// TTeControlBar: the themed bar that carries tool bars. Declared here so
// that the bars it carries can tell it as their parent; its own look and
// layout come later.
#include "controls/win/TeControl.h"

namespace kestrune {

class TTeControlBar : public TTeControl {
  KESTRUNE_CLASS(TTeControlBar, TTeControl)
public:
  explicit TTeControlBar(TComponent* owner);
  ~TTeControlBar() override;
};

}  // namespace kestrune
