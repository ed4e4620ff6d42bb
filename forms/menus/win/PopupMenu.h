#pragma once
// TTePopupMenu: a pop-up menu drawn and run by the theme. Its item tree is a
// TTeItem root (Items), shown by Popup as a pop-up level at a screen point.
// One themed pop-up menu shows at a time: a second one closes the first.
#include <memory>

#include "forms/FormOptions.h"
#include "forms/menus/ItemContainers.h"
#include "forms/menus/MenuItem.h"
#include "forms/menus/win/MenuSettings.h"
#include "framework/win/Menus.h"

namespace kestrune {

class TCustomForm;
class TteCustomThemeLink;

enum class TTeMenuAutoLineReduction : std::uint8_t { maAutomatic, maManual };

class TTePopupMenu : public TPopupMenu {
  KESTRUNE_CLASS(TTePopupMenu, TPopupMenu)
public:
  explicit TTePopupMenu(TComponent* owner);
  ~TTePopupMenu() override;

  // The themed item tree (the platform menu's Items stays empty).
  TTeItem* Items() const { return items_; }
  // The items are written inside the container.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override { items_->GetChildren(proc, root); }
  TTePopupMenuOptions& PopupMenuOptions() { return *options_; }
  const TTePopupMenuOptions& PopupMenuOptions() const { return *options_; }
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);
  const std::string& PopupThemeObject() const { return popupThemeObject_; }
  void SetPopupThemeObject(std::string value) { popupThemeObject_ = std::move(value); }
  TTeMenuAutoLineReduction AutoLineReduction() const { return autoLineReduction_; }
  void SetAutoLineReduction(TTeMenuAutoLineReduction value) { autoLineReduction_ = value; }
  // The form the menu belongs to: the owner when it is a form, else the
  // form set here.
  TCustomForm* OwnerForm() const;
  void SetOwnerForm(TCustomForm* value);
  // Brought to the front when shown (a tray icon's menu).
  bool Foreground() const { return foreground_; }
  void SetForeground(bool value) { foreground_ = value; }

  // Shows the items at the screen point and runs the menu; returns when it
  // has closed (a chosen item's click follows from the message loop).
  void Popup(int x, int y) override;
  bool Showing() const { return settings_ != nullptr; }
  // The first level while it is open, else nullptr.
  TTeItemView* OpenView() const { return settings_ ? settings_->RootView : nullptr; }
  // Closes the open levels of this menu, if it shows.
  void CloseMenu();
  // The point of the last Popup.
  TPoint ThemedPopupPoint() const { return popupPoint_; }

  void Notification(TComponent* component, TOperation operation) override;

  // The class's entry in the registry of item containers.
  static const TItemContainerClass& ContainerClass();

protected:
  void BeforeDestruction() override;

private:
  TTeItem* items_;
  std::unique_ptr<TTePopupMenuOptions> options_;
  TteCustomThemeLink* themeLink_ = nullptr;
  TCustomForm* ownerForm_ = nullptr;
  std::string popupThemeObject_ = "default";
  TTeMenuAutoLineReduction autoLineReduction_ = TTeMenuAutoLineReduction::maAutomatic;
  bool foreground_ = false;
  TPoint popupPoint_;
  TTeMenuSettingsPtr settings_;
  // Shared with a running Popup, which learns from it that the menu was
  // freed by something its loop ran.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Process-wide defaults every TTePopupMenu takes instead of its own options
// while UseDefaultPopupOptions is on (off at start).
TTePopupMenuOptions& DefaultPopupOptions();
bool UseDefaultPopupOptions();
void SetUseDefaultPopupOptions(bool value);

}  // namespace kestrune
