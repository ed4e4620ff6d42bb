/*
 * Builds the item tree: each TTeItem holds its children in order, is registered under a nonzero
 * number for FindLive, and may link to an action whose properties it copies. Setters change a
 * field only when it differs and then call Changed, which notifies the item and its root unless
 * either is being destroyed. Structural edits also bump treeVersion_ on every ancestor. Free
 * helpers work on a parent's children: accelerators from '&' captions, separator cleanup, keyboard
 * stepping with wrap-around, keeping a child scrolled into view, and a non-recursive shortcut
 * search.
 */
#include "forms/menus/MenuItem.h"

#include <algorithm>
#include <unordered_map>

#include "forms/menus/ItemContainers.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeItem)

namespace {

// The live items by number; numbers are not reused while the counter runs.
struct TLiveItems {
  // Raw pointers; an entry is erased in BeforeDestruction and again in the destructor, before the
  // item is freed.
  std::unordered_map<std::uint32_t, TTeItem*> items;
  std::uint32_t next = 0;

  // Skips 0, which FindLive treats as none, and any number still taken after the counter wraps.
  // With next at 4294967295 the next call wraps to 0, skips it, and takes 1 if free.
  std::uint32_t Register(TTeItem* item) {
    do {
      ++next;
    } while (next == 0 || items.contains(next));
    items.emplace(next, item);
    return next;
  }
};

TLiveItems& LiveItems() {
  static TLiveItems live;
  return live;
}

}  // namespace

TTeItem::TTeItem(TComponent* owner) : TComponent(owner) { id_ = LiveItems().Register(this); }

TTeItem::~TTeItem() {
  BeginDestruction();
  // Erasing a key that is already gone does nothing, so this second erase after BeforeDestruction
  // changes nothing.
  LiveItems().items.erase(id_);
}

void TTeItem::BeforeDestruction() {
  // Gone from the registry first: nothing reaches a dying item by number.
  LiveItems().items.erase(id_);
  actionLink_.reset();
  SetImages(nullptr);
  // Leaves the parent first, then deletes children from the back. Each child's own
  // BeforeDestruction calls Remove on this item, which must take it out of items_ for the loop to
  // end.
  if (parent_) parent_->Remove(this);
  while (!items_.empty()) delete items_.back();
  inherited::BeforeDestruction();
}

void TTeItem::DescribeProperties(TPropertyList& list) {
  // Each StoredIf predicate returns false while the action link supplies that property, so the
  // value comes from the action rather than the stream.
  list.Reference("Action", &TTeItem::Action, &TTeItem::SetAction);
  list.Int("HelpContext", &TTeItem::HelpContext, &TTeItem::SetHelpContext)
      .Default(0)
      .StoredIf(&TTeItem::IsHelpContextStored);
  list.String("Hint", &TTeItem::Hint, &TTeItem::SetHint).Default(std::string()).StoredIf(&TTeItem::IsHintStored);
  list.Bool("Checked", &TTeItem::Checked, &TTeItem::SetChecked).Default(false).StoredIf(&TTeItem::IsCheckedStored);
  list.Bool("Enabled", &TTeItem::Enabled, &TTeItem::SetEnabled).Default(true).StoredIf(&TTeItem::IsEnabledStored);
  list.WideString("Caption", &TTeItem::Caption, &TTeItem::SetCaption).StoredIf(&TTeItem::IsCaptionStored);
  list.Int("ImageIndex", &TTeItem::ImageIndex, &TTeItem::SetImageIndex)
      .Default(-1)
      .StoredIf(&TTeItem::IsImageIndexStored);
  list.Reference("Images", &TTeItem::Images, &TTeItem::SetImages);
  list.Bool("Scrolled", &TTeItem::Scrolled, &TTeItem::SetScrolled).Default(false);
  list.Int("ScrollCount", &TTeItem::ScrollCount, &TTeItem::SetScrollCount).Default(0);
  list.Int("ShortCut", &TTeItem::ShortCut, &TTeItem::SetShortCut)
      .Default(TShortCut{0})
      .StoredIf(&TTeItem::IsShortCutStored);
  list.String("ThemeObject", &TTeItem::ThemeObject, &TTeItem::SetThemeObject).Default(std::string("default"));
  list.Bool("Visible", &TTeItem::Visible, &TTeItem::SetVisible).Default(true).StoredIf(&TTeItem::IsVisibleStored);
  list.Event("OnClick", &TTeItem::OnClick).StoredIf(&TTeItem::IsOnClickStored);
  list.Event("OnBeforeDropDown", &TTeItem::OnBeforeDropDown);
}

// ---- the action

