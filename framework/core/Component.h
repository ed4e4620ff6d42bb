#pragma once
// TComponent: a persistent object with an owner, a name and notification.
//
// An owner keeps its components in creation order and frees them last
// first; a component freed directly leaves its owner's list first.
// Notification(C, opRemove) reaches the owner, every component the owner
// owns and the components that asked for FreeNotification, so references to
// C can be cleared before it goes. Overrides of Notification call the
// inherited one, which passes the notice on to the components it owns.
//
// A component with an owner lives on the heap and belongs to the owner; one
// without an owner belongs to whoever created it.
//
// Freeing C runs one virtual step first, BeforeDestruction, while C is still
// whole (its class's overrides run and dynamic_cast sees its class), and only
// then the destructors. Every way a component is freed runs it: delete (the
// class's own operator delete), an owner freeing what it owns, a unique_ptr.
// In this order: C and everything it owns are marked csDestroying; each
// class's part of the step (a form's OnDestroy, a control's window) runs,
// most derived first; C's free-notification subscribers get (C, opRemove);
// C's own components are freed, last created first; C leaves its owner,
// which then gets (C, opRemove) and passes it to every component it still
// owns. A component on the stack runs the step from the destructor of the
// framework class it was made as (derived parts of its own are gone by then).
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/Persistent.h"
#include "framework/core/Set.h"

namespace kestrune {

class TEnumInfo;
class TPropertyList;
class TComponentReader;

enum class TComponentState { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentStates = TSet<TComponentState>;
const TEnumInfo& EnumTypeInfo(TComponentState);

enum class TOperation { opInsert, opRemove };
const TEnumInfo& EnumTypeInfo(TOperation);

// A bad component name, or one already taken within the owner.
class EComponentError : public Exception {
public:
  using Exception::Exception;
};

// A component name: a letter or "_", then letters, digits or "_" (ASCII).
bool IsValidIdent(std::string_view name);

class TComponent;

// Whether ancestor is component itself or one of its parents (following
// GetParentComponent).
bool IsSelfOrParentOf(const TComponent& ancestor, const TComponent& component);
// Throws EComponentError when parent is child itself or lies inside child:
// the parent chain would then close into a loop. Every parent change checks
// it first, so parent chains always end.
void CheckParentChange(const TComponent& child, const TComponent* parent);

class TComponent : public TPersistent {
  KESTRUNE_CLASS(TComponent, TPersistent)
public:
  using TOwnerClass = TComponent;
  using TGetChildProc = std::function<void(TComponent*)>;

  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  // delete runs the destruction step before any destructor.
  static void operator delete(TComponent* component, std::destroying_delete_t);
  // Frees the memory of an object whose constructor threw.
  static void operator delete(void* memory) { ::operator delete(memory); }

  TComponent* Owner() const { return owner_; }
  TPersistent* GetOwner() const override { return owner_; }
  std::string GetNamePath() const override { return name_; }

  const std::string& Name() const { return name_; }
  // Throws EComponentError for an invalid name or one the owner already has
  // (names compare ignoring ASCII case). The empty name is always allowed.
  void SetName(const std::string& name);
  std::intptr_t Tag() const { return tag_; }
  void SetTag(std::intptr_t tag) { tag_ = tag; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // nullptr outside 0 .. ComponentCount() - 1.
  TComponent* Components(int index) const;
  // The position in the owner's list, or -1.
  int ComponentIndex() const;
  // Ignores ASCII case; nullptr for the empty name or no match.
  TComponent* FindComponent(std::string_view name) const;

  // Takes ownership: component leaves its former owner (if any) and joins
  // this one; its name must be free here. An ownerless component's creator
  // hands its ownership over (release it from any unique_ptr first).
  void InsertComponent(TComponent& component);
  // Gives up ownership: the caller then owns component.
  void RemoveComponent(TComponent& component);
  // Frees every owned component, last created first.
  void DestroyComponents();
  // Marks this component and everything it owns csDestroying.
  void Destroying();

  TComponentStates ComponentState() const { return state_; }

  // Asks for Notification(component, opRemove) when component goes, and
  // tells component the same about this one. Links on both sides are removed
  // when either side is destroyed or RemoveFreeNotification is called.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  virtual void Notification(TComponent* component, TOperation operation);
  // Called once a whole description has been read and its references
  // resolved; the base clears csLoading.
  virtual void Loaded();

  // Parent/child hooks for descriptions: a reader makes the containing
  // object a child's parent through SetParentComponent; a writer asks
  // GetChildren which components to store inside this one. The base has no
  // parent, and as the root hands out the components it owns that have none.
  virtual void SetParentComponent(TComponent* parent);
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual bool HasParent() const { return false; }
  virtual void GetChildren(const TGetChildProc& proc, TComponent* root);
  // The owner of the components stored inside this one, when it is not the
  // root being read: a component built from a description of its own (a
  // frame) owns its parts, so that their names need only be unique inside
  // it. nullptr: the surrounding owner.
  virtual TComponent* GetChildOwner() { return nullptr; }

  static void DescribeProperties(TPropertyList& list);

protected:
  // The destruction step, run once while the object is whole. Overrides do
  // their class's part and then call the inherited one; the base tells the
  // free-notification subscribers, frees the owned components and leaves the
  // owner. It must not throw: code that calls handlers catches what they raise.
  virtual void BeforeDestruction();
  // Runs the step unless it has run: marks csDestroying, then
  // BeforeDestruction. The destructors of classes with a part in the step
  // call it first, for objects freed without delete (on the stack).
  void BeginDestruction();

  // Checks a rename within this owner; throws EComponentError.
  virtual void ValidateRename(const TComponent* component, std::string_view oldName, std::string_view newName) const;

private:
  friend class TComponentReader;
  void SetStateFlags(TComponentStates flags, bool on) { state_ = on ? state_ + flags : state_ - flags; }
  void IndexName(TComponent& component);
  void UnindexName(const TComponent& component);
  void Insert(TComponent& component);
  std::unique_ptr<TComponent> Remove(TComponent& component);

  TComponent* owner_ = nullptr;
  std::string name_;
  std::intptr_t tag_ = 0;
  TComponentStates state_;
  bool destructionBegun_ = false;
  std::vector<std::unique_ptr<TComponent>> components_;  // creation order
  // Owned components by lower-case name, so descriptions with many
  // components do not search the list for every name.
  std::unordered_map<std::string, TComponent*> byName_;
  std::vector<TComponent*> freeNotifies_;                // links kept on both sides
};

}  // namespace kestrune
