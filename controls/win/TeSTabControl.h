#pragma once
// The platform's tab control, page control and tab sheet themed by the
// library: while the theme in force has a tab object the library paints
// them (pane, tabs, captions, close buttons) through the theme's tab
// operations; otherwise the platform paints them in its own look, its
// visual style when one is in force, else its classic look. A page control
// with ShowCloseButtons puts a close button on every tab; pressing it hides
// that sheet (its tab goes; the next sheet with a tab takes its place).
#include <windows.h>

#include <memory>
#include <string>

#include "bitmap/TteBitmap.h"
#include "controls/win/ThemeBinding.h"
#include "engine/ThemeRecords.h"
#include "framework/win/TabControls.h"

namespace kestrune {

// The themed painting shared by the tab control and the page control.
class TTeSTabPainter {
public:
  TTeSTabPainter(TCustomTabControl& host, TTeThemeBinding& theme) : host_(host), theme_(theme) {}

  // The theme paints the control (it has a tab object).
  bool Themed() const;
  // Paints a WM_PAINT (on its device context, or the window's) when
  // Themed, and tells whether it did; erasing is then left out.
  bool Paint(TMessage& message, bool closeButtons);
  // After the platform painted on dc: the close buttons over its tabs.
  void PaintCloseButtonsOver(HDC dc);
  // Behind a child: what lies behind the control, and the themed pane.
  void PaintBody(TCanvas& canvas);
  // The tab under a client point whose close button it is on, or -1.
  int CloseButtonAt(TPoint p) const;
  // The pane: the client area less the band of the tabs.
  TRect PaneRect() const;
  // The platform's rectangle of a tab (empty for none).
  TRect TabRect(int tab) const;
  // The tab under the pointer while the theme paints, or -1.
  int HotTab() const { return hot_; }
  // From the host's Dispatch: follows the pointer over the tabs.
  void TrackHot(const TMessage& message);

private:
  void PaintOn(TCanvas& canvas, bool closeButtons);
  void PaintTab(TCanvas& canvas, int tab, int selected, bool closeButtons);
  // Before the caption: narrows captionRect by the image drawn.
  void PaintTabImage(TCanvas& canvas, int tab, const TRect& face, TRect& captionRect);
  void PaintTabCaption(TCanvas& canvas, int tab, const TRect& rect, const TtePartRect& part);
  // The theme's part of a tab by side and place.
  std::uint8_t TabPart(int tab) const;
  // The close glyph in ink, made again when the ink changes.
  const TteBitmap& CloseGlyph(TColor ink);

  TCustomTabControl& host_;
  TTeThemeBinding& theme_;
  int hot_ = -1;
  std::unique_ptr<TteBitmap> glyph_;
  TColor glyphInk_ = clNone;
};

class TTeSTabControl : public TTabControl {
  KESTRUNE_CLASS(TTeSTabControl, TTabControl)
public:
  explicit TTeSTabControl(TComponent* owner);
  ~TTeSTabControl() override;

  static void DescribeProperties(TPropertyList& list);

  KESTRUNE_THEME_BINDING_PROPERTIES
  bool Themed() const { return painter_.Themed(); }
  TTeSTabPainter& Painter() { return painter_; }

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

private:
  TTeThemeBinding theme_;
  TTeSTabPainter painter_;
};

class TTeSTabSheet : public TTabSheet {
  KESTRUNE_CLASS(TTeSTabSheet, TTabSheet)
public:
  explicit TTeSTabSheet(TComponent* owner);
  ~TTeSTabSheet() override;

  static void DescribeProperties(TPropertyList& list);

  KESTRUNE_THEME_BINDING_PROPERTIES

  void Notification(TComponent* component, TOperation operation) override;
  // Its page control is painted by the theme: the sheet shows its pane.
  bool ShowsThemedPane() const;

protected:
  void Dispatch(TMessage& message) override;

private:
  TTeThemeBinding theme_;
};

class TTeSPageControl : public TPageControl {
  KESTRUNE_CLASS(TTeSPageControl, TPageControl)
public:
  explicit TTeSPageControl(TComponent* owner);
  ~TTeSPageControl() override;

  static void DescribeProperties(TPropertyList& list);

  KESTRUNE_THEME_BINDING_PROPERTIES
  bool ShowCloseButtons() const { return showCloseButtons_; }
  void SetShowCloseButtons(bool value);
  bool Themed() const { return painter_.Themed(); }
  TTeSTabPainter& Painter() { return painter_; }

  // Hides page (its tab goes); when it was shown, the next page with a tab
  // is shown instead, or none.
  void HideSheet(TTabSheet& page);

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void CreateWnd() override;
  void PaintWindow(HDC dc) override;

private:
  // Tabs leave room for their close buttons while they show them.
  void SetTabPadding();

  TTeThemeBinding theme_;
  TTeSTabPainter painter_;
  bool showCloseButtons_ = false;
};

// The close button's picture in a colour: a 9 x 9 cross on clear pixels.
std::unique_ptr<TteBitmap> MakeTabCloseGlyph(TColor color);

// Makes TTeSTabControl, TTeSPageControl and TTeSTabSheet known to
// descriptions by class name.
void RegisterSTabControlClasses();

}  // namespace kestrune