void TTeItem::SetAction(TBasicAction* value) {
  // Setting the same action again does nothing, so no values are recopied from it.
  if (value == Action()) return;
  if (LinkClientAction(*this, actionLink_, value, TNotifyEvent::Bind<&TTeItem::DoActionChange>(this))) {
    // While loading, checkDefaults is true: only properties still at their defaults take the
    // action's values, so values already read from the stream are kept.
    ActionChange(value, ComponentState().Contains(TComponentState::csLoading));
  }
}

void TTeItem::DoActionChange(TObject* sender) {
  if (sender == Action()) ActionChange(sender, false);
}

// With checkDefaults false, every property is copied. With it true, each property is copied only
// while the item holds its default: empty caption, unchecked, enabled, help context 0, no hint,
// image -1, no shortcut, visible, and no click handler.
void TTeItem::ActionChange(TObject* sender, bool checkDefaults) {
  // Only a TCustomAction carries these properties; any other action changes nothing.
  auto* action = dynamic_cast<TCustomAction*>(sender);
  if (!action) return;
  if (!checkDefaults || caption_.empty()) SetActionCaption(*this, action->Caption());
  if (!checkDefaults || !checked_) SetChecked(action->Checked());
  if (!checkDefaults || enabled_) SetEnabled(action->Enabled());
  if (!checkDefaults || helpContext_ == 0) SetHelpContext(action->HelpContext());
  if (!checkDefaults || hint_.empty()) SetHint(action->Hint());
  if (!checkDefaults || imageIndex_ == -1) SetImageIndex(action->ImageIndex());
  if (!checkDefaults || shortCut_ == scNone) SetShortCut(action->ShortCut());
  if (!checkDefaults || visible_) SetVisible(action->Visible());
  if (!checkDefaults || !OnClick) OnClick = action->OnExecute();
}

void TTeItem::Loaded() {
  inherited::Loaded();
  // The streamed properties are already set here, so the action fills only those left at their
  // defaults.
  if (actionLink_) ActionChange(actionLink_->Action(), true);
}

void TTeItem::InitiateAction() {
  if (actionLink_) actionLink_->Update();
}

void TTeItem::RunClick() { RunClientClick(*this, OnClick, actionLink_.get()); }

bool TTeItem::IsCaptionStored() const { return !actionLink_ || !actionLink_->IsCaptionLinked(); }
bool TTeItem::IsCheckedStored() const { return !actionLink_ || !actionLink_->IsCheckedLinked(); }
bool TTeItem::IsEnabledStored() const { return !actionLink_ || !actionLink_->IsEnabledLinked(); }
bool TTeItem::IsHelpContextStored() const { return !actionLink_ || !actionLink_->IsHelpContextLinked(); }
bool TTeItem::IsHintStored() const { return !actionLink_ || !actionLink_->IsHintLinked(); }
bool TTeItem::IsImageIndexStored() const { return !actionLink_ || !actionLink_->IsImageIndexLinked(); }
bool TTeItem::IsShortCutStored() const { return !actionLink_ || !actionLink_->IsShortCutLinked(); }
bool TTeItem::IsVisibleStored() const { return !actionLink_ || !actionLink_->IsVisibleLinked(); }
bool TTeItem::IsOnClickStored() const { return !actionLink_ || !actionLink_->IsOnExecuteLinked(); }

std::string ActionCaptionOf(const TTeItem& item) { return Utf16ToUtf8(item.Caption()); }
void SetActionCaption(TTeItem& item, const std::string& value) { item.SetCaption(Utf8ToUtf16(value)); }

void InitiateActions(TTeItem& parent) {
  // An update may change the tree (a handler hides or frees items): walk by
  // index against the count as it is now.
  for (int i = 0; i < parent.Count(); ++i) parent.Items(i)->InitiateAction();
}

void TTeItem::SetImages(TComponent* value) {
  if (ReplaceReference(*this, images_, value)) Changed();
}

void TTeItem::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // Only removals matter here: a freed action or image list must not stay referenced.
  if (operation != TOperation::opRemove || !component) return;
  if (component == Action()) SetAction(nullptr);
  if (component == images_) {
    images_ = nullptr;
    Changed();
  }
}

// Returns the live item with that number, or null. Since 0 is never assigned, 0 always yields
// null.
TTeItem* TTeItem::FindLive(std::uint32_t id) {
  if (id == 0) return nullptr;
  auto& items = LiveItems().items;
  auto it = items.find(id);
  return it == items.end() ? nullptr : it->second;
}

