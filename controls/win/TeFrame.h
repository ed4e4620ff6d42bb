#pragma once
// TTeFrame: a frame that joins its form's skin: while a theme is in force
// it paints no face of its own but what its form shows behind it (the
// skinned client), so a frame on a skinned form looks part of it.
#include <string>

#include "controls/win/ThemeBinding.h"
#include "framework/win/ScrollBox.h"

namespace kestrune {

class TTeFrame : public TFrame {
  KESTRUNE_CLASS(TTeFrame, TFrame)
public:
  explicit TTeFrame(TComponent* owner);
  ~TTeFrame() override;

  static void DescribeProperties(TPropertyList& list);

  KESTRUNE_THEME_BINDING_PROPERTIES

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

private:
  TTeThemeBinding theme_;
};

}  // namespace kestrune
