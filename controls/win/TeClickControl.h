#pragma once
// TTeClickControl: what the themed push button, check box and radio button
// share: a caption (the control's text), spacing, word wrap, transparency,
// a theme object and link, and a press by the left button (with capture) or
// the Space key that acts on its release. A press ends without acting when
// released outside, or when cancelled from outside (capture taken, focus
// lost, disabled, hidden); Space acts only after its own press.
#include <string>

#include "controls/ButtonBehaviour.h"
#include "controls/win/TeControl.h"

namespace kestrune {

class TteCustomThemeLink;

class TTeClickControl : public TTeControl {
  KESTRUNE_CLASS(TTeClickControl, TTeControl)
public:
  TTeClickControl(TComponent* owner, int spacing, bool transparent);
  ~TTeClickControl() override;

  static void DescribeProperties(TPropertyList& list);

  std::u16string Caption() const { return GetText(); }
  void SetCaption(const std::u16string& value) { SetText(value); }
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

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;
  void WndProc(TMessage& message) override;

protected:
  // Whether a left release at p ends the press inside.
  virtual bool ReleaseInside(TPoint p) const = 0;
  // What a completed press does (click, toggle).
  virtual void Act() = 0;

  // The pointer entered or left (CM_MOUSEENTER, CM_MOUSELEAVE): the base
  // repaints and records Hot.
  virtual void HoverChange(TMessage& message);
  // Records Hot from the message, and nothing else.
  void RecordHover(TMessage& message) { inherited::Dispatch(message); }

  TTeButtonPress& Press() { return press_; }
  const TTeButtonPress& Press() const { return press_; }
  void CancelPress();

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyUp(WORD& key, TShiftState shift) override;

private:
  void ThemeChanged(WPARAM code);

  TTeButtonPress press_;
  int spacing_;
  bool wordWrap_ = false;
  bool transparent_;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;
  // Set while a left release is handled: the capture it ends is no loss.
  bool releasing_ = false;
};

}  // namespace kestrune