// Detaches first, then attaches to the new parent. An item parent takes it through Add; any other
// component goes through the container registry, which may adopt none.
void TTeItem::SetParentComponent(TComponent* parent) {
  if (parent_) parent_->Remove(this);
  if (!parent) return;
  if (auto* item = dynamic_cast<TTeItem*>(parent)) {
    item->Add(this);
    return;
  }
  AdoptItem(*parent, *this);
}

TComponent* TTeItem::GetParentComponent() const {
  // A root item that has an owner stands for that owner, so children of such a root report the
  // root's owner as their parent component.
  if (parent_ && !parent_->parent_ && parent_->Owner()) return parent_->Owner();
  return parent_;
}

void TTeItem::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TTeItem* item : items_) {
    // Only children owned by root are reported; the others are skipped.
    if (item->Owner() == root) proc(item);
  }
}

TTeItem* TTeItem::Root() {
  TTeItem* root = this;
  while (root->parent_) root = root->parent_;
  return root;
}

void TTeItem::Insert(int index, TTeItem* item) {
  if (!item) return;
  // An item sits in one tree only and must be taken out before it is inserted elsewhere.
  if (item->parent_) throw EKsItemError("Toolbar item already inserted");
  // Walks from this item up to the root; meeting item on the way means the insert would make a
  // cycle.
  for (const TTeItem* p = this; p; p = p->parent_) {
    if (p == item) throw EKsItemError("A menu item cannot be inserted into itself or its own children");
  }
  // An out-of-range index prepends or appends: -3 becomes 0, and 99 with 4 children becomes 4.
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  TreeChanged();
}

void TTeItem::Delete(int index) {
  // Items yields null for an out-of-range index, so a bad index does nothing. The child is only
  // unlinked here, not freed.
  TTeItem* item = Items(index);
  if (!item) return;
  items_.erase(items_.begin() + index);
  item->parent_ = nullptr;
  TreeChanged();
}

// Frees every child. Each deleted child unlinks itself from items_ in its BeforeDestruction, which
// ends the loop.
void TTeItem::Clear() {
  while (!items_.empty()) delete items_.back();
}

int TTeItem::IndexOf(const TTeItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TTeItem::TreeChanged() {
  // Each ancestor up to the root gets its treeVersion_ incremented, not just this item.
  for (TTeItem* p = this; p; p = p->parent_) ++p->treeVersion_;
  Changed();
}

namespace {

bool IsDestroying(const TComponent& component) {
  return component.ComponentState().Contains(TComponentState::csDestroying);
}

}  // namespace

// A tree being freed tells nobody: its handlers may be gone before it.
void TTeItem::Changed() {
  // The item and, when different, its root each get OnChange, so a listener on the root hears
  // changes anywhere in the tree.
  if (!IsDestroying(*this)) OnChange(this);
  TTeItem* root = Root();
  if (root != this && !IsDestroying(*root)) root->OnChange(root);
}

template <typename V>
void TTeItem::ChangeField(V& field, const V& value) {
  // Equal values return early, so a setter that changes nothing sends no notification.
  if (field == value) return;
  field = value;
  Changed();
}

void TTeItem::SetCaption(std::u16string value) {
  if (value == caption_) return;
  // The display text and separator flag are derived from the new caption; a caption of exactly "-"
  // makes a separator.
  displayText_ = DisplayCaption(value);
  separator_ = value == u"-";
  caption_ = std::move(value);
  Changed();
}
void TTeItem::SetChecked(bool value) { ChangeField(checked_, value); }
void TTeItem::SetEnabled(bool value) { ChangeField(enabled_, value); }
void TTeItem::SetVisible(bool value) { ChangeField(visible_, value); }
void TTeItem::SetImageIndex(int value) { ChangeField(imageIndex_, value); }
void TTeItem::SetScrolled(bool value) { ChangeField(scrolled_, value); }
// Negative counts are stored as 0.
void TTeItem::SetScrollCount(int value) { ChangeField(scrollCount_, std::max(value, 0)); }
void TTeItem::SetShortCut(TShortCut value) {
  if (value == shortCut_) return;
  // The narrow shortcut text is widened one char per char16_t into shortCutText_.
  const std::string text = ShortCutToText(value);
  shortCutText_.assign(text.begin(), text.end());
  shortCut_ = value;
  Changed();
}

TTeItem* TTeItem::FindAccelerator(char16_t ch) const {
  // A zero character matches nothing. Only visible non-separator children are searched, the first
  // match wins, and letters compare case-insensitively.
  if (ch == 0) return nullptr;
  for (TTeItem* item : items_) {
    if (item->visible_ && !item->IsSeparator() && SameAccelerator(AcceleratorOf(item->caption_), ch)) return item;
  }
  return nullptr;
}

char16_t AcceleratorOf(std::u16string_view caption) {
  // Example: "Save &&As &Copy" skips the "&&" pair and returns 'C'. A trailing '&' has no
  // follower, so it yields 0.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return caption[i + 1];
    ++i;  // "&&": a plain "&"
  }
  return 0;
}

