#pragma once
// Published properties: what descriptions store, what tools and tests list.
//
// Each class declares its own properties in declaration order in a static
// DescribeProperties; the class information puts its parent's first. Getters
// and setters are member functions (or a data member serving as both):
//
//   void TControl::DescribeProperties(TPropertyList& list) {
//     list.Int("Left", &TControl::Left, &TControl::SetLeft).Default(0);
//     list.Enum("Align", &TControl::Align, &TControl::SetAlign).Default(TAlign::alNone);
//     list.Set("Anchors", &TControl::Anchors, &TControl::SetAnchors).Default({TAnchorKind::akLeft});
//     list.Bool("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
//     list.String("Caption", &TControl::Caption, &TControl::SetCaption).StoredIf(&TControl::IsCaptionStored);
//     list.Color("Color", &TControl::Color, &TControl::SetColor).Default(clBtnFace);
//     list.Cursor("Cursor", &TControl::Cursor, &TControl::SetCursor).Default(crDefault);
//     list.Object("Font", &TControl::Font);                 // written as Font.Name, Font.Size ...
//     list.Reference("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
//     list.Event("OnClick", &TControl::OnClick, &TControl::SetOnClick);
//     list.Collection("Items", &TControl::Items);
//   }
//
// A property without Default(...) is always written; one with a default is
// written only when its value differs. StoredIf(predicate) or Stored(false)
// suppress writing. Reading never applies defaults.
//
// Enumerations name their values once, next to the enumeration, through a
// function found by argument-dependent lookup:
//
//   enum class TAlign { alNone, alTop, alBottom };
//   const TEnumInfo& EnumTypeInfo(TAlign);       // in the header
//   const TEnumInfo& EnumTypeInfo(TAlign) {      // in the .cpp
//     static const TEnumInfo info("TAlign", {"alNone", "alTop", "alBottom"});
//     return info;
//   }
//
// Methods that descriptions bind events to are listed per class:
//
//   void TfMain::DescribeMethods(TMethodTable& table) {
//     table.Add<&TfMain::iPELClick>("iPELClick");
//   }
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "framework/core/Colors.h"
#include "framework/core/Cursors.h"
#include "framework/core/DescriptionTree.h"
#include "framework/core/Event.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Object.h"
#include "framework/core/Set.h"

namespace kestrune {

class TPersistent;
class TComponent;
class TCollection;

enum class TPropertyKind {
  pkInteger,      // 8 to 64 bits
  pkEnumeration,  // by value name
  pkSet,          // TSet<E>, written as [a, b]
  pkBoolean,
  pkFloat,
  pkString,      // std::string (8-bit)
  pkWideString,  // std::u16string
  pkColor,       // TColor, an identifier where one exists
  pkCursor,      // TCursor, an identifier where one exists
  pkObject,      // a persistent sub-object, written as dotted names
  pkReference,   // a component, by name
  pkEvent,       // a method of the root, by name
  pkCollection,
};

// The value names of one enumeration; a value's ordinal is its index.
class TEnumInfo {
public:
  TEnumInfo(std::string typeName, std::vector<std::string> names);

