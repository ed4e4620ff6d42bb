#include "forms/menus/win/ItemPopup.h"

#include <memory>

#include "forms/menus/win/ClickHandler.h"
#include "forms/menus/win/MenuResources.h"
#include "forms/menus/win/PopupWindow.h"
#include "framework/core/MenuItems.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Application.h"
#include "platform/PlatformBinding.h"

namespace kestrune {

namespace {

TTeDefaultForm* SkinOf(TCustomForm* form) {
  if (!form) return nullptr;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    if (auto* skin = dynamic_cast<TTeDefaultForm*>(form->Components(i))) return skin;
  }
  return nullptr;
}

bool AnyVisible(const TTeItem& item) {
  for (int i = 0; i < item.Count(); ++i) {
    if (item.Items(i)->Visible()) return true;
  }
  return false;
}

// The owner's frame is not painted while its menu shows, so its caption is
// not drawn inactive; painting comes back when the level closes, unless the
// form went away meanwhile.
class TOwnerFramePause {
public:
  explicit TOwnerFramePause(const TTeMenuSettingsPtr& settings)
      : settings_(settings), skin_(SkinOf(settings->OwnerForm)) {
    if (skin_) {
      was_ = skin_->PaintingEnabled();
      skin_->SetPaintingEnabled(false);
    }
  }
  ~TOwnerFramePause() {
    if (skin_ && !settings_->Gone) skin_->SetPaintingEnabled(was_);
  }
  TOwnerFramePause(const TOwnerFramePause&) = delete;
  TOwnerFramePause& operator=(const TOwnerFramePause&) = delete;

private:
  TTeMenuSettingsPtr settings_;
  TTeDefaultForm* skin_;
  bool was_ = true;
};

}  // namespace

void PopupItem(TTeItem& item, TTeItemView* parentView, const TTeMenuSettingsPtr& settings, int x, int y,
               const TRect& rect) {
  // The children's actions update first: they may hide, disable or free
  // items, the opening one among them.
  const std::uint32_t id = item.Id();
  InitiateActions(item);
  if (TTeItem::FindLive(id) != &item) return;
  if (item.Count() == 0 || !item.Visible() || !item.Enabled()) return;
  if (settings->AutoLineReduction) ReduceLines(item);
  if (!AnyVisible(item)) return;
  item.OnBeforeDropDown(&item);
  Application().ProcessMessages();
  // The handlers and the messages may have freed the item or closed the
  // level that opens it.
  TTeItem* live = TTeItem::FindLive(id);
  if (!live || settings->Gone || (parentView && !parentView->Looping())) return;

  auto window = std::make_unique<TTePopupWindow>(live, parentView, settings);
  const TSize size = window->SizeToContent();
  const TRect work = PlatformBinding().MonitorRectAtPoint({x, y}, true);
  const TRect bounds = PlacePopup(size, {x, y}, rect, parentView && parentView->Horizontal(), work);
  TOwnerFramePause pause(settings);
  window->ShowAt(bounds);
  TTeItemView& view = window->View();
  const bool first = parentView == nullptr;
  if (parentView) parentView->SetChildView(&view);
  if (first) settings->RootView = &view;
  struct TUnlink {
    TTeItemView* parent;
    const TTeMenuSettingsPtr& settings;
    TTeItemView& view;
    ~TUnlink() {
      if (parent && parent->ChildView() == &view) parent->SetChildView(nullptr);
      if (settings->RootView == &view) settings->RootView = nullptr;
    }
  } unlink{parentView, settings, view};
  view.Loop();
}

bool ClickItem(const TTeItem& item) {
  if (!item.ClickRuns()) return false;
  ClickHandler().Post(item);
  return true;
}

namespace {

// The item's own values, or its action, which then supplies them.
void TakeMenuItem(TTeItem& item, const TMenuItem& source) {
  item.SetTag(source.Tag());
  if (TBasicAction* action = source.Action()) {
    item.SetAction(action);
    return;
  }
  item.SetCaption(Utf8ToUtf16(source.Caption()));
  item.SetShortCut(source.ShortCut());
  item.SetChecked(source.Checked());
  item.SetEnabled(source.Enabled());
  item.SetVisible(source.Visible());
  item.SetHint(source.Hint());
  item.SetHelpContext(source.HelpContext());
  item.SetImageIndex(source.ImageIndex());
  item.OnClick = source.OnClick;
}

}  // namespace

void LoadFromMenu(TTeItem& parent, const TMenuItem& menu, TComponent* owner) {
  for (int i = 0; i < menu.Count(); ++i) {
    const TMenuItem& source = *menu.Items(i);
    auto item = std::make_unique<TTeItem>(owner);
    TakeMenuItem(*item, source);
    TTeItem* added = item.get();
    parent.Add(item.release());
    LoadFromMenu(*added, source, owner);
  }
}

}  // namespace kestrune
