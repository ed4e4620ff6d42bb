// The themed menu bar: the keyboard's menu mode across the bar and its
// pop-ups, a click on an item, and shortcuts run through the tree.
#include <gtest/gtest.h>

#include <windows.h>

#include "forms/menus/win/ItemView.h"
#include "forms/menus/win/MenuBar.h"
#include "forms/menus/win/MenuResources.h"
#include "forms/menus/win/PopupWindow.h"
#include "framework/core/ShortCuts.h"
#include "framework/core/Stream.h"
#include "framework/win/FormResources.h"
#include "tests/menuswin/MenuTestFixture.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pump.h"

namespace kestrune::testing {
namespace {

class MenuBarTest : public MenuTest {
protected:
  // The fixture's bar holds File (Open with Alt+O, Exit) and Edit (Undo). Every item logs its
  // caption into clicks, and Rebuild runs only after the whole tree exists.
  void SetUp() override {
    MenuTest::SetUp();
    bar = new TTeMenuBar(form.get());
    bar->SetParent(form.get());
    auto add = [this](TTeItem& parent, const std::u16string& caption) {
      // Items are owned by the bar but placed under the parent passed in, so one helper builds
      // both the top level and the pop-ups.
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
  // Trace of the wrap case: Down opens File, Left from its pop-up wraps past the bar's first item
  // to Edit and opens it, and Return chooses Undo.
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
    // The probe runs each key as a step while the menu loop is running. The last step records
    // whether the loop is still running and closes everything, so EnterMenuMode can return.
    for (WORD key : c.keys) steps.push_back([this, key] { Key(key); });
    bool stillOpen = false;
    steps.push_back([&] {
      stillOpen = bar->View().Looping();
      if (stillOpen) bar->View().CloseAll();
    });
    TMenuProbe::Start(std::move(steps));
    // EnterMenuMode runs the loop until it ends. The probe is started before it and stopped after
    // it.
    bar->EnterMenuMode();
    TMenuProbe::Stop();
    Flush(form->Handle());
    // stillOpen is false only when the keys themselves ended the loop.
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
  // The pop-up's top-left corner must sit at the clicked item's bottom-left corner.
  EXPECT_EQ(popup.left, r.Left);
  EXPECT_EQ(popup.top, r.Bottom);
}

TEST_F(MenuBarTest, ShortCutRunsItsItemAfterTheMessage) {
  TMessage alt{WM_SYSKEYDOWN, 'O', 0, 0};
  // IsShortCut answers at once; the item's click is only seen later through the message pump.
  EXPECT_TRUE(bar->IsShortCut(alt));
  TMessage other{WM_SYSKEYDOWN, 'Q', 0, 0};
  EXPECT_FALSE(bar->IsShortCut(other));
  ASSERT_TRUE(PumpUntil([&] { return !clicks.clicked.empty(); }));
  EXPECT_EQ(clicks.clicked, std::vector<std::string>{"&Open"});
}

// The skinning component's MenuBar: linked, the bar takes Alt with one of
// its letters (the menu mode, no system menu) and the form's shortcuts before
// the form's own handler; unlinked, Alt with a letter opens the themed system
// menu and the shortcuts go to the form.
TEST_F(MenuBarTest, TheLinkedMenuBarTakesAltLettersAndShortCutsFirst) {
  // This counts how often the form's own OnShortCut handler is asked.
  struct TShortCutLog {
    int asked = 0;
    void ShortCut(TMessage&, bool&) { ++asked; }
  } formLog;
  form->OnShortCut = TShortCutEvent::Bind<&TShortCutLog::ShortCut>(&formLog);
  // The bar is linked, unlinked and linked again, so relinking is checked too.
  for (bool linked : {true, false, true}) {
    SCOPED_TRACE(linked);
    skin->SetMenuBar(linked ? bar : nullptr);
    EXPECT_EQ(skin->MenuBar(), linked ? bar : nullptr);
    clicks = {};
    bool barLooped = false;
    bool systemMenu = false;
    // Linked, the letter opens the bar's item: its level is the one chosen from.
    TMenuProbe::Start({TMenuProbe::WaitFor([&] { return !linked || bar->View().ChildView() != nullptr; }), [&] {
      barLooped = bar->View().Looping();
      systemMenu = CurrentPopupMenu() != nullptr;
      Key(linked ? VK_RETURN : VK_ESCAPE);
    }});
    ::SendMessageW(form->Handle(), WM_SYSCOMMAND, SC_KEYMENU, 'e');
    TMenuProbe::Stop();
    ASSERT_TRUE(PumpUntil([&] { return !linked || CurrentPopupMenu() == nullptr; }));
    EXPECT_EQ(barLooped, linked);
    EXPECT_EQ(systemMenu, !linked);
    if (linked) {
      ASSERT_TRUE(PumpUntil([&] { return !clicks.clicked.empty(); }));
    }
    EXPECT_EQ(clicks.clicked, linked ? std::vector<std::string>{"&Undo"} : std::vector<std::string>{});
    // Alt+O, as a focused control hands its keys to the form.
    clicks = {};
    formLog.asked = 0;
    // Bit 29 of lParam is the context code, which is set when Alt is held.
    TMessage alt{WM_SYSKEYDOWN, 'O', 0x20000000, 0};
    EXPECT_EQ(form->IsShortCut(alt), linked);
    EXPECT_EQ(formLog.asked, linked ? 0 : 1);
    if (linked) {
      ASSERT_TRUE(PumpUntil([&] { return !clicks.clicked.empty(); }));
    }
    EXPECT_EQ(clicks.clicked, linked ? std::vector<std::string>{"&Open"} : std::vector<std::string>{});
  }
  // A freed bar leaves the link and the form's keys to the form.
  delete bar;
  bar = nullptr;
  EXPECT_EQ(skin->MenuBar(), nullptr);
  formLog.asked = 0;
  TMessage alt{WM_SYSKEYDOWN, 'O', 0x20000000, 0};
  EXPECT_FALSE(form->IsShortCut(alt));
  EXPECT_EQ(formLog.asked, 1);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MenuBarTest, AFormDescriptionLinksItsMenuBarByName) {
  TForm described(nullptr);
  // The form description names MenuBar1 as the MenuBar property's value. Reading it must resolve
  // that name to the object declared after it.
  const std::string text = FrameFormDescription("TTeForm", "kbsStandard", "    MenuBar = MenuBar1\n",
                                                "  object MenuBar1: TTeMenuBar\n  end\n");
  TReadOnlyMemoryStream stream(text.data(), text.size());
  ReadForm(described, stream);
  auto* read = dynamic_cast<TTeDefaultForm*>(described.FindComponent("TeForm1"));
  auto* named = dynamic_cast<TTeMenuBar*>(described.FindComponent("MenuBar1"));
  ASSERT_NE(read, nullptr);
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(read->MenuBar(), named);
  EXPECT_TRUE(errors.messages.empty());
}

// The bar's options reach its levels: blending and shadow every level, the
// show animation the first (the bar's own pop-ups) only; a pop-up menu's
// levels all take its animation.
TEST_F(MenuBarTest, LevelsTakeTheMenusOptionsAnimationOnTheFirstLevelOnly) {
  // More, under File, gets a child named Deeper, which gives the bar a second pop-up level to
  // inspect.
  TTeItem* more = new TTeItem(bar);
  more->SetCaption(u"&More");
  bar->Items()->Items(0)->Add(more);
  TTeItem* deeper = new TTeItem(bar);
  deeper->SetCaption(u"&Deeper");
  more->Add(deeper);
  TTePopupMenuOptions& options = bar->PopupMenuOptions();
  options.Animation().SetEnabled(true);
  options.Animation().SetTime(60);
  options.Blending().SetEnabled(true);
  options.Blending().SetValue(230);
  struct TLevel {
    bool animated = false;
    bool blended = false;
    int value = 0;
  };
  // A null view, or an owner that is not a pop-up window, gives the default level with everything
  // false.
  auto levelOf = [](TTeItemView* view) {
    TLevel level;
    auto* window = view ? dynamic_cast<TTePopupWindow*>(view->Owner()) : nullptr;
    if (!window) return level;
    level.animated = window->Skin().Animation().Enabled();
    level.blended = window->Skin().Blending().Enabled();
    level.value = window->Skin().Blending().Value();
    return level;
  };
  TLevel first, second;
  TMenuProbe::Start({
      [&] { Key(VK_DOWN); },
      TMenuProbe::WaitFor([&] { return bar->View().ChildView() != nullptr; }),
      [&] {
        first = levelOf(bar->View().ChildView());
        // Up from the first item wraps to "&More" (the last), Right opens it.
        Key(VK_UP);
        Key(VK_RIGHT);
      },
      TMenuProbe::WaitFor([&] {
        TTeItemView* level = bar->View().ChildView();
        return level && level->ChildView() != nullptr;
      }),
      [&] {
        second = levelOf(bar->View().ChildView()->ChildView());
        bar->View().CloseAll();
      },
  });
  bar->EnterMenuMode();
  TMenuProbe::Stop();
  EXPECT_TRUE(first.animated);
  // Animation reaches the first level only, while blending and its value of 230 reach both levels.
  EXPECT_FALSE(second.animated);
  for (const TLevel& level : {first, second}) {
    EXPECT_TRUE(level.blended);
    EXPECT_EQ(level.value, 230);
  }
  EXPECT_EQ(VisiblePopupWindows(), 0);
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune::testing
