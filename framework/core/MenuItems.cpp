/*
 * Builds a menu tree: each TMenuItem holds its sub-items in items_ and a parent_ pointer, and a
 * TMenu's root item also holds menu_. Any change therefore walks up to the root and reaches
 * TMenu::MenuChanged, which raises OnChange with the changed item and whether the platform menu
 * must be rebuilt. Each item takes a 16-bit command number from a shared pool when built and gives
 * it back when destroyed; TMenu finds items by that number or by shortcut to run them. An action
 * link copies an action's properties onto an item and decides which properties a description
 * stores.
 */
#include "framework/core/MenuItems.h"

#include <algorithm>
#include <bitset>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TMenuItem)
KESTRUNE_IMPLEMENT_CLASS(TMenu)

const TEnumInfo& EnumTypeInfo(TMenuBreak) {
  static const TEnumInfo info("TMenuBreak", {"mbNone", "mbBreak", "mbBarBreak"});
  return info;
}

namespace {

// Command numbers of platform menus: 16 bits, 0 meaning none. Numbers from
// 0xF000 up are the platform's system commands.
constexpr std::uint16_t kFirstCommand = 1;
constexpr std::uint16_t kLastCommand = 0xEFFF;

// Hands out numbers round-robin from kFirstCommand to kLastCommand, skipping numbers in use, so a
// freed number is not reissued at once.
class TCommandPool {
public:
  std::uint16_t Take() {
    // tries runs over 0xF000 values, more than the 0xEFFF usable numbers, so each free number is
    // tried before giving up.
    for (int tries = 0; tries <= kLastCommand; ++tries) {
      std::uint16_t command = next_;
      // Wraps from 0xEFFF back to 1, so 0 is never handed out.
      next_ = next_ == kLastCommand ? kFirstCommand : static_cast<std::uint16_t>(next_ + 1);
      if (!used_.test(command)) {
        used_.set(command);
        return command;
      }
    }
    // More live items than commands: the item gets none and is never found
    // by command (it still works by shortcut and Click).
    return 0;
  }
  void Give(std::uint16_t command) {
    // 0 was never marked used, so an item that got none frees nothing.
    if (command != 0) used_.reset(command);
  }

private:
  // Indexed by command number; bit 0 is never set.
  std::bitset<kLastCommand + 1> used_;
  std::uint16_t next_ = kFirstCommand;
};

// A function-local static, shared by all menus and built on first use.
TCommandPool& Commands() {
  static TCommandPool pool;
  return pool;
}

}  // namespace

// ---- the action link of a menu item

bool TMenuActionLink::IsGroupIndexLinked() const {
  // The group index counts as linked only while the item's group still equals the action's.
  return TActionLink::IsGroupIndexLinked() && Item().GroupIndex() == CustomAction()->GroupIndex();
}

// ---- TMenuItem

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), command_(Commands().Take()) {}

TMenuItem::~TMenuItem() {
  BeginDestruction();
  Commands().Give(command_);
}

// Drops the action link, leaves the parent and then deletes sub-items from the last. Each deleted
// child removes itself from items_ through this same method, which is what ends the loop.
void TMenuItem::BeforeDestruction() {
  actionLink_.reset();
  if (parent_) parent_->Remove(this);
  while (!items_.empty()) delete items_.back();
  inherited::BeforeDestruction();
}

