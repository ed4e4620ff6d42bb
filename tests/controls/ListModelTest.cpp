// The list model: per-item state that follows its line, the current item and
// anchor through edits, presses with Shift and Ctrl, check cycling, drag
// selection and keys.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "controls/ListItems.h"
#include "controls/ListModel.h"

namespace kestrune {

namespace {

void Fill(TTeListItems& items, int count) {
  for (int i = 0; i < count; ++i) items.Add("item" + std::to_string(i));
}

std::vector<int> Selected(const TTeListItems& items) {
  std::vector<int> result;
  for (int i = 0; i < items.Count(); ++i)
    if (items.State(i).Selected) result.push_back(i);
  return result;
}

// Each state field is set on a different line so that `check` can find it again by text. The lines
// start unsorted as d b c a, so each edit below really moves them.
TEST(ListItemsTest, StateFollowsItsLineThroughExchangeMoveAndSort) {
  TTeListItems items;
  for (const char* s : {"d", "b", "c", "a"}) items.Add(s);
  items.State(0).Selected = true;                           // d
  items.State(1).CheckEnabled = false;                      // b
  items.State(2).Check = TTeCheckState::kcsGrayed;          // c
  items.SetObjects(3, 42);                                  // a
  // Looks a state up by its string rather than by an index, so each check proves the state
  // travelled with its line.
  auto stateOf = [&](const std::string& s) { return items.State(items.IndexOf(s)); };
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_TRUE(stateOf("d").Selected);
    EXPECT_FALSE(stateOf("b").CheckEnabled);
    EXPECT_EQ(stateOf("c").Check, TTeCheckState::kcsGrayed);
    // Line "a" carries only an object and no state change, so its state must still compare equal
    // to a default-built one.
    EXPECT_EQ(stateOf("a"), TTeListItemState{});
    EXPECT_EQ(items.ObjectAs<int>(items.IndexOf("a")), 42);
    // After every edit `States()` must hold exactly one entry per line.
    EXPECT_EQ(items.States().size(), static_cast<std::size_t>(items.Count()));
  };
  // Exchange(0, 3) gives a b c d, Move(0, 2) gives b c a d, and Move(3, 1) gives b d c a.
  items.Exchange(0, 3);
  check("exchange");
  items.Move(0, 2);
  check("move forward");
  items.Move(3, 1);
  check("move back");
  // The comparator compares b's string against a's, so the order comes out descending (d c b a)
  // and "d" is first.
  items.CustomSort([](const TStringList& l, int a, int b) { return l.Strings(b).compare(l.Strings(a)); });
  EXPECT_EQ(items.Strings(0), "d");
  check("custom sort");
  // Turning Sorted on re-sorts the lines ascending to a b c d.
  items.SetSorted(true);
  EXPECT_EQ(items.Strings(0), "a");
  EXPECT_EQ(items.Strings(3), "d");
  check("sorted");
  // With Sorted on, Add inserts in order: "bb" lands between "b" and "c" at index 2, shifting the
  // states of "c" and "d" along with their lines.
  items.Add("bb");
  EXPECT_EQ(items.Strings(2), "bb");
  check("sorted insert");
}

// The selection is counted and cleared over every line that holds it,
// wherever edits moved the lines.
TEST(ListItemsTest, SelectionCountedAndClearedAfterEdits) {
  // `Select` holds the indices marked selected before `Edit` runs on a fresh list of ten lines.
  struct TEditCase {
    const char* Name;
    std::vector<int> Select;
    void (*Edit)(TTeListItems&);
  };
  const TEditCase cases[] = {
      {"none", {}, [](TTeListItems&) {}},
      {"insert before", {3}, [](TTeListItems& l) { l.Insert(0, "new"); }},
      {"insert at", {3}, [](TTeListItems& l) { l.Insert(3, "new"); }},
      {"insert after", {3}, [](TTeListItems& l) { l.Insert(4, "new"); }},
      {"delete before", {3, 9}, [](TTeListItems& l) { l.Delete(0); }},
      {"exchange out", {2}, [](TTeListItems& l) { l.Exchange(2, 9); }},
      {"exchange in", {9}, [](TTeListItems& l) { l.Exchange(0, 9); }},
      {"move back", {9}, [](TTeListItems& l) { l.Move(9, 0); }},
      {"move on", {0}, [](TTeListItems& l) { l.Move(0, 9); }},
      {"sort", {0, 5}, [](TTeListItems& l) { l.SetSorted(true); }},
      {"custom sort",
       {1, 8},
       [](TTeListItems& l) {
         l.CustomSort([](const TStringList& s, int a, int b) { return s.Strings(b).compare(s.Strings(a)); });
       }},
      {"clear and refill", {4}, [](TTeListItems& l) {
         l.Clear();
         Fill(l, 10);
         l.State(7).Selected = true;
       }},
  };
  for (const TEditCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTeListItems items;
    Fill(items, 10);
    // Selection is set through the mutable `State`, which is the path the count must follow.
    for (int i : c.Select) items.State(i).Selected = true;
    // A read through the unchanging state marks nothing.
    for (int i = 0; i < items.Count(); ++i) (void)std::as_const(items).State(i);
    c.Edit(items);
    // `SelectedCount` must agree with a full scan of the states, whatever the edit did to the
    // indices. After Exchange(2, 9), for example, the one selected line sits at 9.
    EXPECT_EQ(items.SelectedCount(), static_cast<int>(Selected(items).size()));
    // `ClearSelection` must find selected lines at their new places, not where they were selected.
    items.ClearSelection();
    EXPECT_EQ(Selected(items), std::vector<int>{});
    EXPECT_EQ(items.SelectedCount(), 0);
  }
}

// Counts each `OnItemsChanged` call and ignores the sender.
struct TNoticeCounter {
  int Count = 0;
  void Changed(TObject*) { ++Count; }
};

TEST(ListItemsTest, ChangeNoticeWaitsForTheUpdate) {
  TTeListItems items;
  TNoticeCounter counter;
  int& notices = counter.Count;
  items.OnItemsChanged = TNotifyEvent::Bind<&TNoticeCounter::Changed>(&counter);
  items.Add("a");
  // Outside an update every edit notifies, so one Add gives one notice.
  EXPECT_EQ(notices, 1);
  items.BeginUpdate();
  EXPECT_TRUE(items.Updating());
  items.Add("b");
  items.Delete(0);
  // Between `BeginUpdate` and `EndUpdate` neither the Add nor the Delete sends a notice.
  EXPECT_EQ(notices, 1);
  items.EndUpdate();
  // `EndUpdate` sends a single notice for both held-back edits, taking the count from 1 to 2.
  EXPECT_EQ(notices, 2);
  EXPECT_FALSE(items.Updating());
}

TEST(ListModelTest, EditsMoveCurrentAndAnchorThenShiftExtends) {
  struct TCase {
    const char* name;
    int current, anchor;
    void (*edit)(TTeListItems&);
    int wantCurrent, wantAnchor;
    // After the edit, Shift-click on item 6: the range it selects.
    int from, to;
  };
  const TCase cases[] = {
      {"insert before both", 4, 2, [](TTeListItems& l) { l.Insert(0, "x"); }, 5, 3, 3, 6},
      {"insert between", 4, 2, [](TTeListItems& l) { l.Insert(3, "x"); }, 5, 2, 2, 6},
      {"insert after both", 4, 2, [](TTeListItems& l) { l.Insert(7, "x"); }, 4, 2, 2, 6},
      {"delete the anchor", 4, 2, [](TTeListItems& l) { l.Delete(2); }, 3, 1, 1, 6},
      {"delete the current", 4, 2, [](TTeListItems& l) { l.Delete(4); }, 3, 2, 2, 6},
      {"delete before both", 4, 2, [](TTeListItems& l) { l.Delete(0); }, 3, 1, 1, 6},
      {"delete after both", 4, 2, [](TTeListItems& l) { l.Delete(8); }, 4, 2, 2, 6},
      {"delete item 0 as current", 0, 0, [](TTeListItems& l) { l.Delete(0); }, -1, -1, 6, 6},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTeListItems items;
    Fill(items, 10);
    TTeListModel model(items);
    model.SetMultiSelect(true);
    // The flags after the index are used through these tests as check box, Shift and Ctrl. A plain
    // press puts the anchor and current on the same line.
    model.Press(c.anchor, false, false, false);
    // The Shift press moves current to `c.current` and keeps the anchor where the first press put
    // it.
    model.Press(c.current, false, true, false);
    c.edit(items);
    EXPECT_EQ(model.Current(), c.wantCurrent);
    EXPECT_EQ(model.Anchor(), c.wantAnchor);
    // Extends from the anchor as the edit left it. A stale anchor index would select a different
    // range than from..to.
    model.Press(6, false, true, false);
    std::vector<int> want;
    for (int i = c.from; i <= c.to; ++i) want.push_back(i);
    EXPECT_EQ(Selected(items), want);
  }
}

TEST(ListModelTest, ShiftAndCtrlClicks) {
  TTeListItems items;
  Fill(items, 8);
  TTeListModel model(items);
  model.SetMultiSelect(true);
  model.Press(2, false, false, false);
  // A Shift-click on 5 from anchor 2 selects 2 through 5 inclusive, four lines.
  model.Press(5, false, true, false);
  EXPECT_EQ(Selected(items), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(model.SelCount(), 4);
  model.Press(3, false, false, true);
  EXPECT_EQ(Selected(items), (std::vector<int>{2, 4, 5}));
  EXPECT_EQ(model.Anchor(), -1);
  EXPECT_EQ(model.Current(), 3);
  // A Ctrl-click on the current item flips it back.
  model.Press(3, false, false, true);
  EXPECT_EQ(Selected(items), (std::vector<int>{2, 3, 4, 5}));
  // Without MultiSelect only the current item is ever selected.
  model.SetMultiSelect(false);
  EXPECT_EQ(model.SelCount(), 0);
  model.Press(1, false, false, false);
  // Even with Shift and Ctrl both set, the press on 6 selects 6 alone.
  model.Press(6, false, true, true);
  EXPECT_EQ(Selected(items), (std::vector<int>{6}));
}

TEST(ListModelTest, CheckCycles) {
  TTeListItems items;
  Fill(items, 3);
  TTeListModel model(items);
  using S = TTeCheckState;
  for (bool grayed : {false, true}) {
    SCOPED_TRACE(grayed);
    model.SetAllowGrayed(grayed);
    // With AllowGrayed, check presses cycle Unchecked, Checked, Grayed and back to Unchecked.
    // Without it, they alternate between Checked and Unchecked.
    const std::vector<S> want = grayed ? std::vector<S>{S::kcsChecked, S::kcsGrayed, S::kcsUnchecked}
                                       : std::vector<S>{S::kcsChecked, S::kcsUnchecked, S::kcsChecked};
    items.State(1).Check = S::kcsUnchecked;
    for (S s : want) {
      EXPECT_TRUE(model.Press(1, true, false, false).CheckStepped);
      EXPECT_EQ(items.State(1).Check, s);
    }
  }
  // Check presses also make the pressed line current.
  EXPECT_EQ(model.Current(), 1);
  items.State(1).Check = S::kcsGrayed;
  // Turning AllowGrayed off turns an existing grayed check into checked.
  model.SetAllowGrayed(false);
  EXPECT_EQ(items.State(1).Check, S::kcsChecked);
  items.State(2).CheckEnabled = false;
  EXPECT_FALSE(model.Press(2, true, false, false).CheckStepped);
  EXPECT_EQ(items.State(2).Check, S::kcsUnchecked);
  EXPECT_EQ(model.Current(), 2);
  model.SetCurrent(1);
  EXPECT_TRUE(model.Key(TTeListKey::klkCheck, 1, false).CheckStepped);
  EXPECT_EQ(items.State(1).Check, S::kcsUnchecked);
}

TEST(ListModelTest, Keys) {
  // `start` is the line pressed before the key, or -1 for none. `page` is the page length given to
  // `Key`. `changed` is the expected `CurrentChanged`.
  struct TCase {
    TTeListKey key;
    int start, page;
    bool shift;
    int current, anchor;
    bool changed;
  };
  using K = TTeListKey;
  // Next from 3 moves both current and anchor to 4. Previous at 0 and Next at 9 move nothing and
  // report no change. Home with Shift goes to 0 but keeps anchor 5. PageDown by 4 from 2 reaches
  // 6, and from 8 stops at 9, which still counts as a change. With no current line, PageDown and
  // Previous land on 0. Check makes 0 current but leaves the anchor at -1. A page of INT_MAX from
  // 9 must not overflow.
  const TCase cases[] = {
      {K::klkNext, 3, 1, false, 4, 4, true},     {K::klkPrevious, 3, 1, false, 2, 2, true},
      {K::klkPrevious, 0, 1, false, 0, 0, false}, {K::klkNext, 9, 1, false, 9, 9, false},
      {K::klkHome, 5, 1, true, 0, 5, true},       {K::klkEnd, 5, 1, false, 9, 9, true},
      {K::klkPageDown, 2, 4, false, 6, 6, true},  {K::klkPageDown, 8, 4, false, 9, 9, true},
      {K::klkPageUp, 2, 4, true, 0, 2, true},     {K::klkPageDown, -1, 1, false, 0, 0, true},
      {K::klkPrevious, -1, 1, false, 0, 0, true}, {K::klkCheck, -1, 1, false, 0, -1, true},
      {K::klkPageDown, 9, 2147483647, false, 9, 9, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.key) << " from " << c.start);
    TTeListItems items;
    Fill(items, 10);
    TTeListModel model(items);
    model.SetMultiSelect(true);
    // A negative `start` leaves the model with no current line.
    if (c.start >= 0) model.Press(c.start, false, false, false);
    const TTeListAction action = model.Key(c.key, c.page, c.shift);
    EXPECT_EQ(model.Current(), c.current);
    EXPECT_EQ(model.Anchor(), c.anchor);
    EXPECT_EQ(action.CurrentChanged, c.changed);
  }
}

TEST(ListModelTest, KeysInAnEmptyListDoNothing) {
  TTeListItems items;
  TTeListModel model(items);
  for (TTeListKey key : {TTeListKey::klkCheck, TTeListKey::klkEnd, TTeListKey::klkNext, TTeListKey::klkPageUp}) {
    // Every key gives a default action, and current and anchor stay -1.
    EXPECT_EQ(model.Key(key, 3, false), TTeListAction{});
    EXPECT_EQ(model.Current(), -1);
    EXPECT_EQ(model.Anchor(), -1);
  }
}

TEST(ListModelTest, DragSelection) {
  TTeListItems items;
  Fill(items, 10);
  TTeListModel model(items);
  model.SetMultiSelect(true);
  model.Press(2, false, false, false);
  // From anchor 2, dragging to 5 selects 2..5.
  EXPECT_TRUE(model.DragTo(5, false));
  EXPECT_EQ(Selected(items), (std::vector<int>{2, 3, 4, 5}));
  // Dragging back past the anchor to 1 replaces that range with 1..2, so the range runs from the
  // anchor to the drag point.
  EXPECT_TRUE(model.DragTo(1, false));
  EXPECT_EQ(Selected(items), (std::vector<int>{1, 2}));
  EXPECT_FALSE(model.DragTo(8, true));
  EXPECT_EQ(Selected(items), (std::vector<int>{1, 2, 8}));
  // An index beyond the ten lines returns false.
  EXPECT_FALSE(model.DragTo(40, false));
}

TEST(ListModelTest, SetCurrentClamps) {
  TTeListItems items;
  Fill(items, 4);
  TTeListModel model(items);
  // 40 clamps to the last index 3, and -7 clamps to 0.
  EXPECT_TRUE(model.SetCurrent(40));
  EXPECT_EQ(model.Current(), 3);
  EXPECT_TRUE(model.SetCurrent(-7));
  EXPECT_EQ(model.Current(), 0);
  // Exactly -1 is kept as "no current line" rather than clamped. Without MultiSelect no line is
  // left selected.
  EXPECT_TRUE(model.SetCurrent(-1));
  EXPECT_EQ(model.Current(), -1);
  EXPECT_EQ(model.SelCount(), 0);
  items.Clear();
  // On an empty list `SetCurrent` returns false and current stays -1.
  EXPECT_FALSE(model.SetCurrent(5));
  EXPECT_EQ(model.Current(), -1);
}

}  // namespace

}  // namespace kestrune

