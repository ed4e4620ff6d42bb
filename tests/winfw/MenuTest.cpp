// Popup and main menus built from a menu item tree: real platform menus run
// by the platform's menu loop (driven here by keys posted while it runs),
// context menus of windowed and windowless controls, and the menu bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTesting.h"
#include "framework/core/Actions.h"
#include "framework/win/Form.h"
#include "framework/win/Image.h"
#include "framework/win/Menus.h"
#include "framework/win/Panel.h"

namespace kestrune {
namespace {

// What the open menu showed, read from the platform while its loop ran.
struct TShownMenu {
  bool Seen = false;
  std::vector<std::string> Texts;  // "-" for a separator
  std::vector<UINT> States;
  int SubMenuItems = -1;
};

// Keys sent to the open menu; an empty list cancels it.
struct TMenuDriver {
  static inline TShownMenu* Shown = nullptr;
  static inline std::vector<std::pair<UINT, WPARAM>> Keys;
  static inline int Ticks = 0;

  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    ++Ticks;
    HWND window = ::FindWindowA("#32768", nullptr);
    if (!window || !::IsWindowVisible(window)) {
      // The limit is 100 ticks, about 3 seconds at 30 ms each.
      if (Ticks > 100) ::EndMenu();  // never wait for ever
      return;
    }
    ::KillTimer(nullptr, id);
    // MN_GETHMENU returns the HMENU the window is showing, so Read sees what the platform built
    // and not the item tree.
    auto menu = reinterpret_cast<HMENU>(::SendMessageA(window, MN_GETHMENU, 0, 0));
    if (menu && Shown) Read(menu);
    // An empty key list means cancel: EndMenu closes the menu without a choice, so no OnClick
    // runs.
    if (Keys.empty()) {
      ::EndMenu();
      return;
    }
    // Every key is posted at once and in order. The menu loop takes them from the queue one after
    // another, so later keys act on what earlier ones left, such as an open sub-menu.
    for (auto [msg, key] : Keys) ::PostMessageA(window, msg, key, 0);
  }

  // Walks only the top level, by position. Items of a sub-menu are counted but not read.
  static void Read(HMENU menu) {
    Shown->Seen = true;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
      char text[128] = {};
      MENUITEMINFOA info{};
      info.cbSize = sizeof(info);
      info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
      info.dwTypeData = text;
      // cch is the size of the buffer, so a longer caption would be cut to fit it.
      info.cch = sizeof(text);
      ::GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
      // Separators are stored as "-" whatever text the platform returns for them.
      Shown->Texts.push_back(info.fType & MFT_SEPARATOR ? "-" : text);
      Shown->States.push_back(info.fState);
      if (info.hSubMenu) Shown->SubMenuItems = ::GetMenuItemCount(info.hSubMenu);
    }
  }

  // Starts watching for the menu; the next Popup runs into it.
  static void Arm(TShownMenu& shown, std::vector<std::pair<UINT, WPARAM>> keys) {
    // Arm must run before Popup. Popup blocks in the menu loop, and only the timer set here gives
    // the test control while it runs. Ticks is reset so each Arm gets the full wait.
    Shown = &shown;
    Keys = std::move(keys);
    Ticks = 0;
    ::SetTimer(nullptr, 0, 30, &Tick);
  }
};

// Records, in order, the Name of each component whose click or execute event fires, and how many
// times OnPopup ran.
struct TClicks {
  std::vector<std::string> Names;
  int Popups = 0;
  // In the action test the sender is the action, so the action's name is logged.
  void Click(TObject* sender) { Names.push_back(static_cast<TComponent*>(sender)->Name()); }
  void Popup(TObject*) { ++Popups; }
};