// StoredIf keeps a property out of a description while the action link supplies it.
void TMenuItem::DescribeProperties(TPropertyList& list) {
  list.Reference("Action", &TMenuItem::Action, &TMenuItem::SetAction);
  list.Bool("AutoCheck", &TMenuItem::AutoCheck, &TMenuItem::SetAutoCheck).Default(false);
  list.Enum("Break", &TMenuItem::Break, &TMenuItem::SetBreak).Default(TMenuBreak::mbNone);
  list.String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption).StoredIf(&TMenuItem::IsCaptionStored);
  list.Bool("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked)
      .Default(false)
      .StoredIf(&TMenuItem::IsCheckedStored);
  list.Bool("Default", &TMenuItem::Default, &TMenuItem::SetDefault).Default(false);
  list.Bool("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled)
      .Default(true)
      .StoredIf(&TMenuItem::IsEnabledStored);
  list.Int("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Default(0);
  list.Int("HelpContext", &TMenuItem::HelpContext, &TMenuItem::SetHelpContext)
      .Default(0)
      .StoredIf(&TMenuItem::IsHelpContextStored);
  list.String("Hint", &TMenuItem::Hint, &TMenuItem::SetHint)
      .Default(std::string())
      .StoredIf(&TMenuItem::IsHintStored);
  list.Int("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex)
      .Default(-1)
      .StoredIf(&TMenuItem::IsImageIndexStored);
  list.Bool("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Default(false);
  list.Int("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut)
      .Default(TShortCut{0})
      .StoredIf(&TMenuItem::IsShortCutStored);
  list.Bool("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible)
      .Default(true)
      .StoredIf(&TMenuItem::IsVisibleStored);
  list.Event("OnClick", &TMenuItem::OnClick).StoredIf(&TMenuItem::IsOnClickStored);
}

// ---- tree

TMenuItem* TMenuItem::Items(int index) const {
  // An out-of-range index gives null rather than an error. Delete and Remove rely on this for
  // items that are not here.
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)];
}

// Only a root owned by a TMenu has menu_ set, so a detached tree gives null.
TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* item = this;
  while (item->parent_) item = item->parent_;
  return item->menu_;
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  // An item already under a parent, or serving as a menu's root, is refused.
  if (item->parent_ || item->menu_) throw EMenuError("Menu item inserted twice");
  // Walks up from this item through its ancestors. Meeting item there means the insert would make
  // a cycle.
  for (const TMenuItem* p = this; p; p = p->parent_) {
    if (p == item) throw EMenuError("A menu item cannot be inserted into itself");
  }
  // Out-of-range indexes are clamped: -3 inserts first and Count() + 5 appends.
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  MenuChanged(true);
}

// Only unlinks: the item is not freed and keeps its sub-items.
void TMenuItem::Delete(int index) {
  TMenuItem* item = Items(index);
  if (!item) return;
  items_.erase(items_.begin() + index);
  item->parent_ = nullptr;
  MenuChanged(true);
}

// IndexOf gives -1 for a stranger, and Delete then does nothing.
void TMenuItem::Remove(TMenuItem* item) { Delete(IndexOf(item)); }

void TMenuItem::Clear() {
  while (!items_.empty()) delete items_.back();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

int TMenuItem::MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }

void TMenuItem::SetMenuIndex(int value) {
  if (!parent_) return;
  TMenuItem* parent = parent_;
  int current = parent->IndexOf(this);
  // Clamped, so moving to 99 among 3 siblings puts the item last.
  value = std::clamp(value, 0, parent->Count() - 1);
  if (value == current) return;
  parent->items_.erase(parent->items_.begin() + current);
  parent->items_.insert(parent->items_.begin() + value, this);
  parent->MenuChanged(true);
}

TMenuItem* TMenuItem::Find(std::string_view caption) const {
  for (TMenuItem* item : items_) {
    // Only direct sub-items are searched, comparing captions with case ignored and StripHotkey
    // applied to both.
    if (SameText(StripHotkey(item->caption_), StripHotkey(caption))) return item;
  }
  return nullptr;
}

TMenuItem* TMenuItem::FindCommand(std::uint16_t command) {
  // Items whose pool ran out have command 0, so 0 must match nothing. The search is depth-first,
  // testing this item before its sub-items.
  if (command == 0) return nullptr;
  if (command_ == command) return this;
  for (TMenuItem* item : items_) {
    if (TMenuItem* found = item->FindCommand(command)) return found;
  }
  return nullptr;
}

// This item's own shortcut is not checked. Each sub-item is tested before the search descends into
// it.
TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
  for (TMenuItem* item : items_) {
    if (item->shortCut_ == shortCut) return item;
    if (TMenuItem* found = item->FindShortCut(shortCut)) return found;
  }
  return nullptr;
}

// ---- running

void TMenuItem::Click() {
  // A disabled item does nothing, not even run its action.
  if (!enabled_) return;
  // With an action, the action toggles its own state and the link brings it here.
  if (autoCheck_ && !(actionLink_ && actionLink_->Action())) SetChecked(radioItem_ ? true : !checked_);
  // The link passed on may be null.
  RunClientClick(*this, OnClick, actionLink_.get());
}

void TMenuItem::InitiateAction() {
  if (actionLink_) actionLink_->Update();
}

// ---- properties

TBasicAction* TMenuItem::Action() const { return actionLink_ ? actionLink_->Action() : nullptr; }

void TMenuItem::SetAction(TBasicAction* value) {
  if (value == Action()) return;
  // The action's properties are copied only when the link now carries an action. During loading
  // they go only into properties still at their defaults.
  if (LinkClientAction(*this, actionLink_, value, TNotifyEvent::Bind<&TMenuItem::DoActionChange>(this))) {
    ActionChange(value, ComponentState().Contains(TComponentState::csLoading));
  }
}

void TMenuItem::DoActionChange(TObject* sender) {
  // Only the action this item follows may push changes.
  if (sender == Action()) ActionChange(sender, false);
}

// With checkDefaults false, every property is copied from the action. With it true, a property is
// copied only while the item still holds that property's default. A loaded Caption "Open" stays,
// but an empty one takes the action's.
void TMenuItem::ActionChange(TObject* sender, bool checkDefaults) {
  auto* action = dynamic_cast<TCustomAction*>(sender);
  if (!action) return;
  if (!checkDefaults || caption_.empty()) SetCaption(action->Caption());
  if (!checkDefaults || !checked_) SetChecked(action->Checked());
  if (!checkDefaults || enabled_) SetEnabled(action->Enabled());
  if (!checkDefaults || helpContext_ == 0) SetHelpContext(action->HelpContext());
  if (!checkDefaults || hint_.empty()) SetHint(action->Hint());
  if (!checkDefaults || groupIndex_ == 0) SetGroupIndex(action->GroupIndex());
  if (!checkDefaults || imageIndex_ == -1) SetImageIndex(action->ImageIndex());
  if (!checkDefaults || shortCut_ == 0) SetShortCut(action->ShortCut());
  if (!checkDefaults || visible_) SetVisible(action->Visible());
  if (!checkDefaults || !autoCheck_) SetAutoCheck(action->AutoCheck());
  if (!checkDefaults || !OnClick) OnClick = action->OnExecute();
}

void TMenuItem::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // When the followed action is freed, the link is dropped so nothing points at it.
  if (operation == TOperation::opRemove && component != nullptr && component == Action()) SetAction(nullptr);
}

void TMenuItem::SetAutoCheck(bool value) { autoCheck_ = value; }

template <typename V>
void TMenuItem::ChangeField(V& field, const V& value, bool rebuild) {
  // Only a real change notifies. rebuild says whether the platform menu must be rebuilt rather
  // than updated.
  if (field == value) return;
  field = value;
  MenuChanged(rebuild);
}

void TMenuItem::SetBreak(TMenuBreak value) { ChangeField(break_, value, true); }

void TMenuItem::SetCaption(const std::string& value) {
  if (caption_ == value) return;
  // A separator becomes an item or back: the platform menu item changes kind.
  bool kindChanged = (value == cLineCaption) != IsLine();
  caption_ = value;
  MenuChanged(kindChanged);
}

void TMenuItem::SetChecked(bool value) {
  if (checked_ == value) return;
  checked_ = value;
  // Checking a radio item unchecks the sibling radio items of its group. Unchecking leaves them
  // alone.
  if (value && radioItem_) TurnSiblingsOff();
  MenuChanged(false);
}

void TMenuItem::TurnSiblingsOff() {
  if (!parent_) return;
  for (TMenuItem* sibling : parent_->items_) {
    // The SetChecked(false) calls cannot recurse further, since unchecking turns nothing off.
    if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_) sibling->SetChecked(false);
  }
}

