#include "framework/core/ComponentReader.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/core/BinaryDescription.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Collection.h"
#include "framework/core/CrossRootReferences.h"
#include "framework/core/Filer.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"
#include "framework/core/TextDescription.h"

namespace kestrune {

namespace {

constexpr TComponentStates kReadingStates{TComponentState::csLoading, TComponentState::csReading};

[[noreturn]] void InvalidValue() { throw EReadError("Invalid property value"); }

std::vector<std::string_view> SplitPath(std::string_view name) {
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = name.find('.', start);
    segments.push_back(name.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos || segments.size() > kMaxPropertyPathSegments) break;
    start = dot + 1;
  }
  return segments;
}

// Hands one stored custom value to the DefineProperties entry of its name.
class TReadFiler : public TFiler {
public:
  TReadFiler(std::string_view wanted, const TDescValue& value) : wanted_(wanted), value_(value) {}

  void DefineProperty(std::string_view name, const TReadProc& readData, const TWriteProc&, bool) override {
    if (!Claim(name, static_cast<bool>(readData))) return;
    TReaderValue reader(value_);
    readData(reader);
  }
  void DefineBinaryProperty(std::string_view name, const TStreamProc& readData, const TStreamProc&,
                            bool) override {
    if (!Claim(name, static_cast<bool>(readData))) return;
    if (value_.Kind != TDescValueKind::dvkBinary) InvalidValue();
    TReadOnlyMemoryStream stream(value_.Bytes.data(), value_.Bytes.size());
    readData(stream);
  }
  bool Found() const { return found_; }

private:
  bool Claim(std::string_view name, bool canRead) {
    if (found_ || !canRead || !SameText(name, wanted_)) return false;
    found_ = true;
    return true;
  }

  std::string_view wanted_;
  const TDescValue& value_;
  bool found_ = false;
};

std::int64_t ReadOrdinalOrIdent(const TDescValue& value, std::int64_t min, std::int64_t max,
                                std::optional<std::int64_t> (*ident)(std::string_view)) {
  if (value.Kind == TDescValueKind::dvkIdent) {
    if (auto v = ident(value.Text)) return *v;
    InvalidValue();
  }
  if (value.Kind != TDescValueKind::dvkInteger || value.Int < min || value.Int > max) InvalidValue();
  return value.Int;
}

std::optional<std::int64_t> ColorIdent(std::string_view name) {
  if (auto c = IdentToColor(name)) return static_cast<std::int64_t>(*c);
  return std::nullopt;
}

std::optional<std::int64_t> CursorIdent(std::string_view name) {
  if (auto c = IdentToCursor(name)) return static_cast<std::int64_t>(*c);
  return std::nullopt;
}

// The value a description holds, as the property's kind wants it. References,
// events and owned objects are handled by the reader itself.
TPropertyValue ConvertValue(const TPropertyInfo& info, const TDescValue& value) {
  TReaderValue reader(value);
  switch (info.Kind()) {
    case TPropertyKind::pkInteger:
      return reader.ReadInteger();
    case TPropertyKind::pkEnumeration: {
      auto ordinal = info.Enumeration()->Ordinal(reader.ReadIdent());
      if (!ordinal) InvalidValue();
      return std::int64_t{*ordinal};
    }
    case TPropertyKind::pkSet: {
      std::uint64_t bits = 0;
      for (const std::string& name : reader.ReadSet()) {
        auto ordinal = info.Enumeration()->Ordinal(name);
        if (!ordinal || *ordinal >= 64) InvalidValue();
        bits |= std::uint64_t{1} << *ordinal;
      }
      return static_cast<std::int64_t>(bits);
    }
    case TPropertyKind::pkBoolean:
      return std::int64_t{reader.ReadBoolean() ? 1 : 0};
    case TPropertyKind::pkFloat:
      return reader.ReadFloat();
    case TPropertyKind::pkString:
      return reader.ReadString();
    case TPropertyKind::pkWideString:
      return reader.ReadWideString();
    case TPropertyKind::pkColor:
      // Numbers may be written signed (system colours) or unsigned.
      return static_cast<std::int64_t>(
          static_cast<TColor>(ReadOrdinalOrIdent(value, INT32_MIN, UINT32_MAX, &ColorIdent)));
    case TPropertyKind::pkCursor:
      return ReadOrdinalOrIdent(value, info.MinValue(), info.MaxValue(), &CursorIdent);
    default:
      InvalidValue();
  }
}

}  // namespace