  const std::string& TypeName() const { return typeName_; }
  int Count() const { return static_cast<int>(names_.size()); }
  // Empty for an ordinal outside the enumeration.
  const std::string& Name(std::int64_t ordinal) const;
  // Ignores ASCII case.
  std::optional<int> Ordinal(std::string_view name) const;

private:
  std::string typeName_;
  std::vector<std::string> names_;
};

template <typename E>
const TEnumInfo& EnumInfoOf() {
  return EnumTypeInfo(E{});
}
template <typename E>
const std::string& EnumName(E value) {
  return EnumInfoOf<E>().Name(static_cast<std::int64_t>(value));
}
template <typename E>
std::optional<E> EnumValue(std::string_view name) {
  auto ordinal = EnumInfoOf<E>().Ordinal(name);
  if (!ordinal) return std::nullopt;
  return static_cast<E>(*ordinal);
}

// An event value with its type erased: receiver, thunk and a tag naming the
// event's signature, so a value only goes back into an event of its own type.
struct TMethodValue {
  void* Receiver = nullptr;
  void (*Code)() = nullptr;
  const void* Signature = nullptr;
  bool operator==(const TMethodValue&) const = default;
};

template <typename Event>
const void* EventSignature() {
  static const char tag = 0;
  return &tag;
}

// One value of any property kind. Ordinal kinds (integers, enumerations,
// set bits, Booleans, colours, cursors) travel as int64; sub-objects,
// collections and references as TObject*.
using TPropertyValue =
    std::variant<std::monostate, std::int64_t, long double, std::string, std::u16string, TObject*, TMethodValue>;

class TPropertyInfo {
public:
  using TGetter = std::function<TPropertyValue(const TObject&)>;
  using TSetter = std::function<void(TObject&, const TPropertyValue&)>;
  using TStoredPredicate = std::function<bool(const TObject&)>;

  TPropertyInfo(std::string name, TPropertyKind kind) : name_(std::move(name)), kind_(kind) {}

  const std::string& Name() const { return name_; }
  TPropertyKind Kind() const { return kind_; }
  // Enumerations and sets: the value names.
  const TEnumInfo* Enumeration() const { return enumeration_; }
  TDescFloatKind FloatKind() const { return floatKind_; }
  // Integers: the range the setter accepts.
  std::int64_t MinValue() const { return minValue_; }
  std::int64_t MaxValue() const { return maxValue_; }
  // Events: the signature tag of the event type.
  const void* EventType() const { return eventType_; }

  bool Writable() const { return static_cast<bool>(setter_); }
  TPropertyValue GetValue(const TObject& instance) const { return getter_(instance); }
  // Throws EConvertError for a value of the wrong kind or out of range.
  void SetValue(TObject& instance, const TPropertyValue& value) const;

  bool HasDefault() const { return default_.has_value(); }
  const std::optional<TPropertyValue>& DefaultValue() const { return default_; }
  // False when a stored predicate (or Stored(false)) says so.
  bool IsStored(const TObject& instance) const { return !stored_ || stored_(instance); }
  bool IsDefault(const TObject& instance) const;

private:
  friend class TPropertyList;
  template <typename Codec, typename Class>
  friend class TPropertyBuilder;