class MenuTest : public ::testing::Test {
protected:
  // Builds a menu under a borderless form, which owns the menu and every item: Open with Ctrl+O, a
  // separator, Recent with two sub-items, a checked item, a disabled one, a hidden one and Exit.
  // The letters after & are the keys the tests type.
  void SetUp() override {
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBounds(100, 100, 240, 160);
    menu = new TPopupMenu(&form);
    menu->OnPopup = TNotifyEvent::Bind<&TClicks::Popup>(&clicks);
    open = Add(menu->Items(), "OpenItem", "&Open");
    open->SetShortCut(TextToShortCut("Ctrl+O"));
    Add(menu->Items(), "Line1", "-");
    recent = Add(menu->Items(), "RecentItem", "&Recent");
    Add(recent, "First", "First");
    Add(recent, "Second", "Second");
    check = Add(menu->Items(), "CheckItem", "&Wrap lines");
    check->SetChecked(true);
    disabled = Add(menu->Items(), "DisabledItem", "&Gone");
    disabled->SetEnabled(false);
    hidden = Add(menu->Items(), "HiddenItem", "Hidden");
    hidden->SetVisible(false);
    exit = Add(menu->Items(), "ExitItem", "E&xit");
  }

  // The form, not the parent item, owns each item. parent->Add is what puts the item into the
  // tree, and every item logs its own click.
  TMenuItem* Add(TMenuItem* parent, const std::string& name, const std::string& caption) {
    auto* item = new TMenuItem(&form);
    item->SetName(name);
    item->SetCaption(caption);
    item->OnClick = TNotifyEvent::Bind<&TClicks::Click>(&clicks);
    parent->Add(item);
    return item;
  }

  TForm form{nullptr};
  TPopupMenu* menu = nullptr;
  TMenuItem *open, *recent, *check, *disabled, *hidden, *exit;
  TClicks clicks;
  // Filled by TMenuDriver::Read. Tests reset it to {} before arming again, because Read appends to
  // its lists.
  TShownMenu shown;
};

TEST_F(MenuTest, PopupShowsThePlatformMenuOfTheTree) {
  TMenuDriver::Arm(shown, {});
  menu->Popup(150, 150);
  // This is an ASSERT because indexing States below would go out of range if no menu was read.
  ASSERT_TRUE(shown.Seen);
  // There are six entries for seven items because HiddenItem is left out. Index 3 is Wrap lines, 4
  // is Gone and 5 is Exit.
  std::vector<std::string> expected{"&Open\tCtrl+O", "-", "&Recent", "&Wrap lines", "&Gone", "E&xit"};
  EXPECT_EQ(shown.Texts, expected);
  EXPECT_EQ(shown.SubMenuItems, 2);
  EXPECT_TRUE(shown.States[3] & MFS_CHECKED);
  EXPECT_TRUE(shown.States[4] & MFS_GRAYED);
  EXPECT_FALSE(shown.States[5] & (MFS_GRAYED | MFS_CHECKED));
  EXPECT_EQ(clicks.Popups, 1);
  EXPECT_EQ(menu->PopupPoint(), Point(150, 150));
  EXPECT_TRUE(clicks.Names.empty());  // cancelled
}

TEST_F(MenuTest, ChosenItemIsClickedAfterTheMenuCloses) {
  // 'x' is Exit's accelerator (E&xit). No other item uses it, so the menu picks Exit and closes at
  // once.
  TMenuDriver::Arm(shown, {{WM_CHAR, 'x'}});
  menu->Popup(150, 150);
  EXPECT_EQ(clicks.Names, std::vector<std::string>{"ExitItem"});
  EXPECT_EQ(::FindWindowA("#32768", nullptr) == nullptr || !::IsWindowVisible(::FindWindowA("#32768", nullptr)),
            true);
}

TEST_F(MenuTest, KeyboardReachesASubMenuItem) {
  // Down to "Open", down to "Recent" (the separator is skipped), into the
  // sub-menu, down to "Second", choose.
  TMenuDriver::Arm(shown, {{WM_KEYDOWN, VK_DOWN},
                           {WM_KEYDOWN, VK_DOWN},
                           {WM_KEYDOWN, VK_RIGHT},
                           {WM_KEYDOWN, VK_DOWN},
                           {WM_KEYDOWN, VK_RETURN}});
  menu->Popup(150, 150);
  ASSERT_EQ(clicks.Names.size(), 1u);
  EXPECT_EQ(clicks.Names[0], "Second");
}

