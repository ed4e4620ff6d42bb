// Themed pop-up menus run by real messages: where they open, how they look
// under RevUdavi, the keys, the resting mouse, clicks that run after the
// menu has gone (and those that must not run at all), and a second menu
// replacing the first.
#include <gtest/gtest.h>

#include <windows.h>

#include "forms/menus/win/ClickHandler.h"
#include "forms/menus/win/ItemView.h"
#include "forms/menus/win/MenuResources.h"
#include "forms/menus/win/PopupMenu.h"
#include <functional>
#include <string>

#include "framework/core/Actions.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Stream.h"
#include "framework/win/FormResources.h"
#include "framework/win/Application.h"
#include "framework/win/Graphics.h"
#include "framework/win/ImageList.h"
#include "framework/win/UtilWindow.h"
#include "tests/menuswin/MenuTestFixture.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"

namespace kestrune::testing {
namespace {

// RevUdavi's menu colours (its "Menu" and "MenuHilight").
constexpr std::uint32_t kMenuColor = 0xFAFBFC;
constexpr std::uint32_t kHilightColor = 0xD2ECEA;

// Integer halves, so a rect from 10 to 15 gives 12.
TPoint Middle(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// The index counts separators, so Delta is 4.
TTeItem* Child(TTePopupMenu& menu, int index) { return menu.Items()->Items(index); }

// ---- placing and drawing

TEST_F(MenuTest, PopupOpensAtThePointInTheThemesColoursWithTheFirstItemHot) {
  TTePopupMenu& menu = StandardMenu();
  const TPoint at{200, 150};
  RECT bounds{};
  TPixels pixels;
  TRect alpha, delta;
  // Popup blocks until the menu's loop ends, so the step copies what it sees into locals that are
  // checked after Popup returns.
  TMenuProbe::Start({[&] {
    TTeItemView* view = menu.OpenView();
    ASSERT_NE(view, nullptr);
    ::GetWindowRect(view->ControlHandle(), &bounds);
    alpha = Child(menu, 0)->ItemRect();
    delta = Child(menu, 4)->ItemRect();
    EXPECT_EQ(view->HotItem(), Child(menu, 0));
    pixels = TPixels::Client(view->ControlHandle());
    // Escape closes the only level, which ends the loop and lets Popup return.
    Key(VK_ESCAPE);
  }});
  menu.Popup(at.X, at.Y);
  EXPECT_EQ(bounds.left, at.X);
  EXPECT_EQ(bounds.top, at.Y);
  ASSERT_FALSE(alpha.IsEmpty());
  // The hot item in the highlight, the others and the margins in the menu
  // colour; a point right of the captions keeps clear of the text.
  EXPECT_TRUE(NearColor(pixels.At(alpha.Right - 3, Middle(alpha).Y), kHilightColor))
      << std::hex << pixels.At(alpha.Right - 3, Middle(alpha).Y);
  EXPECT_TRUE(NearColor(pixels.At(delta.Right - 3, Middle(delta).Y), kMenuColor))
      << std::hex << pixels.At(delta.Right - 3, Middle(delta).Y);
  // The caption's text is drawn: some pixel in the caption is neither.
  int text = 0;
  // Scans a 34-pixel-wide band starting 26 pixels into the hot item, at a looser tolerance of 40,
  // for any pixel that is not the highlight.
  for (int x = alpha.Left + 26; x < alpha.Left + 60; ++x) {
    for (int y = alpha.Top; y < alpha.Bottom; ++y) {
      if (!NearColor(pixels.At(x, y), kHilightColor, 40)) ++text;
    }
  }
  EXPECT_GT(text, 0);
  EXPECT_EQ(clicks.clicked.size(), 0u);
  // No themed pop-up window is left once Popup returns.
  EXPECT_EQ(VisiblePopupWindows(), 0);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MenuTest, PopupNearTheWorkAreasCornerOpensLeftAndAbove) {
  TTePopupMenu& menu = StandardMenu();
  RECT work{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // Five pixels inside the work area's bottom-right corner, where the menu cannot fit right of or
  // below the point.
  const TPoint at{work.right - 5, work.bottom - 5};
  RECT bounds{};
  TMenuProbe::Start({[&] {
    ::GetWindowRect(menu.OpenView()->ControlHandle(), &bounds);
    Key(VK_ESCAPE);
  }});
  menu.Popup(at.X, at.Y);
  EXPECT_EQ(bounds.right, at.X);
  EXPECT_EQ(bounds.bottom, at.Y);
}

// ---- keys

struct TKeyCase {
  const char* name;
  // Decoded when the steps are built: the low byte is the key, and any value above 0xFF posts it
  // as a system key.
  std::vector<WORD> keys;  // 0x100 + key: with Alt held
  std::vector<std::string> clicked;
};

TEST_F(MenuTest, KeysMoveOpenCloseAndChoose) {
  const TKeyCase cases[] = {
      {"enter on the first item", {VK_RETURN}, {"&Alpha"}},
      {"up wraps to the last", {VK_UP, VK_RETURN}, {"&Delta"}},
      {"down skips the separator and wraps", {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, {"&Alpha"}},
      {"right opens, down, enter", {VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}, {"&Two"}},
      {"left closes the submenu", {VK_DOWN, VK_RIGHT, VK_LEFT, VK_DOWN, VK_DOWN, VK_RETURN}, {"&Delta"}},
      {"escape closes one level", {VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_UP, VK_RETURN}, {"&Alpha"}},
      {"escape at the first level closes", {VK_ESCAPE}, {}},
      {"alt closes every level", {VK_DOWN, VK_RIGHT, 0x100 + VK_MENU}, {}},
      {"f10 closes every level", {VK_DOWN, VK_RIGHT, VK_F10}, {}},
      {"accelerator", {'D'}, {"&Delta"}},
      {"accelerators down the levels", {'B', 'T'}, {"&Two"}},
      {"right on an item without children does nothing", {VK_RIGHT, VK_RETURN}, {"&Alpha"}},
  };
  for (const TKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTePopupMenu& menu = StandardMenu();
    // The log is shared by the fixture, so each case starts empty.
    clicks = {};
    std::vector<std::function<void()>> steps;
    // For example 0x100 + VK_MENU becomes Key(VK_MENU, true), which posts WM_SYSKEYDOWN.
    for (WORD key : c.keys) steps.push_back([this, key] { Key(key & 0xFF, key > 0xFF); });
    // A menu still open after the keys closes here, and counts as a failure.
    bool stillOpen = false;
    steps.push_back([&] {
      stillOpen = menu.Showing();
      if (stillOpen) menu.CloseMenu();
    });
    TMenuProbe::Start(std::move(steps));
    menu.Popup(100, 100);
    // The last step runs only when the menu is still open: a failure.
    TMenuProbe::Stop();
    // Clicks run after the menu has gone, so pending messages are handled before the log is read.
    Flush(form->Handle());
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(clicks.clicked, c.clicked);
    EXPECT_FALSE(clicks.popupShownAtClick);
    EXPECT_EQ(VisiblePopupWindows(), 0);
    // Frees this case's menu before the next case builds another.
    delete &menu;
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MenuTest, DisabledItemsAndSeparatorsKeepTheMenuOpen) {
  TTePopupMenu& menu = StandardMenu();
  bool openAfterDisabled = false;
  bool openAfterSeparatorClick = false;
  // From Alpha the first Down skips the separator to Beta, and the second reaches Gamma.
  TMenuProbe::Start({
      [&] { Key(VK_DOWN); },
      [&] { Key(VK_DOWN); },  // "&Gamma", disabled
      [&] {
        EXPECT_EQ(menu.OpenView()->HotItem(), Child(menu, 3));
        Key(VK_RETURN);
      },
      [&] {
        // Enter on the disabled Gamma must leave the loop running.
        openAfterDisabled = menu.Showing() && menu.OpenView()->Looping();
        ClickAt(Middle(menu.OpenView()->ItemScreenRect(*Child(menu, 1))));
      },
      [&] { openAfterSeparatorClick = menu.Showing() && menu.OpenView()->Looping(); },
      [&] { Key(VK_ESCAPE); },
  });
  menu.Popup(100, 100);
  EXPECT_TRUE(openAfterDisabled);
  EXPECT_TRUE(openAfterSeparatorClick);
  Flush(form->Handle());
  // Flushed first so that any click posted by Enter or the separator click would have run.
  EXPECT_TRUE(clicks.clicked.empty());
}

// ---- the mouse

TEST_F(MenuTest, RestingMouseOpensTheSubmenuAndMovingAwayClosesIt) {
  TTePopupMenu& menu = StandardMenu();
  TTeItemView* root = nullptr;
  DWORD arrived = 0;
  DWORD opened = 0;
  bool closedByMove = false;
  TTeItem* hotAfterMove = nullptr;
  std::function<void()> waitOpen;
  TMenuProbe::Start({
      [&] {
        root = menu.OpenView();
        // Rests the pointer on Beta, the item with a submenu, and notes the time.
        MouseTo(Middle(root->ItemScreenRect(*Child(menu, 2))));
        arrived = ::GetTickCount();
      },
      TMenuProbe::WaitFor([&] {
        // Polled once per tick, up to 150 times; opened keeps the first tick count at which the
        // submenu's view exists.
        if (root->ChildView() && !opened) opened = ::GetTickCount();
        return opened != 0;
      }),
      [&] {
        // Runs inside the submenu's loop.
        MouseTo(Middle(root->ItemScreenRect(*Child(menu, 0))));
      },
      [&] {
        // Moving onto Alpha must have closed the submenu and made Alpha the hot item.
        closedByMove = root->ChildView() == nullptr;
        hotAfterMove = root->HotItem();
        Key(VK_ESCAPE);
      },
  });
  menu.Popup(100, 100);
  ASSERT_NE(opened, 0u);
  // Unsigned tick counts, so the difference is the wait in milliseconds, at least 500 here.
  EXPECT_GE(opened - arrived, 500u);
  EXPECT_TRUE(closedByMove);
  EXPECT_EQ(hotAfterMove, Child(menu, 0));
  EXPECT_TRUE(clicks.clicked.empty());
}

TEST_F(MenuTest, AClickedItemRunsAfterThePopupsAreGone) {
  TTePopupMenu& menu = StandardMenu();
  TMenuProbe::Start({
      [&] { ClickAt(Middle(menu.OpenView()->ItemScreenRect(*Child(menu, 4)))); },
  });
  menu.Popup(100, 100);
  // Popup has returned before the click runs, so messages are pumped until it does; a false result
  // stops the test here.
  ASSERT_TRUE(PumpUntil([&] { return !clicks.clicked.empty(); }));
  EXPECT_EQ(clicks.clicked, std::vector<std::string>{"&Delta"});
  EXPECT_FALSE(clicks.popupShownAtClick);
}

// An item linked to an action: the action updates before the menu shows,
// gives the caption and the image (from the menu's image list), and runs
// once when the item is chosen.
TEST_F(MenuTest, AnItemLinkedToAnActionShowsItsImageAndRunsTheActionOnce) {
  TImageList images(form.get());
  TBitmap square(16, 16, TPixelFormat::pf24bit);
  square.Canvas().Brush().SetColor(0xFF00FF);
  square.Canvas().FillRect(Rect(0, 0, 16, 16));
  square.Canvas().Brush().SetColor(0x0000FF);
  square.Canvas().FillRect(Rect(3, 3, 13, 13));
  // The outer fill is the mask colour, so only the inner 10 by 10 square stays in the image at
  // index 0.
  ASSERT_EQ(images.AddMasked(square, 0xFF00FF), 0);
  struct TCounts {
    int executed = 0;
    int updated = 0;
    void Execute(TObject*) { ++executed; }
    void Update(TObject*) { ++updated; }
  } counts;
  auto* action = new TAction(form.get());
  action->SetCaption("&Print");
  action->SetImageIndex(0);
  action->SetOnExecute(TNotifyEvent::Bind<&TCounts::Execute>(&counts));
  action->OnUpdate = TNotifyEvent::Bind<&TCounts::Update>(&counts);
  auto* menu = new TTePopupMenu(form.get());
  menu->SetImages(&images);
  auto* print = new TTeItem(menu);
  print->SetAction(action);
  menu->Items()->Add(print);
  AddItem(*menu->Items(), u"&Other", *menu);
  // Starts at -1 so a step that never ran fails the check below.
  int updatedBeforeShowing = -1;
  int redInImageColumn = 0;
  TMenuProbe::Start({[&] {
    updatedBeforeShowing = counts.updated;
    const TRect r = print->ItemRect();
    const TPixels pixels = TPixels::Client(menu->OpenView()->ControlHandle());
    // Counts, along the item's middle row and at most 32 pixels from its left, the pixels near the
    // tested colour.
    for (int x = r.Left; x < r.Left + 32 && x < r.Right; ++x) {
      if (NearColor(pixels.At(x, (r.Top + r.Bottom) / 2), 0xFF0000)) ++redInImageColumn;
    }
    // The linked item is first and hot, so Enter chooses it.
    Key(VK_RETURN);
  }});
  menu->Popup(120, 120);
  ASSERT_TRUE(PumpUntil([&] { return counts.executed > 0; }));
  Flush(form->Handle());
  // The item had no caption set, so this one comes from the action.
  EXPECT_EQ(print->Caption(), u"&Print");
  EXPECT_GE(updatedBeforeShowing, 1);
  EXPECT_GT(redInImageColumn, 4);
  EXPECT_EQ(counts.executed, 1);
  // The linked item's OnClick was never bound, so only the action's counter records the choice.
  EXPECT_TRUE(clicks.clicked.empty());
  EXPECT_TRUE(errors.messages.empty());
}

// A menu and its item tree written with the form read back whole; an item
// linked to an action stores the link, not the values it takes from it.
TEST_F(MenuTest, ItemTreesAreWrittenAndReadBackInsideTheirMenu) {
  auto* action = new TAction(form.get());
  action->SetName("PrintAction");
  action->SetCaption("&Print");
  auto* menu = new TTePopupMenu(form.get());
  menu->SetName("TePopupMenu1");
  // Items read from a description belong to the form, as these do.
  int number = 0;
  auto add = [&](TTeItem& parent, const std::u16string& caption) {
    auto* item = new TTeItem(form.get());
    item->SetName("TeItem" + std::to_string(++number));
    item->SetCaption(caption);
    parent.Add(item);
    return item;
  };
  add(*menu->Items(), u"&Open");
  TTeItem* more = add(*menu->Items(), u"&More");
  add(*more, u"&One");
  add(*more, u"&Two")->SetEnabled(false);
  // Empty caption, so the caption on the item comes only from the action.
  add(*menu->Items(), u"")->SetAction(action);
  TMemoryStream stream;
  WriteComponentToStream(stream, *form, TDescriptionFormat::dfText);
  const std::string text(reinterpret_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size()));
  const std::string linked = text.substr(text.find("object TeItem5"));
  EXPECT_NE(linked.find("Action = PrintAction"), std::string::npos) << text;
  // Only the text up to the first "end" after the item's header is searched, so a Caption
  // elsewhere does not count.
  EXPECT_EQ(linked.substr(0, linked.find("end")).find("Caption"), std::string::npos) << text;

  TForm copy(nullptr);
  TReadOnlyMemoryStream again(text.data(), text.size());
  ReadForm(copy, again);
  auto* read = dynamic_cast<TTePopupMenu*>(copy.FindComponent("TePopupMenu1"));
  ASSERT_NE(read, nullptr);
  // Each item gives its caption, its children in parentheses when it has any, and a ";".
  std::function<std::u16string(const TTeItem&)> shape = [&](const TTeItem& parent) {
    std::u16string result;
    for (int i = 0; i < parent.Count(); ++i) {
      result += parent.Items(i)->Caption();
      if (parent.Items(i)->Count() > 0) result += u"(" + shape(*parent.Items(i)) + u")";
      result += u";";
    }
    return result;
  };
  EXPECT_EQ(shape(*read->Items()), u"&Open;&More(&One;&Two;);&Print;");
  // Two is the second child of More.
  EXPECT_FALSE(read->Items()->Items(1)->Items(1)->Enabled());
  EXPECT_EQ(read->Items()->Items(2)->Action(), copy.FindComponent("PrintAction"));
}

// ---- clicks that must not run

TEST_F(MenuTest, ClickOfAnItemFreedBeforeItRunsRunsNothing) {
  TTePopupMenu& menu = StandardMenu();
  // Freed by a message handled in the click's own pump: the click is
  // looked up again after it.
  TUtilWindow rebuild(nullptr, [&](TMessage& message) {
    if (message.Msg != WM_APP) return;
    menu.Items()->Clear();
    AddItem(*menu.Items(), u"&Alpha", menu);
  });
  // Enter chooses Alpha, whose click runs later from a posted message.
  TMenuProbe::Start({[&] { Key(VK_RETURN); }});
  menu.Popup(100, 100);
  ::PostMessageW(rebuild.Handle(), WM_APP, 0, 0);
  // Two flushes, so both the rebuild and the click behind it are handled.
  Flush(form->Handle());
  Flush(form->Handle());
  EXPECT_TRUE(clicks.clicked.empty());
  // A number no live item has, and an address instead of a number.
  TTeItem* live = Child(menu, 0);
  ::PostMessageW(ClickHandler().Handle(), CM_TEMENUCLICK, 0, 0x7FFFFFF0);
  ::PostMessageW(ClickHandler().Handle(), CM_TEMENUCLICK, 0, reinterpret_cast<LPARAM>(live));
  Flush(form->Handle());
  EXPECT_TRUE(clicks.clicked.empty());
  // The live item's own number runs it.
  ::PostMessageW(ClickHandler().Handle(), CM_TEMENUCLICK, 0, static_cast<LPARAM>(live->Id()));
  ASSERT_TRUE(PumpUntil([&] { return !clicks.clicked.empty(); }));
  EXPECT_EQ(clicks.clicked, std::vector<std::string>{"&Alpha"});
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MenuTest, FormFreedWhileItsMenuIsOpenClosesTheMenu) {
  TTePopupMenu& menu = StandardMenu();  // owned by the form
  bool submenuOpen = false;
  TMenuProbe::Start({
      [&] { Key(VK_DOWN); },
      [&] { Key(VK_RIGHT); },
      [&] {
        submenuOpen = menu.OpenView() && menu.OpenView()->ChildView();
        // Runs inside the submenu's loop, since steps only run in the innermost view.
        form.reset();
      },
  });
  menu.Popup(100, 100);
  EXPECT_TRUE(submenuOpen);
  // Handles whatever the closing menus posted before the checks.
  Application().ProcessMessages();
  EXPECT_EQ(VisiblePopupWindows(), 0);
  EXPECT_EQ(CurrentPopupMenu(), nullptr);
  EXPECT_TRUE(clicks.clicked.empty());
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MenuTest, TreeFreedUnderAnOpenMenuClosesIt) {
  TTePopupMenu& menu = StandardMenu();
  TMenuProbe::Start({
      [&] { Key(VK_DOWN); },
      [&] { Key(VK_RIGHT); },
      [&] { menu.Items()->Clear(); },
      [&] { Key(VK_RETURN); },
  });
  menu.Popup(100, 100);
  Flush(form->Handle());
  // Flushed first so the menu's close and any posted click are done before checking.
  EXPECT_FALSE(menu.Showing());
  EXPECT_EQ(VisiblePopupWindows(), 0);
  EXPECT_TRUE(clicks.clicked.empty());
}

// ---- one menu at a time

TEST_F(MenuTest, ASecondPopupMenuClosesTheFirst) {
  TTePopupMenu& first = StandardMenu();
  TTePopupMenu& second = StandardMenu();
  bool firstLoopingAfter = true;
  bool firstShownAfter = true;
  bool secondCurrent = false;
  TMenuProbe::Start({
      [&] {
        // Starting again from inside a step replaces the queue; Tick runs these steps from the
        // innermost looping view, which is then the second menu's.
        TMenuProbe::Start({
            [&] {
              firstLoopingAfter = first.OpenView() && first.OpenView()->Looping();
              firstShownAfter = first.OpenView() && ::IsWindowVisible(first.OpenView()->ControlHandle());
              secondCurrent = CurrentPopupMenu() == &second && second.OpenView() && second.OpenView()->Looping();
              // Up from the first item wraps to Delta, which the next step chooses with Enter.
              Key(VK_UP);
            },
            [&] { Key(VK_RETURN); },
        });
        // Opened from within the first menu's loop.
        second.Popup(300, 120);
      },
  });
  first.Popup(100, 100);
  ASSERT_TRUE(PumpUntil([&] { return !clicks.clicked.empty(); }));
  EXPECT_FALSE(firstLoopingAfter);
  EXPECT_FALSE(firstShownAfter);
  EXPECT_TRUE(secondCurrent);
  EXPECT_EQ(clicks.clicked, std::vector<std::string>{"&Delta"});
  // After Delta's click neither menu remains current.
  EXPECT_EQ(CurrentPopupMenu(), nullptr);
  EXPECT_EQ(VisiblePopupWindows(), 0);
}

}  // namespace
}  // namespace kestrune::testing
