#include "framework/win/Menus.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/WinControl.h"
#include "framework/win/WindowClass.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TWinMenu)
KESTRUNE_IMPLEMENT_CLASS(TPopupMenu)
KESTRUNE_IMPLEMENT_CLASS(TMainMenu)

const TEnumInfo& EnumTypeInfo(TPopupAlignment) {
  static const TEnumInfo info("TPopupAlignment", {"paLeft", "paRight", "paCenter"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTrackButton) {
  static const TEnumInfo info("TTrackButton", {"tbRightButton", "tbLeftButton"});
  return info;
}

namespace {

std::vector<TWinMenu*>& LiveMenus() {
  static std::vector<TWinMenu*> menus;
  return menus;
}

std::string PlatformCaption(const TMenuItem& item) {
  std::string text = item.Caption();
  std::string shortCut = ShortCutToText(item.ShortCut());
  if (!shortCut.empty()) text += "\t" + shortCut;
  return text;
}

UINT ItemType(const TMenuItem& item) {
  if (item.IsLine()) return MFT_SEPARATOR;
  UINT type = MFT_STRING;
  if (item.RadioItem()) type |= MFT_RADIOCHECK;
  if (item.Break() == TMenuBreak::mbBreak) type |= MFT_MENUBREAK;
  if (item.Break() == TMenuBreak::mbBarBreak) type |= MFT_MENUBARBREAK;
  return type;
}

UINT ItemState(const TMenuItem& item) {
  UINT state = 0;
  if (item.Checked()) state |= MFS_CHECKED;
  if (!item.Enabled()) state |= MFS_GRAYED;
  if (item.Default()) state |= MFS_DEFAULT;
  return state;
}

// The window a popup menu reports to when no window of the program is
// active: hidden, top-level (a message-only window cannot own a menu).
HWND HiddenMenuOwner() {
  static const char kClassName[] = "TPMenuOwner";
  static HWND window = [] {
    EnsureWindowClass({kClassName, &::DefWindowProcW});
    return ::CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             ::GetModuleHandleA(nullptr), nullptr);
  }();
  return window;
}

UINT PopupFlags(TPopupAlignment alignment, TTrackButton button) {
  UINT flags = TPM_RETURNCMD | (button == TTrackButton::tbRightButton ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON);
  switch (alignment) {
    case TPopupAlignment::paLeft: return flags | TPM_LEFTALIGN;
    case TPopupAlignment::paRight: return flags | TPM_RIGHTALIGN;
    case TPopupAlignment::paCenter: return flags | TPM_CENTERALIGN;
  }
  return flags;
}

}  // namespace

namespace {

std::vector<TMenuItem*> SubItems(const TMenuItem& parent) {
  std::vector<TMenuItem*> items;
  items.reserve(static_cast<std::size_t>(parent.Count()));
  for (int i = 0; i < parent.Count(); ++i) items.push_back(parent.Items(i));
  return items;
}

// The sub-menu of the item with that command number in menu or below.
HMENU FindSubMenu(HMENU menu, std::uint16_t command) {
  const int count = ::GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_ID | MIIM_SUBMENU;
    if (!::GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info) || !info.hSubMenu) continue;
    if (info.wID == command) return info.hSubMenu;
    if (HMENU found = FindSubMenu(info.hSubMenu, command)) return found;
  }
  return nullptr;
}

}  // namespace

void FillPlatformMenu(HMENU menu, const TMenuItem& parent) { FillPlatformMenu(menu, SubItems(parent), nullptr); }

void FillPlatformMenu(HMENU menu, const std::vector<TMenuItem*>& items, const TMenuItem* listItem) {
  for (const TMenuItem* entry : items) {
    const TMenuItem& item = *entry;
    if (!item.Visible()) continue;
    std::string caption = PlatformCaption(item);
    MENUITEMINFOA info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID;
    info.fType = ItemType(item);
    info.fState = ItemState(item);
    info.wID = item.Command();
    if (!item.IsLine()) {
      info.fMask |= MIIM_STRING;
      info.dwTypeData = caption.data();
    }
    TMenuHandle subMenu;
    if (item.Count() > 0 || &item == listItem) {
      subMenu.reset(::CreatePopupMenu());
      if (subMenu) {
        FillPlatformMenu(subMenu.get(), SubItems(item), listItem);
        info.fMask |= MIIM_SUBMENU;
        info.hSubMenu = subMenu.get();
      }
    }
    // The menu owns the sub-menu once it holds it.
    if (::InsertMenuItemA(menu, static_cast<UINT>(::GetMenuItemCount(menu)), TRUE, &info)) subMenu.release();
  }
}