void TMenuItem::SetDefault(bool value) {
  if (default_ == value) return;
  // One default item per level.
  if (value && parent_) {
    // Siblings are cleared directly, without a notice each, and the one MenuChanged below covers
    // them all.
    for (TMenuItem* sibling : parent_->items_) sibling->default_ = false;
  }
  default_ = value;
  MenuChanged(true);
}

void TMenuItem::SetEnabled(bool value) { ChangeField(enabled_, value, false); }

void TMenuItem::SetGroupIndex(int value) {
  if (groupIndex_ == value) return;
  groupIndex_ = value;
  // A checked radio item moving to another group turns that group's checked radio siblings off.
  if (checked_ && radioItem_) TurnSiblingsOff();
  MenuChanged(true);
}

void TMenuItem::SetImageIndex(int value) { ChangeField(imageIndex_, value, false); }

void TMenuItem::SetRadioItem(bool value) {
  if (radioItem_ == value) return;
  radioItem_ = value;
  if (checked_ && radioItem_) TurnSiblingsOff();
  MenuChanged(false);
}

void TMenuItem::SetShortCut(TShortCut value) { ChangeField(shortCut_, value, false); }

void TMenuItem::SetVisible(bool value) { ChangeField(visible_, value, true); }

// Each Is...Stored: a property is stored unless the action link supplies it.
bool TMenuItem::IsCaptionStored() const { return !actionLink_ || !actionLink_->IsCaptionLinked(); }
bool TMenuItem::IsCheckedStored() const { return !actionLink_ || !actionLink_->IsCheckedLinked(); }
bool TMenuItem::IsEnabledStored() const { return !actionLink_ || !actionLink_->IsEnabledLinked(); }
bool TMenuItem::IsHelpContextStored() const { return !actionLink_ || !actionLink_->IsHelpContextLinked(); }
bool TMenuItem::IsHintStored() const { return !actionLink_ || !actionLink_->IsHintLinked(); }
bool TMenuItem::IsImageIndexStored() const { return !actionLink_ || !actionLink_->IsImageIndexLinked(); }
bool TMenuItem::IsShortCutStored() const { return !actionLink_ || !actionLink_->IsShortCutLinked(); }
bool TMenuItem::IsVisibleStored() const { return !actionLink_ || !actionLink_->IsVisibleLinked(); }
bool TMenuItem::IsOnClickStored() const { return !actionLink_ || !actionLink_->IsOnExecuteLinked(); }

