// The themed speed button on a real form: latching in a group (also before
// the parent's window exists), AllowAllUp, the auto-repeat driven by hand
// (a throwing OnClick stops it), a press cancelled by capture loss, the
// chevron, the menus a release opens and where, and the tool-button states
// a recording theme is asked for, and the parent showing around a
// transparent one.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "controls/win/TeSpeedButton.h"
#include "engine/ThemeManager.h"
#include "framework/core/Messages.h"
#include "framework/win/Form.h"
#include "framework/win/Menus.h"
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

TEST_F(TeSpeedButtonTest, SpinCaptionsDrawOnlyTheThemesSpinPart) {
  std::vector<TRecordingTheme::TCall> calls;
  TRecordingTheme::log = &calls;
  SetCurrentTheme(std::make_unique<TRecordingTheme>());
  TTeSpeedButton& b = *buttons[0];
  // Only this button paints.
  buttons[1]->SetVisible(false);
  buttons[2]->SetVisible(false);
  struct TCase {
    const char16_t* caption;
    int kind;  // -1: an ordinary tool button
  };
  const TCase cases[] = {{u"btn_up_54354353", 4},
                         {u"btn_down_54354353", 5},
                         {u"btn_left_54354353", 6},
                         {u"btn_right_54354353", 7},
                         {u"btn_up", -1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.kind);
    b.SetCaption(c.caption);
    b.SetEnabled(false);
    calls.clear();
    form.Repaint();
    std::vector<TRecordingTheme::TCall> mine;
    for (const auto& call : calls) {
      if (call.Rect == Rect(0, 0, 29, 29)) mine.push_back(call);
    }
    ASSERT_EQ(mine.size(), 1u);
    if (c.kind < 0) {
      EXPECT_EQ(mine[0].Op, "tool");
    } else {
      EXPECT_EQ(mine[0].Op, "face");
      EXPECT_EQ(mine[0].Kind, c.kind);
      EXPECT_EQ(mine[0].State, 3);  // disabled
    }
    b.SetEnabled(true);
  }
  RemoveCurrentTheme();
  TRecordingTheme::log = nullptr;
}