bool DispatchMenuCommand(std::uint16_t command) {
  // A click may free menus: look the menu up afresh, then leave.
  for (TWinMenu* menu : LiveMenus()) {
    if (menu->Items()->FindCommand(command)) return menu->DispatchCommand(command);
  }
  return false;
}

// ---- TWinMenu

TWinMenu::TWinMenu(TComponent* owner) : TMenu(owner) {
  imagesLink_.OnChange = TNotifyEvent::Bind<&TWinMenu::ImagesChanged>(this);
  LiveMenus().push_back(this);
}

TWinMenu::~TWinMenu() { std::erase(LiveMenus(), this); }

void TWinMenu::DescribeProperties(TPropertyList& list) {
  list.Reference("Images", &TWinMenu::Images, &TWinMenu::SetImages);
}

HMENU TWinMenu::Handle() {
  if (!handle_) {
    handle_.reset(CreateMenuHandle());
    if (!handle_) throw EOutOfResources("Error creating a menu");
    FillPlatformMenu(handle_.get(), TopLevelItems(), ListItem());
  }
  return handle_.get();
}

std::vector<TMenuItem*> TWinMenu::TopLevelItems() const { return SubItems(*Items()); }

HMENU TWinMenu::SubMenuHandle(const TMenuItem& item) {
  if (item.Command() == 0) return nullptr;
  return FindSubMenu(Handle(), item.Command());
}

void TWinMenu::SetImages(TCustomImageList* value) {
  if (value == images_) return;
  if (images_) images_->RemoveFreeNotification(this);
  images_ = value;
  imagesLink_.SetSender(value);
  if (images_) images_->FreeNotification(this);
  MenuChanged(nullptr, false);
}

void TWinMenu::ImagesChanged(TObject*) { MenuChanged(nullptr, false); }

void TWinMenu::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == TOperation::opRemove && component != nullptr && component == images_) SetImages(nullptr);
}

void TWinMenu::MenuChanged(TMenuItem* source, bool rebuild) {
  // Built again when next needed; a menu being shown keeps its own copy.
  handle_.reset();
  inherited::MenuChanged(source, rebuild);
}

// ---- TPopupMenu

TPopupMenu::TPopupMenu(TComponent* owner) : TWinMenu(owner) {}

