#pragma once
// Class information and the class registry.
//
// TClassInfo describes one framework class: its name, its parent's class
// information, a factory (the virtual constructor used to create a class by
// name), its published properties and its method table (methods that
// descriptions bind events to by name). Registration is explicit: each module
// has one Register...Classes() function, and start-up calls them in a fixed
// order.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/Object.h"

namespace kestrune {

class TPropertyList;
class TMethodTable;

// FindClass on a name nobody registered.
class EClassNotFound : public Exception {
public:
  using Exception::Exception;
};

class TClassInfo {
public:
  // Creates an instance. The owner is what the class's constructor takes:
  // the owning component for components, the collection for collection
  // items; other classes ignore it. A component with an owner belongs to it;
  // otherwise the caller owns the result.
  using TFactory = TObject* (*)(TObject* owner);
  using TDescribeProperties = void (*)(TPropertyList&);
  using TDescribeMethods = void (*)(TMethodTable&);

  TClassInfo(std::string name, TClass parent, TFactory factory, TDescribeProperties describeProperties,
             TDescribeMethods describeMethods);
  ~TClassInfo();
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  template <typename T>
  static TClassInfo Of(std::string name);

  const std::string& ClassName() const { return name_; }
  TClass ClassParent() const { return parent_; }
  bool InheritsFrom(TClass other) const;
  // False for abstract classes and classes without a suitable constructor.
  bool CanCreate() const { return factory_ != nullptr; }
  TObject* NewInstance(TObject* owner = nullptr) const;

  // The published properties, base class first, then this class's in
  // declaration order.
  const TPropertyList& Properties() const;
  // This class's methods and its ancestors'.
  const TMethodTable& Methods() const;

private:
  std::string name_;
  TClass parent_;
  TFactory factory_;
  TDescribeProperties describeProperties_;
  TDescribeMethods describeMethods_;
  mutable std::once_flag propertiesOnce_;
  mutable std::unique_ptr<TPropertyList> properties_;
  mutable std::once_flag methodsOnce_;
  mutable std::unique_ptr<TMethodTable> methods_;
};

namespace detail {

template <typename Owner>
Owner* OwnerAs(TObject* owner) {
  return dynamic_cast<Owner*>(owner);
}

template <typename T>
TObject* Construct(TObject* owner) {
  if constexpr (requires { typename T::TOwnerClass; }) {
    return new T(OwnerAs<typename T::TOwnerClass>(owner));
  } else {
    (void)owner;
    return new T();
  }
}

template <typename T>
constexpr bool kConstructible = [] {
  if constexpr (std::is_abstract_v<T>) {
    return false;
  } else if constexpr (requires { typename T::TOwnerClass; }) {
    return std::is_constructible_v<T, typename T::TOwnerClass*>;
  } else {
    return std::is_default_constructible_v<T>;
  }
}();

}  // namespace detail

template <typename T>
TClassInfo TClassInfo::Of(std::string name) {
  using Parent = typename T::inherited;
  TFactory factory = nullptr;
  if constexpr (detail::kConstructible<T>) factory = &detail::Construct<T>;
  // A class that declares no hooks of its own inherits its parent's static
  // functions; those must not run twice.
  TDescribeProperties properties =
      &T::DescribeProperties != &Parent::DescribeProperties ? &T::DescribeProperties : nullptr;
  TDescribeMethods methods = &T::DescribeMethods != &Parent::DescribeMethods ? &T::DescribeMethods : nullptr;
  return TClassInfo(std::move(name), &Parent::StaticClassInfo(), factory, properties, methods);
}

// The registry: names compare ignoring ASCII case. Registering the same class
// twice is harmless; another class under a taken name throws Exception.
#pragma push_macro("RegisterClass")
#undef RegisterClass
void RegisterClass(const TClassInfo& cls);
// The platform headers turn RegisterClass into RegisterClassA; this keeps
// callers that include them working.
inline void RegisterClassA(const TClassInfo& cls) { RegisterClass(cls); }
#pragma pop_macro("RegisterClass")
void UnRegisterClass(const TClassInfo& cls);
// nullptr when the name is not registered.
TClass GetClass(std::string_view name);
// Throws EClassNotFound when the name is not registered.
TClass FindClass(std::string_view name);
std::vector<TClass> RegisteredClasses();

// RegisterClasses<TFoo, TBar>() registers in the order given.
template <typename... T>
void RegisterClasses() {
#pragma push_macro("RegisterClass")
#undef RegisterClass
  (RegisterClass(T::StaticClassInfo()), ...);
#pragma pop_macro("RegisterClass")
}

}  // namespace kestrune
