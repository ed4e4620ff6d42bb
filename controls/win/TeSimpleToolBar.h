#pragma once
// TTeSimpleToolBar: a light container drawn as the theme's control bar or
// tool bar, which lines up its children inside the theme's client area (a
// skin object's frame margins and grabber, a code-drawn theme's own
// rectangle), less BorderWidth on every side. Without a tool-bar object in
// the theme it draws the platform's rebar look or two grip bars by code.
// On a TTeControlBar it shows the control bar's background instead.
//
// A transparent child asking for the bar's background gets the bar's client
// painting alone: the bar's other children stay out of it.
#include <optional>
#include <string>

#include "controls/win/TeExtraControl.h"

namespace kestrune {

class TTeSimpleToolBar : public TTeExtraControl {
  KESTRUNE_CLASS(TTeSimpleToolBar, TTeExtraControl)
public:
  explicit TTeSimpleToolBar(TComponent* owner);
  ~TTeSimpleToolBar() override;

  static void DescribeProperties(TPropertyList& list);

  // The inset of the client area (not the themed control's frame, which
  // the bar does not draw).
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int value);
  bool DrawAsControlBar() const { return drawAsControlBar_; }
  void SetDrawAsControlBar(bool value);
  bool ControlAlignWithClientRect() const { return controlAlignWithClientRect_; }
  void SetControlAlignWithClientRect(bool value);

  // ThemeObject when the current theme has a tool-bar object for it or for
  // "default"; none otherwise.
  std::optional<std::string> ObjectName() const;
  // Where the children are lined up.
  TRect ToolBarClientRect() const;
  // The bar's client painting onto canvas (a requesting child's device
  // context, origin at the bar's client).
  void PaintBackgroundFor(TCanvas& canvas);

protected:
  void PaintClient() override;
  void AdjustClientRect(TRect& rect) override;
  void ThemeChanged(const TMessage& message) override;

private:
  bool OnControlBar() const;

  int borderWidth_ = 2;
  bool drawAsControlBar_ = true;
  bool controlAlignWithClientRect_ = true;
};

}  // namespace kestrune
