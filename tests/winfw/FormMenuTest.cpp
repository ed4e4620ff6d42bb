// A form's menu bar (its Menu) and its shortcut chain: a key going down is
// offered to the form's OnShortCut, then to its menu's shortcuts, and only
// then taken as a dialog key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTesting.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/Button.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/Menus.h"
#include "framework/win/WinClasses.h"

namespace kestrune {
namespace {

// Records events in order: a clicked component's name, or "form " plus the key's WParam for each
// key offered to the form's OnShortCut. handleShortCuts decides whether the form's handler reports
// the key as handled.
struct TLog {
  std::vector<std::string> entries;
  bool handleShortCuts = false;
  // The sender is cast without a check. Every sender bound here is a menu item or the button.
  void Click(TObject* sender) { entries.push_back(static_cast<TComponent*>(sender)->Name()); }
  void ShortCut(TMessage& message, bool& handled) {
    entries.push_back("form " + std::to_string(message.WParam));
    // While this is false, the key goes on to the menu's shortcuts and then to the dialog keys.
    handled = handleShortCuts;
  }
};

class FormMenuTest : public ::testing::Test {
protected:
  // Builds the tree File > Save (Ctrl+S) and Stop (Escape), plus a button marked Cancel. The menu
  // is not attached to the form until a test calls SetMenu, so each test chooses when the bar
  // exists.
  void SetUp() override {
    form.SetBounds(60, 60, 320, 200);
    bar = new TMainMenu(&form);
    file = Add(bar->Items(), "FileItem", "&File");
    save = Add(file, "SaveItem", "&Save");
    // The Escape item gets the bare VK_ESCAPE, with no modifier, so it competes with the cancel
    // button for the same key.
    save->SetShortCut(TextToShortCut("Ctrl+S"));
    escapeItem = Add(file, "StopItem", "S&top");
    escapeItem->SetShortCut(VK_ESCAPE);
    button = new TButton(&form);
    button->SetName("CancelButton");
    button->SetBounds(10, 10, 90, 25);
    button->SetCancel(true);
    button->SetParent(&form);
    button->OnClick = TNotifyEvent::Bind<&TLog::Click>(&log);
    form.OnShortCut = TShortCutEvent::Bind<&TLog::ShortCut>(&log);
  }

  // Each item is owned by the form and logs its name when clicked, so the log shows which items a
  // shortcut clicked.
  TMenuItem* Add(TMenuItem* parent, const std::string& name, const std::string& caption) {
    auto* item = new TMenuItem(&form);
    item->SetName(name);
    item->SetCaption(caption);
    item->OnClick = TNotifyEvent::Bind<&TLog::Click>(&log);
    parent->Add(item);
    return item;
  }

  // Waits until the button has focus, so that Press posts to the button's window. Then it clears
  // the log so that nothing from showing is counted.
  void ShowWithFocus() {
    form.Show();
    ASSERT_TRUE(testing::PumpUntil([&] { return button->Focused(); }));
    log.entries.clear();
  }

