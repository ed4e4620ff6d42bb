// Merging a menu's top-level items into a menu bar by GroupIndex.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/core/MenuItems.h"

namespace kestrune {
namespace {

// Items written as "Caption:Group", separated by spaces; a caption with a
// "+" after it gets one sub-item, which has one of its own.
void AddItems(TComponent& owner, TMenuItem& parent, const std::string& spec) {
  // Each whitespace-separated word is one item, and every word needs a ":Group" part: without a
  // colon, find gives npos, npos + 1 wraps to 0, and std::stoi is handed the whole word.
  std::istringstream words(spec);
  std::string word;
  while (words >> word) {
    const auto colon = word.find(':');
    auto* item = new TMenuItem(&owner);
    // The caption is everything before the colon, so "File+:0" gives the caption "File+" and group
    // 0.
    item->SetCaption(word.substr(0, colon));
    item->SetGroupIndex(std::stoi(word.substr(colon + 1)));
    // A trailing "+" builds a two-level subtree: "Doc+" gets the sub-item "Doc+sub", which holds
    // one captionless item, so a test can check that the depth survives merging.
    if (item->Caption().ends_with('+')) {
      auto* sub = new TMenuItem(&owner);
      sub->SetCaption(item->Caption() + "sub");
      sub->Add(new TMenuItem(&owner));
      item->Add(sub);
    }
    // The item joins parent only once its own subtree is complete, and items keep the order of the
    // words.
    parent.Add(item);
  }
}

// Joins captions with single spaces and no trailing space, so an empty list gives "" and matches
// the BothEmpty case.
std::string Captions(const std::vector<TMenuItem*>& items) {
  std::string text;
  for (const TMenuItem* item : items) text += (text.empty() ? "" : " ") + item->Caption();
  return text;
}

// One merge scenario in AddItems notation: the bar's items, the merged menu's items, and the
// captions the result must list.
struct TMergeCase {
  const char* name;
  const char* bar;
  const char* merged;  // nullptr: nothing merged
  const char* expected;
};

class MenuMergeTest : public ::testing::TestWithParam<TMergeCase> {};

// Both trees share one owner. The child is filled only when the case has a merged spec, so
// NothingMerged passes nullptr while EmptyMergedMenu passes a menu with no items.
TEST_P(MenuMergeTest, MergedItemsReplaceTheirGroupOrGoInByGroup) {
  const TMergeCase& c = GetParam();
  TComponent owner(nullptr);
  TMenu bar(&owner), child(&owner);
  AddItems(owner, *bar.Items(), c.bar);
  if (c.merged) AddItems(owner, *child.Items(), c.merged);
  // Counts are taken before the merge, so the checks after it can tell whether MergeMenuItems
  // moved any item between the trees.
  const int barCount = bar.Items()->Count();
  const int childCount = child.Items()->Count();
  EXPECT_EQ(Captions(MergeMenuItems(*bar.Items(), c.merged ? child.Items() : nullptr)), c.expected);
  // Merging only reads the two trees.
  EXPECT_EQ(bar.Items()->Count(), barCount);
  EXPECT_EQ(child.Items()->Count(), childCount);
  // Each of the child's items must still list the child's root as its parent, so the result holds
  // the same items without reparenting them.
  for (int i = 0; i < childCount; ++i) EXPECT_EQ(child.Items()->Items(i)->Parent(), child.Items());
}

// In ReplaceInPlace, Edit is the bar's only group-1 item, so Text:1 and Find:1 both take its
// place. InsertByGroup puts Edit:2 and Format:3 after File:0 and before Window:5. In
// EqualGroupsReplaceNotInsert, Doc:0 replaces both group-0 items. The lambda names each test after
// its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuMergeTest,
    ::testing::Values(
        TMergeCase{"NothingMerged", "File:0 Edit:1 Help:9", nullptr, "File Edit Help"},
        TMergeCase{"EmptyMergedMenu", "File:0 Edit:1 Help:9", "", "File Edit Help"},
        TMergeCase{"EmptyBar", "", "Edit:1 Tools:3", "Edit Tools"},
        TMergeCase{"BothEmpty", "", "", ""},
        TMergeCase{"ReplaceInPlace", "File:0 Edit:1 Window:5 Help:9", "Text:1 Find:1", "File Text Find Window Help"},
        TMergeCase{"ReplaceEveryItemOfTheGroup", "File:0 About:9 Help:9", "Support:9", "File Support"},
        TMergeCase{"InsertByGroup", "File:0 Window:5 Help:9", "Edit:2 Format:3", "File Edit Format Window Help"},
        TMergeCase{"InsertAtBothEnds", "Edit:2 Window:5", "File:0 Help:9", "File Edit Window Help"},
        TMergeCase{"EqualGroupsReplaceNotInsert", "File:0 View:0 Help:9", "Doc:0", "Doc Help"},
        TMergeCase{"ReplaceAndInsertTogether", "File:0 Edit:1 Window:5 Help:9", "Edit2:1 Chart:3 Window2:5",
                   "File Edit2 Chart Window2 Help"},
        TMergeCase{"NestedTravelWithTheirItem", "File+:0 Edit+:1", "Doc+:1 Tools+:2", "File+ Doc+ Tools+"}),
    [](const ::testing::TestParamInfo<TMergeCase>& info) { return std::string(info.param.name); });

// Bar "File+:0 Edit+:1" merged with "Doc+:1" gives File+ then Doc+, and the second entry must be
// the child's own item, not a copy.
TEST(MenuMergeNestingTest, SubItemsOfTheMergedItemStayUnderIt) {
  TComponent owner(nullptr);
  TMenu bar(&owner), child(&owner);
  AddItems(owner, *bar.Items(), "File+:0 Edit+:1");
  AddItems(owner, *child.Items(), "Doc+:1");
  const std::vector<TMenuItem*> merged = MergeMenuItems(*bar.Items(), child.Items());
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[1], child.Items()->Items(0));
  // Doc+ keeps its one sub-item, and that sub-item keeps its own child, so the whole subtree comes
  // along.
  ASSERT_EQ(merged[1]->Count(), 1);
  EXPECT_EQ(merged[1]->Items(0)->Caption(), "Doc+sub");
  EXPECT_EQ(merged[1]->Items(0)->Count(), 1);
  // The bar's replaced item keeps its own sub-items, for when the merge ends.
  EXPECT_EQ(bar.Items()->Items(1)->Items(0)->Caption(), "Edit+sub");
}

}  // namespace
}  // namespace kestrune
