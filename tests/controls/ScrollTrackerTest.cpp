// The scroll bar's pointer, repeat and auto-scroll rules over a recording
// bar: the requests each action makes, in order, and what the bar's
// position becomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "controls/ScrollTracker.h"

namespace kestrune {

namespace {

using Code = TTeScrollCode;
using Part = TTeScrollPart;

// A bar recording every request it gets as "code:proposed" and every timer
// change; the handler may change the proposed position as OnScroll may.
class TRecordingBar : public TTeScrollTarget {
public:
  TTeScrollBarShape Shape{TTeScrollOrientation::ksoHorizontal, 121, 17, 0, 17, true};
  TTeScrollRange Range;
  std::int32_t Small = 1;
  std::int32_t Large = 1;
  std::function<void(Code, std::int32_t&)> OnScroll;
  std::vector<std::string> Log;
  int Repaints = 0;

  TTeScrollGeometry Geometry() const override { return {Shape, Range}; }
  std::int32_t SmallChange() const override { return Small; }
  std::int32_t LargeChange() const override { return Large; }
  // Scroll runs the handler first, then logs, then sets the position. A change the handler makes
  // to the proposal therefore shows in both the log and the range, and a throw from the handler
  // leaves no log entry.
  void Scroll(Code code, std::int32_t proposed) override {
    if (OnScroll) OnScroll(code, proposed);
    Log.push_back(std::to_string(static_cast<int>(code)) + ":" + std::to_string(proposed));
    // The log keeps the proposal exactly as given, 101 included, while the drag test shows
    // Position reading 0 after a proposal from x -500.
    Range.SetPosition(proposed);
  }
  void Repaint() override { ++Repaints; }
  void RepeatAfterDelay() override { Log.push_back("delay"); }
  void RepeatAtInterval() override { Log.push_back("interval"); }
  void StopRepeat() override { Log.push_back("stop"); }

