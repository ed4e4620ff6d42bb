/*
 * Holds the class information of framework classes and a process-wide registry that finds them by
 * name, ignoring ASCII case, while also keeping their registration order. Each TClassInfo builds
 * its property list and method table on first request. It starts from its parent's tables, which
 * are built the same way and recursively, then appends its own. std::call_once makes that build
 * happen once even when threads ask at the same time. The registry functions all take one mutex.
 */
#include "framework/core/ClassInfo.h"

#include <map>

#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

TClassInfo::TClassInfo(std::string name, TClass parent, TFactory factory, TDescribeProperties describeProperties,
                       TDescribeMethods describeMethods)
    : name_(std::move(name)),
      parent_(parent),
      factory_(factory),
      describeProperties_(describeProperties),
      describeMethods_(describeMethods) {}

TClassInfo::~TClassInfo() = default;

bool TClassInfo::InheritsFrom(TClass other) const {
  // The walk starts at this class, so a class counts as inheriting from itself.
  for (TClass cls = this; cls != nullptr; cls = cls->parent_) {
    if (cls == other) return true;
  }
  return false;
}

TObject* TClassInfo::NewInstance(TObject* owner) const { return factory_ != nullptr ? factory_(owner) : nullptr; }

const TPropertyList& TClassInfo::Properties() const {
  std::call_once(propertiesOnce_, [this] {
    auto list = std::make_unique<TPropertyList>();
    // The parent's list comes first, so inherited properties precede this class's own.
    if (parent_ != nullptr) list->Append(parent_->Properties());
    if (describeProperties_ != nullptr) describeProperties_(*list);
    properties_ = std::move(list);
  });
  return *properties_;
}

const TMethodTable& TClassInfo::Methods() const {
  std::call_once(methodsOnce_, [this] {
    auto table = std::make_unique<TMethodTable>();
    if (parent_ != nullptr) table->Append(parent_->Methods());
    if (describeMethods_ != nullptr) describeMethods_(*table);
    methods_ = std::move(table);
  });
  return *methods_;
}

namespace {

// Marked transparent so that find can take a string_view without building a std::string.
struct TCaseInsensitiveLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return CompareText(a, b) < 0; }
};

// Registration order is kept as well, for listings.
struct TRegistry {
  std::mutex Lock;
  std::map<std::string, TClass, TCaseInsensitiveLess> ByName;
  std::vector<TClass> InOrder;
};

TRegistry& Registry() {
  // A function-local static is constructed on first use, so registration works even when it is
  // called during other static initialisation.
  static TRegistry registry;
  return registry;
}

}  // namespace

#pragma push_macro("RegisterClass")
#undef RegisterClass
void RegisterClass(const TClassInfo& cls) {
  TRegistry& registry = Registry();
  std::lock_guard guard(registry.Lock);
  // emplace never replaces an entry. Registering the same object again changes nothing; only a
  // different object under a taken name throws.
  auto [it, inserted] = registry.ByName.emplace(cls.ClassName(), &cls);
  if (inserted) {
    registry.InOrder.push_back(&cls);
  } else if (it->second != &cls) {
    throw Exception("A class named " + cls.ClassName() + " is already registered");
  }
}
#pragma pop_macro("RegisterClass")

void UnRegisterClass(const TClassInfo& cls) {
  TRegistry& registry = Registry();
  std::lock_guard guard(registry.Lock);
  auto it = registry.ByName.find(cls.ClassName());
  // The entry is removed only when it maps to this very object, so a call for a different class of
  // the same name leaves the registered one in place.
  if (it == registry.ByName.end() || it->second != &cls) return;
  registry.ByName.erase(it);
  std::erase(registry.InOrder, &cls);
}

TClass GetClass(std::string_view name) {
  TRegistry& registry = Registry();
  std::lock_guard guard(registry.Lock);
  auto it = registry.ByName.find(name);
  return it != registry.ByName.end() ? it->second : nullptr;
}

TClass FindClass(std::string_view name) {
  TClass cls = GetClass(name);
  if (cls == nullptr) throw EClassNotFound("Class " + std::string(name) + " not found");
  return cls;
}

std::vector<TClass> RegisteredClasses() {
  TRegistry& registry = Registry();
  std::lock_guard guard(registry.Lock);
  // Returns a copy made under the lock, so callers can use it while others register.
  return registry.InOrder;
}

}  // namespace kestrune
