// The combo box's window-free rules as tables: the index an assignment, key
// or wheel leaves (an empty combo selects nothing), the drop-down's rows and
// where it opens at the work area's edges, and auto-completion's pauses.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "controls/ComboRules.h"

namespace kestrune {
namespace {

TEST(ComboRulesTest, AssignedIndexes) {
  struct TCase {
    std::int64_t value;
    int count, expected;
  };
  // Negative values other than -1 clamp to 0, and values past the end clamp to count - 1 (10 of 5
  // gives 4), so even the int64 extremes land inside. -1 stays as no selection.
  const TCase cases[] = {
      {10, 5, 4}, {-5, 5, 0}, {-1, 5, -1}, {0, 5, 0}, {4, 5, 4}, {2, 5, 2},
      {std::numeric_limits<std::int64_t>::max(), 5, 4}, {std::numeric_limits<std::int64_t>::min(), 5, 0},
      // No items: nothing to select, whatever is asked.
      {0, 0, -1}, {-5, 0, -1}, {3, 0, -1}, {-1, 0, -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " of " << c.count);
    EXPECT_EQ(ComboClampIndex(c.value, c.count), c.expected);
  }
}

TEST(ComboRulesTest, KeysAndWheel) {
  using K = TTeComboKey;
  struct TCase {
    K key;
    int index, count;
    bool listOnly;
    int expected;
  };
  // From -1 the first key selects item 0, and movement stops at both ends (Down at 9 of 10 stays
  // 9). In these cases a page is three rows, so PageDown takes 4 to 7 but takes 8 only to 9.
  const TCase cases[] = {
      {K::kckUp, 3, 10, false, 2},        {K::kckUp, 0, 10, false, 0},
      {K::kckUp, -1, 10, false, 0},       {K::kckDown, -1, 10, false, 0},
      {K::kckDown, 9, 10, false, 9},      {K::kckDown, 4, 10, true, 5},
      {K::kckPageDown, 4, 10, true, 7},   {K::kckPageDown, 8, 10, true, 9},
      {K::kckPageUp, 1, 10, true, 0},     {K::kckPageUp, -1, 10, true, 0},
      {K::kckHome, 6, 10, true, 0},       {K::kckEnd, 2, 10, true, 9},
      // In the free-text style only Up and Down move; a missing index still
      // becomes the first item.
      {K::kckPageDown, 4, 10, false, 4},  {K::kckEnd, -1, 10, false, 0},
      {K::kckUp, -1, 0, true, -1},        {K::kckDown, -1, 0, false, -1},
      {K::kckEnd, -1, 0, true, -1},       {K::kckPageDown, -1, 0, true, -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.key) << " from " << c.index << " of " << c.count);
    EXPECT_EQ(ComboKeyIndex(c.key, c.index, c.count, c.listOnly), c.expected);
  }
  struct TWheel {
    int index;
    std::int64_t notches;
    int count, expected;
  };
  // A positive notch count moves toward the top: one notch takes 5 to 4, -3 notches take 5 to 8,
  // and -5 from 8 clamps to 9. From -1 either direction gives 0.
  const TWheel wheels[] = {{5, 1, 10, 4}, {5, -3, 10, 8}, {0, 2, 10, 0}, {-1, 1, 10, 0},
                           {8, -5, 10, 9}, {-1, -1, 10, 0}, {-1, 1, 0, -1}, {-1, -1, 0, -1}};
  for (const TWheel& w : wheels) {
    SCOPED_TRACE(::testing::Message() << w.notches << " notches from " << w.index);
    EXPECT_EQ(ComboWheelIndex(w.index, w.notches, w.count), w.expected);
  }
}

TEST(ComboRulesTest, DropDownRows) {
  struct TCase {
    int count, dropDownCount, expected;
  };
  // Rows are the item count capped by DropDownCount, but an empty list still gets DropDownCount
  // rows. The result is never below 1, even for a count of zero or INT_MIN.
  const TCase cases[] = {{12, 8, 8}, {3, 8, 3}, {0, 8, 8}, {8, 8, 8}, {7, 8, 7},
                         {5, 0, 1}, {0, -4, 1}, {0, std::numeric_limits<int>::min(), 1}, {1, 1, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " items, " << c.dropDownCount);
    EXPECT_EQ(ComboDropDownRows(c.count, c.dropDownCount), c.expected);
  }
}

TEST(ComboRulesTest, DropDownPlacementAtTheWorkAreaEdges) {
  const TRect work{0, 0, 800, 570};
  struct TCase {
    const char* name;
    TRect combo;
    int height;
    TRect expected;
  };
  // Below means the list's top is the combo's bottom (100 + 21 = 121). At y 540 the list would end
  // at 561 + 122 = 683, past 570, so it opens above at 540 - 122 = 418. 720 + 120 overruns 800, so
  // left moves to 680.
  const TCase cases[] = {
      {"room below", Bounds(100, 100, 120, 21), 122, Bounds(100, 121, 120, 122)},
      {"exactly fits below", Bounds(100, 427, 120, 21), 122, Bounds(100, 448, 120, 122)},
      {"bottom edge: above with the whole window", Bounds(100, 540, 120, 21), 122, Bounds(100, 418, 120, 122)},
      {"right edge: moved left", Bounds(720, 100, 120, 21), 122, Bounds(680, 121, 120, 122)},
      {"bottom right corner", Bounds(700, 549, 120, 21), 60, Bounds(680, 489, 120, 60)},
      {"above but no room: kept inside the top", Bounds(10, 200, 120, 21), 500, Bounds(10, 0, 120, 500)},
      {"taller than the work area", Bounds(10, 30, 120, 21), 600, Bounds(10, 0, 120, 570)},
      {"huge rows", Bounds(10, 30, 120, 21), std::numeric_limits<int>::max(), Bounds(10, 0, 120, 570)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ComboDropDownBounds(c.combo, c.height, work), c.expected);
  }
  // The work area need not start at the origin: its right edge is 2048 and its bottom 568. So the
  // combo at 1900 moves left to 2048 - 200, and the list opens above at 530 - 100.
  const TRect offset{1024, -200, 2048, 568};
  EXPECT_EQ(ComboDropDownBounds(Bounds(1900, 530, 200, 20), 100, offset), Bounds(1848, 430, 200, 100));
}

TEST(ComboRulesTest, Matching) {
  // Duplicates and accented capitals show that prefix search ignores case, Ä against ä included.
  // Exact search keeps case and returns the last duplicate (6, not 2).
  const std::vector<std::u16string> items{u"Apple", u"apricot", u"Banana", u"Äpfel", u"äpfel", u"Cherry", u"Banana"};
  EXPECT_EQ(ComboFirstStartingWith(items, u"ap"), 0);
  EXPECT_EQ(ComboFirstStartingWith(items, u"APR"), 1);
  EXPECT_EQ(ComboFirstStartingWith(items, u"äP"), 3);
  EXPECT_EQ(ComboFirstStartingWith(items, u"Applesauce"), -1);
  EXPECT_EQ(ComboFirstStartingWith(items, u""), -1);
  EXPECT_EQ(ComboLastEqualTo(items, u"Banana"), 6);
  EXPECT_EQ(ComboLastEqualTo(items, u"banana"), -1);
  EXPECT_EQ(ComboLastEqualTo({}, u""), -1);
  struct TCase {
    int index;
    char16_t c;
    int expected;
  };
  // The search starts after the given index and wraps: from 6 'b' returns to 2, and from 1 'A'
  // returns to 0, skipping Äpfel. An index past the end (40) still finds Cherry at 5.
  const TCase cases[] = {{-1, u'b', 2}, {2, u'B', 6}, {6, u'b', 2}, {0, u'a', 1}, {1, u'A', 0},
                         {3, u'Ä', 4}, {0, u'z', -1}, {40, u'c', 5}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.index << " " << static_cast<int>(c.c));
    EXPECT_EQ(ComboNextStartingWith(items, c.index, c.c), c.expected);
  }
  EXPECT_EQ(ComboNextStartingWith({}, -1, u'a'), -1);
}