// Popup builds the platform menu from the tree each time. The second menu therefore shows the new
// caption and lacks Recent, which deleting the item removed from its parent.
TEST_F(MenuTest, ChangedTreeShowsTheChangeNextTime) {
  TMenuDriver::Arm(shown, {});
  menu->Popup(150, 150);
  exit->SetCaption("&Quit");
  delete recent;
  shown = {};
  TMenuDriver::Arm(shown, {});
  menu->Popup(150, 150);
  EXPECT_EQ(shown.Texts, (std::vector<std::string>{"&Open\tCtrl+O", "-", "&Wrap lines", "&Gone", "&Quit"}));
}

TEST_F(MenuTest, ActionSuppliesAnItemAndRunsOnClick) {
  TActionList list(&form);
  auto* action = new TAction(&form);
  action->SetName("SaveAction");
  action->SetActionList(&list);
  action->SetCaption("&Save");
  action->SetShortCut(TextToShortCut("Ctrl+S"));
  action->SetOnExecute(TNotifyEvent::Bind<&TClicks::Click>(&clicks));
  // The item has an empty caption and no OnClick. The caption and shortcut shown can then only
  // come from the action, and the logged name only from the action's OnExecute.
  TMenuItem* save = Add(menu->Items(), "SaveItem", "");
  save->OnClick = {};
  save->SetAction(action);
  // 's' is the accelerator of &Save, the item just added last.
  TMenuDriver::Arm(shown, {{WM_CHAR, 's'}});
  menu->Popup(150, 150);
  ASSERT_TRUE(shown.Seen);
  EXPECT_EQ(shown.Texts.back(), "&Save\tCtrl+S");
  EXPECT_EQ(clicks.Names, std::vector<std::string>{"SaveAction"});
  // Disabling the action greys the item in the next menu.
  action->SetEnabled(false);
  // With no update handler, nothing can set Enabled again before the next menu reads it.
  action->OnUpdate = {};
  shown = {};
  TMenuDriver::Arm(shown, {});
  menu->Popup(150, 150);
  EXPECT_TRUE(shown.States.back() & MFS_GRAYED);
}

TEST_F(MenuTest, WindowedControlShowsItsContextMenu) {
  auto* panel = new TPanel(&form);
  panel->SetBounds(10, 10, 100, 80);
  panel->SetParent(&form);
  panel->SetPopupMenu(menu);
  form.Show();
  testing::Flush(form.Handle());
  // WM_CONTEXTMENU carries the point in screen coordinates, and the panel pops its PopupMenu
  // there. SendMessageA returns only after the menu loop ends, so the driver must be armed first.
  TMenuDriver::Arm(shown, {{WM_CHAR, 'o'}});
  ::SendMessageA(panel->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(panel->Handle()), MAKELPARAM(130, 130));
  EXPECT_TRUE(shown.Seen);
  EXPECT_EQ(menu->PopupComponent(), panel);
  EXPECT_EQ(menu->PopupPoint(), Point(130, 130));
  EXPECT_EQ(clicks.Names, std::vector<std::string>{"OpenItem"});
  // Freeing the panel clears PopupComponent, so the menu keeps no pointer to the freed control.
  delete panel;
  EXPECT_EQ(menu->PopupComponent(), nullptr);
}

// Stands in for a control's OnContextPopup. Where starts at (-5,-5), a value no test sends, so any
// call shows. Handle is the answer written into handled.
struct TContextHandler {
  TPoint Where{-5, -5};
  bool Handle = true;
  void Popup(TObject*, TPoint mousePos, bool& handled) {
    Where = mousePos;
    handled = Handle;
  }
};