namespace kestrune {
namespace {

// Lines read at once (as from a description) are added in one pass, each
// with its state, sorted or not: added one by one with a notice each, this
// many would take hours.
TEST(ListItemsTest, ManyLinesAtOnce) {
  // The 300000 lines count down from "300000" to "1", one per newline, so the unsorted order is
  // the reverse of the sorted one.
  std::string text;
  constexpr int kLines = 300000;
  // 8 bytes per line covers six digits plus the newline.
  text.reserve(kLines * 8);
  for (int i = kLines; i > 0; --i) text.append(std::to_string(i)).append("\n");
  for (bool sorted : {false, true}) {
    TTeListItems items;
    TTeListModel model(items);
    // Sorted is set before the text arrives, so `SetText` itself must place every line in order.
    items.SetSorted(sorted);
    TNoticeCounter counter;
    items.OnItemsChanged = TNotifyEvent::Bind<&TNoticeCounter::Changed>(&counter);
    items.SetText(text);
    ASSERT_EQ(items.Count(), kLines);
    EXPECT_EQ(items.States().size(), static_cast<std::size_t>(kLines));
    // However many lines `SetText` adds, the bound handler must see exactly one notice.
    EXPECT_EQ(counter.Count, 1);
    // Sorted as strings "1" comes first. Unsorted, the first line read, "300000", stays first.
    EXPECT_EQ(items.Strings(0), sorted ? "1" : std::to_string(kLines));
    // The model was built on the empty list. It must still clamp to the new last index, 299999.
    model.SetCurrent(kLines + 5);
    EXPECT_EQ(model.Current(), kLines - 1);
  }
}

}  // namespace
}  // namespace kestrune
