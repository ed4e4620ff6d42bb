/*
 * Implements the themed pop-up menu. Popup closes any other themed menu that is showing, builds a
 * new settings record for this showing, records the menu as the current one and runs OnPopup
 * before PopupItem opens the first level. The shared alive_ flag, cleared in BeforeDestruction,
 * lets Popup see that a handler it ran freed the menu and return without touching the freed
 * members. The settings record is dropped again once the showing ends.
 */
#include "forms/menus/win/PopupMenu.h"

#include "engine/win/ThemeLookup.h"
#include "forms/menus/ItemContainers.h"
#include "forms/menus/win/ItemPopup.h"
#include "forms/menus/win/ItemView.h"
#include "forms/menus/win/MenuResources.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTePopupMenu)

namespace {

// Off until switched on: each menu uses its own options.
bool& DefaultsSwitch() {
  static bool on = false;
  return on;
}

}  // namespace

const TItemContainerClass& TTePopupMenu::ContainerClass() {
  static const TItemContainerClass container{
      [](const TComponent& component) { return dynamic_cast<const TTePopupMenu*>(&component) != nullptr; },
      [](TComponent& menu, TTeItem& item) { static_cast<TTePopupMenu&>(menu).Items()->Add(&item); }};
  return container;
}

TTePopupMenuOptions& DefaultPopupOptions() {
  static TTePopupMenuOptions options;
  return options;
}

bool UseDefaultPopupOptions() { return DefaultsSwitch(); }
void SetUseDefaultPopupOptions(bool value) { DefaultsSwitch() = value; }

TTePopupMenu::TTePopupMenu(TComponent* owner)
    : TPopupMenu(owner), items_(new TTeItem(this)), options_(std::make_unique<TTePopupMenuOptions>()) {
  RegisterItemContainer(ContainerClass());
}

TTePopupMenu::~TTePopupMenu() { BeginDestruction(); }

void TTePopupMenu::BeforeDestruction() {
  *alive_ = false;
  UnregisterItemContainer(ContainerClass());
  // The record of the menu shown goes with the menu, and its open levels
  // close instead of running on a freed tree.
  if (CurrentPopupMenu() == this) SetCurrentPopupMenu(nullptr);
  if (settings_) settings_->Gone = true;
  SetOwnerForm(nullptr);
  SetThemeLink(nullptr);
  inherited::BeforeDestruction();
}

void TTePopupMenu::SetThemeLink(TteCustomThemeLink* value) {
  ReplaceReference(*this, themeLink_, value);
}

TCustomForm* TTePopupMenu::OwnerForm() const {
  // An explicitly set owner form wins; otherwise the owner counts only when it is a form.
  if (ownerForm_) return ownerForm_;
  return dynamic_cast<TCustomForm*>(Owner());
}

void TTePopupMenu::SetOwnerForm(TCustomForm* value) {
  ReplaceReference(*this, ownerForm_, value);
}

void TTePopupMenu::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  if (component == themeLink_) themeLink_ = nullptr;
  if (component == ownerForm_) ownerForm_ = nullptr;
}

void TTePopupMenu::CloseMenu() {
  // CloseAll on the first level stops every level of the chain.
  if (settings_ && settings_->RootView) settings_->RootView->CloseAll();
}

void TTePopupMenu::Popup(int x, int y) {
  popupPoint_ = {x, y};
  // One themed menu at a time: the one showing closes (its levels are told
  // directly, not through its owner window, which may be any window).
  if (TTePopupMenu* shown = CurrentPopupMenu()) {
    shown->CloseMenu();
    // Lets the closed menu's loops unwind before this menu opens.
    Application().ProcessMessages();
  }
  // A local copy, so the flag outlives the menu if a handler frees it.
  std::shared_ptr<bool> alive = alive_;
  if (!*alive) return;
  auto settings = std::make_shared<TTeMenuSettings>();
  settings->OwnerForm = OwnerForm();
  settings->ThemeLink = themeLink_;
  settings->PopupThemeObject = popupThemeObject_;
  // The options are copied into this showing's settings, so later changes to the menu's options do
  // not reach levels already open.
  settings->Options.Assign(UseDefaultPopupOptions() ? DefaultPopupOptions() : *options_);
  settings->Foreground = foreground_;
  settings->AnimateEveryLevel = true;
  settings->MenuMode = true;
  settings->Popup = true;
  settings->AutoLineReduction = autoLineReduction_ == TTeMenuAutoLineReduction::maAutomatic;
  settings_ = settings;
  SetCurrentPopupMenu(this);
  struct TEnd {
    TTePopupMenu* menu;
    // References to locals declared above, which outlive this guard.
    const std::shared_ptr<bool>& alive;
    const TTeMenuSettingsPtr& settings;
    ~TEnd() {
      // Once the menu is freed, none of its members are touched.
      if (!*alive) return;
      if (CurrentPopupMenu() == menu) SetCurrentPopupMenu(nullptr);
      // Reset only when the settings are still this showing's; a Popup run from inside may have
      // put its own there.
      if (menu->settings_ == settings) menu->settings_.reset();
    }
  } end{this, alive, settings};
  OnPopup(this);
  // OnPopup may free the menu or close it; either way nothing opens.
  if (!*alive || settings->Gone) return;
  PopupItem(*items_, nullptr, settings, x, y, {});
}

}  // namespace kestrune
