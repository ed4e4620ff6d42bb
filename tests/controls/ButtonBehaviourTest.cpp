// The clickable controls' answers to the mouse and the keyboard, without
// windows: press tracking, Space presses, cancelled presses, the speed
// button's states through press and release, group latching and the
// auto-repeat's intervals.
#include <gtest/gtest.h>

#include <array>

#include "controls/ButtonBehaviour.h"

namespace kestrune {

namespace {

using SS = TTeSpeedState;
using PE = TTePressEnd;

// Three hit tests are checked on the edges of a 75 x 25 client. Release accepts only 0..74 by
// 0..24. Move also accepts the row y == 25 but not the column x == 75. Check release accepts both
// x == 75 and y == 25. All three reject one pixel past those lines and any negative coordinate.
TEST(ButtonBehaviourTest, InsideTests) {
  const TSize client{75, 25};
  struct TCase {
    TPoint p;
    bool move, release, check;
  };
  // Each row gives a point and the expected answers from the move, release and check-release
  // tests, in that order.
  const TCase cases[] = {
      {{0, 0}, true, true, true},       {{74, 24}, true, true, true},    {{75, 10}, false, false, true},
      {{10, 25}, true, false, true},    {{76, 10}, false, false, false}, {{-1, 10}, false, false, false},
      {{10, -1}, false, false, false},  {{10, 26}, false, false, false},
  };
  for (const TCase& c : cases) {
    // The loop shares its assertions, so the trace labels a failure with the point that caused it.
    SCOPED_TRACE(testing::Message() << c.p.X << ", " << c.p.Y);
    EXPECT_EQ(InsideForButtonMove(c.p, client), c.move);
    EXPECT_EQ(InsideForButtonRelease(c.p, client), c.release);
    EXPECT_EQ(InsideForCheckRelease(c.p, client), c.check);
  }
}

// MouseMove returns true only when the pressed look flips, so its result tells the caller whether
// to repaint. Dragging out clears Pressed, and coming back while tracking sets it again.
TEST(ButtonBehaviourTest, DragOutAndBack) {
  TTeButtonPress press;
  press.MouseDown();
  EXPECT_TRUE(press.Pressed());
  EXPECT_FALSE(press.MouseMove(true));  // no change, no repaint
  EXPECT_TRUE(press.MouseMove(false));
  EXPECT_FALSE(press.Pressed());
  EXPECT_TRUE(press.MouseMove(true));  // back in: pressed again
  EXPECT_TRUE(press.Pressed());
  EXPECT_TRUE(press.MouseMove(false));
  EXPECT_EQ(press.MouseUp(false), PE::kpeReleased);  // released outside: no click
  EXPECT_FALSE(press.Pressed());
  // Mouse up ends tracking wherever it lands, so later moves and ups are ignored.
  EXPECT_FALSE(press.Tracking());
  EXPECT_FALSE(press.MouseMove(true));  // no longer tracking
  EXPECT_EQ(press.MouseUp(true), PE::kpeNone);
}

// Mouse down, then mouse up inside with no move in between, is the shortest path to a click.
TEST(ButtonBehaviourTest, ReleaseInsideClicks) {
  TTeButtonPress press;
  press.MouseDown();
  EXPECT_EQ(press.MouseUp(true), PE::kpeClicked);
  EXPECT_FALSE(press.Pressed());
}

// A Space release clicks only when the same control saw the matching Space press. Each press gives
// at most one click.
TEST(ButtonBehaviourTest, SpaceClicksOnlyAfterItsOwnPress) {
  TTeButtonPress press;
  // A Space release whose press went to another control.
  EXPECT_EQ(press.SpaceUp(), PE::kpeNone);
  EXPECT_FALSE(press.Pressed());
  press.SpaceDown();
  EXPECT_TRUE(press.Pressed());
  EXPECT_EQ(press.SpaceUp(), PE::kpeClicked);
  EXPECT_FALSE(press.Pressed());
  EXPECT_EQ(press.SpaceUp(), PE::kpeNone);  // auto-repeat ups do not click again
}

// Each row starts a mouse press, a Space press or both. Cancel returns true while anything is held
// and clears every press at once. Afterwards neither kind of release clicks, and a second Cancel
// has nothing to end.
TEST(ButtonBehaviourTest, CancelEndsEveryPressWithoutClick) {
  struct TCase {
    bool mouse, space;
  };
  const TCase cases[] = {{true, false}, {false, true}, {true, true}};
  for (const TCase& c : cases) {
    TTeButtonPress press;
    if (c.mouse) press.MouseDown();
    if (c.space) press.SpaceDown();
    EXPECT_TRUE(press.Cancel());
    EXPECT_FALSE(press.Pressed());
    EXPECT_EQ(press.MouseUp(true), PE::kpeNone);
    EXPECT_EQ(press.SpaceUp(), PE::kpeNone);
    EXPECT_FALSE(press.Cancel());  // nothing left to cancel
  }
}

// Mouse and Space presses are kept apart. A mouse release outside ends only the mouse press, so
// Pressed stays true until the Space release, which still clicks.
TEST(ButtonBehaviourTest, MouseReleaseKeepsASpacePress) {
  TTeButtonPress press;
  press.SpaceDown();
  press.MouseDown();
  EXPECT_EQ(press.MouseUp(false), PE::kpeReleased);
  EXPECT_TRUE(press.Pressed());
  EXPECT_EQ(press.SpaceUp(), PE::kpeClicked);
  EXPECT_FALSE(press.Pressed());
}

// Each row presses a speed button, then releases it, checking State after each step, the final
// Down and the release result. The result is compared as a whole. In these rows its first flag
// marks a chevron press, even when released outside. Its second flag marks a release inside the
// button part. Its last flag is set exactly when Down changed. Rows released outside expect a
// default-constructed result.
TEST(ButtonBehaviourTest, SpeedPressAndRelease) {
  struct TCase {
    const char* name;
    TTeSpeedButtonModel start;
    bool inChevron, releaseInside;
    SS pressed, released;
    bool down;
    TTeSpeedRelease result;
  };
  // Each start model builds on the one before. plain is hot, grouped joins group 1, latched is
  // down and resting Latched, and latchedAllUp may also be raised.
  TTeSpeedButtonModel plain;
  plain.Hot = true;
  TTeSpeedButtonModel grouped = plain;
  grouped.GroupIndex = 1;
  TTeSpeedButtonModel latched = grouped;
  latched.Down = true;
  latched.State = SS::Latched;
  TTeSpeedButtonModel latchedAllUp = latched;
  latchedAllUp.AllowAllUp = true;
  const TCase cases[] = {
      {"plain click", plain, false, true, SS::Down, SS::Up, false, {false, true, false}},
      {"plain released outside", plain, false, false, SS::Down, SS::Up, false, {}},
      {"group latches", grouped, false, true, SS::Down, SS::Latched, true, {false, true, true}},
      {"latched stays latched", latched, false, true, SS::Down, SS::Latched, true, {false, true, false}},
      {"latched, all up allowed", latchedAllUp, false, true, SS::Down, SS::Up, false, {false, true, true}},
      {"latched released outside", latched, false, false, SS::Down, SS::Latched, true, {}},
      {"chevron", plain, true, true, SS::ChevronPressed, SS::Up, false, {true, false, false}},
      {"chevron of a latched one", latched, true, false, SS::ChevronPressed, SS::Latched, true, {true, false, false}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTeSpeedButtonModel model = c.start;
    // The press reports which part was hit, and then State shows Down or ChevronPressed while
    // MouseDown is set.
    EXPECT_EQ(SpeedPress(model, c.inChevron), c.inChevron ? TTeSpeedPress::kspChevron : TTeSpeedPress::kspButton);
    EXPECT_EQ(model.State, c.pressed);
    EXPECT_TRUE(model.MouseDown);
    EXPECT_EQ(SpeedRelease(model, c.releaseInside), c.result);
    EXPECT_EQ(model.State, c.released);
    EXPECT_EQ(model.Down, c.down);
    EXPECT_FALSE(model.MouseDown);
  }
}

// Pressing a disabled button changes nothing: no MouseDown is set, and State stays Up.
TEST(ButtonBehaviourTest, DisabledSpeedButtonIgnoresPress) {
  TTeSpeedButtonModel model;
  SpeedSetEnabled(model, false);
  EXPECT_EQ(SpeedPress(model, false), TTeSpeedPress::kspIgnored);
  EXPECT_FALSE(model.MouseDown);
  EXPECT_EQ(model.State, SS::Up);
}

// While held, the button in group 2 shows Up when dragged out and Down again when dragged back.
// Cancel returns true only while a press is held, and it restores Up and clears MouseDown.
TEST(ButtonBehaviourTest, SpeedEnterLeaveAndCancel) {
  TTeSpeedButtonModel model;
  model.GroupIndex = 2;
  SpeedPress(model, false);
  SpeedLeave(model);
  EXPECT_EQ(model.State, SS::Up);
  SpeedEnter(model);  // dragged back in while the button is held
  EXPECT_EQ(model.State, SS::Down);
  EXPECT_TRUE(SpeedCancel(model));
  EXPECT_EQ(model.State, SS::Up);
  EXPECT_FALSE(model.MouseDown);
  EXPECT_FALSE(SpeedCancel(model));
  // Leaving keeps a chevron press; a down button in a group rests latched.
  SpeedPress(model, true);
  SpeedLeave(model);
  EXPECT_EQ(model.State, SS::ChevronPressed);
  // The chevron press is cancelled first so SpeedSetDown starts from a released button.
  SpeedCancel(model);
  SpeedSetDown(model, true);
  SpeedEnter(model);
  SpeedLeave(model);
  EXPECT_EQ(model.State, SS::Latched);
}

// SpeedSetDown returns whether Down changed, so setting false on a fresh model returns false.
// Outside a group, a down button shows Down only while hot. Joining group 1 turns Down into
// Latched, and leaving the group shows Up.
TEST(ButtonBehaviourTest, SetDownAndGroupIndex) {
  TTeSpeedButtonModel model;
  EXPECT_FALSE(SpeedSetDown(model, false));
  model.Hot = true;
  EXPECT_TRUE(SpeedSetDown(model, true));
  EXPECT_EQ(model.State, SS::Down);  // down outside a group, hot
  SpeedSetGroupIndex(model, 1);
  EXPECT_EQ(model.State, SS::Latched);
  SpeedSetGroupIndex(model, 0);
  EXPECT_EQ(model.State, SS::Up);
  model.Hot = false;
  // Down is cleared and set again so the state is recomputed with Hot now false.
  SpeedSetDown(model, false);
  SpeedSetDown(model, true);
  EXPECT_EQ(model.State, SS::Up);  // down outside a group, not hot
  EXPECT_TRUE(SpeedSetDown(model, false));
}

// All four buttons are set down with no sibling list, so group 1 starts with three down.
// SpeedLatchGroup keeps the given button down and raises its group siblings. It returns how many
// it raised, here buttons 0 and 2, and not the kept button itself. It also copies AllowAllUp
// across group 1 only. Button 3 in group 2 keeps its Down and AllowAllUp.
TEST(ButtonBehaviourTest, GroupLatching) {
  std::array<TTeSpeedButtonModel, 4> buttons{};
  buttons[0].GroupIndex = buttons[1].GroupIndex = buttons[2].GroupIndex = 1;
  buttons[3].GroupIndex = 2;
  // Down set before any window exists: still only one of the group down.
  for (TTeSpeedButtonModel& b : buttons) SpeedSetDown(b, true);
  std::array<TTeSpeedButtonModel*, 4> siblings{&buttons[0], &buttons[1], &buttons[2], &buttons[3]};
  buttons[1].AllowAllUp = true;
  EXPECT_EQ(SpeedLatchGroup(siblings, buttons[1]), 2);
  EXPECT_FALSE(buttons[0].Down);
  EXPECT_TRUE(buttons[1].Down);
  EXPECT_FALSE(buttons[2].Down);
  EXPECT_EQ(buttons[0].State, SS::Up);
  EXPECT_TRUE(buttons[3].Down);  // another group
  EXPECT_TRUE(buttons[0].AllowAllUp);
  EXPECT_TRUE(buttons[2].AllowAllUp);
  EXPECT_FALSE(buttons[3].AllowAllUp);
  // Nothing is left to raise in group 1, so a repeat call returns 0.
  EXPECT_EQ(SpeedLatchGroup(siblings, buttons[1]), 0);
}

// Tick fires a repeat click only when the timer is started, the bool argument is true and the
// model shows Down. The first interval is kFirstDelay and later ones kRepeatDelay. Stop followed
// by Start returns to kFirstDelay.
TEST(ButtonBehaviourTest, AutoRepeat) {
  TTeRepeatTimer timer;
  TTeSpeedButtonModel model;
  EXPECT_FALSE(timer.Tick(model, true));  // not started
  SpeedPress(model, false);
  timer.Start();
  EXPECT_EQ(timer.Interval(), TTeRepeatTimer::kFirstDelay);
  EXPECT_TRUE(timer.Tick(model, true));
  EXPECT_EQ(timer.Interval(), TTeRepeatTimer::kRepeatDelay);
  EXPECT_FALSE(timer.Tick(model, false));  // capture lost: no click
  SpeedLeave(model);
  EXPECT_FALSE(timer.Tick(model, true));  // dragged out: state 0
  SpeedEnter(model);
  EXPECT_TRUE(timer.Tick(model, true));
  timer.Stop();
  EXPECT_FALSE(timer.Tick(model, true));
  timer.Start();
  EXPECT_EQ(timer.Interval(), TTeRepeatTimer::kFirstDelay);
}

}  // namespace

}  // namespace kestrune
