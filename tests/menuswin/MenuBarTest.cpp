// The themed menu bar: the keyboard's menu mode across the bar and its
// pop-ups, a click on an item, and shortcuts run through the tree.
#include <gtest/gtest.h>

#include <windows.h>

#include "forms/menus/win/ItemView.h"
#include "forms/menus/win/MenuBar.h"
#include "framework/core/ShortCuts.h"
#include "tests/menuswin/MenuTestFixture.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pump.h"

namespace kestrune::testing {
namespace {

class MenuBarTest : public MenuTest {
protected:
  void SetUp() override {
    MenuTest::SetUp();
    bar = new TTeMenuBar(form.get());
    bar->SetParent(form.get());
    auto add = [this](TTeItem& parent, const std::u16string& caption) {
      auto* item = new TTeItem(bar);
      item->SetCaption(caption);
      item->OnClick = TNotifyEvent::Bind<&TClickLog::Click>(&clicks);
      parent.Add(item);
      return item;
    };
    TTeItem* file = add(*bar->Items(), u"&File");
    add(*file, u"&Open")->SetShortCut(TextToShortCut("Alt+O"));
    add(*file, u"E&xit");
    TTeItem* edit = add(*bar->Items(), u"&Edit");
    add(*edit, u"&Undo");
    bar->Rebuild();
    Flush(form->Handle());
  }
  TTeMenuBar* bar = nullptr;
};

struct TBarCase {
  const char* name;
  std::vector<WORD> keys;
  std::vector<std::string> clicked;
};

TEST_F(MenuBarTest, MenuModeRunsAcrossTheBarAndItsPopups) {
  const TBarCase cases[] = {
      {"down opens, enter chooses", {VK_DOWN, VK_RETURN}, {"&Open"}},
      {"right moves along the bar", {VK_RIGHT, VK_DOWN, VK_RETURN}, {"&Undo"}},
      {"right from a pop-up moves the bar on and opens", {VK_DOWN, VK_RIGHT, VK_RETURN}, {"&Undo"}},
      {"left from a pop-up wraps the bar and opens", {VK_DOWN, VK_LEFT, VK_RETURN}, {"&Undo"}},
      {"escape in the pop-up leaves the bar looping", {VK_DOWN, VK_ESCAPE, VK_RIGHT, VK_DOWN, VK_RETURN}, {"&Undo"}},
      {"accelerator in the pop-up", {VK_DOWN, 'X'}, {"E&xit"}},
  };
  for (const TBarCase& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = {};
    std::vector<std::function<void()>> steps;
    for (WORD key : c.keys) steps.push_back([this, key] { Key(key); });
    bool stillOpen = false;
    steps.push_back([&] {
      stillOpen = bar->View().Looping();
      if (stillOpen) bar->View().CloseAll();
    });
    TMenuProbe::Start(std::move(steps));
    bar->EnterMenuMode();
    TMenuProbe::Stop();
    Flush(form->Handle());
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(clicks.clicked, c.clicked);
    EXPECT_EQ(VisiblePopupWindows(), 0);
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MenuBarTest, ClickOnAnItemOpensItsChildrenBelowIt) {
  const TTeItem& edit = *bar->Items()->Items(1);
  RECT popup{};
  TMenuProbe::Start({
      [&] {
        TTeItemView* child = bar->View().ChildView();
        if (child) ::GetWindowRect(child->ControlHandle(), &popup);
        Key(VK_RETURN);
      },
  });
  const TRect r = bar->View().ItemScreenRect(edit);
  ClickAt({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  ASSERT_TRUE(PumpUntil([&] { return !clicks.clicked.empty(); }));
  EXPECT_EQ(clicks.clicked, std::vector<std::string>{"&Undo"});
  EXPECT_EQ(popup.left, r.Left);
  EXPECT_EQ(popup.top, r.Bottom);
}

TEST_F(MenuBarTest, ShortCutRunsItsItemAfterTheMessage) {
  TMessage alt{WM_SYSKEYDOWN, 'O', 0, 0};
  EXPECT_TRUE(bar->IsShortCut(alt));
  TMessage other{WM_SYSKEYDOWN, 'Q', 0, 0};
  EXPECT_FALSE(bar->IsShortCut(other));
  ASSERT_TRUE(PumpUntil([&] { return !clicks.clicked.empty(); }));
  EXPECT_EQ(clicks.clicked, std::vector<std::string>{"&Open"});
}

}  // namespace
}  // namespace kestrune::testing