std::u16string DisplayCaption(std::u16string_view caption) {
  std::u16string text;
  text.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // Each '&' is dropped and the next character kept literally, so "&&" shows one '&' and "&File"
    // shows "File". A final lone '&' is kept.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    text.push_back(caption[i]);
  }
  return text;
}

namespace {

// ASCII and Latin-1 small letters shift down by 0x20 to upper case; everything else compares
// unchanged.
char16_t FoldCase(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
  // Latin-1 small letters (not the division sign, not y with diaeresis).
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
  return c;
}

bool IsChoosable(const TTeItem& item) { return item.Visible() && !item.IsSeparator(); }

}  // namespace

bool SameAccelerator(char16_t a, char16_t b) { return FoldCase(a) == FoldCase(b); }

// First shows every separator. It then hides a separator at either end, one right after another
// visible separator, and one with nothing visible before it. Example: "-", A, "-", "-", B leaves
// A, "-", B.
void ReduceLines(TTeItem& parent) {
  const int count = parent.Count();
  for (int i = 0; i < count; ++i) {
    if (parent.Items(i)->IsSeparator()) parent.Items(i)->SetVisible(true);
  }
  TTeItem* lastVisible = nullptr;
  for (int i = 0; i < count; ++i) {
    TTeItem* item = parent.Items(i);
    if (item->IsSeparator()) {
      const bool hide = i == 0 || i == count - 1 || !lastVisible || lastVisible->IsSeparator();
      if (hide) item->SetVisible(false);
    }
    if (item->Visible()) lastVisible = item;
  }
  // Catches a separator followed only by hidden items, for example A, "-", then a hidden B.
  if (lastVisible && lastVisible->IsSeparator()) lastVisible->SetVisible(false);
}

int StepItem(const TTeItem& parent, int from, bool forward) {
  const int count = parent.Count();
  if (count == 0) return -1;
  // from may be -1 for none. Stepping backward from -1 starts past the end, so the last child is
  // tried first.
  int index = std::clamp(from, -1, count);
  if (index == -1 && !forward) index = count;
  // One full turn at most: count steps reach every child once.
  for (int step = 0; step < count; ++step) {
    index = forward ? index + 1 : index - 1;
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    if (IsChoosable(*parent.Items(index))) return index;
  }
  // Returns -1 when no child is both visible and not a separator.
  return -1;
}

// Returns a top index that keeps index within count visible rows. An index above the top becomes
// the top. If index already shows, the top stays. Otherwise the top moves down until index is the
// last row shown. Example: all children visible, top 0, count 5, index 7 gives top 3.
int TopIndexShowing(const TTeItem& parent, int index, int count) {
  const int children = parent.Count();
  if (count <= 0 || children == 0) return 0;
  index = std::clamp(index, 0, children - 1);
  // TopIndex is clamped too, so a stale top past the last child still gives an index in range.
  const int top = std::clamp(parent.TopIndex(), 0, children - 1);
  // Visible children from top up to index, to see whether it shows.
  if (index < top) return index;
  int shown = 0;
  for (int i = top; i <= index; ++i) {
    if (parent.Items(i)->Visible()) ++shown;
  }
  if (shown <= count) return top;
  // Move the top down until index is the last child shown.
  int newTop = index;
  for (int seen = 1; newTop > 0 && seen < count;) {
    --newTop;
    if (parent.Items(newTop)->Visible()) ++seen;
  }
  return newTop;
}

// Returns the first match in depth-first pre-order, not checking root itself; scNone matches
// nothing.
TTeItem* FindShortCutItem(TTeItem& root, TShortCut shortCut) {
  if (shortCut == scNone) return nullptr;
  // Depth first without recursion: trees read from descriptions may be deep.
  std::vector<std::pair<TTeItem*, int>> stack{{&root, 0}};
  while (!stack.empty()) {
    // next is incremented before emplace_back, so the parent resumes at its following child. The
    // references into stack.back() are not used after emplace_back, which may reallocate.
    auto& [item, next] = stack.back();
    TTeItem* child = item->Items(next++);
    if (!child) {
      stack.pop_back();
      continue;
    }
    if (child->ShortCut() == shortCut) return child;
    stack.emplace_back(child, 0);
  }
  return nullptr;
}

}  // namespace kestrune
