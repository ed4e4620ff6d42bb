#pragma once
// TTeButton: the themed push button. It takes the focus, acts as its form's
// default (Enter) or cancel (Escape) button, clicks on its caption's
// accelerator, and hands ModalResult to its form when clicked.
//
// It draws with the theme's button operations when the theme in force has
// the button object, else in the classic code-drawn look. The press itself
// (mouse tracking, the Space key, a press cancelled from outside) is the
// portable TTeButtonPress; the state bytes and fonts come from ButtonStates.
//
// With FXEnabled the change between the normal and the hot look fades in
// 100 ms, in a transition slot the button keeps for its whole life. A button
// that got no slot changes its look at once. Any paint of its window stops a
// running fade first, so the last frame never hides a newer look.
#include <string>

#include "bitmap/TteBitmap.h"
#include "controls/ButtonBehaviour.h"
#include "controls/ButtonLayout.h"
#include "controls/ButtonTypes.h"
#include "controls/FontOptions.h"
#include "controls/win/ButtonImages.h"
#include "controls/win/TeClickControl.h"
#include "effects/AnimationRec.h"
#include "framework/core/Alignment.h"
#include "framework/win/Graphics.h"

namespace kestrune {

class TFontOptionsScope;
class TteCustomThemeLink;
class TteTheme;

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
  // The glyph's source while Glyph is empty: image ImageIndex of Images.
  TCustomImageList* Images() const { return images_.Images(); }
  void SetImages(TCustomImageList* value);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int value);

  // The look the state bytes are chosen from.
  TTeButtonLook Look() const;
  // Grey glyph unless hot.
  bool BlackAndWhiteGlyph() const { return blackAndWhiteGlyph_; }
  void SetBlackAndWhiteGlyph(bool value);

  // Applied to the caption font; a change shows at the next repaint.
  const TTeFontOptions& FontOptions() const { return fontOptions_; }
  TTeFontOptions& FontOptions() { return fontOptions_; }
  void SetFontOptions(const TTeFontOptions& value) { fontOptions_.Assign(value); }

  // Hover fades.
  bool FXEnabled() const { return fxEnabled_; }
  void SetFXEnabled(bool value) { fxEnabled_ = value; }
  // The transition slot kept for the fades; -1 when none was free.
  int AnimationSlot() const { return slot_; }

  void Click() override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void PaintClient() override;
  // The action's image index too, besides what every control takes.
  void ActionChange(TObject* sender, bool checkDefaults) override;
  // After the action's values, the theme's bounds for the object.
  void Loaded() override;
  virtual TRect GetContentRect();
  virtual TRect GetCaptionRect();
  virtual TRect GetGlyphRect();
  virtual void DrawFace();
  virtual void DrawGlyph();
  virtual void DrawCaption();

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyUp(WORD& key, TShiftState shift) override;
  void HoverChange(TMessage& message) override;
  bool ReleaseInside(TPoint p) const override;
  void Act() override { Click(); }

private:
  bool HasThemeObject() const;
  // The theme in force when it has the button object, else none.
  TteTheme* ObjectTheme() const;
  // The canvas draws with the caption font of the state (the theme's when
  // theme is given, else the control's), FontOptions applied, while the
  // result lives: layout and caption measure the same text.
  TFontOptionsScope CaptionFont(TteTheme* theme);
  void FontOptionsChanged(TObject*);
  TTeButtonContentInput ContentInput();
  void DrawClassicFace(TRect rect);
  void CMDialogKey(TMessage& message);
  void CMFocusChanged(TMessage& message);
  bool CanFade() const;
  void StopFade();
  // The button as it looks now, painted whole into frame.
  void RenderFrame(TteBitmap& frame);
  void ImagesChanged(TObject*) { Invalidate(); }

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
  TButtonImages images_{*this, TNotifyEvent::Bind<&TTeButton::ImagesChanged>(this)};
  int imageIndex_ = -1;
  // The image-list glyph of the paint under way.
  TBitmap imageGlyph_;
  TteBitmap glyphPicture_;
  TTeFontOptions fontOptions_;
  bool fxEnabled_ = true;
  int slot_ = -1;
  TteAnimationRec fadeRec_{nullptr};
  TteBitmap fadeFrom_;
  TteBitmap fadeTo_;
};

}  // namespace kestrune
