// The themed speed button on a real form: latching in a group (also before
// the parent's window exists), AllowAllUp, the auto-repeat driven by hand
// (a throwing OnClick stops it), a press cancelled by capture loss, the
// chevron, and the tool-button states a recording theme is asked for.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "controls/win/TeSpeedButton.h"
#include "engine/ThemeManager.h"
#include "framework/core/Messages.h"
#include "framework/win/Form.h"
#include "tests/controlswin/ClickControlTesting.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using SS = TTeSpeedState;
using testing::TClicks;
using testing::TRecordingTheme;

struct TThrower {
  void Click(TObject*) { throw std::runtime_error("click failed"); }
};

class TeSpeedButtonTest : public ::testing::Test {
protected:
  void SetUp() override {
    testing::PrepareForm(form, 200, 60);
    for (int i = 0; i < 3; ++i) {
      buttons[i] = new TTeSpeedButton(&form);
      buttons[i]->SetParent(&form);
      buttons[i]->SetBounds(10 + 40 * i, 10, 29, 29);
      buttons[i]->OnClick = TNotifyEvent::Bind<&TClicks::Click>(&clicks);
    }
    form.Show();
    testing::Flush(form.Handle());
  }

  // A press and release on the form at a button's (x, y).
  void Press(int index, int x = 5, int y = 5) {
    const TRect b = buttons[index]->BoundsRect();
    ::PostMessageA(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(b.Left + x, b.Top + y));
    testing::Flush(form.Handle());
  }
  void Release(int index, int x = 5, int y = 5) {
    const TRect b = buttons[index]->BoundsRect();
    ::PostMessageA(form.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(b.Left + x, b.Top + y));
    testing::Flush(form.Handle());
  }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
  TTeSpeedButton* buttons[3] = {};
  TClicks clicks;
};

TEST(TeSpeedButtonDefaultsTest, CreationValues) {
  TTeSpeedButton b(nullptr);
  EXPECT_EQ(b.Width(), 29);
  EXPECT_EQ(b.Height(), 29);
  EXPECT_TRUE(b.Flat());
  EXPECT_EQ(b.Margin(), -1);
  EXPECT_EQ(b.Spacing(), 4);
  EXPECT_TRUE(b.ShowCaption());
  EXPECT_FALSE(b.ShowChevron());
  EXPECT_EQ(b.ButtonState(), SS::Up);
  b.SetShowChevron(true);
  EXPECT_EQ(b.Width(), 43);
}

TEST_F(TeSpeedButtonTest, AGroupLatchesOneButton) {
  for (TTeSpeedButton* b : buttons) b->SetGroupIndex(1);
  Press(0);
  EXPECT_EQ(buttons[0]->ButtonState(), SS::Down);
  Release(0);
  EXPECT_TRUE(buttons[0]->Down());
  EXPECT_EQ(buttons[0]->ButtonState(), SS::Latched);
  Press(1);
  Release(1);
  EXPECT_FALSE(buttons[0]->Down());
  EXPECT_EQ(buttons[0]->ButtonState(), SS::Up);
  EXPECT_TRUE(buttons[1]->Down());
  EXPECT_EQ(clicks.count, 2);
  // Clicking the latched one keeps it down; with AllowAllUp it comes up.
  Press(1);
  Release(1);
  EXPECT_TRUE(buttons[1]->Down());
  buttons[2]->SetAllowAllUp(true);
  buttons[2]->SetDown(true);  // the whole group takes its AllowAllUp
  EXPECT_FALSE(buttons[1]->Down());
  Press(2);
  Release(2);
  EXPECT_FALSE(buttons[2]->Down());
  EXPECT_EQ(clicks.count, 4);
}

TEST(TeSpeedButtonGroupTest, DownBeforeTheParentsWindowExists) {
  TForm host(nullptr);
  TTeSpeedButton* b[2];
  for (auto*& button : b) {
    button = new TTeSpeedButton(&host);
    button->SetParent(&host);
    button->SetGroupIndex(1);
    button->SetDown(true);
  }
  EXPECT_FALSE(host.HandleAllocated());
  EXPECT_FALSE(b[0]->Down());
  EXPECT_TRUE(b[1]->Down());
  EXPECT_EQ(b[1]->ButtonState(), SS::Latched);
}