// Friend of TComponent: it sets and clears the loading states.
class TComponentReader {
public:
  // Reads into root; createdRoot says whether the read made it (and frees it
  // on failure).
  void Read(const TDescObject& description, TComponent& root, bool createdRoot) {
    root_ = &root;
    rootCreated_ = createdRoot;
    try {
      Begin(root);
      SetComponentName(root, description.Name);
      holder_ = &root;
      ReadProperties(root, description.Properties, 1);
      ReadChildren(description, root, root, nullptr);
      ResolveFixups();
      Finish();
      CrossRootLoaded(root);
    } catch (const EReadError&) {
      Abort();
      throw;
    } catch (const std::bad_alloc&) {
      Abort();
      throw EReadError("Not enough memory to read the data");
    } catch (const std::exception& e) {
      Abort();
      throw EReadError(e.what());
    }
  }

private:
  struct TFixup {
    TObject* Instance;
    const TPropertyInfo* Property;
    std::string Name;
    TComponent* Holder;  // the component whose properties were being read
    bool InCollection;   // Instance lives in a collection item
    bool Forgotten = false;  // the collection item it lived in was freed
  };

  void Begin(TComponent& component) {
    component.SetStateFlags(kReadingStates, true);
    // A description may name one component twice; it still loads once.
    if (std::find(loading_.begin(), loading_.end(), &component) == loading_.end()) loading_.push_back(&component);
  }

  void SetComponentName(TComponent& component, const std::string& name) {
    if (name.empty() || name == component.Name()) return;
    try {
      component.SetName(name);
    } catch (const EComponentError& e) {
      throw EReadError(e.what());
    }
  }

  // depth: where the properties sit in the stored tree (the root's at 1, a
  // collection one deeper than the object holding it), as a writer counts.
  void ReadProperties(TObject& instance, const std::vector<TDescProperty>& properties, int depth) {
    for (const TDescProperty& property : properties) {
      if (property.ValueHolder.size() != 1) InvalidValue();
      ReadProperty(instance, property.Name, property.Value(), depth);
    }
  }

