/*
 * Components form an ownership tree. Each owner keeps its children as unique_ptrs in creation
 * order, and byName_ maps lower-case names to children for lookup and for rejecting duplicate
 * names. FreeNotification links are kept on both sides, so either end can drop them when it goes.
 * Freeing runs BeginDestruction while the object is still whole, through the destroying operator
 * delete or through the destructor; a flag makes sure it runs only once. Notification passes a
 * notice down through everything an owner owns.
 */
#include "framework/core/Component.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TComponent)

const TEnumInfo& EnumTypeInfo(TComponentState) {
  // The names are listed in the same order as the enumerators.
  static const TEnumInfo info("TComponentState",
                              {"csLoading", "csReading", "csWriting", "csDestroying", "csDesigning"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TOperation) {
  static const TEnumInfo info("TOperation", {"opInsert", "opRemove"});
  return info;
}

bool IsValidIdent(std::string_view name) {
  auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (name.empty() || !isAlpha(name.front())) return false;
  return std::all_of(name.begin() + 1, name.end(), [&](char c) { return isAlpha(c) || isDigit(c); });
}

bool IsSelfOrParentOf(const TComponent& ancestor, const TComponent& component) {
  // Walks the chain through GetParentComponent until it reaches nullptr.
  for (const TComponent* c = &component; c != nullptr; c = c->GetParentComponent()) {
    if (c == &ancestor) return true;
  }
  return false;
}

void CheckParentChange(const TComponent& child, const TComponent* parent) {
  // Example: placing panel P inside its own child C fails, because C's parent chain leads back to
  // P.
  if (parent != nullptr && IsSelfOrParentOf(child, *parent)) {
    const std::string name = child.Name().empty() ? child.ClassName() : child.Name();
    throw EComponentError(name + " cannot be placed inside itself or inside one of its children");
  }
}

TComponent::TComponent(TComponent* owner) {
  // The owner takes the object into a unique_ptr, so an owned component must be allocated with
  // new.
  if (owner != nullptr) owner->InsertComponent(*this);
}

// After a delete, BeginDestruction has already run and returns at once.
TComponent::~TComponent() { BeginDestruction(); }

void TComponent::operator delete(TComponent* component, std::destroying_delete_t) {
  component->BeginDestruction();
  // Taken before destruction begins, since the most-derived object cannot be found once its
  // destructors have run.
  void* memory = dynamic_cast<void*>(component);  // the start of the whole object
  component->~TComponent();                       // virtual: every class's destructor
  ::operator delete(memory);
}

void TComponent::BeginDestruction() {
  // Later calls, such as the one from the destructor after delete, do nothing.
  if (destructionBegun_) return;
  destructionBegun_ = true;
  Destroying();
  BeforeDestruction();
}

void TComponent::BeforeDestruction() {
  // Subscribers hear first, while the links still exist on both sides.
  while (!freeNotifies_.empty()) {
    TComponent* subscriber = freeNotifies_.back();
    freeNotifies_.pop_back();
    // Both sides of the link are dropped before the notice, so the subscriber's handler never
    // finds this component still linked.
    std::erase(subscriber->freeNotifies_, this);
    subscriber->Notification(this, TOperation::opRemove);
  }
  DestroyComponents();
  if (owner_ != nullptr) {
    TComponent* owner = owner_;
    // The unique_ptr is released because the object is already being freed.
    owner->Remove(*this).release();  // this object is being destroyed already
    owner->Notification(this, TOperation::opRemove);
  }
}

void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  // The empty name is allowed and is never indexed.
  if (!name.empty() && !IsValidIdent(name)) {
    throw EComponentError("\"" + name + "\" is not a valid component name");
  }
  if (owner_ != nullptr) {
    // Validating before unindexing means a rejected name leaves both the index and name_
    // unchanged.
    owner_->ValidateRename(this, name_, name);
    owner_->UnindexName(*this);
  }
  name_ = name;
  if (owner_ != nullptr) owner_->IndexName(*this);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) return nullptr;
  return components_[static_cast<std::size_t>(index)].get();
}

int TComponent::ComponentIndex() const {
  if (owner_ == nullptr) return -1;
  const auto& list = owner_->components_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  // Keys are lower-cased, so "Button1" also finds "BUTTON1".
  auto it = byName_.find(LowerCase(name));
  return it != byName_.end() ? it->second : nullptr;
}

