#pragma once
// TTeSpeedDivider: the separator line among speed buttons: the theme's
// tool-bar separator part, else the platform's "Toolbar" separator, else an
// etched line drawn by code across the middle of its longer side.
#include <string>

#include "controls/win/TeGraphicControl.h"
#include "controls/win/ThemeBinding.h"

namespace kestrune {

class TTeSpeedDivider : public TTeGraphicControl {
  KESTRUNE_CLASS(TTeSpeedDivider, TTeGraphicControl)
public:
  explicit TTeSpeedDivider(TComponent* owner);
  ~TTeSpeedDivider() override;

  static void DescribeProperties(TPropertyList& list);

  KESTRUNE_THEME_BINDING_PROPERTIES
  // A line from top to bottom (on a horizontal bar) when higher than wide.
  bool Upright() const { return Height() > Width(); }

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void PaintControl() override;

private:
  void DrawEtchedLine();

  TTeThemeBinding theme_;
};

}  // namespace kestrune
