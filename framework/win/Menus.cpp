#include "framework/win/Menus.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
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

void FillPlatformMenu(HMENU menu, const TMenuItem& parent) {
  for (int i = 0; i < parent.Count(); ++i) {
    const TMenuItem& item = *parent.Items(i);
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
    if (item.Count() > 0) {
      subMenu.reset(::CreatePopupMenu());
      if (subMenu) {
        FillPlatformMenu(subMenu.get(), item);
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
    FillPlatformMenu(handle_.get(), *Items());
  }
  return handle_.get();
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
  if (value == popupComponent_) return;
  if (popupComponent_) popupComponent_->RemoveFreeNotification(this);
  popupComponent_ = value;
  if (popupComponent_) popupComponent_->FreeNotification(this);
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

TMainMenu::~TMainMenu() {
  // The window must not keep showing a menu that is destroyed with this object.
  if (window_ && ::IsWindow(window_) && HandleAllocated() && ::GetMenu(window_) == Handle()) {
    ::SetMenu(window_, nullptr);
  }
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
  ::SetMenu(window_, Handle());
  ::DrawMenuBar(window_);
}

void TMainMenu::MenuChanged(TMenuItem* source, bool rebuild) {
  // The bar the window shows is replaced before the old handle goes.
  HWND window = window_;
  if (window && ::IsWindow(window)) ::SetMenu(window, nullptr);
  inherited::MenuChanged(source, rebuild);
  if (window && !ComponentState().Contains(TComponentState::csDestroying)) ShowOnWindow();
}

}  // namespace kestrune
