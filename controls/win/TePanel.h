#pragma once
// TTePanel: a panel drawn by the theme's panel object when the theme has
// one (kind 1 when its outer bevel is lowered, else 0): the panel, its
// caption in the theme's panel font, its children inside the theme's client
// rectangle. Without one, while the platform's visual style is in force, a
// bevelled panel is framed by the style's group frame in its state (the
// face the panel's colour, the caption the style's text); otherwise it keeps
// the framework panel's bevelled look.
#include <string>

#include "controls/win/ThemeBinding.h"
#include "engine/ThemeRecords.h"
#include "framework/win/Panel.h"

namespace kestrune {

class TTePanel : public TPanel {
  KESTRUNE_CLASS(TTePanel, TPanel)
public:
  explicit TTePanel(TComponent* owner);
  ~TTePanel() override;

  static void DescribeProperties(TPropertyList& list);

  KESTRUNE_THEME_BINDING_PROPERTIES

  // The panel kind asked of the theme.
  TteSubclass Kind() const;
  bool HasThemeObject() const;

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void Paint() override;
  void AdjustClientRect(TRect& rect) override;

private:
  // False when the platform's style does not draw the panel.
  bool PaintPlatformLook();

  TTeThemeBinding theme_;
};

}  // namespace kestrune