void TMenuItem::MenuChanged(bool rebuild) {
  // Changes made while this item is being destroyed are not reported.
  if (ComponentState().Contains(TComponentState::csDestroying)) return;
  // The change of a sub-item is a change of its parent's sub-menu.
  const TMenuItem* root = this;
  while (root->parent_) root = root->parent_;
  // A menu that is being destroyed gets no reports either.
  if (root->menu_ && !root->menu_->ComponentState().Contains(TComponentState::csDestroying)) {
    root->menu_->MenuChanged(this, rebuild);
  }
}

void TMenuItem::Loaded() {
  inherited::Loaded();
  // After loading, the action's values fill only the properties the description left at their
  // defaults.
  if (actionLink_) ActionChange(actionLink_->Action(), true);
}

// ---- descriptions

TComponent* TMenuItem::GetParentComponent() const {
  // Top-level items report their menu as parent, not the root item.
  if (parent_ && parent_->menu_) return parent_->menu_;
  return parent_;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  // A description may name this item (or one inside it) as its own parent:
  // that is ignored rather than made into a loop.
  auto* item = dynamic_cast<TMenuItem*>(parent);
  for (const TMenuItem* p = item; p; p = p->parent_) {
    if (p == this) return;
  }
  // The item leaves its old parent first, because Insert refuses an item that still has one.
  if (parent_) parent_->Remove(this);
  // A menu parent means joining its root item. A parent that is neither a menu nor an item leaves
  // this item detached.
  if (auto* menu = dynamic_cast<TMenu*>(parent)) {
    menu->Items()->Add(this);
  } else if (item) {
    item->Add(this);
  }
}

