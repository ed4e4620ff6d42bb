// The themed menus' item tree: insertion rules and cycles, accelerators and
// "&&", line reduction, next and previous item, the registry of live items,
// shortcut runs and what keys do in a view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/menus/MenuItem.h"
#include "forms/menus/MenuKeys.h"
#include "forms/menus/ShortCut.h"

namespace kestrune {
namespace {

// A root owning its items, children made from captions.
struct TTree {
  std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
  // Every item, the root included, is owned by owner, so freeing the fixture frees the whole tree.
  TTeItem* root = new TTeItem(owner.get());

  TTeItem* Add(TTeItem* parent, std::u16string caption) {
    auto* item = new TTeItem(owner.get());
    item->SetCaption(std::move(caption));
    parent->Add(item);
    return item;
  }
  void AddAll(std::initializer_list<std::u16string> captions) {
    for (const auto& c : captions) Add(root, c);
  }
};

// Joins the captions of visible children with spaces and skips hidden ones, so separators hidden
// by ReduceLines do not appear.
std::u16string Shown(const TTeItem& parent) {
  std::u16string text;
  for (int i = 0; i < parent.Count(); ++i) {
    if (!parent.Items(i)->Visible()) continue;
    if (!text.empty()) text += u' ';
    text += parent.Items(i)->Caption();
  }
  return text;
}

TEST(MenuItemTest, InsertingTwiceOrIntoItselfRaises) {
  TTree tree;
  TTeItem* a = tree.Add(tree.root, u"A");
  TTeItem* b = tree.Add(a, u"B");
  TTeItem* c = tree.Add(b, u"C");
  // b still has a as its parent, so inserting it anywhere raises until it is removed.
  EXPECT_THROW(tree.root->Add(b), EKsItemError);
  try {
    tree.root->Add(b);
  } catch (const EKsItemError& e) {
    EXPECT_STREQ(e.what(), "Toolbar item already inserted");
  }
  a->Remove(b);
  // After removal b still holds c, so the cycle checks reach down into its children.
  EXPECT_THROW(c->Add(b), EKsItemError);   // into its own child
  EXPECT_THROW(b->Add(b), EKsItemError);   // into itself
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(b->Count(), 1);
  // An index below 0 puts the item first, and 99 appends it, which leaves the root with b, a and
  // the new item.
  tree.root->Insert(-4, b);
  EXPECT_EQ(tree.root->Items(0), b);
  tree.root->Insert(99, new TTeItem(tree.owner.get()));
  EXPECT_EQ(tree.root->Count(), 3);
}

TEST(MenuItemTest, OnlyEnabledLeavesRunAClick) {
  TTree tree;
  TTeItem* leaf = tree.Add(tree.root, u"&Close");
  TTeItem* line = tree.Add(tree.root, u"-");
  TTeItem* parent = tree.Add(tree.root, u"&More");
  tree.Add(parent, u"Inner");
  TTeItem* disabled = tree.Add(tree.root, u"&Off");
  disabled->SetEnabled(false);
  // A click runs only for an enabled leaf that is not a "-" line; the item with a child does not
  // run one.
  EXPECT_TRUE(leaf->ClickRuns());
  EXPECT_FALSE(line->ClickRuns());
  EXPECT_FALSE(parent->ClickRuns());
  EXPECT_FALSE(disabled->ClickRuns());
}

TEST(MenuItemTest, FreeingAnItemLeavesItsParentAndFreesItsChildren) {
  TTree tree;
  TTeItem* a = tree.Add(tree.root, u"A");
  TTeItem* b = tree.Add(a, u"B");
  const std::uint32_t aId = a->Id();
  const std::uint32_t bId = b->Id();
  EXPECT_EQ(TTeItem::FindLive(aId), a);
  const std::uint64_t version = tree.root->TreeVersion();
  delete a;
  // Deleting a takes it out of the root and raises the root's tree version. It also frees b, so
  // both ids stop resolving and the owner is left with only the root.
  EXPECT_EQ(tree.root->Count(), 0);
  EXPECT_GT(tree.root->TreeVersion(), version);
  EXPECT_EQ(TTeItem::FindLive(aId), nullptr);
  EXPECT_EQ(TTeItem::FindLive(bId), nullptr);
  // Id 0 never resolves to an item.
  EXPECT_EQ(TTeItem::FindLive(0), nullptr);
  EXPECT_EQ(tree.owner->ComponentCount(), 1);
}

TEST(MenuItemTest, ChangesReachTheItemAndTheRoot) {
  struct TCounter {
    int count = 0;
    void Changed(TObject*) { ++count; }
  } rootChanges, itemChanges;
  TTree tree;
  TTeItem* a = tree.Add(tree.root, u"A");
  tree.root->OnChange = TNotifyEvent::Bind<&TCounter::Changed>(&rootChanges);
  a->OnChange = TNotifyEvent::Bind<&TCounter::Changed>(&itemChanges);
  a->SetEnabled(false);
  a->SetEnabled(false);
  tree.Add(a, u"B");
  // The second SetEnabled(false) changes nothing and does not notify, so the count of 2 comes from
  // the first call plus the added child. The root receives the same two.
  EXPECT_EQ(itemChanges.count, 2);
  EXPECT_EQ(rootChanges.count, 2);
}

TEST(MenuItemTest, Accelerators) {
  struct TCase {
    std::u16string caption;
    char16_t accelerator;
    std::u16string shown;
  };
  // "&&" shows as one literal '&'. In "&&&Tools" the first pair gives the '&' and the third '&'
  // marks T. A trailing '&' marks nothing and stays in the shown text.
  const TCase cases[] = {
      {u"&Close", u'C', u"Close"},         {u"Mi&nimize", u'n', u"Minimize"},
      {u"Save && Exit", 0, u"Save & Exit"}, {u"&&&Tools", u'T', u"&Tools"},
      {u"Plain", 0, u"Plain"},             {u"Trailing&", 0, u"Trailing&"},
      {u"", 0, u""},                       {u"&\u00e9t\u00e9", u'\u00e9', u"\u00e9t\u00e9"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(AcceleratorOf(c.caption), c.accelerator);
    EXPECT_EQ(DisplayCaption(c.caption), c.shown);
  }
  TTree tree;
  tree.AddAll({u"Save && Exit", u"-", u"Mi&nimize", u"Ro&llup", u"&Close"});
  TTeItem* hidden = tree.Add(tree.root, u"&Hidden");
  hidden->SetVisible(false);
  // The search ignores case, so 'N' finds Mi&nimize. '&' and 'E' find nothing in "Save && Exit",
  // 'h' misses because &Hidden is not visible, and 0 matches nothing.
  EXPECT_EQ(tree.root->FindAccelerator(u'N'), tree.root->Items(2));
  EXPECT_EQ(tree.root->FindAccelerator(u'l'), tree.root->Items(3));
  EXPECT_EQ(tree.root->FindAccelerator(u'&'), nullptr);
  EXPECT_EQ(tree.root->FindAccelerator(u'E'), nullptr);
  EXPECT_EQ(tree.root->FindAccelerator(u'h'), nullptr);
  EXPECT_EQ(tree.root->FindAccelerator(0), nullptr);
  // Case is ignored beyond ASCII too.
  EXPECT_TRUE(SameAccelerator(u'\u00c9', u'\u00e9'));
}

TEST(MenuItemTest, LineReduction) {
  struct TCase {
    std::initializer_list<std::u16string> items;
    std::u16string shown;
  };
  // Leading, trailing and repeated separators are hidden, so at most one "-" remains between
  // visible items.
  const TCase cases[] = {
      {{u"A", u"-", u"-", u"B", u"-"}, u"A - B"},
      {{u"-", u"A", u"-", u"B"}, u"A - B"},
      {{u"-", u"-", u"-"}, u""},
      {{u"A", u"-", u"B", u"-", u"-", u"C"}, u"A - B - C"},
      {{u"A"}, u"A"},
      {{}, u""},
  };
  for (const TCase& c : cases) {
    TTree tree;
    tree.AddAll(c.items);
    ReduceLines(*tree.root);
    EXPECT_EQ(Shown(*tree.root), c.shown);
  }
  // A separator left last by hidden items goes too; a hidden one comes back
  // where it belongs.
  TTree tree;
  tree.AddAll({u"A", u"-", u"B", u"-", u"C"});
  tree.root->Items(4)->SetVisible(false);
  tree.root->Items(1)->SetVisible(false);
  // Hiding C leaves the separator at index 3 last, so it goes too. The separator at index 1 that
  // was hidden by hand is shown again, giving "A - B".
  ReduceLines(*tree.root);
  EXPECT_EQ(Shown(*tree.root), u"A - B");
}

TEST(MenuItemTest, NextAndPreviousStopAfterOneTurn) {
  struct TCase {
    std::initializer_list<std::u16string> items;
    std::vector<int> hidden;
    int from;
    int next;
    int previous;
  };
  // Steps skip separators and hidden items and wrap around, so from 3 next gives 0 and from 0
  // previous gives 3. Starting from -1 begins before the first item, and 57 behaves the same for
  // next but gives 1 for previous. The result is -1 when no item qualifies, and a single item
  // steps to itself.
  const TCase cases[] = {
      {{u"A", u"-", u"B", u"C"}, {}, 0, 2, 3},
      {{u"A", u"-", u"B", u"C"}, {}, 3, 0, 2},
      {{u"A", u"-", u"B", u"C"}, {}, -1, 0, 3},
      {{u"A", u"-", u"B", u"C"}, {2}, 0, 3, 3},
      {{u"A"}, {}, 0, 0, 0},
      {{u"-", u"-"}, {}, 0, -1, -1},
      {{u"A", u"B"}, {0, 1}, 0, -1, -1},
      {{}, {}, -1, -1, -1},
      {{u"A", u"B"}, {}, 57, 0, 1},
  };
  for (const TCase& c : cases) {
    TTree tree;
    tree.AddAll(c.items);
    for (int i : c.hidden) tree.root->Items(i)->SetVisible(false);
    EXPECT_EQ(StepItem(*tree.root, c.from, true), c.next);
    EXPECT_EQ(StepItem(*tree.root, c.from, false), c.previous);
  }
}

TEST(MenuItemTest, ScrolledViewsFollowTheHotItem) {
  TTree tree;
  tree.AddAll({u"0", u"1", u"2", u"3", u"4", u"5"});
  tree.root->SetTopIndex(0);
  // With 3 rows from top 0, row 2 already shows; row 4 needs a top of 4 - 3 + 1 = 2.
  EXPECT_EQ(TopIndexShowing(*tree.root, 2, 3), 0);
  EXPECT_EQ(TopIndexShowing(*tree.root, 4, 3), 2);
  tree.root->SetTopIndex(3);
  // From top 3, row 0 needs a top of 0 while row 5 is already in view; with 0 rows the top is 0.
  EXPECT_EQ(TopIndexShowing(*tree.root, 0, 3), 0);
  EXPECT_EQ(TopIndexShowing(*tree.root, 5, 3), 3);
  EXPECT_EQ(TopIndexShowing(*tree.root, 5, 0), 0);
}

TEST(MenuItemTest, ShortCutsClickTheParentsThenTheItem) {
  TTree tree;
  TTeItem* file = tree.Add(tree.root, u"&File");
  TTeItem* close = tree.Add(file, u"&Close");
  close->SetShortCut(TextToShortCut("Alt+F4"));
  EXPECT_EQ(ShortCutToText(close->ShortCut()), "Alt+F4");
  std::vector<TTeItem*> clicked;
  auto click = [&](TTeItem& item) { clicked.push_back(&item); };
  const TShiftState alt{TShiftStateFlag::ssAlt};
  // Key 0x73 with Alt matches the Alt+F4 shortcut, and the parent file is clicked before close.
  EXPECT_TRUE(RunShortCut(*tree.root, 0x73, alt, click));
  EXPECT_EQ(clicked, (std::vector<TTeItem*>{file, close}));
  clicked.clear();
  EXPECT_FALSE(RunShortCut(*tree.root, 0x73, {}, click));
  file->SetEnabled(false);
  // With the parent disabled the shortcut still reports handled, but nothing is clicked.
  EXPECT_TRUE(RunShortCut(*tree.root, 0x73, alt, click));
  EXPECT_TRUE(clicked.empty());
}

TEST(MenuItemTest, AShortCutWhoseClicksRebuildTheTreeIsBounded) {
  TTree tree;
  TTeItem* file = tree.Add(tree.root, u"&File");
  tree.Add(file, u"&Close")->SetShortCut(TextToShortCut("Ctrl+W"));
  int clicks = 0;
  // Each click of the parent rebuilds its children, as a drop-down handler may.
  auto click = [&](TTeItem& item) {
    ++clicks;
    if (&item != file) return;
    file->Clear();
    tree.Add(file, u"&Close")->SetShortCut(TextToShortCut("Ctrl+W"));
  };
  // Every click of file replaces its child, so the search starts over each time. It stops after
  // kMaxShortCutSearches clicks, all of them on file, and still returns true.
  EXPECT_TRUE(RunShortCut(*tree.root, 'W', {TShiftStateFlag::ssCtrl}, click));
  EXPECT_EQ(clicks, kMaxShortCutSearches);
}

TEST(MenuKeysTest, WhatKeysDoInAView) {
  using C = TMenuKeyCommand;
  const TMenuKeyState bar{true, false, false, true, true, false};
  const TMenuKeyState popup{false, false, false, true, true, false};
  const TMenuKeyState popupNoHot{false, false, false, false, false, false};
  const TMenuKeyState barChild{false, true, true, true, false, false};
  const TMenuKeyState subChild{false, true, false, true, false, false};
  struct TCase {
    const char* name;
    std::uint16_t key;
    TMenuKeyState state;
    C command;
  };
  // Each case name gives the key that its code stands for. The last case shows that Enter maps to
  // kmcNone when that state's sixth flag is set.
  const TCase cases[] = {
      {"enter", 0x0D, popup, C::kmcEnter},
      {"enter without hot item", 0x0D, popupNoHot, C::kmcNone},
      {"right opens in a first-level pop-up", 0x27, popup, C::kmcOpenHot},
      {"right without hot item", 0x27, popupNoHot, C::kmcNone},
      {"right in a bar's drop-down moves the bar", 0x27, barChild, C::kmcRightToBar},
      {"right in a submenu leaf closes it", 0x27, subChild, C::kmcEscapeLevel},
      {"left in a bar's drop-down", 0x25, barChild, C::kmcLeftToBar},
      {"left in a first-level pop-up", 0x25, popup, C::kmcNone},
      {"left in a bar", 0x25, bar, C::kmcPrevious},
      {"down in a bar opens", 0x28, bar, C::kmcOpenHot},
      {"down in a bar without hot item", 0x28, TMenuKeyState{true, false, false, false, false, false}, C::kmcNone},
      {"down in a pop-up", 0x28, popup, C::kmcNext},
      {"up in a pop-up", 0x26, popup, C::kmcPrevious},
      {"escape", 0x1B, popup, C::kmcCloseLevel},
      {"alt", 0x12, popup, C::kmcCloseAll},
      {"f10", 0x79, bar, C::kmcCloseAll},
      {"space", 0x20, popup, C::kmcNone},
      {"a letter", 'A', popup, C::kmcTranslate},
      {"keys while the left button is down", 0x0D, TMenuKeyState{false, false, false, true, true, true}, C::kmcNone},
  };
  for (const TCase& c : cases) {
    // The virtual key is first turned into a menu key, then mapped to a command under the given
    // state.
    EXPECT_EQ(MenuKeyCommand(MenuKeyOfVirtualKey(c.key), c.state), c.command) << c.name;
  }
}

}  // namespace
}  // namespace kestrune
