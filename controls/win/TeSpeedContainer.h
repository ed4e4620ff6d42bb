#pragma once
// TTeSpeedContainer: a plain holder of speed buttons. It has no subject of
// its own: while a theme is in force it shows what lies behind it, so its
// buttons sit on the skinned look around it; otherwise its colour.
#include <string>

#include "controls/win/TeControl.h"
#include "controls/win/ThemeBinding.h"

namespace kestrune {

class TTeSpeedContainer : public TTeControl {
  KESTRUNE_CLASS(TTeSpeedContainer, TTeControl)
public:
  explicit TTeSpeedContainer(TComponent* owner);
  ~TTeSpeedContainer() override;

  static void DescribeProperties(TPropertyList& list);

  KESTRUNE_THEME_BINDING_PROPERTIES
  bool SeeThrough() const { return theme_.Theme() != nullptr; }

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void PaintClient() override;

private:
  TTeThemeBinding theme_;
};

}  // namespace kestrune
