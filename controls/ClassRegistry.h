#pragma once
// An ordered list of (class, value) pairs answered by the most derived
// registered class an object is an instance of: the parent-background
// painters are kept in one, for the whole process.
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/core/ClassInfo.h"

namespace kestrune {

template <typename T>
class TClassRegistry {
public:
  void Register(TClass cls, T value) { entries_.push_back({cls, std::move(value)}); }

  // Walks from the last pair to the first: a pair whose class the instance
  // inherits from replaces the choice when there is none yet or its class
  // inherits from (or is) the chosen one. So the most derived class wins,
  // and of the same class registered twice, the earlier registration.
  const T* Find(TClass instanceClass) const {
    if (instanceClass == nullptr) return nullptr;
    const Entry* chosen = nullptr;
    for (std::size_t i = entries_.size(); i-- > 0;) {
      const Entry& entry = entries_[i];
      if (entry.Class == nullptr || !instanceClass->InheritsFrom(entry.Class)) continue;
      if (chosen == nullptr || entry.Class->InheritsFrom(chosen->Class)) chosen = &entry;
    }
    return chosen != nullptr ? &chosen->Value : nullptr;
  }

  std::size_t Count() const { return entries_.size(); }
  TClass ClassAt(std::size_t index) const { return entries_.at(index).Class; }

private:
  struct Entry {
    TClass Class;
    T Value;
  };
  std::vector<Entry> entries_;
};

}  // namespace kestrune