void TMenuItem::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TMenuItem* item : items_) {
    // Only direct sub-items whose owner is root are reported.
    if (item->Owner() == root) proc(item);
  }
}

// ---- merging two menus' top-level items

std::vector<TMenuItem*> MergeMenuItems(const TMenuItem& items, const TMenuItem* merged) {
  // With bar groups 0, 1, 3 and merged groups 1, 2, 5, the result is bar-0, merged-1 (replacing
  // bar-1), merged-2, bar-3 and merged-5. Merged items are taken in their own order.
  std::vector<TMenuItem*> result;
  // A null merged list gives the bar items unchanged.
  const int mergedCount = merged ? merged->Count() : 0;
  result.reserve(static_cast<std::size_t>(items.Count() + mergedCount));
  auto mergedHasGroup = [&](int group) {
    for (int i = 0; i < mergedCount; ++i) {
      if (merged->Items(i)->GroupIndex() == group) return true;
    }
    return false;
  };
  // One walk over both lists: before each bar item come the merged items of
  // lower groups; a replaced bar item gives its place to the merged items of
  // its group.
  int next = 0;
  auto takeMergedWhile = [&](auto belongsHere) {
    while (next < mergedCount && belongsHere(merged->Items(next)->GroupIndex())) result.push_back(merged->Items(next++));
  };
  for (int i = 0; i < items.Count(); ++i) {
    TMenuItem* item = items.Items(i);
    const int group = item->GroupIndex();
    takeMergedWhile([group](int g) { return g < group; });
    // Every bar item of a group the merged list has is left out. With two bar items of group 1,
    // both give way and the merged ones come before the first.
    if (mergedHasGroup(group)) {
      takeMergedWhile([group](int g) { return g == group; });
      continue;
    }
    result.push_back(item);
  }
  // Merged items of groups above every bar item go last.
  takeMergedWhile([](int) { return true; });
  return result;
}

// ---- TMenu

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr)) {
  // The root item has no owner and knows its menu, which is how item changes reach
  // TMenu::MenuChanged.
  items_->menu_ = this;
}

TMenu::~TMenu() { BeginDestruction(); }

void TMenu::BeforeDestruction() {
  // The root frees the items of the tree; they must not report back here.
  if (items_) items_->menu_ = nullptr;
  items_.reset();
  inherited::BeforeDestruction();
}

void TMenu::DescribeProperties(TPropertyList& list) { list.Event("OnChange", &TMenu::OnChange); }

void TMenu::GetChildren(const TGetChildProc& proc, TComponent* root) { items_->GetChildren(proc, root); }

// OnChange receives the menu, the changed item and the rebuild flag.
void TMenu::MenuChanged(TMenuItem* source, bool rebuild) { OnChange(this, source, rebuild); }

bool TMenu::DispatchCommand(std::uint16_t command) {
  TMenuItem* item = items_->FindCommand(command);
  // True once an item is found, even when its Click does nothing because it is disabled.
  if (!item) return false;
  item->Click();
  return true;
}

bool TMenu::IsShortCut(TShortCut shortCut) {
  // Shortcut 0 means none and is never looked up.
  if (shortCut == 0) return false;
  TMenuItem* item = items_->FindShortCut(shortCut);
  if (!item) return false;
  // Parents first, as opening the menu would: their actions and handlers
  // may change what the item does, or free items (hence by command number).
  std::vector<std::uint16_t> chain;
  // The chain runs from the found item up to, but not including, the root. Walking it backwards
  // runs the top-level item first and the found item last.
  for (TMenuItem* p = item; p && p != items_.get(); p = p->Parent()) chain.push_back(p->Command());
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // Each step is looked up again by its number, so an item freed by an earlier handler ends the
    // walk instead of being used.
    TMenuItem* step = items_->FindCommand(*it);
    if (!step) break;
    step->InitiateAction();
    // A step found disabled after its action update stops the walk, so the found item is not
    // clicked. True is still returned.
    if (!step->Enabled()) break;
    step->Click();
  }
  return true;
}

}  // namespace kestrune
