#pragma once
// TTeStatusBar: a themed row of panels (TTeStatusPanel). When the bar is too
// narrow the panels of lowest view priority give way; space left over goes
// to the panels of highest stretch priority, each up to its MaxWidth. Child
// controls live in panels: a control inserted into the bar gets a panel of
// its own, and one removed takes its panel with it. The bar can show a size
// grip that resizes its form, and draws with the theme's status-bar object,
// the platform's visual style, or a classic look.
#include <memory>
#include <string>

#include "controls/win/TeControl.h"
#include "controls/win/TeStatusPanel.h"
#include "framework/core/Event.h"

namespace kestrune {

class TCustomImageList;
class TteCustomThemeLink;

using TTeStatusPanelEvent = TEvent<TObject*, TTeStatusPanel*>;
using TTeDrawPanelEvent = TEvent<TObject*, TTeStatusPanel*, TRect>;
using TTeStatusPanelClassEvent = TEvent<TObject*, TTeStatusPanelClass&>;

class TTeStatusBar : public TTeControl {
  KESTRUNE_CLASS(TTeStatusBar, TTeControl)
public:
  explicit TTeStatusBar(TComponent* owner);
  ~TTeStatusBar() override;

  static void DescribeProperties(TPropertyList& list);

  TTeStatusPanels& Panels() { return *panels_; }
  const TTeStatusPanels& Panels() const { return *panels_; }
  void SetPanels(const TTeStatusPanels& value) { panels_->Assign(value); }
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* value);
  bool SizeGrip() const { return sizeGrip_; }
  void SetSizeGrip(bool value);
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);

  TTeStatusPanelEvent OnPanelClick;
  TTeStatusPanelEvent OnPanelDblClick;
  TTeDrawPanelEvent OnDrawPanel;
  TTeStatusPanelClassEvent OnCreatePanelClass;

  // A new panel of the class OnCreatePanelClass leaves (TTeStatusPanel
  // unless the handler names a class derived from it).
  virtual TTeStatusPanel* CreatePanel();
  // Relative to the panel's control rectangle.
  virtual TRect GetPanelGlyphRect(const TTeStatusPanel& panel);
  virtual TSize GetPanelGlyphSize(const TTeStatusPanel& panel);
  virtual TSize GetPanelTextSize(const TTeStatusPanel& panel);
  virtual TRect GetPanelTextRect(const TTeStatusPanel& panel);
  virtual TRect GetSizeGripRect();
  virtual TRect GetPanelControlRect(const TTeStatusPanel& panel);
  virtual TRect GetPanelRect(int index);

  // The area the panels share: the theme's client rectangle of the bar when
  // the theme has a status-bar object, else the control's.
  TRect PanelArea();
  // Places every panel and its control now.
  void LayoutPanels();
  // The panel under a point of the bar, or nullptr.
  TTeStatusPanel* PanelAt(TPoint p);
  // Whether the grip shows now (see GetSizeGripRect for where).
  bool SizeGripShown();

  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  virtual void DrawPanelGlyph(TTeStatusPanel& panel, const TRect& rect);
  virtual void DrawPanelCaption(TTeStatusPanel& panel, const TRect& rect);
  virtual void DrawPanelFace(TTeStatusPanel& panel, const TRect& rect, bool isLast);
  virtual void DrawSizeGrip();
  virtual void PaintPanel(int index);
  virtual void DrawBackground();

  void PaintBorder() override;
  void PaintClient() override;
  void AlignControls(TControl* control, TRect& rect) override;
  void BoundsChanged(bool resized) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
  friend class TTeStatusPanel;
  friend class TTeStatusPanels;

  enum class TLook { kTheme, kPlatformStyles, kClassic };
  TLook CurrentLook() const;
  // A child came or went: its panel is made or freed.
  void ControlListChanged(TControl* control, bool inserted);
  // The panel holding control, or nullptr.
  TTeStatusPanel* PanelOf(const TControl* control) const;
  // Stores control in panel (see TTeStatusPanel::SetControl).
  void PlaceControl(TTeStatusPanel& panel, TControl* control);
  void FreePanelOf(const TControl* control);
  void PanelsChanged(TTeStatusPanel* panel, bool relayout);
  void SkinnedGripPress(TPoint p);
  void WMNCHitTest(TMessage& message);
  void WMSetCursor(TMessage& message);
  void ThemeChanged(WPARAM reason);
  TTeStatusContent ContentOf(const TTeStatusPanel& panel);

  std::unique_ptr<TTeStatusPanels> panels_;
  TCustomImageList* images_ = nullptr;
  bool sizeGrip_ = true;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;
  // The panel the left button went down on.
  TTeStatusPanel* pressedPanel_ = nullptr;
  bool layingOut_ = false;
  bool destroying_ = false;
  TLook look_ = TLook::kClassic;
};

// Makes TTeStatusBar known to descriptions by its class name.
void RegisterStatusBarClasses();

}  // namespace kestrune