TEST_F(TeSpeedButtonTest, DoubleClickIsToldOnlyToADownButton) {
  struct TCase {
    const char* name;
    int groupIndex;
    int dblClicks;  // a group button is down after the first click
  };
  const TCase cases[] = {{"plain", 0, 0}, {"in a group", 1, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTeSpeedButton& b = *buttons[1];
    b.SetGroupIndex(c.groupIndex);
    TClicks dbl;
    b.OnDblClick = TNotifyEvent::Bind<&TClicks::Click>(&dbl);
    clicks = {};
    Press(1);
    Release(1);
    const TRect r = b.BoundsRect();
    ::PostMessageA(form.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(r.Left + 5, r.Top + 5));
    testing::Flush(form.Handle());
    Release(1);
    EXPECT_EQ(dbl.count, c.dblClicks);
    EXPECT_EQ(clicks.count, 2);
    b.OnDblClick = {};
  }
}

// A menu that only records where and when it was asked to open.
class TRecordingMenu : public TPopupMenu {
public:
  TRecordingMenu(TComponent* owner, const TTeSpeedButton& button, const TClicks& clicks)
      : TPopupMenu(owner), button_(button), clicks_(clicks) {}
  void Popup(int x, int y) override {
    points.push_back({x, y});
    clicksBefore = clicks_.count;
    stateAtPopup = button_.ButtonState();
  }
  std::vector<TPoint> points;
  int clicksBefore = -1;
  SS stateAtPopup = SS::Disabled;

private:
  const TTeSpeedButton& button_;
  const TClicks& clicks_;
};

TEST_F(TeSpeedButtonTest, MenusOpenWhereThePositionAndAlignmentSay) {
  struct TCase {
    const char* name;
    bool chevron;
    TTeChevronPos position;
    TPopupAlignment alignment;
    TPoint at;  // in the button's client coordinates; its size is 43 x 29 with a chevron
  };
  const TCase cases[] = {
      {"drop-down", false, TTeChevronPos::dmpRight, TPopupAlignment::paRight, {0, 29}},
      {"chevron below, left", true, TTeChevronPos::dmpBottom, TPopupAlignment::paLeft, {0, 29}},
      {"chevron below, right", true, TTeChevronPos::dmpBottom, TPopupAlignment::paRight, {44, 29}},
      {"chevron below, centre", true, TTeChevronPos::dmpBottom, TPopupAlignment::paCenter, {21, 29}},
      {"chevron right, left", true, TTeChevronPos::dmpRight, TPopupAlignment::paLeft, {43, -1}},
      {"chevron right, right", true, TTeChevronPos::dmpRight, TPopupAlignment::paRight, {-1, -1}},
      {"chevron right, centre", true, TTeChevronPos::dmpRight, TPopupAlignment::paCenter, {21, 29}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTeSpeedButton& b = *buttons[0];
    b.SetShowChevron(c.chevron);
    b.SetMenuPosition(c.position);
    auto* dropDown = new TRecordingMenu(&form, b, clicks);
    auto* chevron = new TRecordingMenu(&form, b, clicks);
    chevron->SetAlignment(c.alignment);
    dropDown->SetAlignment(c.alignment);
    b.SetDropDownMenu(dropDown);
    b.SetChevronMenu(chevron);
    clicks = {};
    const int x = c.chevron ? 35 : 5;
    Press(0, x);
    Release(0, x);
    TRecordingMenu& shown = c.chevron ? *chevron : *dropDown;
    const TRecordingMenu& other = c.chevron ? *dropDown : *chevron;
    const TRect bounds = b.BoundsRect();
    const TPoint expected = form.ClientToScreen({bounds.Left + c.at.X, bounds.Top + c.at.Y});
    ASSERT_EQ(shown.points.size(), 1u);
    EXPECT_EQ(shown.points[0].X, expected.X);
    EXPECT_EQ(shown.points[0].Y, expected.Y);
    EXPECT_TRUE(other.points.empty());
    // The drop-down follows the click; the chevron's menu comes without one.
    EXPECT_EQ(shown.clicksBefore, c.chevron ? 0 : 1);
    EXPECT_EQ(clicks.count, c.chevron ? 0 : 1);
    // Under the open menu the button shows its resting face, not the press.
    EXPECT_EQ(shown.stateAtPopup, SS::Up);
    EXPECT_EQ(b.ButtonState(), SS::Up);
    delete dropDown;
    delete chevron;
    EXPECT_EQ(b.DropDownMenu(), nullptr);
    EXPECT_EQ(b.ChevronMenu(), nullptr);
    b.SetShowChevron(false);
  }
  // A release without menus opens nothing and clicks once.
  clicks = {};
  Press(0);
  Release(0);
  EXPECT_EQ(clicks.count, 1);
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

// Without a tool-bar object in the theme, a transparent speed button leaves
// its parent's background around its face, an opaque one (the creation
// value) fills its rectangle with its colour first.
TEST_F(TeSpeedButtonTest, TransparentLetsTheParentsBackgroundShowThrough) {
  RemoveCurrentTheme();
  form.SetColor(clYellow);
  const std::uint32_t yellow = 0xFFFF00;
  const std::uint32_t face = testing::ScreenRgb(clBtnFace);
  buttons[0]->SetTransparent(true);
  buttons[2]->SetColor(clTeal);
  EXPECT_FALSE(buttons[1]->Transparent());
  for (TTeSpeedButton* b : buttons) b->Perform(CM_MOUSELEAVE);
  const testing::TPixels p = testing::PaintIntoMemory(form, 200, 60, true);
  const TPoint probes[] = {{1, 1}, {14, 14}, {27, 27}, {2, 25}};
  for (const TPoint probe : probes) {
    SCOPED_TRACE(::testing::Message() << probe.X << ", " << probe.Y);
    EXPECT_EQ(p.At(10 + probe.X, 10 + probe.Y), yellow);
    EXPECT_EQ(p.At(50 + probe.X, 10 + probe.Y), face);
    EXPECT_EQ(p.At(90 + probe.X, 10 + probe.Y), testing::ScreenRgb(clTeal));
  }
  // Outside the buttons the form's own colour.
  EXPECT_EQ(p.At(5, 5), yellow);
  EXPECT_EQ(p.At(45, 45), yellow);
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
