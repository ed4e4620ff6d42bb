/*
 * Manages an ordered, owning list of heap items. An item joins or leaves a collection through
 * SetCollection, which moves the item's unique_ptr between collections' items_ vectors; InsertItem
 * and RemoveItem then set the back pointer and ID and report the change. Item and list changes
 * reach Update, and so OnUpdate, only while updateCount_ is zero. BeginUpdate/EndUpdate pairs fold
 * a series of changes into the one Update(nullptr) of the last EndUpdate. Add builds items through
 * the item class and checks that each joined from its constructor.
 */
#include "framework/core/Collection.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Exceptions.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TCollectionItem)
KESTRUNE_IMPLEMENT_CLASS(TCollection)

TCollectionItem::TCollectionItem(TCollection* collection) { SetCollection(collection); }

// Notify runs before the item leaves, so an override still sees it in the list; the returned
// unique_ptr is released so the item is not deleted a second time.
TCollectionItem::~TCollectionItem() {
  if (collection_ != nullptr) {
    TCollection* collection = collection_;
    collection->Notify(this, TCollectionNotification::cnDeleting);
    collection->RemoveItem(*this).release();  // this object is being destroyed already
  }
}

// Ownership follows membership: a free item adopts itself here (it must be on the heap), and
// moving to nullptr releases it back to the caller.
void TCollectionItem::SetCollection(TCollection* collection) {
  if (collection == collection_) return;
  std::unique_ptr<TCollectionItem> held;
  if (collection_ != nullptr) {
    collection_->Notify(this, TCollectionNotification::cnExtracting);
    held = collection_->RemoveItem(*this);
  } else {
    held.reset(this);
  }
  // The item goes on the end of items_ before InsertItem, which relies on finding it there.
  if (collection != nullptr) {
    collection->items_.push_back(std::move(held));
    collection->InsertItem(*this);
  } else {
    held.release();  // the caller owns a free item
  }
}

int TCollectionItem::Index() const {
  if (collection_ == nullptr) return -1;
  const auto& items = collection_->items_;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void TCollectionItem::SetIndex(int index) {
  if (collection_ == nullptr) return;
  int current = Index();
  // Example: with Count() 3, an index of 7 becomes 2 and -1 becomes 0. Every position between the
  // two indices shifts, so the change is reported for all items.
  index = std::clamp(index, 0, collection_->Count() - 1);
  if (current >= 0 && index != current) {
    collection_->MoveItem(current, index);
    Changed(true);
  }
}

std::string TCollectionItem::DisplayName() const { return ClassName(); }

void TCollectionItem::SetDisplayName(const std::string&) { Changed(false); }

TPersistent* TCollectionItem::GetOwner() const { return collection_; }

// Example: item 2 of a collection whose path is "Form1.TCollection" gives "Form1.TCollection[2]".
std::string TCollectionItem::GetNamePath() const {
  if (collection_ == nullptr) return ClassName();
  return collection_->GetNamePath() + "[" + std::to_string(Index()) + "]";
}

// Nothing is reported while an update is open; the closing EndUpdate reports the whole list
// instead.
void TCollectionItem::Changed(bool allItems) {
  if (collection_ == nullptr || collection_->updateCount_ > 0) return;
  collection_->Update(allItems ? nullptr : this);
}

TCollection::TCollection(TClass itemClass, TPersistent* owner) : itemClass_(itemClass), owner_(owner) {
  if (itemClass_ == nullptr || !itemClass_->InheritsFrom(&TCollectionItem::StaticClassInfo()) ||
      !itemClass_->CanCreate()) {
    throw Exception("A collection needs a creatable collection item class");
  }
}

// With the count held at 1, Clear's EndUpdate only brings it back to 1, and RemoveItem's Changed
// is suppressed too.
TCollection::~TCollection() {
  // No Update while going: the owner may be half destroyed itself.
  updateCount_ = 1;
  Clear();
}

std::string TCollection::GetNamePath() const {
  if (owner_ == nullptr) return ClassName();
  return owner_->GetNamePath() + "." + ClassName();
}

TCollectionItem* TCollection::Add() {
  // The item joins from its base constructor, before the rest of it exists:
  // the update it causes waits until the item is whole.
  BeginUpdate();
  // The guard ends the update on every path, including a throw from NewInstance or from the check
  // below.
  struct TUpdateEnd {
    TCollection& collection;
    ~TUpdateEnd() { collection.EndUpdate(); }
  } updateEnd{*this};
  TObject* created = itemClass_->NewInstance(this);
  auto* item = dynamic_cast<TCollectionItem*>(created);
  // A joined item is reached through items_; one that failed to join is owned by nobody, so it is
  // freed here.
  if (item == nullptr || item->collection_ != this) {
    delete created;
    throw Exception("The item class " + itemClass_->ClassName() + " did not join its collection");
  }
  return item;
}

TCollectionItem* TCollection::Insert(int index) {
  TCollectionItem* item = Add();
  // Add appends at the end; SetIndex then moves it, clamping an out-of-range index.
  item->SetIndex(index);
  return item;
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

void TCollection::Delete(int index) {
  // The item's destructor takes it out of items_.
  if (TCollectionItem* item = Items(index)) delete item;
}

void TCollection::Clear() {
  if (items_.empty()) return;
  BeginUpdate();
  while (!items_.empty()) delete items_.back().get();
  EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int id) const {
  for (const auto& item : items_) {
    if (item->id_ == id) return item.get();
  }
  return nullptr;
}

void TCollection::BeginUpdate() { ++updateCount_; }

void TCollection::EndUpdate() {
  if (updateCount_ == 0) return;
  if (--updateCount_ == 0) Changed();
}

void TCollection::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TCollection*>(&source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  if (other == this) return;
  BeginUpdate();
  // The try keeps BeginUpdate and EndUpdate paired when Clear, Add or an item's Assign throws.
  try {
    Clear();
    for (const auto& item : other->items_) Add()->Assign(*item);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCollection::Update(TCollectionItem* item) { OnUpdate(this, item); }

void TCollection::Notify(TCollectionItem*, TCollectionNotification) {}

void TCollection::Changed() {
  if (updateCount_ == 0) Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem& item) {
  // The item is already at the end of items_; SetCollection put it there.
  item.collection_ = this;
  // IDs count up from nextId_ and are not handed out again, even after the item goes.
  item.id_ = nextId_++;
  Notify(&item, TCollectionNotification::cnAdded);
  Changed();
}

std::unique_ptr<TCollectionItem> TCollection::RemoveItem(TCollectionItem& item) {
  std::unique_ptr<TCollectionItem> held;
  // Clear frees from the back: searching from there keeps it linear.
  auto it = std::find_if(items_.rbegin(), items_.rend(), [&](const auto& owned) { return owned.get() == &item; });
  if (it != items_.rend()) {
    held = std::move(*it);
    // std::next(it).base() is the forward iterator of the element it points at.
    items_.erase(std::next(it).base());
  }
  item.collection_ = nullptr;
  Changed();
  return held;
}

// to indexes the list after removal: moving 0 to 2 in [A, B, C] gives [B, C, A].
void TCollection::MoveItem(int from, int to) {
  auto moved = std::move(items_[static_cast<std::size_t>(from)]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(moved));
}

}  // namespace kestrune
