#pragma once
// TTePopupWindow: the small top-level window of one open pop-up level, and
// TTePopupForm, the skinning component that gives it the theme's menu frame.
// The window owns its view and its skin; it shows without taking the
// activation, so the form the menu belongs to keeps the keyboard and its
// active caption.
#include <windows.h>

#include <memory>

#include "forms/menus/win/ItemView.h"
#include "forms/win/DefaultForm.h"
#include "framework/win/Form.h"

namespace kestrune {

class TTePopupWindow;

// Pop-up levels cast a shadow only where the platform's own menus do (NT
// 5.1 and later).
bool PlatformShadowsMenus();

class TTePopupForm : public TTeForm {
  KESTRUNE_CLASS(TTePopupForm, TTeForm)
public:
  explicit TTePopupForm(TTePopupWindow* window);

  // The client rectangle inside a window rectangle: the theme's menu client
  // rectangle, else 3 pixels in.
  TRect MenuClientRect(const TRect& window);
  // The client canvas the view draws items on directly.
  TCanvas& Canvas() { return ClientCanvas(); }
  // The client is composed on a buffer (a buffered performance, or blended
  // over the screen behind): repaints go through RepaintClientPart.
  bool BuffersClient() const;
  // Part of the client (client coordinates) composed again and shown.
  void RepaintClientPart(const TRect& part);
  // The client area in client coordinates.
  TRect ClientRect() const;

  TRect GetClientArea() override;
  TPoint GetMinTrackSize() override;
  TRegionHandle CreateRegion() override;
  void PaintFrame(TCanvas& canvas) override;
  void PaintClientBackground() override;
  TFrameArea HitTest(int x, int y) override;
  void Dispatch(TMessage& message) override;

protected:
  bool ThemeAvailable() override { return false; }

private:
  TTePopupWindow* window_;
};

class TTePopupWindow : public TForm {
  KESTRUNE_CLASS(TTePopupWindow, TForm)
public:
  // item: the item whose children the window shows; parentView: the view
  // that opened it (none for a first level).
  TTePopupWindow(TTeItem* item, TTeItemView* parentView, TTeMenuSettingsPtr settings);
  ~TTePopupWindow() override;

  TTePopupView& View() { return *view_; }
  TTePopupForm& Skin() { return *skin_; }
  // Lays the view out and sizes the window around its content.
  TSize SizeToContent();
  // Shows the window at its place without activating it.
  void ShowAt(const TRect& bounds);

  void Notification(TComponent* component, TOperation operation) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void BeforeDestruction() override;

private:
  // Blending and shadow of the menu's options, and their show animation
  // for a first level (every level of a pop-up menu).
  void TakeOptions(bool firstLevel);

  TTePopupView* view_ = nullptr;
  TTePopupForm* skin_ = nullptr;
  TTeMenuSettingsPtr settings_;
  TCustomForm* watched_ = nullptr;
};

}  // namespace kestrune
