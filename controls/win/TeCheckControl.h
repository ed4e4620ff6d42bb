#pragma once
// TTeCheckControl: what the themed check box and radio button share: a mark
// beside a caption, pressed by the mouse (with capture) or the Space key,
// acting on release; the caption's accelerator focuses and acts. Drawing
// goes through the theme's check-box operations (kind 0 check box, 1 radio
// button) when the theme in force has the object, else through the
// platform's frame controls. What the mark shows and what acting does are
// the derived class's.
#include <string>

#include "controls/ButtonBehaviour.h"
#include "controls/ButtonLayout.h"
#include "controls/ButtonTypes.h"
#include "controls/win/TeClickControl.h"
#include "engine/ThemeRecords.h"

namespace kestrune {

class TteCustomThemeLink;
class TteTheme;

class TTeCheckControl : public TTeClickControl {
  KESTRUNE_CLASS(TTeCheckControl, TTeClickControl)
public:
  explicit TTeCheckControl(TComponent* owner);
  ~TTeCheckControl() override;

  static void DescribeProperties(TPropertyList& list);

  TTeLeftRight Alignment() const { return alignment_; }
  void SetAlignment(TTeLeftRight value);
  TTeButtonLook Look() const;
  // The mark's size: the theme's, else 13 x 13.
  virtual TSize GetCheckSize();
  // What a click does to the mark.
  virtual void Toggle() = 0;

  void Dispatch(TMessage& message) override;

protected:
  // The theme's subject kind, the state the mark shows and the caption font.
  virtual TteCheckBoxSubclass MarkKind() const = 0;
  virtual TTeCheckBoxState MarkState() const = 0;
  virtual int CaptionFont(const TTeButtonLook& look) const = 0;

  void PaintClient() override;
  virtual void DrawCheck();
  virtual void DrawCaption();
  // The caption measured as size adjustment measures it, placed by the mark.
  TRect CaptionRect();
  bool ReleaseInside(TPoint p) const override;
  void Act() override { Toggle(); }


  bool HasThemeObject() const;
  TteTheme* Theme() const;

private:
  TTeLeftRight alignment_ = TTeLeftRight::kalLeftJustify;
};

}  // namespace kestrune
