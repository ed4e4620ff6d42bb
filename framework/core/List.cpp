/*
 * Keeps a vector of untyped pointers and checks every index before touching it, so a bad index
 * throws EListError with the vector unchanged. Each path that adds or drops a non-null pointer
 * calls Notify only after the vector has changed. Add, Insert and SetItems report lnAdded, and
 * Extract reports lnExtracted. Delete reports lnDeleted, and Remove, SetCount and Clear go through
 * it. Exchange, Move, Pack and Sort reorder or drop pointers without notifying.
 */
#include "framework/core/List.h"

#include <algorithm>
#include <utility>

#include "framework/core/StrUtils.h"

namespace kestrune {

namespace {
// Far more than any pointer list of a user interface holds; a count beyond
// it is a caller's mistake, not a reason to ask for gigabytes.
constexpr std::int64_t kMaxListCount = 64 * 1024 * 1024;
}  // namespace

// limit is Count() for existing slots and Count() + 1 for Insert, which may also append at the
// end.
void TList::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
}

// Shrinking goes through Delete from the last slot so each dropped pointer is notified, and resize
// then only grows. Setting 5 on a list of 3 appends two nulls.
void TList::SetCount(int count) {
  if (count < 0 || count > kMaxListCount) throw EListError("List count out of bounds (" + IntToStr(count) + ")");
  while (Count() > count) Delete(Count() - 1);
  items_.resize(static_cast<std::size_t>(count), nullptr);
}

// A capacity below the count is refused. A smaller legal one only asks the vector to shrink to
// fit, which may keep more room than requested.
void TList::SetCapacity(int capacity) {
  if (capacity < Count() || capacity > kMaxListCount) {
    throw EListError("List capacity out of bounds (" + IntToStr(capacity) + ")");
  }
  if (capacity > Capacity()) {
    items_.reserve(static_cast<std::size_t>(capacity));
  } else {
    items_.shrink_to_fit();
  }
}

void* TList::Items(int index) const {
  CheckIndex(index, Count());
  return items_[static_cast<std::size_t>(index)];
}

void TList::SetItems(int index, void* item) {
  CheckIndex(index, Count());
  // The new pointer is stored before either notification. Storing the same pointer again notifies
  // nothing.
  void* old = std::exchange(items_[static_cast<std::size_t>(index)], item);
  if (old == item) return;
  if (old) Notify(old, TListNotification::lnDeleted);
  if (item) Notify(item, TListNotification::lnAdded);
}

int TList::Add(void* item) {
  items_.push_back(item);
  if (item) Notify(item, TListNotification::lnAdded);
  return Count() - 1;
}

void TList::Insert(int index, void* item) {
  CheckIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, item);
  if (item) Notify(item, TListNotification::lnAdded);
}

void TList::Delete(int index) {
  CheckIndex(index, Count());
  void* item = items_[static_cast<std::size_t>(index)];
  items_.erase(items_.begin() + index);
  if (item) Notify(item, TListNotification::lnDeleted);
}

int TList::Remove(void* item) {
  int index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

void* TList::Extract(void* item) {
  int index = IndexOf(item);
  if (index < 0) return nullptr;
  items_.erase(items_.begin() + index);
  if (item) Notify(item, TListNotification::lnExtracted);
  return item;
}

int TList::IndexOf(const void* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TList::Clear() {
  // Notified last first, as deleting one by one would.
  while (!items_.empty()) Delete(Count() - 1);
  items_.shrink_to_fit();
}

void TList::Exchange(int index1, int index2) {
  CheckIndex(index1, Count());
  CheckIndex(index2, Count());
  std::swap(items_[static_cast<std::size_t>(index1)], items_[static_cast<std::size_t>(index2)]);
}

void TList::Move(int curIndex, int newIndex) {
  CheckIndex(curIndex, Count());
  CheckIndex(newIndex, Count());
  // Erasing first and then inserting at newIndex puts the item exactly there: moving 0 to 2 in A B
  // C gives B C A.
  if (curIndex == newIndex) return;
  void* item = items_[static_cast<std::size_t>(curIndex)];
  items_.erase(items_.begin() + curIndex);
  items_.insert(items_.begin() + newIndex, item);
}

void TList::Pack() { std::erase(items_, nullptr); }

void TList::Sort(const std::function<int(void*, void*)>& compare) {
  // stable_sort needs a strict less-than, so only a negative result puts a before b, and items
  // comparing equal keep their order.
  std::stable_sort(items_.begin(), items_.end(), [&](void* a, void* b) { return compare(a, b) < 0; });
}

// The base list ignores notifications; only an override acts on them.
void TList::Notify(void*, TListNotification) {}

}  // namespace kestrune
