/*
 * These tests check TCollection: creating items with Add, moving them with SetIndex, deleting
 * them, keeping item ids unique, folding Update calls between BeginUpdate and EndUpdate, copying
 * with Assign, and checking the item class. Two subclasses override the protected Update hook. One
 * records each item argument, and the other counts items that are not yet whole TSampleItem
 * objects when Update runs. AddItem and Captions are shared helpers that add a captioned item and
 * list the display names in index order.
 */
#include <gtest/gtest.h>

#include "framework/core/ClassInfo.h"
#include "framework/core/Collection.h"
#include "tests/core/SampleComponents.h"

namespace kestrune {
namespace {

using sample::TSampleItem;

// Counts the Update calls the collection makes.
class TCountingCollection : public TCollection {
public:
  // The collection creates its items from this class info, so Add returns TSampleItem objects.
  TCountingCollection() : TCollection(&TSampleItem::StaticClassInfo()) {}
  std::vector<TCollectionItem*> updates;

protected:
  // The override records the argument and then calls the base, which still fires OnUpdate. A
  // nullptr argument means the whole collection changed.
  void Update(TCollectionItem* item) override {
    updates.push_back(item);
    TCollection::Update(item);
  }
};

TSampleItem* AddItem(TCollection& collection, const std::string& caption) {
  // The cast holds because Add creates an instance of the collection's item class.
  auto* item = dynamic_cast<TSampleItem*>(collection.Add());
  item->Caption = caption;
  return item;
}

std::vector<std::string> Captions(const TCollection& collection) {
  std::vector<std::string> captions;
  for (int i = 0; i < collection.Count(); ++i) captions.push_back(collection.Items(i)->DisplayName());
  return captions;
}

TEST(CollectionTest, ItemsAreCreatedIndexedMovedAndDeleted) {
  TCountingCollection items;
  TSampleItem* a = AddItem(items, "a");
  AddItem(items, "b");
  TSampleItem* c = AddItem(items, "c");
  EXPECT_EQ(a->Collection(), &items);
  EXPECT_EQ(c->Index(), 2);
  EXPECT_EQ(c->GetOwner(), &items);

  c->SetIndex(0);
  EXPECT_EQ(Captions(items), (std::vector<std::string>{"c", "a", "b"}));
  // Trace: the order is [c, a, b] with a at index 1. Index 99 is past the end, so it is clamped to
  // 2, giving [c, b, a].
  a->SetIndex(99);  // clamped to the end
  EXPECT_EQ(Captions(items), (std::vector<std::string>{"c", "b", "a"}));

  items.Delete(1);
  EXPECT_EQ(Captions(items), (std::vector<std::string>{"c", "a"}));
  // An out-of-range Delete is ignored rather than thrown, and Items past Count returns nullptr.
  items.Delete(5);
  EXPECT_EQ(items.Count(), 2);
  EXPECT_EQ(items.Items(2), nullptr);

  // Freeing an item directly removes it from its collection, so no dangling entry remains.
  delete a;  // an item freed directly leaves its collection
  EXPECT_EQ(Captions(items), std::vector<std::string>{"c"});
  items.Clear();
  EXPECT_EQ(items.Count(), 0);
}

TEST(CollectionTest, IdsAreNeverReused) {
  TCountingCollection items;
  TSampleItem* first = AddItem(items, "a");
  const int firstId = first->ID();
  // After the only item is deleted, the next Add still gets a fresh id, and looking up the old id
  // finds nothing.
  items.Delete(0);
  TSampleItem* second = AddItem(items, "b");
  EXPECT_NE(second->ID(), firstId);
  EXPECT_EQ(items.FindItemID(second->ID()), second);
  EXPECT_EQ(items.FindItemID(firstId), nullptr);
}

TEST(CollectionTest, UpdatesFoldIntoOneWhileUpdating) {
  TCountingCollection items;
  int events = 0;
  struct TListener {
    int* count;
    void OnUpdate(TCollection*, TCollectionItem*) { ++*count; }
  } listener{&events};
  // Bind takes the member function as a template argument and the object it is called on as the
  // runtime argument.
  items.OnUpdate = TEvent<TCollection*, TCollectionItem*>::Bind<&TListener::OnUpdate>(&listener);

  AddItem(items, "a");
  EXPECT_EQ(items.updates.size(), 1u);
  items.BeginUpdate();
  AddItem(items, "b");
  AddItem(items, "c");
  items.Delete(0);
  // The two Adds and the Delete inside the update block produce no Update calls. EndUpdate then
  // makes exactly one, with nullptr. The listener sees 2 events: one for the first Add and one for
  // EndUpdate.
  EXPECT_EQ(items.updates.size(), 1u);
  items.EndUpdate();
  ASSERT_EQ(items.updates.size(), 2u);
  EXPECT_EQ(items.updates.back(), nullptr);
  EXPECT_EQ(events, 2);
}

// A collection whose update reads its items as the item class they are.
class TReadingCollection : public TCollection {
public:
  TReadingCollection() : TCollection(&TSampleItem::StaticClassInfo()) {}
  int partial = 0;
  int updates = 0;

protected:
  void Update(TCollectionItem* item) override {
    ++updates;
    for (int i = 0; i < Count(); ++i) {
      // A nonzero count would mean Update ran before the item was fully built as a TSampleItem.
      if (!dynamic_cast<TSampleItem*>(Items(i))) ++partial;
    }
    TCollection::Update(item);
  }
};

TEST(CollectionTest, AnAddedItemIsWholeBeforeTheUpdate) {
  TReadingCollection items;
  AddItem(items, "a");
  items.Insert(0);
  EXPECT_EQ(items.Count(), 2);
  // The check uses at least 2 because Add and Insert each trigger an update. An UpdateCount of 0
  // shows that any update block they open is closed again.
  EXPECT_GE(items.updates, 2);
  EXPECT_EQ(items.partial, 0);
  EXPECT_EQ(items.UpdateCount(), 0);
}

TEST(CollectionTest, AssignCopiesEveryItem) {
  TCountingCollection source, target;
  AddItem(source, "x")->Value = 4;
  AddItem(source, "y")->Value = 5;
  AddItem(target, "old");
  target.Assign(source);
  EXPECT_EQ(Captions(target), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(dynamic_cast<TSampleItem*>(target.Items(1))->Value, 5);
  // The copy replaced the old item and made only one Update for the whole copy, so Assign batches
  // its changes.
  EXPECT_EQ(target.updates.size(), 2u);  // the old item's Add, then one for the whole copy

  TComponent component(nullptr);
  // Assigning from something that is not a collection throws EConvertError.
  EXPECT_THROW(target.Assign(component), EConvertError);
}

TEST(CollectionTest, RefusesAnItemClassThatIsNoItem) {
  // The item class must descend from TCollectionItem, and a nullptr item class is refused too.
  EXPECT_THROW(TCollection{&TComponent::StaticClassInfo()}, Exception);
  EXPECT_THROW(TCollection{nullptr}, Exception);
}

}  // namespace
}  // namespace kestrune
