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
#include "controls/win/TeControl.h"
#include "framework/core/Alignment.h"

namespace kestrune {

class TteCustomThemeLink;

class TTeButton : public TTeControl {
  KESTRUNE_CLASS(TTeButton, TTeControl)
public:
  explicit TTeButton(TComponent* owner);
  ~TTeButton() override;

  static void DescribeProperties(TPropertyList& list);

  // Mirrors the control's text.
  std::u16string Caption() const { return GetText(); }
  void SetCaption(const std::u16string& value) { SetText(value); }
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
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int value);
  TTeButtonLayout Layout() const { return layout_; }
  void SetLayout(TTeButtonLayout value);
  int Spacing() const { return spacing_; }
  void SetSpacing(int value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);

  // The face is shown pushed.
  bool Pressed() const { return press_.Pressed(); }
  // The look the state bytes are chosen from.
  TTeButtonLook Look() const;

  void Click() override;
  void Dispatch(TMessage& message) override;
  void WndProc(TMessage& message) override;

protected:
  void PaintClient() override;
  virtual TRect GetContentRect();
  virtual TRect GetCaptionRect();
  virtual TRect GetGlyphRect();
  virtual void DrawFace();
  virtual void DrawGlyph() {}
  virtual void DrawCaption();

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyUp(WORD& key, TShiftState shift) override;

private:
  bool HasThemeObject() const;
  TTeButtonContentInput ContentInput();
  void DrawClassicFace(TRect rect);
  void CancelPress();
  void CMDialogKey(TMessage& message);
  void CMFocusChanged(TMessage& message);
  void ThemeChanged(TMessage& message);

  TTeButtonPress press_;
  TAlignment alignment_ = TAlignment::taCenter;
  bool default_ = false;
  bool cancel_ = false;
  bool activeDefault_ = false;
  TTeButtonKind kind_ = TTeButtonKind::bkCustom;
  int modalResult_ = 0;
  int numGlyphs_ = 1;
  TTeButtonLayout layout_ = TTeButtonLayout::blGlyphLeft;
  int spacing_ = 4;
  bool wordWrap_ = false;
  bool transparent_ = false;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;
  // Set while a left release is handled: the capture it ends is no loss.
  bool releasing_ = false;
};

}  // namespace kestrune
