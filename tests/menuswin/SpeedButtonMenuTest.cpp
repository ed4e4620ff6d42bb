// A speed button's drop-down menu run by the real pointer: clicked with
// SendInput, the themed pop-up menu opens below the button while the button
// shows its resting face, and a click in the menu runs the item after the
// button's own click.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "controls/win/TeSpeedButton.h"
#include "forms/menus/win/ItemView.h"
#include "forms/menus/win/PopupMenu.h"
#include "tests/menuswin/MenuTestFixture.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pump.h"

namespace kestrune::testing {
namespace {

TPoint Middle(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

struct TButtonClicks {
  int count = 0;
  std::vector<std::string>* menuClicks = nullptr;
  std::size_t menuClicksAtButtonClick = 0;
  void Click(TObject*) {
    ++count;
    menuClicksAtButtonClick = menuClicks->size();
  }
};

TEST_F(MenuTest, SpeedButtonDropDownOpensBelowTheButtonAndRunsTheChosenItem) {
  TTePopupMenu& menu = StandardMenu();
  auto* button = new TTeSpeedButton(form.get());
  button->SetParent(form.get());
  button->SetBounds(20, 20, 40, 29);
  button->SetDropDownMenu(&menu);
  TButtonClicks buttonClicks;
  buttonClicks.menuClicks = &clicks.clicked;
  button->OnClick = TNotifyEvent::Bind<&TButtonClicks::Click>(&buttonClicks);
  Flush(form->Handle());

  RECT opened{};
  TTeSpeedState stateWhileOpen = TTeSpeedState::Disabled;
  int buttonClicksWhileOpen = -1;
  TMenuProbe::Start({[&] {
    ::GetWindowRect(menu.OpenView()->ControlHandle(), &opened);
    stateWhileOpen = button->ButtonState();
    buttonClicksWhileOpen = buttonClicks.count;
    ClickAt(Middle(menu.OpenView()->ItemScreenRect(*menu.Items()->Items(4))));
  }});
  ClickAt(button->ClientToScreen({10, 10}));
  ASSERT_TRUE(PumpUntil([&] { return !clicks.clicked.empty(); }));

  const TPoint below = button->ClientToScreen({0, 29});
  EXPECT_EQ(opened.left, below.X);
  EXPECT_EQ(opened.top, below.Y);
  EXPECT_EQ(buttonClicksWhileOpen, 1);
  EXPECT_EQ(buttonClicks.menuClicksAtButtonClick, 0u);
  EXPECT_EQ(stateWhileOpen, TTeSpeedState::Up);
  EXPECT_EQ(clicks.clicked, std::vector<std::string>{"&Delta"});
  EXPECT_EQ(buttonClicks.count, 1);
  // Afterwards no press is left over on the button.
  Flush(form->Handle());
  EXPECT_NE(button->ButtonState(), TTeSpeedState::Down);
  EXPECT_EQ(VisiblePopupWindows(), 0);
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune::testing