  // Returns the entries made since the last call and empties the log, so each expectation sees
  // only what the steps since then produced.
  std::vector<std::string> Take() { return std::exchange(Log, {}); }
};

using TLog = std::vector<std::string>;

TEST(ScrollTrackerTest, ThumbDragReportsTrackThenFinalThenEnd) {
  TRecordingBar bar;
  // Worked: the track's 87 pixels less the 17-pixel thumb leave 70 pixels of travel, so position
  // 50 puts the thumb's start at 17 + 50 x 70 / 100 = 52.
  bar.Range.SetPosition(50);  // thumb 52..69 on the track 17..104
  TTeScrollTracker tracker(bar);
  tracker.Move(Point(60, 8));
  EXPECT_TRUE(tracker.Hot().Contains(Part::kspThumb));
  // Pressing on the thumb starts a drag and reports the current position at once, before any move.
  // The pointer is 8 pixels into the thumb, which is how x 67 gives a thumb start of 59.
  tracker.Press(Point(60, 8));
  EXPECT_TRUE(tracker.Dragging());
  EXPECT_EQ(bar.Take(), (TLog{"5:50"}));
  tracker.Move(Point(67, 8));  // the thumb's start at 59: Round(42 x 100 / 70) = 60
  tracker.Move(Point(500, 8));  // beyond the track: its end gives 100 + 1, then the clamp
  tracker.Move(Point(-500, 8));
  EXPECT_EQ(bar.Take(), (TLog{"5:60", "5:101", "5:0"}));
  EXPECT_EQ(bar.Range.Position(), 0);
  tracker.Release();
  EXPECT_FALSE(tracker.Dragging());
  // Ending the drag sends one more request at the final position, stops the timer, then closes
  // with a code 8 request.
  EXPECT_EQ(bar.Take(), (TLog{"4:0", "stop", "8:0"}));
}

TEST(ScrollTrackerTest, TheHandlerDecidesThePosition) {
  TRecordingBar bar;
  bar.OnScroll = [](Code code, std::int32_t& pos) {
    if (code == Code::kscThumbTrack) pos = 33;
  };
  TTeScrollTracker tracker(bar);
  tracker.Press(Point(20, 8));  // thumb 17..34 at 0
  tracker.Move(Point(80, 8));
  // The range holds 33, not the value the pointer's place would give, because Scroll sets the
  // position from the handler's changed proposal.
  EXPECT_EQ(bar.Range.Position(), 33);
}

TEST(ScrollTrackerTest, CaptureLossEndsADragLikeARelease) {
  TRecordingBar bar;
  TTeScrollTracker tracker(bar);
  tracker.Press(Point(20, 8));
  tracker.Move(Point(50, 8));
  bar.Take();
  // Losing capture mid-drag gives the same three entries as a release, at whatever position the
  // move left, and it also clears the pressed parts.
  tracker.CaptureLost();
  EXPECT_FALSE(tracker.Dragging());
  EXPECT_TRUE(tracker.Pressed().Empty());
  EXPECT_EQ(bar.Take(), (TLog{"4:" + std::to_string(bar.Range.Position()), "stop",
                              "8:" + std::to_string(bar.Range.Position())}));
}

TEST(ScrollTrackerTest, HeldButtonStepsAtOnceThenRepeatsAndPausesOffIt) {
  TRecordingBar bar;
  bar.Small = 3;
  TTeScrollTracker tracker(bar);
  tracker.Move(Point(110, 8));
  tracker.Press(Point(110, 8));
  EXPECT_TRUE(tracker.Held(Part::kspSecondButton));
  // The press arms the timer at its interval, steps once by the small change of 3, then asks for
  // the longer first delay.
  EXPECT_EQ(bar.Take(), (TLog{"interval", "1:3", "delay"}));
  tracker.RepeatTick();
  // Each tick re-arms the interval before stepping, so every tick's log starts with "interval".
  EXPECT_EQ(bar.Take(), (TLog{"interval", "1:6"}));
  tracker.Move(Point(80, 8));  // off the button: released visually, paused
  EXPECT_FALSE(tracker.Held(Part::kspSecondButton));
  tracker.RepeatTick();
  // While the pointer is off the button, a tick re-arms the timer but makes no request, so the
  // position stays at 6.
  EXPECT_EQ(bar.Take(), (TLog{"interval"}));
  tracker.Move(Point(110, 8));
  tracker.RepeatTick();
  // Back on the button, the repeat resumes from 6 without a new press.
  EXPECT_EQ(bar.Take(), (TLog{"interval", "1:9"}));
  tracker.Release();
  // Unlike the drag's release, no request comes before the stop, only the closing code 8 request
  // at 9.
  EXPECT_EQ(bar.Take(), (TLog{"stop", "8:9"}));
}

TEST(ScrollTrackerTest, APressWithoutAMoveBeforeItStillHolds) {
  TRecordingBar bar;
  TTeScrollTracker tracker(bar);
  tracker.Press(Point(5, 8));
  EXPECT_TRUE(tracker.Held(Part::kspFirstButton));
  // Without an earlier Move, the press still finds the part under the pointer. The backward step
  // from 0 proposes 0.
  EXPECT_EQ(bar.Take(), (TLog{"interval", "0:0", "delay"}));
}

TEST(ScrollTrackerTest, AStepThatRaisesStopsTheRepeatAndPassesTheErrorOn) {
  TRecordingBar bar;
  TTeScrollTracker tracker(bar);
  bar.OnScroll = [](Code code, std::int32_t&) {
    if (code == Code::kscLineForward) throw std::runtime_error("step");
  };
  tracker.Move(Point(110, 8));
  // The first step runs within the press itself.
  EXPECT_THROW(tracker.Press(Point(110, 8)), std::runtime_error);
  // The failing request never reaches the log because the handler throws before logging. The
  // tracker stops the timer before the error leaves Press.
  EXPECT_EQ(bar.Take(), (TLog{"interval", "stop"}));
  EXPECT_THROW(tracker.RepeatTick(), std::runtime_error);
  // A later tick still tries the step, fails the same way and stops the timer again.
  EXPECT_EQ(bar.Take(), (TLog{"interval", "stop"}));
}

TEST(ScrollTrackerTest, PagingStopsWhereTheThumbReachesThePointer) {
  TRecordingBar bar;
  bar.Shape = {TTeScrollOrientation::ksoVertical, 17, 200, 0, 17, false};
  bar.Range = TTeScrollRange::Reconciled(0, 99, 10, 0);  // a 20-pixel thumb, 2 pixels a position
  TTeScrollTracker tracker(bar);
  tracker.Move(Point(5, 75));
  tracker.Press(Point(5, 75));
  for (int i = 0; i < 10; ++i) tracker.RepeatTick();
  // 10, 20, 30 put the thumb at 60..80, over the pointer: no more pages.
  EXPECT_EQ(bar.Range.Position(), 30);
  const TLog log = bar.Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "3:30"), 1);
  // The press and ten ticks make only three page requests in all. Once the thumb covers y 75,
  // further ticks page no more.
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s[0] == '3'; }), 3);
}

