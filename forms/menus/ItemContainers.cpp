/*
 * Keeps a lazily created list of container classes, each with a count of live instances.
 * Registering a class again only raises its count. Unregistering removes the entry at zero and
 * frees the list once it is empty. AdoptItem searches from the newest entry backwards, so a later
 * registered class wins over an earlier one that also matches.
 */
#include "forms/menus/ItemContainers.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace kestrune {

namespace {

struct TEntry {
  const TItemContainerClass* key;
  int instances;
};

std::unique_ptr<std::vector<TEntry>>& Registry() {
  static std::unique_ptr<std::vector<TEntry>> registry;
  return registry;
}

}  // namespace

void RegisterItemContainer(const TItemContainerClass& key) {
  auto& registry = Registry();
  // Created on first registration; a null registry reads as empty everywhere below.
  if (!registry) registry = std::make_unique<std::vector<TEntry>>();
  // Entries are keyed by address, so two distinct TItemContainerClass objects count separately.
  auto it = std::find_if(registry->begin(), registry->end(), [&](const TEntry& e) { return e.key == &key; });
  if (it != registry->end()) {
    ++it->instances;
  } else {
    registry->push_back({&key, 1});
  }
}

void UnregisterItemContainer(const TItemContainerClass& key) {
  auto& registry = Registry();
  if (!registry) return;
  auto it = std::find_if(registry->begin(), registry->end(), [&](const TEntry& e) { return e.key == &key; });
  if (it == registry->end()) return;
  if (--it->instances <= 0) registry->erase(it);
  if (registry->empty()) registry.reset();
}

int ItemContainerInstances(const TItemContainerClass& key) {
  const auto& registry = Registry();
  if (!registry) return 0;
  for (const TEntry& e : *registry) {
    if (e.key == &key) return e.instances;
  }
  return 0;
}

int ItemContainerClasses() { return Registry() ? static_cast<int>(Registry()->size()) : 0; }

bool AdoptItem(TComponent& parent, TTeItem& item) {
  const auto& registry = Registry();
  if (!registry) return false;
  for (auto it = registry->rbegin(); it != registry->rend(); ++it) {
    if (it->key->IsInstance(parent)) {
      it->key->Adopt(parent, item);
      return true;
    }
  }
  return false;
}

}  // namespace kestrune