  std::string name_;
  TPropertyKind kind_;
  const TEnumInfo* enumeration_ = nullptr;
  TDescFloatKind floatKind_ = TDescFloatKind::dfkExtended;
  std::int64_t minValue_ = std::numeric_limits<std::int64_t>::min();
  std::int64_t maxValue_ = std::numeric_limits<std::int64_t>::max();
  const void* eventType_ = nullptr;
  TGetter getter_;
  TSetter setter_;
  std::optional<TPropertyValue> default_;
  TStoredPredicate stored_;
};

namespace detail {

template <typename M>
struct TMemberClass;
template <typename M, typename C>
struct TMemberClass<M C::*> {
  using Class = C;
};
template <typename M>
using MemberClassOf = typename TMemberClass<M>::Class;

// What a getter (member function or data member) yields, without const/ref.
template <typename Get>
using GetterValue = std::remove_cvref_t<std::invoke_result_t<Get, const MemberClassOf<Get>&>>;

template <typename Get>
decltype(auto) Fetch(Get get, const TObject& instance) {
  return std::invoke(get, static_cast<const MemberClassOf<Get>&>(instance));
}

template <typename Setter, typename V>
void Store(Setter set, TObject& instance, V&& value) {
  auto& target = static_cast<MemberClassOf<Setter>&>(instance);
  if constexpr (std::is_member_function_pointer_v<Setter>) {
    std::invoke(set, target, std::forward<V>(value));
  } else {
    std::invoke(set, target) = std::forward<V>(value);
  }
}

[[noreturn]] void ThrowInvalidValue(const std::string& property);

template <typename V>
const V& Expect(const TPropertyValue& value, const std::string& property) {
  if (const V* v = std::get_if<V>(&value)) return *v;
  ThrowInvalidValue(property);
}

template <typename T>
struct TIsSet : std::false_type {};
template <typename E>
struct TIsSet<TSet<E>> : std::true_type {
  using Element = E;
};

template <typename V>
struct TIntCodec {
  static TPropertyValue To(const V& v) { return static_cast<std::int64_t>(v); }
  static V From(const TPropertyValue& p, const std::string& name) {
    std::int64_t v = Expect<std::int64_t>(p, name);
    // Unsigned 64-bit values travel as their bit pattern.
    if constexpr (!std::is_same_v<V, std::uint64_t>) {
      if (!std::in_range<V>(v)) ThrowInvalidValue(name);
    }
    return static_cast<V>(v);
  }
};

template <typename E>
struct TEnumCodec {
  static TPropertyValue To(const E& v) { return static_cast<std::int64_t>(v); }
  static E From(const TPropertyValue& p, const std::string& name) {
    std::int64_t v = Expect<std::int64_t>(p, name);
    if (v < 0 || v >= EnumInfoOf<E>().Count()) ThrowInvalidValue(name);
    return static_cast<E>(v);
  }
};

template <typename S>
struct TSetCodec {
  static TPropertyValue To(const S& v) { return static_cast<std::int64_t>(v.Bits()); }
  static S From(const TPropertyValue& p, const std::string& name) {
    auto bits = static_cast<std::uint64_t>(Expect<std::int64_t>(p, name));
    int count = EnumInfoOf<typename TIsSet<S>::Element>().Count();
    if (count < 64 && (bits >> count) != 0) ThrowInvalidValue(name);
    return S::FromBits(bits);
  }
};

struct TBoolCodec {
  static TPropertyValue To(bool v) { return std::int64_t{v ? 1 : 0}; }
  static bool From(const TPropertyValue& p, const std::string& name) {
    std::int64_t v = Expect<std::int64_t>(p, name);
    if (v != 0 && v != 1) ThrowInvalidValue(name);
    return v != 0;
  }
};

template <typename V>
struct TFloatCodec {
  static TPropertyValue To(const V& v) { return static_cast<long double>(v); }
  static V From(const TPropertyValue& p, const std::string& name) {
    const long double v = std::holds_alternative<std::int64_t>(p) ? static_cast<long double>(std::get<std::int64_t>(p))
                                                                  : Expect<long double>(p, name);
    // Converting a value the type cannot hold is undefined, not merely lossy.
    if (!(v >= std::numeric_limits<V>::lowest() && v <= std::numeric_limits<V>::max())) ThrowInvalidValue(name);
    return static_cast<V>(v);
  }
};

template <typename V>
struct TTextCodec {
  static TPropertyValue To(const V& v) { return v; }
  static const V& From(const TPropertyValue& p, const std::string& name) { return Expect<V>(p, name); }
};

template <typename E>
struct TEventCodec {
  static TPropertyValue To(const E& e) {
    return TMethodValue{e.Receiver(), reinterpret_cast<void (*)()>(e.Code()), EventSignature<E>()};
  }
  static E From(const TPropertyValue& p, const std::string& name) {
    if (std::holds_alternative<std::monostate>(p)) return E{};
    const auto& m = Expect<TMethodValue>(p, name);
    if (m.Code == nullptr) return E{};
    if (m.Signature != EventSignature<E>()) ThrowInvalidValue(name);
    return E(m.Receiver, reinterpret_cast<typename E::Thunk>(m.Code));
  }
};

template <typename P>
struct TPointerCodec {
  static TPropertyValue To(P* p) { return static_cast<TObject*>(p); }
  // A component of another class does not fit: the caller sees the error.
  static P* From(const TPropertyValue& p, const std::string& name) {
    if (std::holds_alternative<std::monostate>(p)) return nullptr;
    TObject* object = Expect<TObject*>(p, name);
    if (object == nullptr) return nullptr;
    auto* typed = dynamic_cast<P*>(object);
    if (typed == nullptr) ThrowInvalidValue(name);
    return typed;
  }
};

template <typename T>
struct TIsEvent : std::false_type {};
template <typename... A>
struct TIsEvent<TEvent<A...>> : std::true_type {};

}  // namespace detail

// Returned by the TPropertyList declarations to add a default or a stored
// predicate.
template <typename Codec, typename Value>
class TPropertyBuilder {
public:
  explicit TPropertyBuilder(TPropertyInfo& info) : info_(info) {}

