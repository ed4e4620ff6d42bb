// TTeDefaultForm: the system menu, a themed pop-up menu: the built-in items
// (with a linked menu's items merged in), or the linked menu itself.
#include "forms/win/DefaultForm.h"
#include "forms/win/FormImages.h"

#include <string>

#include "forms/menus/win/ItemPopup.h"
#include "forms/menus/win/PopupMenu.h"
#include "framework/core/ShortCuts.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Menus.h"

namespace kestrune {

TMenuItem* TTeDefaultForm::CreateMenuItem(TComponent* owner) { return new TMenuItem(owner); }

void TTeDefaultForm::ShowSystemMenu() {
  // One system menu at a time: a request from inside the open menu's loop
  // must not replace the menu that runs it.
  if (Designing() || systemMenuShowing_) return;
  systemMenuShowing_ = true;
  try {
    PopupSystemMenu();
  } catch (...) {
    systemMenuShowing_ = false;
    throw;
  }
  systemMenuShowing_ = false;
}

void TTeDefaultForm::PopupSystemMenu() {
  SetHotArea(TFrameArea::kfaNone);
  TPoint at = systemMenuPos_;
  if (windowState_ == TTeWindowState::kwsTray || at == TPoint{}) {
    POINT p{0, 0};
    if (windowState_ == TTeWindowState::kwsTray) {
      ::GetCursorPos(&p);
    } else if (HWND window = FormWindow()) {
      ::ClientToScreen(window, &p);
    }
    at = {p.x, p.y};
  }
  if (windowState_ == TTeWindowState::kwsTray && trayMenuLink_) {
    trayMenuLink_->Popup(at.X, at.Y);
    return;
  }
  if (auto* themed = dynamic_cast<TTePopupMenu*>(systemMenuLink_); themed && !systemMenuLinkMerge_) {
    themed->Popup(at.X, at.Y);
    return;
  }
  // A fresh tree each time: the items follow the icons and the state.
  TPopupMenu built(nullptr);
  built.SetImages(&FormButtonImages());
  BuildSystemMenu(built);
  auto themed = std::make_unique<TTePopupMenu>(nullptr);
  themed->SetImages(&FormButtonImages());
  LoadFromMenu(*themed->Items(), *built.Items(), themed.get());
  themed->SetOwnerForm(OwnerForm());
  themed->PopupMenuOptions().Assign(*systemMenuOptions_);
  if (auto* skin = dynamic_cast<TTeForm*>(this)) themed->SetThemeLink(skin->ThemeLink());
  TTePopupMenu& menu = *themed;
  systemMenu_ = std::move(themed);
  menu.Popup(at.X, at.Y);
}

void TTeDefaultForm::BuildSystemMenu(TPopupMenu& menu) {
  TMenuItem& root = *menu.Items();
  // A platform menu linked alone is shown themed too: its items as
  // stand-ins that run the originals.
  const bool tray = windowState_ == TTeWindowState::kwsTray;
  const bool alone = !tray && systemMenuLink_ && !systemMenuLinkMerge_;
  for (const TSystemMenuItem& entry : BuiltInSystemMenuItems(borderIcons_, windowState_)) {
    if (alone) break;
    TMenuItem* item = CreateMenuItem(&menu);
    item->SetCaption(std::string(entry.Caption));
    if (!entry.ShortCut.empty()) item->SetShortCut(TextToShortCut(entry.ShortCut));
    item->SetImageIndex(entry.ImageIndex);
    if (entry.Action) item->OnClick = TNotifyEvent::Bind<&TTeDefaultForm::SystemMenuItemClick>(this);
    root.Add(item);
  }
  if (tray || !systemMenuLink_) return;
  // The linked menu's items join as stand-ins that run the originals (the
  // originals stay in their own menu).
  TMenuItem& linked = *systemMenuLink_->Items();
  const int count = linked.Count();
  for (int i = 0; i < count; ++i) {
    const bool atFirst = systemMenuLinkMergeAtFirst_ && !alone;
    const int index = atFirst ? count - 1 - i : i;
    const TMenuItem& source = *linked.Items(index);
    TMenuItem* item = CreateMenuItem(&menu);
    item->SetCaption(source.Caption());
    item->SetShortCut(source.ShortCut());
    item->SetEnabled(source.Enabled());
    item->SetChecked(source.Checked());
    item->SetVisible(source.Visible());
    item->SetImageIndex(source.ImageIndex());
    item->SetTag(index);
    item->OnClick = TNotifyEvent::Bind<&TTeDefaultForm::MergedMenuItemClick>(this);
    if (atFirst) {
      root.Insert(0, item);
    } else {
      root.Add(item);
    }
  }
}

namespace {

// The caption of a system-menu item, themed or not.
std::string CaptionOf(TObject* sender) {
  if (auto* item = dynamic_cast<TMenuItem*>(sender)) return item->Caption();
  if (auto* item = dynamic_cast<TTeItem*>(sender)) return Utf16ToUtf8(item->Caption());
  return {};
}

}  // namespace

void TTeDefaultForm::SystemMenuItemClick(TObject* sender) {
  const std::string caption = CaptionOf(sender);
  if (caption.empty()) return;
  const auto action = SystemMenuActionOfCaption(std::string_view(caption));
  if (!action) return;
  switch (*action) {
    case TSystemMenuAction::smaRestore: DoRestore(); break;
    case TSystemMenuAction::smaMinimize: DoMinimize(); break;
    case TSystemMenuAction::smaMaximize: DoMaximize(); break;
    case TSystemMenuAction::smaRollup: DoRollup(); break;
    case TSystemMenuAction::smaTray: DoMinimizeToTray(); break;
    case TSystemMenuAction::smaClose: DoClose(); break;
  }
}

void TTeDefaultForm::MergedMenuItemClick(TObject* sender) {
  auto* item = dynamic_cast<TComponent*>(sender);
  if (!item || !systemMenuLink_) return;
  const TMenuItem& linked = *systemMenuLink_->Items();
  if (TMenuItem* source = linked.Items(static_cast<int>(item->Tag()))) source->Click();
}

}  // namespace kestrune
