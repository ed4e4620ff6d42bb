// The registry of item containers: instances counted per class, the entry
// and the registry gone with the last instance, adoption by the latest
// matching class, and an item's parent component set as a reader sets it.
#include <gtest/gtest.h>

#include <memory>

#include "forms/menus/ItemContainers.h"
#include "forms/menus/MenuItem.h"

namespace kestrune {
namespace {

// Two container classes, the second derived from the first.
class TBox : public TComponent {
public:
  explicit TBox(TComponent* owner) : TComponent(owner), root(new TTeItem(this)) {}
  TTeItem* root;
};
class TBigBox : public TBox {
public:
  using TBox::TBox;
};

int bigAdoptions = 0;

const TItemContainerClass kBox{
    [](const TComponent& c) { return dynamic_cast<const TBox*>(&c) != nullptr; },
    [](TComponent& c, TTeItem& item) { static_cast<TBox&>(c).root->Add(&item); }};
const TItemContainerClass kBigBox{
    [](const TComponent& c) { return dynamic_cast<const TBigBox*>(&c) != nullptr; },
    [](TComponent& c, TTeItem& item) {
      ++bigAdoptions;
      static_cast<TBox&>(c).root->Add(&item);
    }};

TEST(ItemContainers, InstancesAreCountedAndTheRegistryGoesWithTheLast) {
  const int before = ItemContainerClasses();
  RegisterItemContainer(kBox);
  RegisterItemContainer(kBox);
  RegisterItemContainer(kBigBox);
  EXPECT_EQ(ItemContainerInstances(kBox), 2);
  EXPECT_EQ(ItemContainerInstances(kBigBox), 1);
  EXPECT_EQ(ItemContainerClasses(), before + 2);
  UnregisterItemContainer(kBox);
  UnregisterItemContainer(kBigBox);
  EXPECT_EQ(ItemContainerInstances(kBigBox), 0);
  EXPECT_EQ(ItemContainerClasses(), before + 1);
  UnregisterItemContainer(kBox);
  UnregisterItemContainer(kBox);  // once too often: nothing
  EXPECT_EQ(ItemContainerInstances(kBox), 0);
  EXPECT_EQ(ItemContainerClasses(), before);
}

TEST(ItemContainers, ParentComponentAdoptsThroughTheLatestMatchingClass) {
  RegisterItemContainer(kBox);
  RegisterItemContainer(kBigBox);
  TComponent owner(nullptr);
  TBox box(nullptr);
  TBigBox big(nullptr);
  auto* item = new TTeItem(&owner);
  bigAdoptions = 0;
  struct TCase {
    TComponent* parent;
    TTeItem* expectedParent;
    int bigAdoptions;
  };
  auto* other = new TTeItem(&owner);
  const TCase cases[] = {
      {&box, box.root, 0},         // only the first class matches
      {&big, big.root, 1},         // both match: the latest registered adopts
      {other, other, 1},           // an item parent adds it last
      {&owner, nullptr, 1},        // no container: it only leaves its parent
  };
  for (const TCase& c : cases) {
    item->SetParentComponent(c.parent);
    EXPECT_EQ(item->Parent(), c.expectedParent);
    EXPECT_EQ(bigAdoptions, c.bigAdoptions);
  }
  EXPECT_EQ(box.root->Count(), 0);
  EXPECT_EQ(big.root->Count(), 0);
  UnregisterItemContainer(kBigBox);
  UnregisterItemContainer(kBox);
}

}  // namespace
}  // namespace kestrune
