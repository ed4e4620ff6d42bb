#pragma once
// TTeSpeedSpace: a gap among speed buttons. It draws nothing: the tool bar's
// face shows through it under every theme and without one.
#include <string>

#include "controls/win/TeGraphicControl.h"
#include "controls/win/ThemeBinding.h"

namespace kestrune {

class TTeSpeedSpace : public TTeGraphicControl {
  KESTRUNE_CLASS(TTeSpeedSpace, TTeGraphicControl)
public:
  explicit TTeSpeedSpace(TComponent* owner);
  ~TTeSpeedSpace() override;

  static void DescribeProperties(TPropertyList& list);

  KESTRUNE_THEME_BINDING_PROPERTIES

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void PaintControl() override {}

private:
  TTeThemeBinding theme_;
};

}  // namespace kestrune