void TComponent::IndexName(TComponent& component) {
  if (!component.name_.empty()) byName_[LowerCase(component.name_)] = &component;
}

void TComponent::UnindexName(const TComponent& component) {
  if (component.name_.empty()) return;
  auto it = byName_.find(LowerCase(component.name_));
  // An entry that maps to a different component is left untouched.
  if (it != byName_.end() && it->second == &component) byName_.erase(it);
}

void TComponent::ValidateRename(const TComponent* component, std::string_view oldName,
                                std::string_view newName) const {
  // A change of case only, such as "Button1" to "BUTTON1", keeps the same key and always passes.
  if (newName.empty() || SameText(oldName, newName)) return;
  const TComponent* other = FindComponent(newName);
  if (other != nullptr && other != component) {
    throw EComponentError("A component named " + std::string(newName) + " already exists");
  }
}

void TComponent::InsertComponent(TComponent& component) {
  if (component.owner_ == this) return;
  // The name is checked before any move, so a clash throws while ownership is still unchanged.
  ValidateRename(&component, {}, component.name_);
  std::unique_ptr<TComponent> held;
  if (TComponent* former = component.owner_) {
    held = former->Remove(component);
    former->Notification(&component, TOperation::opRemove);
  } else {
    // An ownerless component is adopted here, so it must have been allocated with new and must not
    // be held by anything else.
    held.reset(&component);
  }
  components_.push_back(std::move(held));
  component.owner_ = this;
  IndexName(component);
  Notification(&component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent& component) {
  if (component.owner_ != this) return;
  // The notice goes out while the component is still listed, so handlers can still reach it.
  Notification(&component, TOperation::opRemove);
  Remove(component).release();  // the caller owns it now
}

std::unique_ptr<TComponent> TComponent::Remove(TComponent& component) {
  std::unique_ptr<TComponent> held;
  // The latest components are the likeliest to go.
  auto it = std::find_if(components_.rbegin(), components_.rend(),
                         [&](const auto& owned) { return owned.get() == &component; });
  if (it != components_.rend()) {
    held = std::move(*it);
    components_.erase(std::next(it).base());
    UnindexName(component);
  }
  component.owner_ = nullptr;
  return held;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    // The child is detached before reset, so its own BeforeDestruction skips the owner step: this
    // owner neither searches for it nor gets opRemove for it.
    std::unique_ptr<TComponent> last = std::move(components_.back());
    components_.pop_back();
    UnindexName(*last);
    last->owner_ = nullptr;
    last.reset();
  }
}

void TComponent::Destroying() {
  if (state_.Contains(TComponentState::csDestroying)) return;
  state_ += TComponentState::csDestroying;
  // Recursion marks the whole subtree before any part of it is freed.
  for (const auto& component : components_) component->Destroying();
}

void TComponent::FreeNotification(TComponent* component) {
  // A null or self argument is ignored; find checks keep each link from being added twice.
  if (component == nullptr || component == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end()) {
    freeNotifies_.push_back(component);
  }
  if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) ==
      component->freeNotifies_.end()) {
    component->freeNotifies_.push_back(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (component == nullptr) return;
  std::erase(freeNotifies_, component);
  std::erase(component->freeNotifies_, this);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  if (operation == TOperation::opRemove && component != nullptr) RemoveFreeNotification(component);
  // Index loop: a handler may free components while the notice goes round.
  for (std::size_t i = components_.size(); i-- > 0;) {
    // A handler may shrink components_, so indices past the current end are skipped.
    if (i >= components_.size()) continue;
    components_[i]->Notification(component, operation);
  }
}

void TComponent::Loaded() { state_ -= TComponentState::csLoading; }

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::GetChildren(const TGetChildProc& proc, TComponent* root) {
  // Only the root hands out children; components with a parent are stored under that parent.
  if (root != this) return;
  for (const auto& component : components_) {
    if (!component->HasParent()) proc(component.get());
  }
}

void TComponent::DescribeProperties(TPropertyList& list) {
  // Tag is described with a default of 0.
  list.Int("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

}  // namespace kestrune
