#pragma once
// TTeMenuBar: a themed menu bar on a form. Its items (a TTeItem root) show
// side by side in a horizontal view; a click or the keyboard (EnterMenuMode)
// runs the bar's view loop, which opens the items' children as pop-ups.
#include <windows.h>

#include <memory>

#include "controls/win/TeControl.h"
#include "forms/FormOptions.h"
#include "forms/menus/ItemContainers.h"
#include "forms/menus/MenuItem.h"
#include "forms/menus/win/ItemView.h"
#include "forms/menus/win/MenuSettings.h"
#include "forms/menus/win/PopupMenu.h"

namespace kestrune {

class TteCustomThemeLink;
class TCustomForm;

// Posted to a menu bar: bring the extra buttons of a maximized MDI child in
// line with the MDI client (any sender: the bar only looks again).
inline constexpr UINT CM_TEMENUMDIBUTTONS = 0x470;

class TTeMenuBar : public TTeControl {
  KESTRUNE_CLASS(TTeMenuBar, TTeControl)
public:
  explicit TTeMenuBar(TComponent* owner);
  ~TTeMenuBar() override;

  TTeItem* Items() const { return items_; }
  // The items are written inside the container.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override { items_->GetChildren(proc, root); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  TTeMenuAutoLineReduction AutoLineReduction() const { return autoLineReduction_; }
  void SetAutoLineReduction(TTeMenuAutoLineReduction value) { autoLineReduction_ = value; }
  TTePopupMenuOptions& PopupMenuOptions() { return settings_->Options; }
  const std::string& ThemeObject() const { return settings_->ThemeObject; }
  void SetThemeObject(std::string value);
  const std::string& PopupThemeObject() const { return settings_->PopupThemeObject; }
  void SetPopupThemeObject(std::string value) { settings_->PopupThemeObject = std::move(value); }
  TteCustomThemeLink* ThemeLink() const { return settings_->ThemeLink; }
  void SetThemeLink(TteCustomThemeLink* value);

  TTeMenuBarView& View() { return *view_; }
  // Runs the bar's loop with the keyboard (the first item hot).
  void EnterMenuMode();
  // Runs the shortcut of a key message (WM_KEYDOWN or WM_SYSKEYDOWN) through
  // the tree; true when an item had it.
  bool IsShortCut(const TMessage& message);
  // Gives the items the options and the owner form, lays the view out,
  // adjusts the size and repaints.
  void Rebuild();
  // The MDI frame the bar sits on (else the application's main form) shows
  // a maximized active child: the bar carries the child's window icon and
  // its minimize, restore and close buttons; otherwise none of them.
  void UpdateMDIButtons();
  // The frame whose active child the extra buttons act on, or none.
  TCustomForm* MDIFrame() const;
  // The icon the window-icon button shows: the active MDI child's, or none
  // without an active child (borrowed: never destroyed).
  HICON ActiveChildIcon() const;

  void Notification(TComponent* component, TOperation operation) override;
  static const TItemContainerClass& ContainerClass();

protected:
  void PaintClient() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseLeave() override;
  void BeforeDestruction() override;
  void Dispatch(TMessage& message) override;

private:
  void MDIButtonClick(TObject* sender);
  void PrepareSettings();
  void RunLoop(bool openHot);

  TTeItem* items_;
  TTeMenuSettingsPtr settings_ = std::make_shared<TTeMenuSettings>();
  // The bar's window, which the view reads through this (it changes when
  // the window is made anew).
  HWND barWindow_ = nullptr;
  TTeMenuBarView* view_;
  bool autoSize_ = true;
  TTeMenuAutoLineReduction autoLineReduction_ = TTeMenuAutoLineReduction::maAutomatic;
  bool looping_ = false;
};

// The first themed menu bar among the form's components, or nullptr.
TTeMenuBar* FormMenuBar(TCustomForm* form);
// The MDI frame's menu bar looks again at its extra buttons, once the
// message now being handled is over (which child is active and maximized is
// settled only then).
void PostMDIButtonsUpdate(TCustomForm* frame);

}  // namespace kestrune
