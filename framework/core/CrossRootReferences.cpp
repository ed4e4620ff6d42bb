/*
 * Sets reference properties that name a component on another root. A name is split at its first
 * dot into a root part and a component part. If the root is already loaded, the reference is set
 * at once; otherwise it is queued. One process-wide TCrossRootList, itself a component, holds the
 * loaded roots and the queued references. It asks to be told when each root or holder is freed, so
 * that entries vanish with them. CrossRootLoaded records a root and sets every reference queued
 * for its name.
 */
#include "framework/core/CrossRootReferences.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

namespace {

// "Form2.Button1" names Button1 on the root Form2; "Form2" the root itself.
struct TCrossName {
  std::string_view Root;
  std::string_view Component;
};

TCrossName SplitCrossName(std::string_view name) {
  const std::size_t dot = name.find('.');
  // Without a dot the whole name is the root and Component is empty, which FindIn takes to mean
  // the root itself.
  if (dot == std::string_view::npos) return {name, {}};
  // Only the first dot splits: "A.B.C" gives root "A" and component "B.C".
  return {name.substr(0, dot), name.substr(dot + 1)};
}

TComponent* FindIn(TComponent& root, std::string_view component) {
  return component.empty() ? &root : root.FindComponent(component);
}

// Sets the reference to what it names in root; a component of another class
// than the property takes stays unset.
void SetReference(TObject& instance, const TPropertyInfo& property, TComponent& root, std::string_view component) {
  if (TComponent* target = FindIn(root, component)) {
    try {
      // Only EConvertError is caught here; any other exception from SetValue reaches the caller.
      property.SetValue(instance, static_cast<TObject*>(target));
    } catch (const EConvertError&) {
    }
  }
}

// The process's list. A component itself, so that the roots it knows and
// the holders of kept references tell it when they go.
class TCrossRootList : public TComponent {
public:
  TCrossRootList() : TComponent(nullptr) {}

  TComponent* LoadedRoot(std::string_view name) const {
    // Root names compare without regard to case, and the first match in load order wins.
    auto found = std::find_if(roots_.begin(), roots_.end(),
                              [&](const TComponent* root) { return SameText(root->Name(), name); });
    return found != roots_.end() ? *found : nullptr;
  }

  void Keep(TComponent& holder, TObject& instance, const TPropertyInfo& property, std::string_view name) {
    const TCrossName cross = SplitCrossName(name);
    // The name parts are copied into owned strings because the caller's view need not outlive the
    // wait.
    pending_.push_back({&holder, &instance, &property, std::string(cross.Root), std::string(cross.Component)});
    // The holder's free notification lets Notification drop its queued entries before they would
    // dangle.
    FreeNotification(&holder);
  }

  void Loaded(TComponent& root) {
    // An unnamed root is neither recorded nor able to satisfy any queued reference.
    if (root.Name().empty()) return;
    // A root loaded twice is recorded once, but each call still resolves the references queued for
    // its name.
    if (std::find(roots_.begin(), roots_.end(), &root) == roots_.end()) {
      roots_.push_back(&root);
      FreeNotification(&root);
    }
    std::vector<TPending> ready;
    // Matching entries are taken out of pending_ before any of them is set, so SetReference never
    // runs while pending_ is being erased from.
    std::erase_if(pending_, [&](TPending& p) {
      if (!SameText(p.Root, root.Name())) return false;
      ready.push_back(std::move(p));
      return true;
    });
    for (const TPending& p : ready) SetReference(*p.Instance, *p.Property, root, p.Component);
  }

  std::size_t Pending() const { return pending_.size(); }

  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    // Only removals matter: a freed root is forgotten, and so is every reference that a freed
    // holder was waiting on.
    if (operation != TOperation::opRemove) return;
    std::erase(roots_, component);
    std::erase_if(pending_, [&](const TPending& p) { return p.Holder == component; });
  }

private:
  struct TPending {
    TComponent* Holder;
    TObject* Instance;
    const TPropertyInfo* Property;
    std::string Root;
    std::string Component;
  };

  std::vector<TComponent*> roots_;
  std::vector<TPending> pending_;
};

// Never freed: roots may outlive any static object.
TCrossRootList& List() {
  static auto* list = new TCrossRootList();
  return *list;
}

}  // namespace

bool ResolveCrossRootReference(TObject& instance, const TPropertyInfo& property, std::string_view name) {
  const TCrossName cross = SplitCrossName(name);
  TComponent* root = List().LoadedRoot(cross.Root);
  // True means only that the root was found; an unknown component or one of the wrong class still
  // leaves the property unset.
  if (root == nullptr) return false;
  SetReference(instance, property, *root, cross.Component);
  return true;
}

void AddCrossRootReference(TComponent& holder, TObject& instance, const TPropertyInfo& property,
                           std::string_view name) {
  // A reference is queued only when its root is not yet loaded; a found root with an unknown
  // component is not retried later.
  if (!ResolveCrossRootReference(instance, property, name)) List().Keep(holder, instance, property, name);
}

void CrossRootLoaded(TComponent& root) { List().Loaded(root); }

std::size_t PendingCrossRootReferences() { return List().Pending(); }

}  // namespace kestrune
