#pragma once
// TTeButton: the themed push button. It takes the focus, acts as its form's
// default (Enter) or cancel (Escape) button, clicks on its caption's
// accelerator, and hands ModalResult to its form when clicked.
//
// It draws with the theme's button operations when the theme in force has
// the button object, else in the classic code-drawn look. The press itself
// (mouse tracking, the Space key, a press cancelled from outside) is the
// portable TTeButtonPress; the state bytes and fonts come from ButtonStates.
#include <string>

#include "controls/ButtonBehaviour.h"
#include "controls/ButtonLayout.h"
#include "controls/ButtonTypes.h"
#include "controls/win/TeClickControl.h"
#include "framework/core/Alignment.h"
#include "framework/win/Graphics.h"

namespace kestrune {

class TteCustomThemeLink;

class TTeButton : public TTeClickControl {
  KESTRUNE_CLASS(TTeButton, TTeClickControl)
public:
  explicit TTeButton(TComponent* owner);
  ~TTeButton() override;

  static void DescribeProperties(TPropertyList& list);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool Default() const { return default_; }
  void SetDefault(bool value);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  // Enter presses this button now: no other button has the focus and it is
  // the default.
  bool ActiveDefault() const { return activeDefault_; }
  TTeButtonKind Kind() const { return kind_; }
  void SetKind(TTeButtonKind value);
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int value) { modalResult_ = value; }
  // The glyph strip: setting copies it, and a strip whose width is a
  // positive multiple of its height sets NumGlyphs (1 from five cells on).
  const TBitmap& Glyph() const { return glyph_; }
  void SetGlyph(const TBitmap& value);
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int value);
  TTeButtonLayout Layout() const { return layout_; }
  void SetLayout(TTeButtonLayout value);

  // The look the state bytes are chosen from.
  TTeButtonLook Look() const;
  // Grey glyph unless hot.
  bool BlackAndWhiteGlyph() const { return blackAndWhiteGlyph_; }
  void SetBlackAndWhiteGlyph(bool value);

  void Click() override;
  void Dispatch(TMessage& message) override;

protected:
  void PaintClient() override;
  virtual TRect GetContentRect();
  virtual TRect GetCaptionRect();
  virtual TRect GetGlyphRect();
  virtual void DrawFace();
  virtual void DrawGlyph();
  virtual void DrawCaption();

  void MouseMove(TShiftState shift, int x, int y) override;
  bool ReleaseInside(TPoint p) const override;
  void Act() override { Click(); }

private:
  bool HasThemeObject() const;
  TTeButtonContentInput ContentInput();
  void DrawClassicFace(TRect rect);
  void CMDialogKey(TMessage& message);
  void CMFocusChanged(TMessage& message);

  TAlignment alignment_ = TAlignment::taCenter;
  bool default_ = false;
  bool cancel_ = false;
  bool activeDefault_ = false;
  TTeButtonKind kind_ = TTeButtonKind::bkCustom;
  int modalResult_ = 0;
  TBitmap glyph_;
  bool blackAndWhiteGlyph_ = false;
  int numGlyphs_ = 1;
  TTeButtonLayout layout_ = TTeButtonLayout::blGlyphLeft;
};

}  // namespace kestrune