  TPropertyBuilder& Default(const Value& value) {
    info_.default_ = Codec::To(value);
    return *this;
  }
  // Always written (the state without Default; spelled out for readers).
  TPropertyBuilder& NoDefault() {
    info_.default_.reset();
    return *this;
  }
  template <typename Predicate>
  TPropertyBuilder& StoredIf(Predicate predicate) {
    info_.stored_ = [predicate](const TObject& instance) {
      return static_cast<bool>(detail::Fetch(predicate, instance));
    };
    return *this;
  }
  TPropertyBuilder& Stored(bool stored) {
    info_.stored_ = [stored](const TObject&) { return stored; };
    return *this;
  }

private:
  TPropertyInfo& info_;
};

class TPropertyList {
public:
  int Count() const { return static_cast<int>(items_.size()); }
  const TPropertyInfo& operator[](int index) const { return items_[static_cast<std::size_t>(index)]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  // Ignores ASCII case; nullptr when there is none.
  const TPropertyInfo* Find(std::string_view name) const;

  template <typename Get, typename Setter>
  auto Int(std::string name, Get get, Setter set) {
    using V = detail::GetterValue<Get>;
    static_assert(std::is_integral_v<V> && !std::is_same_v<V, bool>, "Int wants an integer property");
    auto& info = Add<detail::TIntCodec<V>>(std::move(name), TPropertyKind::pkInteger, get, set);
    if constexpr (!std::is_same_v<V, std::uint64_t>) {
      info.minValue_ = static_cast<std::int64_t>(std::numeric_limits<V>::min());
      info.maxValue_ = static_cast<std::int64_t>(std::numeric_limits<V>::max());
    }
    return TPropertyBuilder<detail::TIntCodec<V>, V>(info);
  }
  template <typename Field>
  auto Int(std::string name, Field field) { return Int(std::move(name), field, field); }

  template <typename Get, typename Setter>
  auto Enum(std::string name, Get get, Setter set) {
    using V = detail::GetterValue<Get>;
    static_assert(std::is_enum_v<V>, "Enum wants an enumeration property");
    auto& info = Add<detail::TEnumCodec<V>>(std::move(name), TPropertyKind::pkEnumeration, get, set);
    info.enumeration_ = &EnumInfoOf<V>();
    return TPropertyBuilder<detail::TEnumCodec<V>, V>(info);
  }
  template <typename Field>
  auto Enum(std::string name, Field field) { return Enum(std::move(name), field, field); }

  template <typename Get, typename Setter>
  auto Set(std::string name, Get get, Setter set) {
    using V = detail::GetterValue<Get>;
    static_assert(detail::TIsSet<V>::value, "Set wants a TSet<E> property");
    auto& info = Add<detail::TSetCodec<V>>(std::move(name), TPropertyKind::pkSet, get, set);
    info.enumeration_ = &EnumInfoOf<typename detail::TIsSet<V>::Element>();
    return TPropertyBuilder<detail::TSetCodec<V>, V>(info);
  }
  template <typename Field>
  auto Set(std::string name, Field field) { return Set(std::move(name), field, field); }

  template <typename Get, typename Setter>
  auto Bool(std::string name, Get get, Setter set) {
    static_assert(std::is_same_v<detail::GetterValue<Get>, bool>, "Bool wants a bool property");
    auto& info = Add<detail::TBoolCodec>(std::move(name), TPropertyKind::pkBoolean, get, set);
    return TPropertyBuilder<detail::TBoolCodec, bool>(info);
  }
  template <typename Field>
  auto Bool(std::string name, Field field) { return Bool(std::move(name), field, field); }

  template <typename Get, typename Setter>
  auto Float(std::string name, Get get, Setter set) {
    using V = detail::GetterValue<Get>;
    static_assert(std::is_floating_point_v<V>, "Float wants a floating-point property");
    auto& info = Add<detail::TFloatCodec<V>>(std::move(name), TPropertyKind::pkFloat, get, set);
    info.floatKind_ = std::is_same_v<V, float> ? TDescFloatKind::dfkSingle : TDescFloatKind::dfkExtended;
    return TPropertyBuilder<detail::TFloatCodec<V>, V>(info);
  }
  template <typename Field>
  auto Float(std::string name, Field field) { return Float(std::move(name), field, field); }

  template <typename Get, typename Setter>
  auto String(std::string name, Get get, Setter set) {
    static_assert(std::is_same_v<detail::GetterValue<Get>, std::string>, "String wants a std::string property");
    auto& info = Add<detail::TTextCodec<std::string>>(std::move(name), TPropertyKind::pkString, get, set);
    return TPropertyBuilder<detail::TTextCodec<std::string>, std::string>(info);
  }
  template <typename Field>
  auto String(std::string name, Field field) { return String(std::move(name), field, field); }

  template <typename Get, typename Setter>
  auto WideString(std::string name, Get get, Setter set) {
    static_assert(std::is_same_v<detail::GetterValue<Get>, std::u16string>,
                  "WideString wants a std::u16string property");
    auto& info = Add<detail::TTextCodec<std::u16string>>(std::move(name), TPropertyKind::pkWideString, get, set);
    return TPropertyBuilder<detail::TTextCodec<std::u16string>, std::u16string>(info);
  }
  template <typename Field>
  auto WideString(std::string name, Field field) { return WideString(std::move(name), field, field); }

  template <typename Get, typename Setter>
  auto Color(std::string name, Get get, Setter set) {
    static_assert(std::is_same_v<detail::GetterValue<Get>, TColor>, "Color wants a TColor property");
    auto& info = Add<detail::TIntCodec<TColor>>(std::move(name), TPropertyKind::pkColor, get, set);
    info.minValue_ = std::numeric_limits<TColor>::min();
    info.maxValue_ = std::numeric_limits<TColor>::max();
    return TPropertyBuilder<detail::TIntCodec<TColor>, TColor>(info);
  }
  template <typename Field>
  auto Color(std::string name, Field field) { return Color(std::move(name), field, field); }

  template <typename Get, typename Setter>
  auto Cursor(std::string name, Get get, Setter set) {
    static_assert(std::is_same_v<detail::GetterValue<Get>, TCursor>, "Cursor wants a TCursor property");
    auto& info = Add<detail::TIntCodec<TCursor>>(std::move(name), TPropertyKind::pkCursor, get, set);
    info.minValue_ = std::numeric_limits<TCursor>::min();
    info.maxValue_ = std::numeric_limits<TCursor>::max();
    return TPropertyBuilder<detail::TIntCodec<TCursor>, TCursor>(info);
  }
  template <typename Field>
  auto Cursor(std::string name, Field field) { return Cursor(std::move(name), field, field); }

  // A sub-object the instance owns; the getter returns a pointer or a
  // reference to a persistent.
  template <typename Get>
  void Object(std::string name, Get get) {
    AddOwned(std::move(name), TPropertyKind::pkObject, get);
  }
  // A collection the instance owns.
  template <typename Get>
  void Collection(std::string name, Get get) {
    AddOwned(std::move(name), TPropertyKind::pkCollection, get);
  }

  // A component elsewhere, by name; the setter takes the getter's pointer type.
  template <typename Get, typename Setter>
  auto Reference(std::string name, Get get, Setter set) {
    using P = std::remove_pointer_t<detail::GetterValue<Get>>;
    static_assert(std::is_pointer_v<detail::GetterValue<Get>>, "Reference wants a pointer property");
    auto& info = Add<detail::TPointerCodec<P>>(std::move(name), TPropertyKind::pkReference, get, set);
    return TPropertyBuilder<detail::TPointerCodec<P>, P*>(info);
  }

  template <typename Get, typename Setter>
  auto Event(std::string name, Get get, Setter set) {
    using V = detail::GetterValue<Get>;
    static_assert(detail::TIsEvent<V>::value, "Event wants a TEvent property");
    auto& info = Add<detail::TEventCodec<V>>(std::move(name), TPropertyKind::pkEvent, get, set);
    info.eventType_ = EventSignature<V>();
    return TPropertyBuilder<detail::TEventCodec<V>, V>(info);
  }
  template <typename Field>
  auto Event(std::string name, Field field) { return Event(std::move(name), field, field); }

  // The parent's properties come first; the class information does this.
  void Append(const TPropertyList& other);

private:
  template <typename Codec, typename Get, typename Setter>
  TPropertyInfo& Add(std::string name, TPropertyKind kind, Get get, Setter set) {
    TPropertyInfo& info = Emplace(std::move(name), kind);
    info.getter_ = [get](const TObject& instance) { return Codec::To(detail::Fetch(get, instance)); };
    info.setter_ = [set, propertyName = info.Name()](TObject& instance, const TPropertyValue& value) {
      detail::Store(set, instance, Codec::From(value, propertyName));
    };
    return info;
  }

  template <typename Get>
  void AddOwned(std::string name, TPropertyKind kind, Get get) {
    TPropertyInfo& info = Emplace(std::move(name), kind);
    info.getter_ = [get](const TObject& instance) -> TPropertyValue {
      auto&& owned = detail::Fetch(get, instance);
      if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(owned)>>) {
        return static_cast<TObject*>(const_cast<std::remove_cvref_t<std::remove_pointer_t<
                                         std::remove_cvref_t<decltype(owned)>>>*>(owned));
      } else {
        return static_cast<TObject*>(const_cast<std::remove_cvref_t<decltype(owned)>*>(&owned));
      }
    };
  }

