/*
 * Implements the lookups behind published properties and method tables. Enumeration names convert
 * to and from ordinals, and property values are set and checked against their defaults. Property
 * lookup ignores case, and a redeclared name replaces the earlier entry in place. Method lookup
 * searches the newest entries first, so a descendant's method hides an ancestor's.
 */
#include "framework/core/Properties.h"

#include "framework/core/StrUtils.h"

namespace kestrune {

namespace detail {

void ThrowInvalidValue(const std::string& property) {
  throw EConvertError("Invalid property value for " + property);
}

}  // namespace detail

TEnumInfo::TEnumInfo(std::string typeName, std::vector<std::string> names)
    : typeName_(std::move(typeName)), names_(std::move(names)) {}

const std::string& TEnumInfo::Name(std::int64_t ordinal) const {
  static const std::string none;
  // A negative or too-large ordinal gets the shared empty string instead of an index past names_.
  if (ordinal < 0 || ordinal >= Count()) return none;
  return names_[static_cast<std::size_t>(ordinal)];
}

std::optional<int> TEnumInfo::Ordinal(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (SameText(names_[i], name)) return static_cast<int>(i);
  }
  return std::nullopt;
}

void TPropertyInfo::SetValue(TObject& instance, const TPropertyValue& value) const {
  if (!setter_) throw EConvertError("Property " + name_ + " is read-only");
  setter_(instance, value);
}

bool TPropertyInfo::IsDefault(const TObject& instance) const {
  // A property with no default is never default, so it is always written.
  return default_.has_value() && getter_(instance) == *default_;
}

const TPropertyInfo* TPropertyList::Find(std::string_view name) const {
  // The keys in byName_ are lower-cased, so "Caption" and "caption" find the same entry.
  auto it = byName_.find(LowerCase(name));
  return it != byName_.end() ? &items_[it->second] : nullptr;
}

void TPropertyList::Append(const TPropertyList& other) {
  // Each copied entry goes through Emplace, so a name already present keeps its position and takes
  // the other list's getter, setter and default.
  for (const TPropertyInfo& info : other.items_) Emplace(info.Name(), info.Kind()) = info;
}

TPropertyInfo& TPropertyList::Emplace(std::string name, TPropertyKind kind) {
  // A class may redeclare an inherited property (a new default, say); the
  // redeclaration keeps the old one's place in the order.
  auto [it, inserted] = byName_.emplace(LowerCase(name), items_.size());
  // Assigning a fresh info drops the old getter, setter, default and stored predicate; the caller
  // fills them in again.
  if (!inserted) return items_[it->second] = TPropertyInfo(std::move(name), kind);
  return items_.emplace_back(std::move(name), kind);
}

const TMethodTable::TEntry* TMethodTable::Find(std::string_view name) const {
  // Later entries (a descendant's) win over the ancestors'.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (SameText(it->Name, name)) return &*it;
  }
  return nullptr;
}

const TMethodTable::TEntry* TMethodTable::FindCode(void (*code)()) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->Code == code) return &*it;
  }
  return nullptr;
}

void TMethodTable::Append(const TMethodTable& other) {
  // The other table's entries go after this table's own, where the reverse searches in Find and
  // FindCode reach them first.
  entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
}

void TMethodTable::AddEntry(TEntry entry) { entries_.push_back(std::move(entry)); }

}  // namespace kestrune
