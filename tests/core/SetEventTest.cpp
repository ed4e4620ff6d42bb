/*
 * Exercises TSet's include, exclude and operators, and TEvent binding, comparison, detaching and
 * restoring.
 */
#include <gtest/gtest.h>

#include "framework/core/Event.h"
#include "framework/core/Set.h"

using namespace kestrune;

namespace {
enum class TColorKind { ckRed, ckGreen, ckBlue };

struct Counter {
  int hits = 0;
  void Hit(int by) { hits += by; }
  void Other(int) {}
};
}  // namespace

TEST(Set, IncludeExcludeAndOperators) {
  // s starts as {ckRed} and then gains ckBlue.
  TSet<TColorKind> s{TColorKind::ckRed};
  s += TColorKind::ckBlue;
  EXPECT_TRUE(s.Contains(TColorKind::ckBlue));
  EXPECT_FALSE(s.Contains(TColorKind::ckGreen));
  EXPECT_EQ(s - TColorKind::ckRed, TSet<TColorKind>{TColorKind::ckBlue});
  // {ckRed, ckBlue} intersected with {ckRed, ckGreen} leaves only ckRed, the first enumerator, so
  // the bits are 1.
  EXPECT_EQ((s * TSet<TColorKind>{TColorKind::ckRed, TColorKind::ckGreen}).Bits(), 1u);
}

TEST(Event, BoundEventsCompareByReceiverAndMethodAndCanBePutBack) {
  Counter a, b;
  auto e = TEvent<int>::Bind<&Counter::Hit>(&a);
  // Two bindings are equal only when both the receiver and the method match.
  EXPECT_EQ(e, TEvent<int>::Bind<&Counter::Hit>(&a));
  EXPECT_NE(e, TEvent<int>::Bind<&Counter::Hit>(&b));
  EXPECT_NE(e, TEvent<int>::Bind<&Counter::Other>(&a));
  auto saved = e;
  // Assigning {} detaches the event, while saved keeps a copy of the binding.
  e = {};
  e(5);  // detached: nothing happens
  EXPECT_EQ(a.hits, 0);
  e = saved;
  e(5);
  EXPECT_EQ(a.hits, 5);
}
