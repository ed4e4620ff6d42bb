#pragma once
// Integers that descriptions write by name (colours, cursors, font
// charsets): a table of values with their names, looked up both ways. Names
// compare without case; where several names share a value, the first one is
// the one written.
#include <optional>
#include <span>
#include <string_view>

#include "framework/core/StrUtils.h"

namespace kestrune {

template <typename T>
struct TIdentMapEntry {
  T Value;
  const char* Name;
};

template <typename T>
std::optional<std::string_view> IntToIdent(T value, std::span<const TIdentMapEntry<T>> map) {
  for (const TIdentMapEntry<T>& entry : map) {
    if (entry.Value == value) return entry.Name;
  }
  return std::nullopt;
}

template <typename T>
std::optional<T> IdentToInt(std::string_view ident, std::span<const TIdentMapEntry<T>> map) {
  for (const TIdentMapEntry<T>& entry : map) {
    if (SameText(entry.Name, ident)) return entry.Value;
  }
  return std::nullopt;
}

}  // namespace kestrune