  // A key pressed where the focus is, through the application's loop.
  void Press(WPARAM key, bool ctrl = false) {
    // held stays alive until Press returns, so the Ctrl state it sets covers ProcessMessages,
    // where the posted keys are handled.
    testing::TModifiersHeld held(ctrl, false);
    HWND focus = ::GetFocus();
    ::PostMessageA(focus, WM_KEYDOWN, key, 1);
    ::PostMessageA(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    // Both messages are dispatched here. The key-up lParam 0xC0000001 sets the transition and
    // previous-state bits with a repeat count of 1, as a real release does.
    Application().ProcessMessages();
  }

  TLog log;  // outlives the form
  TForm form{nullptr};
  TMainMenu* bar = nullptr;
  TMenuItem *file = nullptr, *save = nullptr, *escapeItem = nullptr;
  TButton* button = nullptr;
};

// SetMenu is called before the window exists. The shown bar has one top-level item, File.
// RecreateWnd followed by HandleNeeded builds a new window that must get the bar again. Deleting
// the bar must clear both the form's Menu and the window's menu.
TEST_F(FormMenuTest, MenuShowsAsTheBarAndGoesWithTheMenu) {
  form.SetMenu(bar);  // before the window exists
  form.Show();
  HMENU shown = ::GetMenu(form.Handle());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(::GetMenuItemCount(shown), 1);
  // The bar survives the window being made anew.
  form.RecreateWnd();
  form.HandleNeeded();
  ASSERT_NE(::GetMenu(form.Handle()), nullptr);
  EXPECT_EQ(::GetMenuItemCount(::GetMenu(form.Handle())), 1);
  delete bar;
  EXPECT_EQ(form.Menu(), nullptr);
  EXPECT_EQ(::GetMenu(form.Handle()), nullptr);
}

// Setting the bar on a shown form keeps the window's size, so the bar takes its height from the
// client area. Clearing it must also release the bar's handle.
TEST_F(FormMenuTest, MenuSetOnAShownFormAndCleared) {
  form.Show();
  EXPECT_EQ(::GetMenu(form.Handle()), nullptr);
  const int clientWithoutBar = form.ClientHeight();
  form.SetMenu(bar);
  ASSERT_NE(::GetMenu(form.Handle()), nullptr);
  EXPECT_LT(form.ClientHeight(), clientWithoutBar);  // the bar takes room
  form.SetMenu(nullptr);
  EXPECT_EQ(::GetMenu(form.Handle()), nullptr);
  EXPECT_EQ(bar->WindowHandle(), nullptr);
}

// 'S' is 83, so the form's handler logs "form 83" first. The shortcut then clicks File before
// Save. Without Ctrl the key reaches only the form's handler.
TEST_F(FormMenuTest, MenuShortCutClicksItsItem) {
  form.SetMenu(bar);
  ShowWithFocus();
  Press('S', true);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"form 83", "FileItem", "SaveItem"}));
  log.entries.clear();
  Press('S');  // no Ctrl: not the shortcut
  EXPECT_EQ(log.entries, std::vector<std::string>{"form 83"});
}

// Before the menu is set, Escape goes to the form's handler and then the cancel button. Once the
// menu is set, its Escape item takes the key and the button is not clicked. With handleShortCuts
// true, only the form's entries appear for either key.
TEST_F(FormMenuTest, ShortCutsComeBeforeDialogKeys) {
  ShowWithFocus();
  Press(VK_ESCAPE);  // no menu yet: the cancel button takes Escape
  EXPECT_EQ(log.entries, (std::vector<std::string>{"form 27", "CancelButton"}));
  log.entries.clear();
  form.SetMenu(bar);
  Press(VK_ESCAPE);  // the menu's Escape item comes first
  EXPECT_EQ(log.entries, (std::vector<std::string>{"form 27", "FileItem", "StopItem"}));
  log.entries.clear();
  log.handleShortCuts = true;  // the form's handler keeps the key from both
  Press(VK_ESCAPE);
  Press('S', true);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"form 27", "form 83"}));
}

// Menu = MainMenu1 names a component that appears later in the same description, yet after reading
// Menu() must point at it. The ShortCut value is stored as a number.
const char* const kMenuDescription = R"(object Form1: TForm
  Left = 20
  Top = 20
  Width = 300
  Height = 200
  Caption = 'Menu'
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    object FileItem: TMenuItem
      Caption = '&File'
      object SaveItem: TMenuItem
        Caption = '&Save'
        ShortCut = 16467
      end
    end
    object EditItem: TMenuItem
      Caption = '&Edit'
    end
  end
end
)";

TEST(FormMenuDescriptionTest, MenuIsReadFromADescription) {
  RegisterCoreClasses();
  RegisterWinClasses();
  TForm described(nullptr);
  TReadOnlyMemoryStream stream(kMenuDescription, std::char_traits<char>::length(kMenuDescription));
  ReadForm(described, stream);
  auto* menu = dynamic_cast<TMainMenu*>(described.FindComponent("MainMenu1"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(described.Menu(), menu);
  described.Show();
  HMENU shown = ::GetMenu(described.Handle());
  ASSERT_NE(shown, nullptr);
  // File and Edit are both top-level items under MainMenu1, hence a count of 2.
  EXPECT_EQ(::GetMenuItemCount(shown), 2);
}

}  // namespace
}  // namespace kestrune