  void ReadProperty(TObject& instance, std::string_view path, const TDescValue& value, int depth) {
    std::vector<std::string_view> segments = SplitPath(path);
    if (segments.size() > kMaxPropertyPathSegments) return;
    TObject* target = &instance;
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
      const TPropertyInfo* info = target->ClassInfo().Properties().Find(segments[i]);
      if (info == nullptr || info->Kind() != TPropertyKind::pkObject) return;
      target = std::get<TObject*>(info->GetValue(*target));
      if (target == nullptr) return;
    }
    std::string_view name = segments.back();
    if (const TPropertyInfo* info = target->ClassInfo().Properties().Find(name)) {
      SetProperty(*target, *info, value, depth);
    } else if (auto* persistent = dynamic_cast<TPersistent*>(target)) {
      TReadFiler filer(name, value);
      persistent->DefineProperties(filer);
    }
  }

  void SetProperty(TObject& instance, const TPropertyInfo& info, const TDescValue& value, int depth) {
    switch (info.Kind()) {
      case TPropertyKind::pkObject:
        InvalidValue();  // a sub-object is stored through its own properties
      case TPropertyKind::pkCollection:
        ReadCollection(std::get<TObject*>(info.GetValue(instance)), value, depth + 1);
        return;
      case TPropertyKind::pkReference:
      case TPropertyKind::pkEvent:
        if (value.Kind == TDescValueKind::dvkNil) {
          Assign(instance, info, std::monostate{});
        } else if (value.Kind == TDescValueKind::dvkIdent) {
          AddFixup(TFixup{&instance, &info, value.Text, holder_, !anchors_.empty()});
        } else {
          InvalidValue();
        }
        return;
      default:
        Assign(instance, info, ConvertValue(info, value));
    }
  }

  static void Assign(TObject& instance, const TPropertyInfo& info, const TPropertyValue& value) {
    if (!info.Writable()) return;
    try {
      info.SetValue(instance, value);
    } catch (const EConvertError&) {
      InvalidValue();
    }
  }

  void ReadCollection(TObject* object, const TDescValue& value, int depth) {
    if (value.Kind != TDescValueKind::dvkCollection) InvalidValue();
    auto* collection = dynamic_cast<TCollection*>(object);
    if (collection == nullptr) return;
    if (depth > kMaxDescriptionDepth) throw EReadError("Description nested too deeply");
    collection->BeginUpdate();
    try {
      ForgetFixupsInside(*collection);
      collection->Clear();
      for (const TDescCollectionItem& stored : value.Items) {
        TCollectionItem* item = collection->Add();
        anchors_.push_back(item);
        ReadProperties(*item, stored.Properties, depth);
        anchors_.pop_back();
      }
    } catch (...) {
      collection->EndUpdate();
      throw;
    }
    collection->EndUpdate();
  }

  // A fixup is filed under every collection item it lives in (at most one
  // per nesting level), so that clearing a collection finds its fixups
  // through its own items, however many others are pending.
  void AddFixup(TFixup fixup) {
    for (const TObject* anchor : anchors_) fixupsByItem_[anchor].push_back(fixups_.size());
    fixups_.push_back(std::move(fixup));
  }

  // Clearing a collection frees its items: fixups recorded for them (or for
  // anything inside them) must go first.
  void ForgetFixupsInside(const TCollection& collection) {
    for (int i = 0; i < collection.Count(); ++i) {
      auto filed = fixupsByItem_.find(collection.Items(i));
      if (filed == fixupsByItem_.end()) continue;
      for (std::size_t index : filed->second) fixups_[index].Forgotten = true;
      fixupsByItem_.erase(filed);
    }
  }

  // Both depths are capped: the description's, which the recursion follows,
  // and that of the tree the components end up in, which a writer walks.
  // Children are owned by owner (the root) and looked up there by name,
  // except the parts of a frame around them (frame: the nearest component
  // that owns its own parts), which are stored as inherited.
  void ReadChildren(const TDescObject& description, TComponent& container, TComponent& owner, TComponent* frame,
                    int descriptionDepth = 1) {
    if (descriptionDepth > kMaxDescriptionDepth) throw EReadError("Description nested too deeply");
    if (TComponent* own = &container != root_ ? container.GetChildOwner() : nullptr) frame = own;
    for (const TDescObject& child : description.Children) {
      TComponent& partsOwner =
          frame != nullptr && child.Flags.Contains(TFilerFlag::ffInherited) ? *frame : owner;
      TComponent* component = ReusedComponent(child, partsOwner);
      if (component != nullptr) {
        CheckStandsIn(*component, container);
      } else {
        component = NewComponent(child, partsOwner);
        if (component == nullptr) continue;  // unknown class: skipped with its children
      }
      Begin(*component);
      SetComponentName(*component, child.Name);
      PlaceInside(*component, container);
      const int depth = TreeDepth(*component);
      if (depth > kMaxDescriptionDepth) throw EReadError("Description nested too deeply");
      holder_ = component;
      ReadProperties(*component, child.Properties, depth);
      ReadChildren(child, *component, owner, frame, descriptionDepth + 1);
    }
  }

  // The root is at 1; a component without a parent is stored directly
  // inside the root. Counting stops past the cap.
  int TreeDepth(const TComponent& component) const {
    int depth = 1;
    for (const TComponent* c = &component; c != root_ && depth <= kMaxDescriptionDepth; ++depth) {
      c = c->GetParentComponent();
      if (c == nullptr) c = root_;
    }
    return depth;
  }

  // A reused name reads into the component only where a writer stores it:
  // inside its parent, or inside the root when it has none. Taking it out of
  // another container could make two components each other's parent, or
  // carry a whole branch deeper than the nesting cap.
  void CheckStandsIn(const TComponent& component, const TComponent& container) const {
    const TComponent* parent = component.GetParentComponent();
    if ((parent != nullptr ? parent : root_) != &container) {
      throw EReadError("A component named " + component.Name() + " is already inside another component");
    }
  }

  static void PlaceInside(TComponent& component, TComponent& container) {
    if (IsSelfOrParentOf(component, container)) {
      throw EReadError("A component named " + component.Name() + " cannot be placed inside itself");
    }
    try {
      component.SetParentComponent(&container);
    } catch (const EComponentError& e) {
      throw EReadError(e.what());
    }
  }

  static TComponent* ReusedComponent(const TDescObject& child, const TComponent& owner) {
    TComponent* existing = owner.FindComponent(child.Name);
    if (existing != nullptr && !SameText(existing->ClassName(), child.ClassName)) {
      throw EReadError("A component named " + child.Name + " already exists");
    }
    return existing;
  }

  TComponent* NewComponent(const TDescObject& child, TComponent& owner) {
    TClass cls = GetClass(child.ClassName);
    if (cls == nullptr || !cls->InheritsFrom(&TComponent::StaticClassInfo()) || !cls->CanCreate()) return nullptr;
    if (created_.size() >= kMaxDescriptionComponents) throw EReadError("Too many components in one description");
    TObject* object = cls->NewInstance(&owner);
    auto* component = dynamic_cast<TComponent*>(object);
    if (component == nullptr || component->Owner() != &owner) {
      delete object;
      throw EReadError("Cannot create a " + child.ClassName);
    }
    created_.push_back(component);
    return component;
  }

  void ResolveFixups() {
    for (const TFixup& fixup : fixups_) {
      if (fixup.Forgotten) continue;
      if (fixup.Property->Kind() == TPropertyKind::pkReference) {
        if (TComponent* component = FindReference(fixup.Name, fixup.Holder)) {
          // A component of another class than the property wants stays unset too.
          try {
            fixup.Property->SetValue(*fixup.Instance, static_cast<TObject*>(component));
          } catch (const EConvertError&) {
          }
        } else if (fixup.InCollection) {
          // A collection item may be freed unnoticed: only set now, never kept.
          ResolveCrossRootReference(*fixup.Instance, *fixup.Property, fixup.Name);
        } else {
          AddCrossRootReference(*fixup.Holder, *fixup.Instance, *fixup.Property, fixup.Name);
        }
      } else {
        const TMethodTable::TEntry* method = root_->ClassInfo().Methods().Find(fixup.Name);
        if (method == nullptr) continue;
        void* receiver = method->Receiver(root_);
        if (receiver == nullptr) continue;
        Assign(*fixup.Instance, *fixup.Property, TMethodValue{receiver, method->Code, method->Signature});
      }
    }
    fixups_.clear();
    fixupsByItem_.clear();
  }

  // A name is looked up among the parts of the component it was read for
  // (inside a frame, its siblings), then in the root.
  TComponent* FindReference(std::string_view name, const TComponent* holder) const {
    if (!root_->Name().empty() && SameText(name, root_->Name())) return root_;
    const TComponent* owner = holder != nullptr ? holder->Owner() : nullptr;
    if (owner != nullptr && owner != root_ && IsOwnedFromRoot(*owner)) {
      if (TComponent* part = owner->FindComponent(name)) return part;
    }
    return root_->FindComponent(name);
  }

  bool IsOwnedFromRoot(const TComponent& component) const {
    for (const TComponent* c = &component; c != nullptr; c = c->Owner()) {
      if (c == root_) return true;
    }
    return false;
  }

  void Finish() {
    for (TComponent* component : loading_) component->SetStateFlags(kReadingStates, false);
    std::vector<TComponent*> loaded = std::move(loading_);
    loading_.clear();
    // A component's Loaded may free others the read made (a notebook drops
    // pages its stored page list has no line for): those are skipped.
    std::unordered_set<const TComponent*> alive = OwnedByRoot();
    for (TComponent* component : loaded) {
      if (component != root_ && !alive.contains(component)) continue;
      const int before = root_->ComponentCount();
      component->Loaded();
      if (root_->ComponentCount() != before) alive = OwnedByRoot();
    }
  }

  // Everything the root owns, and what those own in turn (a frame's parts).
  std::unordered_set<const TComponent*> OwnedByRoot() const {
    std::unordered_set<const TComponent*> owned;
    std::vector<const TComponent*> pending{root_};
    while (!pending.empty()) {
      const TComponent* owner = pending.back();
      pending.pop_back();
      for (int i = 0; i < owner->ComponentCount(); ++i) {
        if (owned.insert(owner->Components(i)).second) pending.push_back(owner->Components(i));
      }
    }
    return owned;
  }

  void Abort() {
    fixups_.clear();
    fixupsByItem_.clear();
    if (rootCreated_) {
      loading_.clear();
      created_.clear();
      delete root_;
      return;
    }
    // Only what is still the root or one of its components is touched: user
    // code may have freed a component the read created.
    const std::unordered_set<const TComponent*> alive = OwnedByRoot();
    for (TComponent* component : loading_) {
      if (component == root_ || alive.contains(component)) component->SetStateFlags(kReadingStates, false);
    }
    loading_.clear();
    // Last created first: a component's own parts go before it, so none
    // is freed twice.
    std::vector<TComponent*> created = std::move(created_);
    created_.clear();
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
      if (alive.contains(*it)) delete *it;
    }
  }

  TComponent* root_ = nullptr;
  TComponent* holder_ = nullptr;
  bool rootCreated_ = false;
  std::vector<TComponent*> loading_;  // creation order, root first
  std::vector<TComponent*> created_;  // children this read made
  std::vector<TFixup> fixups_;
  std::unordered_map<const TObject*, std::vector<std::size_t>> fixupsByItem_;
  std::vector<const TObject*> anchors_;
};