TEST(ScrollTrackerTest, DragStopsShortOfMaxAndTheArrowGoesOn) {
  TRecordingBar bar;
  bar.Shape = {TTeScrollOrientation::ksoVertical, 17, 234, 0, 17, true};  // a 200-pixel track
  bar.Range = TTeScrollRange::Reconciled(0, 99, 10, 0);
  TTeScrollTracker tracker(bar);
  tracker.Press(Point(5, 20));
  tracker.Move(Point(5, 1000));
  tracker.Release();
  // With Max 99 and a page of 10, the drag ends at 90 = 99 - 10 + 1, although the pointer went far
  // past the track's end.
  EXPECT_EQ(bar.Range.Position(), 90);
  const TTeScrollGeometry atNinety = bar.Geometry();
  tracker.Move(Point(5, 225));
  // y 225 lies on the second button, 217..234. The press and the ticks step by the default small
  // change of 1 and stop at 99.
  tracker.Press(Point(5, 225));
  for (int i = 0; i < 20; ++i) tracker.RepeatTick();
  EXPECT_EQ(bar.Range.Position(), 99);
  EXPECT_EQ(bar.Geometry().ThumbRect(), atNinety.ThumbRect());  // at the track's end all along
}

TEST(ScrollTrackerTest, AutoScrollRunsOneWayAndStopsAtTheEnd) {
  TRecordingBar bar;
  bar.Range = TTeScrollRange::Reconciled(0, 5, 0, 3);
  TTeScrollTracker tracker(bar);
  tracker.AutoScrollBackward(true);
  // Each call arms the timer once but steps nothing yet, unlike a held button.
  tracker.AutoScrollForward(true);  // switches backward off
  EXPECT_FALSE(tracker.AutoScrollingBackward());
  EXPECT_EQ(bar.Take(), (TLog{"interval", "interval"}));
  tracker.RepeatTick();
  tracker.RepeatTick();  // reaches 5 = Max: auto-scroll ends, the timer stops
  EXPECT_FALSE(tracker.AutoScrollingForward());
  // From 3, each tick re-arms the timer and then steps by 1. The tick that reaches 5 also stops
  // the timer.
  EXPECT_EQ(bar.Take(), (TLog{"interval", "1:4", "interval", "1:5", "stop"}));
  tracker.AutoScrollForward(false);  // already off: nothing
  EXPECT_TRUE(bar.Take().empty());
}

TEST(ScrollTrackerTest, LeavingClearsHotOnce) {
  TRecordingBar bar;
  TTeScrollTracker tracker(bar);
  tracker.Move(Point(5, 8));
  const int repaints = bar.Repaints;
  tracker.Leave();
  EXPECT_TRUE(tracker.Hot().Empty());
  tracker.Leave();
  // Only the first Leave repaints, since the second finds nothing hot.
  EXPECT_EQ(bar.Repaints, repaints + 1);
}

TEST(ScrollTrackerTest, HiddenButtonsAreNeverHot) {
  TRecordingBar bar;
  bar.Shape.ShowButtons = false;
  TTeScrollTracker tracker(bar);
  tracker.Move(Point(5, 8));
  // With the buttons hidden, x 5 lies on the thumb instead, and the thumb is then the only hot
  // part.
  EXPECT_EQ(tracker.Hot().Bits(), TTeScrollParts{Part::kspThumb}.Bits());
}

}  // namespace

}  // namespace kestrune
