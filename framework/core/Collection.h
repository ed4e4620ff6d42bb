#pragma once
// Collections: an ordered list of items of one class, owned by the
// collection and created through it. A change to an item or to the list is
// reported through the virtual Update (an item, or nullptr for the whole
// list), which the base passes on as the OnUpdate event; BeginUpdate /
// EndUpdate fold a series of changes into one Update(nullptr).
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/Persistent.h"

namespace kestrune {

class TCollection;

class TCollectionItem : public TPersistent {
  KESTRUNE_CLASS(TCollectionItem, TPersistent)
public:
  using TOwnerClass = TCollection;

  // Joins collection (when not nullptr), which then owns the item; items
  // live on the heap.
  explicit TCollectionItem(TCollection* collection);
  // Leaves its collection first.
  ~TCollectionItem() override;

  TCollection* Collection() const { return collection_; }
  // Moves the item to another collection (or none: the caller then owns it).
  void SetCollection(TCollection* collection);
  int Index() const;
  // Moves the item within its collection; clamped to the valid range.
  virtual void SetIndex(int index);
  // Unique within the collection for its lifetime, never reused.
  int ID() const { return id_; }
  // The class name when the item names nothing better.
  virtual std::string DisplayName() const;
  virtual void SetDisplayName(const std::string& name);

  TPersistent* GetOwner() const override;
  std::string GetNamePath() const override;

protected:
  // Reports a change of this item (or of every item) to the collection.
  void Changed(bool allItems);

private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
  int id_ = 0;
};

enum class TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

class TCollection : public TPersistent {
  KESTRUNE_CLASS(TCollection, TPersistent)
public:
  // itemClass must inherit from TCollectionItem and be creatable.
  explicit TCollection(TClass itemClass, TPersistent* owner = nullptr);
  ~TCollection() override;

  TClass ItemClass() const { return itemClass_; }
  TPersistent* GetOwner() const override { return owner_; }
  std::string GetNamePath() const override;

  TCollectionItem* Add();
  // Adds an item and moves it to index.
  TCollectionItem* Insert(int index);
  int Count() const { return static_cast<int>(items_.size()); }
  // nullptr outside 0 .. Count() - 1.
  TCollectionItem* Items(int index) const;
  // Frees the item at index; nothing outside the range.
  void Delete(int index);
  void Clear();
  TCollectionItem* FindItemID(int id) const;

  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }

  // From another collection: its items copied one by one through Assign.
  void Assign(const TPersistent& source) override;

  // (collection, changed item or nullptr for all)
  TEvent<TCollection*, TCollectionItem*> OnUpdate;

protected:
  virtual void Update(TCollectionItem* item);
  virtual void Notify(TCollectionItem* item, TCollectionNotification action);
  void Changed();

private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem& item);
  std::unique_ptr<TCollectionItem> RemoveItem(TCollectionItem& item);
  void MoveItem(int from, int to);

  TClass itemClass_;
  TPersistent* owner_;
  std::vector<std::unique_ptr<TCollectionItem>> items_;
  int nextId_ = 0;
  int updateCount_ = 0;
};

}  // namespace kestrune
