#pragma once
// TTeToolBar: a bar of speed buttons that lines up all its visible children
// one after another along its length, by their edges, each as broad as the
// bar's client area. With ButtonAutoSize the speed buttons take ButtonWidth
// (plus a chevron's width) along the bar and the dividers DividerWidth, and
// every resize makes ButtonWidth the bar's breadth less its border. It
// paints as the simple tool bar does, its tool-bar object named by
// ThemeObject.
//
// Its client area hangs on the theme (the theme's own rectangle, or the
// room for the code-drawn gripper), so a theme change, a new ThemeObject or
// ThemeLink lines the children up again, not only repaints the bar.
#include <cstdint>
#include <optional>
#include <string>

#include "controls/win/TeControl.h"

namespace kestrune {

class TteCustomThemeLink;
class TteTheme;

class TTeToolBar : public TTeControl {
  KESTRUNE_CLASS(TTeToolBar, TTeControl)
public:
  explicit TTeToolBar(TComponent* owner);
  ~TTeToolBar() override;

  static void DescribeProperties(TPropertyList& list);

  // The inset of the client area on every side (the control's bevel border
  // stays unused).
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int value);
  int ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(int value);
  bool ButtonAutoSize() const { return buttonAutoSize_; }
  void SetButtonAutoSize(bool value);
  int DividerWidth() const { return dividerWidth_; }
  void SetDividerWidth(int value);
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);

  bool Horizontal() const;
  // The theme in force when it has the tool-bar object, else nullptr.
  TteTheme* ToolBarTheme() const;
  // Where the children are lined up.
  TRect ToolBarClientRect() const;
  // The bar's client painting onto canvas (a requesting child's device
  // context, origin at the bar's client).
  void PaintBackgroundFor(TCanvas& canvas);

  void SetBounds(int left, int top, int width, int height) override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void PaintClient() override;
  void AdjustClientRect(TRect& rect) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void WMWindowPosChanging(TMessage& message) override;

private:
  bool OnControlBar() const;
  // The length along the bar a child takes.
  int LengthOf(const TControl& child, int own) const;
  void ThemeLooksChanged();

  int borderWidth_ = 0;
  int buttonWidth_ = 29;
  bool buttonAutoSize_ = true;
  int dividerWidth_ = 8;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;
};

}  // namespace kestrune
