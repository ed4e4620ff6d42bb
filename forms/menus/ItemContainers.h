#pragma once
// The registry of item containers: the component classes (a menu bar, a
// pop-up menu) whose root item adopts a TTeItem read from a form resource
// with the container as its parent component. Each class is registered by
// its live instances (a constructor registers, the destructor unregisters);
// the entry goes with the last instance, and the registry with its last
// entry.
#include <cstdint>

namespace kestrune {

class TComponent;
class TTeItem;

struct TItemContainerClass {
  // Whether component is an instance of the class.
  bool (*IsInstance)(const TComponent& component);
  // Adds item as the last child of the container's root item.
  void (*Adopt)(TComponent& container, TTeItem& item);
};

// key: one per container class (the address of its TItemContainerClass).
void RegisterItemContainer(const TItemContainerClass& key);
void UnregisterItemContainer(const TItemContainerClass& key);
// The live instances registered for the class (0 without an entry).
int ItemContainerInstances(const TItemContainerClass& key);
// The number of entries (0 once the registry is gone).
int ItemContainerClasses();
// The latest registered class that parent is an instance of adopts item;
// false when none is.
bool AdoptItem(TComponent& parent, TTeItem& item);

}  // namespace kestrune