TEST_F(MenuTest, HandledContextPopupKeepsTheMenuAwayAndKeyboardRequestsUseTheCorner) {
  auto* panel = new TPanel(&form);
  panel->SetBounds(10, 10, 100, 80);
  panel->SetParent(&form);
  panel->SetPopupMenu(menu);
  TContextHandler handler;
  panel->OnContextPopup = TContextPopupEvent::Bind<&TContextHandler::Popup>(&handler);
  form.Show();
  testing::Flush(form.Handle());
  ::SendMessageA(panel->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(panel->Handle()), MAKELPARAM(130, 125));
  // With the borderless form at (100,100) and the panel at (10,10) in it, the screen point
  // (130,125) becomes (20,15).
  EXPECT_EQ(handler.Where, Point(20, 15));  // the point in the panel's client area
  // The handler answered handled, so the menu was not shown and OnPopup did not run.
  EXPECT_EQ(clicks.Popups, 0);
  handler.Handle = false;
  // The second message sends (-1,-1), a request from the keyboard. The handler receives it
  // unchanged and declines, so the menu pops at the panel's client origin in screen coordinates.
  // The empty key list cancels it.
  TMenuDriver::Arm(shown, {});
  ::SendMessageA(panel->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(panel->Handle()), MAKELPARAM(-1, -1));
  EXPECT_EQ(handler.Where, Point(-1, -1));
  EXPECT_EQ(clicks.Popups, 1);
  TPoint corner = panel->ClientToScreen({0, 0});
  EXPECT_EQ(menu->PopupPoint(), corner);
}

TEST_F(MenuTest, RightClickOnAWindowlessControlShowsItsMenu) {
  auto* image = new TImage(&form);
  image->SetBounds(20, 20, 60, 40);
  image->SetParent(&form);
  image->SetPopupMenu(menu);
  form.Show();
  testing::Flush(form.Handle());
  // An image has no window, so the form gets the right-button messages at (30,30), inside the
  // image at (20,20) sized 60x40. The messages are posted, so PumpUntil runs the queue until
  // OnPopup fires.
  TMenuDriver::Arm(shown, {});
  ::PostMessageA(form.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(30, 30));
  ::PostMessageA(form.Handle(), WM_RBUTTONUP, 0, MAKELPARAM(30, 30));
  testing::PumpUntil([&] { return clicks.Popups > 0; });
  EXPECT_TRUE(shown.Seen);
  EXPECT_EQ(menu->PopupComponent(), image);
  // A right click beside it shows nothing: the form has no menu.
  ::PostMessageA(form.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(150, 120));
  ::PostMessageA(form.Handle(), WM_RBUTTONUP, 0, MAKELPARAM(150, 120));
  // (150,120) is beyond the image, which ends at (80,60). Flush runs the posted messages before
  // the count is checked.
  testing::Flush(form.Handle());
  EXPECT_EQ(clicks.Popups, 1);
}

TEST_F(MenuTest, FreedMenuLeavesTheControl) {
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetPopupMenu(menu);
  // Deleting the menu clears the panel's reference to it.
  delete menu;
  EXPECT_EQ(panel->PopupMenu(), nullptr);
}

TEST_F(MenuTest, MainMenuBarFollowsTheTreeAndRunsCommands) {
  TMainMenu bar(&form);
  TMenuItem* file = Add(bar.Items(), "FileItem", "&File");
  TMenuItem* quit = Add(file, "QuitItem", "&Quit");
  form.SetBorderStyle(TFormBorderStyle::bsSizeable);
  form.Show();
  // Attaching the bar to the form's window puts a platform menu on it. Items added later update
  // that menu at once, as the count of 2 shows.
  bar.SetWindowHandle(form.Handle());
  HMENU shownBar = ::GetMenu(form.Handle());
  ASSERT_NE(shownBar, nullptr);
  EXPECT_EQ(::GetMenuItemCount(shownBar), 1);
  Add(bar.Items(), "HelpItem", "&Help");
  EXPECT_EQ(::GetMenuItemCount(::GetMenu(form.Handle())), 2);
  ::SendMessageA(form.Handle(), WM_COMMAND, MAKEWPARAM(quit->Command(), 0), 0);
  // The WM_COMMAND carrying QuitItem's command id reaches the form, which runs that item's
  // OnClick.
  EXPECT_EQ(clicks.Names, std::vector<std::string>{"QuitItem"});
  // Detaching removes the platform menu from the window.
  bar.SetWindowHandle(nullptr);
  EXPECT_EQ(::GetMenu(form.Handle()), nullptr);
}

}  // namespace
}  // namespace kestrune