TEST(ComboRulesTest, AutoCompletionPauses) {
  const std::vector<std::u16string> items{u"Apple", u"Apricot", u"Banana"};
  using C = TTeComboCompletion;
  struct TStep {
    std::u16string text;
    C completion;
    int index;
  };
  // A match comes only when the text has grown since the last pause, so repeating "ap" or
  // shrinking to "a" gives kccNone. A grown text that no item starts with gives kccNotInList.
  const TStep steps[] = {
      {u"a", C::kccMatch, 0},   {u"ap", C::kccMatch, 0},    {u"ap", C::kccNone, -1},
      {u"a", C::kccNone, -1},   {u"apr", C::kccMatch, 1},   {u"aprx", C::kccNotInList, -1},
      {u"", C::kccNone, -1},    {u"B", C::kccMatch, 2},     {u"Bx", C::kccNotInList, -1},
  };
  TTeComboAutoComplete complete;
  for (const TStep& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.text.size() << " units after " << complete.LastSeen().size());
    const auto result = complete.Pause(items, s.text);
    EXPECT_EQ(result.Completion, s.completion);
    EXPECT_EQ(result.Index, s.index);
    EXPECT_EQ(complete.LastSeen(), s.text);
  }
  // A completion the control wrote itself is seen: Backspace after it
  // completes nothing.
  complete.Seen(u"Apple");
  EXPECT_EQ(complete.Pause(items, u"Appl").Completion, C::kccNone);
}

}  // namespace
}  // namespace kestrune
