// A form's menu bar: the one form a main menu belongs to, the menus merged
// into a bar (an MDI child's into its frame's, an AutoMerge menu into the
// main form's) and the window list an MDI frame's client keeps in its bar.
#include "framework/core/ComponentReference.h"
#include "framework/core/Messages.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/Menus.h"

namespace kestrune {

void TCustomForm::SetMenu(TMainMenu* value) {
  if (value == menu_) return;
  // The form that has the menu gives it up first.
  if (value && value->Form() && value->Form() != this) value->Form()->SetMenu(nullptr);
  if (menu_) DetachMenu();
  if (!value) return;
  menu_ = value;
  menu_->FreeNotification(this);
  menu_->SetForm(this);
  AttachMenu();
}

void TCustomForm::AttachMenu() {
  menu_->SetWindowListItem(windowMenu_);
  HWND window = HandleIfAllocated();
  if (window && ShowsMenuBar()) menu_->SetWindowHandle(window);
  bool inBar = formStyle_ == TFormStyle::fsMDIChild ? (window && MDIFrame() && MDIFrame()->ActiveMDIChild() == this)
                                                     : Showing();
  if (inBar) MergeMenu(true);
  // A frame's new bar takes in the active child's menu.
  if (TCustomForm* child = ActiveMDIChild()) child->MergeMenu(true);
}

void TCustomForm::DetachMenu() {
  TMainMenu* menu = menu_;
  MergeMenu(false);
  menu->Merge(nullptr);
  menu->SetWindowListItem(nullptr);
  menu->SetForm(nullptr);
  menu->RemoveFreeNotification(this);
  menu_ = nullptr;
  if (HWND window = HandleIfAllocated(); window && menu->WindowHandle() == window) menu->SetWindowHandle(nullptr);
  ApplyWindowMenu();
}

bool TCustomForm::ShowsMenuBar() const {
  if (!menu_ || Parent() || formStyle_ == TFormStyle::fsMDIChild) return false;
  TCustomForm* main = Application().MainForm();
  return !(menu_->AutoMerge() && main && main != this);
}

TMainMenu* TCustomForm::MenuMergeTarget() const {
  if (!menu_) return nullptr;
  TCustomForm* target = nullptr;
  if (formStyle_ == TFormStyle::fsMDIChild) {
    target = MDIFrame();
  } else if (menu_->AutoMerge()) {
    target = Application().MainForm();
  }
  return target && target != this ? target->Menu() : nullptr;
}

void TCustomForm::MergeMenu(bool merge) {
  if (!menu_) return;
  if (!merge) {
    if (TMainMenu* host = menu_->MergedInto()) host->Unmerge(menu_);
    return;
  }
  if (TMainMenu* target = MenuMergeTarget(); target && target != menu_) target->Merge(menu_);
}

void TCustomForm::SetWindowMenu(TMenuItem* value) {
  if (!ReplaceReference(*this, windowMenu_, value)) return;
  // A bar built anew tells the form (CM_MENUCHANGED), which hands it on.
  if (menu_) menu_->SetWindowListItem(windowMenu_);
  ApplyWindowMenu();
}

void TCustomForm::ApplyWindowMenu() {
  HWND frame = HandleIfAllocated();
  if (!clientHandle_ || !frame) return;
  HMENU bar = menu_ && menu_->WindowHandle() == frame ? menu_->Handle() : nullptr;
  HMENU list = bar && windowMenu_ ? menu_->SubMenuHandle(*windowMenu_) : nullptr;
  if (!list && windowListGiven_) {
    if (!spareWindowList_) spareWindowList_.reset(::CreatePopupMenu());
    list = spareWindowList_.get();
  }
  // The list first: the client moves its entries there. Then the bar.
  if (list) {
    ::SendMessageA(clientHandle_, WM_MDISETMENU, 0, reinterpret_cast<LPARAM>(list));
    windowListGiven_ = true;
  }
  if (bar) ::SendMessageA(clientHandle_, WM_MDISETMENU, reinterpret_cast<WPARAM>(bar), 0);
  ::DrawMenuBar(frame);
}

void TCustomForm::WMMDIActivate(TMessage& message) {
  DefWndProc(message);
  HWND window = HandleIfAllocated();
  if (!window) return;
  if (reinterpret_cast<HWND>(message.LParam) == window) {
    MergeMenu(true);
  } else if (reinterpret_cast<HWND>(message.WParam) == window) {
    MergeMenu(false);
  }
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != TOperation::opRemove || component == nullptr) return;
  if (component == menu_) {
    // The menu took its bar off the window on its way out.
    menu_ = nullptr;
    ApplyWindowMenu();
  }
  if (component == windowMenu_) {
    windowMenu_ = nullptr;
    if (menu_) menu_->SetWindowListItem(nullptr);
  }
}

}  // namespace kestrune
