#pragma once
// TTeDefaultForm2 and TTeForm2: the second-generation skinning component.
// It skins the frame as TTeForm does, but holds no frame settings of its
// own: border style, border icons and window state are the form's, and its
// caption buttons act through the form (its WindowState, the application's
// minimize for the main form). No rollup, tray, blending, shadow, snapping or
// show animation.
#include <windows.h>

#include "forms/win/PlatformStateForm.h"

namespace kestrune {

// The frame settings a form's own border style and icons stand for.
TTeBorderStyle SkinBorderStyleOf(TFormBorderStyle style);
TTeBorderIcons SkinBorderIconsOf(TBorderIcons icons);

class TTeDefaultForm2 : public TTePlatformStateForm {
  KESTRUNE_CLASS(TTeDefaultForm2, TTePlatformStateForm)
public:
  explicit TTeDefaultForm2(TComponent* owner);
  ~TTeDefaultForm2() override;

  void DoMaximize() override;
  void DoMinimize() override;
  void DoRestore() override;

  void Loaded() override;
  void ControlHooked() override;

protected:
  TFormBorderStyle MirroredBorderStyle() const override;

private:
  // Border style and icons taken from the form.
  void ReadFormFrame();
};

class TTeForm2 : public TTeDefaultForm2 {
  KESTRUNE_CLASS(TTeForm2, TTeDefaultForm2)
public:
  using TTeDefaultForm2::TTeDefaultForm2;
};

// TTeForm2 and the MDI child component, for descriptions to name.
void RegisterPlatformStateFormClasses();

}  // namespace kestrune