void TPopupMenu::DescribeProperties(TPropertyList& list) {
  list.Enum("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment).Default(TPopupAlignment::paLeft);
  list.Bool("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
  list.Enum("TrackButton", &TPopupMenu::TrackButton, &TPopupMenu::SetTrackButton)
      .Default(TTrackButton::tbRightButton);
  list.Event("OnPopup", &TPopupMenu::OnPopup);
}

HMENU TPopupMenu::CreateMenuHandle() { return ::CreatePopupMenu(); }

void TPopupMenu::DoPopup(TObject* sender) { OnPopup(sender); }

void TPopupMenu::SetPopupComponent(TComponent* value) {
  ReplaceReference(*this, popupComponent_, value);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == TOperation::opRemove && component != nullptr && component == popupComponent_) {
    popupComponent_ = nullptr;
  }
}

void TPopupMenu::Popup(int x, int y) {
  popupPoint_ = {x, y};
  DoPopup(this);
  // The actions say what their items show before the menu is built.
  for (int i = 0; i < Items()->Count(); ++i) Items()->Items(i)->InitiateAction();
  // The handle is the menu's own: a change while it shows must not free it.
  TMenuHandle shown(CreateMenuHandle());
  if (!shown) throw EOutOfResources("Error creating a menu");
  FillPlatformMenu(shown.get(), *Items());
  HWND owner = ::GetActiveWindow();
  if (!owner) {
    owner = HiddenMenuOwner();
    // Without the foreground the menu would not close on a click elsewhere.
    ::SetForegroundWindow(owner);
  }
  const UINT command = static_cast<UINT>(
      ::TrackPopupMenu(shown.get(), PopupFlags(alignment_, trackButton_), x, y, 0, owner, nullptr));
  ::PostMessageA(owner, WM_NULL, 0, 0);
  shown.reset();
  if (command != 0) DispatchCommand(static_cast<std::uint16_t>(command));
}

// ---- TMainMenu

TMainMenu::TMainMenu(TComponent* owner) : TWinMenu(owner) {}

TMainMenu::~TMainMenu() { BeginDestruction(); }

void TMainMenu::BeforeDestruction() {
  // The window must not keep showing a menu that is destroyed with this object.
  if (window_ && ::IsWindow(window_) && HandleAllocated() && ::GetMenu(window_) == Handle()) {
    ::SetMenu(window_, nullptr);
  }
  window_ = nullptr;
  // Both merges end while the item trees are whole.
  if (host_) host_->Unmerge(this);
  Merge(nullptr);
  inherited::BeforeDestruction();
}

void TMainMenu::DescribeProperties(TPropertyList& list) {
  list.Bool("AutoMerge", &TMainMenu::AutoMerge, &TMainMenu::SetAutoMerge).Default(false);
}

HMENU TMainMenu::CreateMenuHandle() { return ::CreateMenu(); }

void TMainMenu::SetWindowHandle(HWND value) {
  if (value == window_) return;
  if (window_ && ::IsWindow(window_)) ::SetMenu(window_, nullptr);
  window_ = value;
  ShowOnWindow();
}

void TMainMenu::ShowOnWindow() {
  if (!window_ || !::IsWindow(window_)) return;
  // Reached from free notifications and item changes alike: a bar that
  // cannot be built is reported, and the window shows none.
  try {
    ::SetMenu(window_, Handle());
    if (TWinControl* control = TWinControl::FromHandle(window_)) control->Perform(CM_MENUCHANGED);
  } catch (...) {
    ::SetMenu(window_, nullptr);
    Application().HandleException(this);
  }
  ::DrawMenuBar(window_);
}

std::vector<TMenuItem*> TMainMenu::TopLevelItems() const {
  return MergeMenuItems(*Items(), merged_ ? merged_->Items() : nullptr);
}

void TMainMenu::SetWindowListItem(const TMenuItem* value) {
  if (value == windowListItem_) return;
  windowListItem_ = value;
  MenuChanged(nullptr, true);
}

void TMainMenu::Merge(TMainMenu* menu) {
  if (menu == merged_) return;
  // A bar that shows a menu cannot be shown inside that menu: each change
  // would go round for ever.
  for (const TMainMenu* bar = this; bar; bar = bar->host_) {
    if (bar == menu) throw EMenuError("A menu cannot be merged into itself");
  }
  if (merged_) {
    merged_->host_ = nullptr;
    merged_->RemoveFreeNotification(this);
  }
  merged_ = menu;
  if (merged_) {
    if (merged_->host_) merged_->host_->Unmerge(merged_);
    merged_->host_ = this;
    merged_->FreeNotification(this);
  }
  MenuChanged(nullptr, true);
}

void TMainMenu::Unmerge(TMainMenu* menu) {
  if (menu && menu == merged_) Merge(nullptr);
}

bool TMainMenu::IsShortCut(TShortCut shortCut) {
  if (!merged_) return inherited::IsShortCut(shortCut);
  // What the bar shows answers: the merged items, then the bar's own items
  // that the merge left in place.
  if (merged_->IsShortCut(shortCut)) return true;
  const TMenuItem* item = Items()->FindShortCut(shortCut);
  if (!item) return false;
  while (item->Parent() != Items()) item = item->Parent();
  const std::vector<TMenuItem*> shown = TopLevelItems();
  if (std::find(shown.begin(), shown.end(), item) == shown.end()) return false;
  return inherited::IsShortCut(shortCut);
}

void TMainMenu::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != TOperation::opRemove || component == nullptr) return;
  if (component == form_) {
    form_ = nullptr;
    windowListItem_ = nullptr;
  }
  if (component == host_) host_ = nullptr;
  if (component == merged_) {
    merged_ = nullptr;
    MenuChanged(nullptr, true);
  }
}

void TMainMenu::MenuChanged(TMenuItem* source, bool rebuild) {
  // The old bar lives on until the new one is up: neither the window nor an
  // MDI client ever holds a destroyed menu, and the new bar gets a handle of
  // its own.
  TMenuHandle old = TakeHandle();
  inherited::MenuChanged(source, rebuild);
  const bool destroying = ComponentState().Contains(TComponentState::csDestroying);
  if (window_ && ::IsWindow(window_)) {
    if (destroying) {
      ::SetMenu(window_, nullptr);
    } else {
      ShowOnWindow();
    }
  }
  // The bar this menu is merged into shows its items too.
  if (host_ && !destroying) host_->MenuChanged(nullptr, true);
}

}  // namespace kestrune
