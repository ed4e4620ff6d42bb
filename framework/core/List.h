#pragma once
// TList: an ordered list of untyped pointers that owns nothing. Subclasses
// learn of every pointer that joins or leaves through the virtual Notify
// (hook lists keep their hooks this way). An index outside the list raises
// EListError and leaves the list as it was.
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/Exceptions.h"

namespace kestrune {

class EListError : public Exception {
public:
  using Exception::Exception;
};

enum class TListNotification { lnAdded, lnExtracted, lnDeleted };

class TList {
public:
  TList() = default;
  virtual ~TList() = default;
  TList(const TList&) = delete;
  TList& operator=(const TList&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // Shrinking drops pointers (each notified as deleted); growing adds nulls.
  void SetCount(int count);
  int Capacity() const { return static_cast<int>(items_.capacity()); }
  void SetCapacity(int capacity);

  void* Items(int index) const;
  void SetItems(int index, void* item);
  void* operator[](int index) const { return Items(index); }
  void* First() const { return Items(0); }
  void* Last() const { return Items(Count() - 1); }

  int Add(void* item);
  void Insert(int index, void* item);
  void Delete(int index);
  // The index the first occurrence had, or -1 when item is not there.
  int Remove(void* item);
  // Removes the first occurrence without calling it deleted; item or null.
  void* Extract(void* item);
  int IndexOf(const void* item) const;
  void Clear();
  void Exchange(int index1, int index2);
  void Move(int curIndex, int newIndex);
  // Drops the null pointers.
  void Pack();
  // A stable sort: compare returns negative, zero or positive.
  void Sort(const std::function<int(void*, void*)>& compare);

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

protected:
  virtual void Notify(void* item, TListNotification action);

private:
  void CheckIndex(int index, int limit) const;
  std::vector<void*> items_;
};

}  // namespace kestrune