std::unique_ptr<TComponent> ReadComponent(const TDescObject& description) {
  TClass cls = GetClass(description.ClassName);
  if (cls == nullptr || !cls->InheritsFrom(&TComponent::StaticClassInfo()) || !cls->CanCreate()) {
    throw EReadError("Class " + description.ClassName + " not found");
  }
  auto* root = dynamic_cast<TComponent*>(cls->NewInstance(nullptr));
  if (root == nullptr) throw EReadError("Cannot create a " + description.ClassName);
  TComponentReader().Read(description, *root, true);
  return std::unique_ptr<TComponent>(root);
}

void ReadComponent(const TDescObject& description, TComponent& root) {
  TComponentReader().Read(description, root, false);
}

TDescObject ReadDescription(TStream& stream) {
  if (IsBinaryDescription(stream)) return ReadBinaryDescription(stream);
  // The text form is read whole; the stream's own size bounds it.
  const std::int64_t remaining = stream.Remaining();
  if (remaining < 0 || static_cast<std::uint64_t>(remaining) > std::string().max_size()) {
    throw EReadError("Description too large");
  }
  std::string text = ReadWithinMemory([&] { return std::string(static_cast<std::size_t>(remaining), '\0'); });
  stream.ReadBuffer(text.data(), text.size());
  return ReadTextDescription(text);
}

std::unique_ptr<TComponent> ReadComponentFromStream(TStream& stream) { return ReadComponent(ReadDescription(stream)); }

void ReadComponentFromStream(TStream& stream, TComponent& root) { ReadComponent(ReadDescription(stream), root); }

}  // namespace kestrune