  TPropertyInfo& Emplace(std::string name, TPropertyKind kind);

  std::deque<TPropertyInfo> items_;  // a deque: entries stay where they are as more arrive
  std::unordered_map<std::string, std::size_t> byName_;  // lower-case name -> index
};

// Methods of a class that events can be bound to by name.
class TMethodTable {
public:
  struct TEntry {
    std::string Name;
    void (*Code)() = nullptr;
    const void* Signature = nullptr;
    // The receiver a bound event needs, from the instance; nullptr when the
    // instance is not of the method's class.
    void* (*Receiver)(TObject* instance) = nullptr;
  };

  template <auto Method>
  TMethodTable& Add(std::string name) {
    AddEntry(EntryFor<Method>(Method, std::move(name)));
    return *this;
  }

  // Ignores ASCII case; nullptr when there is none.
  const TEntry* Find(std::string_view name) const;
  const TEntry* FindCode(void (*code)()) const;
  int Count() const { return static_cast<int>(entries_.size()); }
  void Append(const TMethodTable& other);

private:
  template <auto Method, typename C, typename... Args>
  static TEntry EntryFor(void (C::*)(Args...), std::string name) {
    using E = TEvent<Args...>;
    TEntry entry;
    entry.Name = std::move(name);
    entry.Code = reinterpret_cast<void (*)()>(E::template ThunkOf<Method, C>());
    entry.Signature = EventSignature<E>();
    entry.Receiver = [](TObject* instance) -> void* { return dynamic_cast<C*>(instance); };
    return entry;
  }

  void AddEntry(TEntry entry);
  std::vector<TEntry> entries_;
};

}  // namespace kestrune