TEST_F(TeSpeedButtonTest, ReleaseOutsideDoesNotClick) {
  Press(0);
  Release(0, 35, 5);
  EXPECT_EQ(clicks.count, 0);
  EXPECT_EQ(buttons[0]->ButtonState(), SS::Up);
}

TEST_F(TeSpeedButtonTest, AutoRepeatByHand) {
  TTeSpeedButton& b = *buttons[0];
  b.SetAllowTimer(true);
  b.RepeatTick();
  EXPECT_EQ(clicks.count, 0);  // no press, no repeat
  Press(0);
  ASSERT_TRUE(b.Repeating());
  // Ticks are synchronous: no timer message can come between these lines.
  const int before = clicks.count;
  b.RepeatTick();
  EXPECT_EQ(clicks.count, before + 1);
  b.RepeatTick();
  EXPECT_EQ(clicks.count, before + 2);
  Release(0);
  EXPECT_FALSE(b.Repeating());
  const int after = clicks.count;
  b.RepeatTick();
  EXPECT_EQ(clicks.count, after);

  // A throwing click stops the repeat and reaches the caller once.
  TThrower thrower;
  b.OnClick = TNotifyEvent::Bind<&TThrower::Click>(&thrower);
  Press(0);
  ASSERT_TRUE(b.Repeating());
  EXPECT_THROW(b.RepeatTick(), std::runtime_error);
  EXPECT_FALSE(b.Repeating());
  EXPECT_NO_THROW(b.RepeatTick());
  b.OnClick = {};
  Release(0, 35, 5);
}

TEST_F(TeSpeedButtonTest, CaptureLossCancelsThePress) {
  TTeSpeedButton& b = *buttons[0];
  b.SetAllowTimer(true);
  Press(0);
  ASSERT_EQ(b.ButtonState(), SS::Down);
  b.Perform(CM_CAPTURELOST);
  EXPECT_EQ(b.ButtonState(), SS::Up);
  EXPECT_FALSE(b.Repeating());
  Release(0);
  EXPECT_EQ(clicks.count, 0);
}

TEST_F(TeSpeedButtonTest, ChevronPressIsNoClick) {
  TTeSpeedButton& b = *buttons[2];
  b.SetShowChevron(true);
  TClicks chevron;
  b.OnChevronClick = TNotifyEvent::Bind<&TClicks::Click>(&chevron);
  Press(2, 35, 5);
  EXPECT_EQ(b.ButtonState(), SS::ChevronPressed);
  EXPECT_EQ(chevron.count, 1);
  Release(2, 35, 5);
  EXPECT_EQ(b.ButtonState(), SS::Up);
  EXPECT_EQ(clicks.count, 0);
}

TEST_F(TeSpeedButtonTest, ToolButtonStatesPassedToTheTheme) {
  std::vector<TRecordingTheme::TCall> calls;
  TRecordingTheme::log = &calls;
  SetCurrentTheme(std::make_unique<TRecordingTheme>());
  TTeSpeedButton& b = *buttons[0];
  b.SetCaption(u"Go");
  b.SetGroupIndex(1);
  struct TCase {
    const char* name;
    void (*set)(TTeSpeedButton&);
    int state;
  };
  const TCase cases[] = {
      {"up", [](TTeSpeedButton& s) { s.Perform(CM_MOUSELEAVE); }, 0},
      {"hot", [](TTeSpeedButton& s) { s.Perform(CM_MOUSEENTER); }, 1},
      {"latched, hot", [](TTeSpeedButton& s) { s.SetDown(true); }, 6},
      {"latched", [](TTeSpeedButton& s) { s.Perform(CM_MOUSELEAVE); }, 5},
      {"disabled", [](TTeSpeedButton& s) { s.SetEnabled(false); }, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(b);
    calls.clear();
    form.Repaint();
    std::vector<TRecordingTheme::TCall> mine;
    for (const auto& call : calls) {
      if (call.Rect == Rect(0, 0, 29, 29) || call.Op == "tooltext") mine.push_back(call);
    }
    ASSERT_FALSE(mine.empty());
    EXPECT_EQ(mine[0].Op, "tool");
    EXPECT_EQ(mine[0].Kind, 0);  // the button part, no chevron
    EXPECT_EQ(mine[0].State, c.state);
  }
  RemoveCurrentTheme();
  TRecordingTheme::log = nullptr;
}

}  // namespace
}  // namespace kestrune
