/*
 * Tests TList, a list of untyped pointers: the order kept by Add, Insert, Move, Exchange, Pack and
 * Sort, EListError on indexes out of range with the list left unchanged, and the Notify call for
 * each add, delete and extract, recorded by a subclass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/List.h"

namespace kestrune {
namespace {

// Records every Notify call in order, so a test can compare the whole sequence.
class TRecordingList : public TList {
public:
  std::vector<std::pair<void*, TListNotification>> Notices;

protected:
  void Notify(void* item, TListNotification action) override { Notices.emplace_back(item, action); }
};

int a = 1, b = 2, c = 3;

TEST(ListTest, AddInsertDeleteKeepOrderAndNotify) {
  TRecordingList list;
  EXPECT_EQ(list.Add(&a), 0);
  EXPECT_EQ(list.Add(&c), 1);
  list.Insert(1, &b);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], &a);
  EXPECT_EQ(list[1], &b);
  EXPECT_EQ(list[2], &c);
  EXPECT_EQ(list.IndexOf(&c), 2);
  // Remove gives the index the item had before it was taken out.
  EXPECT_EQ(list.Remove(&b), 1);
  EXPECT_EQ(list.Extract(&a), &a);
  // Extracting an item no longer in the list gives nullptr and adds no notice.
  EXPECT_EQ(list.Extract(&a), nullptr);
  std::vector<std::pair<void*, TListNotification>> expected{
      {&a, TListNotification::lnAdded},   {&c, TListNotification::lnAdded},
      {&b, TListNotification::lnAdded},   {&b, TListNotification::lnDeleted},
      {&a, TListNotification::lnExtracted}};
  EXPECT_EQ(list.Notices, expected);
}

TEST(ListTest, BadIndexRaisesAndKeepsTheList) {
  TList list;
  list.Add(&a);
  EXPECT_THROW(list.Items(1), EListError);
  EXPECT_THROW(list.Items(-1), EListError);
  EXPECT_THROW(list.Insert(2, &b), EListError);
  EXPECT_THROW(list.Delete(5), EListError);
  // In a one-item list, destination 1 is out of range.
  EXPECT_THROW(list.Move(0, 1), EListError);
  EXPECT_THROW(list.SetCount(-1), EListError);
  EXPECT_THROW(list.SetCount(1 << 30), EListError);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.First(), &a);
}

TEST(ListTest, MoveExchangePackSort) {
  TList list;
  for (int* p : {&c, &a, static_cast<int*>(nullptr), &b}) list.Add(p);
  // Pack drops the nullptr entry, leaving three.
  list.Pack();
  ASSERT_EQ(list.Count(), 3);
  // The comparator's sign orders by the pointed-to ints; subtraction is enough for values 1 to 3.
  list.Sort([](void* x, void* y) { return *static_cast<int*>(x) - *static_cast<int*>(y); });
  EXPECT_EQ(list[0], &a);
  EXPECT_EQ(list.Last(), &c);
  // From a, b, c, a is taken out and put back at index 2, giving b, c, a.
  list.Move(0, 2);
  EXPECT_EQ(list[2], &a);
  EXPECT_EQ(list[0], &b);
  list.Exchange(0, 2);
  EXPECT_EQ(list[0], &a);
  EXPECT_EQ(list[2], &b);
}

TEST(ListTest, ClearNotifiesEveryItemAndSetCountGrowsWithNulls) {
  TRecordingList list;
  list.Add(&a);
  list.Add(&b);
  list.Notices.clear();
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  ASSERT_EQ(list.Notices.size(), 2u);
  EXPECT_EQ(list.Notices[0].second, TListNotification::lnDeleted);
  // Growing the count fills the new slots with nullptr.
  list.SetCount(3);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list[2], nullptr);
}

}  // namespace
}  // namespace kestrune
