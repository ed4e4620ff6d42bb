// The MDI window list under a WindowMenu item: rebuilt as often as the menu
// opens, it keeps the application's own items, lists each child once with
// the active one checked, and leaves nothing behind when the children go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/MDIWindowList.h"

namespace kestrune {
namespace {

// Records the Tag of each clicked item in click order, taking the sender to be a TTeItem.
struct TClicks {
  std::vector<std::intptr_t> tags;
  void Click(TObject* sender) { tags.push_back(static_cast<TTeItem*>(sender)->Tag()); }
};

struct TWindowMenu {
  // The owner outlives and owns the menu and every item added to it, so the test never deletes
  // them one by one.
  std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
  TTeItem* menu = new TTeItem(owner.get());
  TClicks clicks;
  // The fixed seed makes the sequence given to RebuildWindowList the same on every run.
  std::minstd_rand random{7};

  TWindowMenu() {
    for (const char16_t* caption : {u"&Cascade", u"&Tile"}) {
      auto* item = new TTeItem(owner.get());
      // caption[1] is the letter after the '&', which tells Cascade from Tile.
      item->SetName(caption[1] == u'C' ? "Cascade1" : "Tile1");
      item->SetCaption(caption);
      menu->Add(item);
    }
  }
  void Rebuild(const std::vector<TMDIWindowEntry>& entries) {
    RebuildWindowList(*menu, entries, TNotifyEvent::Bind<&TClicks::Click>(&clicks), random);
  }
  // Captions in order, a checked item marked with "*".
  std::u16string Captions() const {
    std::u16string text;
    for (int i = 0; i < menu->Count(); ++i) {
      if (!text.empty()) text += u'|';
      text += menu->Items(i)->Caption();
      if (menu->Items(i)->Checked()) text += u'*';
    }
    return text;
  }
};

TEST(MDIWindowList, RebuildsReplaceTheListAndKeepTheApplicationsItems) {
  struct TCase {
    std::vector<std::vector<TMDIWindowEntry>> rebuilds;
    std::u16string expected;
  };
  // Only the last rebuild in each list decides the result. The "-" separator appears only when
  // there are entries, a child listed in several rebuilds appears once, and an empty rebuild
  // removes the separator along with the children.
  const std::vector<TCase> cases{
      {{{}}, u"&Cascade|&Tile"},
      {{{{u"One", false, 1}, {u"Two", true, 2}}}, u"&Cascade|&Tile|-|One|Two*"},
      {{{{u"One", true, 1}}, {{u"One", false, 1}, {u"Two", true, 2}}, {{u"Two", true, 2}}},
       u"&Cascade|&Tile|-|Two*"},
      {{{{u"One", true, 1}, {u"Two", false, 2}}, {}}, u"&Cascade|&Tile"},
  };
  for (const TCase& c : cases) {
    TWindowMenu w;
    for (const auto& entries : c.rebuilds) w.Rebuild(entries);
    // On failure, the number of rebuilds is printed to tell the cases apart.
    EXPECT_EQ(w.Captions(), c.expected) << c.rebuilds.size();
  }
}

TEST(MDIWindowList, GeneratedItemsAreNamedToBeFoundAndClickWithTheirTag) {
  TWindowMenu w;
  w.Rebuild({{u"One", false, 11}, {u"Two", true, 22}});
  // The 5 items are the 2 application items, 1 separator and 2 children.
  ASSERT_EQ(w.menu->Count(), 5);
  EXPECT_FALSE(IsWindowListItem(*w.menu->Items(0)));
  const std::string separator = w.menu->Items(2)->Name();
  // rfind with position 0 only matches at the start of the name, which makes this a starts-with
  // test.
  EXPECT_EQ(separator.rfind(std::string(kWindowListSeparatorPrefix), 0), 0u) << separator;
  EXPECT_TRUE(w.menu->Items(2)->IsSeparator());
  EXPECT_NE(w.menu->Items(3)->Name(), w.menu->Items(4)->Name());
  for (int i = 3; i < 5; ++i) {
    EXPECT_TRUE(IsWindowListItem(*w.menu->Items(i)));
    // The children's OnClick deliver tags 11 and 22, in order.
    w.menu->Items(i)->OnClick(w.menu->Items(i));
  }
  EXPECT_EQ(w.clicks.tags, (std::vector<std::intptr_t>{11, 22}));
  // The separator does not click.
  EXPECT_FALSE(w.menu->Items(2)->ClickRuns());
}

TEST(MDIWindowList, AnItemOfTheApplicationBetweenGeneratedOnesStays) {
  TWindowMenu w;
  w.Rebuild({{u"One", true, 1}});
  auto* own = new TTeItem(w.owner.get());
  own->SetName("Arrange1");
  own->SetCaption(u"&Arrange");
  // Appended after the generated "One", the application's item ends up before the new separator
  // once the list is rebuilt, and RemoveWindowList also leaves it in place.
  w.menu->Add(own);
  w.Rebuild({{u"Two", true, 2}});
  EXPECT_EQ(w.Captions(), u"&Cascade|&Tile|&Arrange|-|Two*");
  RemoveWindowList(*w.menu);
  EXPECT_EQ(w.Captions(), u"&Cascade|&Tile|&Arrange");
}

}  // namespace
}  // namespace kestrune
