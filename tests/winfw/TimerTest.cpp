// Timers tick through any message loop, and their errors are reported, not fatal.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "WindowTesting.h"
#include "framework/win/Application.h"
#include "framework/win/Timer.h"
#include "tests/support/win/ApplicationErrors.h"

namespace kestrune {
namespace {

// The message box is made with this caption and Tick looks the box up by it, so no other box is
// closed.
const char kBoxCaption[] = "Timer behind a message box";

// Counts ticks; after closeAfter ticks it closes the message box it finds.
struct TTicker {
  int ticks = 0;
  int closeAfter = 0;
  bool boxSeen = false;
  void Tick(TObject*) {
    ++ticks;
    // With closeAfter at 0 the ticker only counts. Otherwise it tries to close the box on every
    // tick from closeAfter on, so a box that appears late is still found.
    if (closeAfter == 0 || ticks < closeAfter) return;
    if (HWND box = ::FindWindowA("#32770", kBoxCaption)) {
      boxSeen = true;
      ::EndDialog(box, IDOK);
    }
  }
  void Fail(TObject*) {
    // ticks goes up before the throw, so the first error reads "tick 1 failed".
    ++ticks;
    throw std::runtime_error("tick " + std::to_string(ticks) + " failed");
  }
};

class TimerTest : public ::testing::Test {
protected:
  TTicker ticker;
};

TEST_F(TimerTest, KeepsTickingWhileAMessageBoxIsOpen) {
  TTimer timer(nullptr);
  timer.SetInterval(20);
  ticker.closeAfter = 5;
  timer.OnTimer = TNotifyEvent::Bind<&TTicker::Tick>(&ticker);
  // MessageBox runs its own modal loop and returns only when the box closes. The timer ticking
  // inside that loop is what ends it, so a timer that stopped there would leave the test waiting.
  int answer = Application().MessageBox("The timer closes this box.", kBoxCaption, MB_OK | MB_ICONINFORMATION);
  EXPECT_TRUE(ticker.boxSeen);
  EXPECT_GE(ticker.ticks, 5);
  EXPECT_EQ(answer, IDOK);
}

TEST_F(TimerTest, ErrorsInTheHandlerAreReportedAndTheTimerGoesOn) {
  testing::TApplicationErrors errors;
  TTimer timer(nullptr);
  timer.SetInterval(10);
  timer.OnTimer = TNotifyEvent::Bind<&TTicker::Fail>(&ticker);
  // TApplicationErrors collects what the application reports. Waiting for two messages shows the
  // timer ticked again after its handler threw.
  ASSERT_TRUE(testing::PumpUntil([&] { return errors.messages.size() >= 2; }));
  EXPECT_EQ(errors.messages[0], "tick 1 failed");
  EXPECT_EQ(errors.messages[1], "tick 2 failed");
  EXPECT_EQ(errors.senders[0], &timer);
}

TEST_F(TimerTest, DisabledTimerDoesNotTick) {
  TTimer timer(nullptr);
  timer.SetInterval(10);
  timer.OnTimer = TNotifyEvent::Bind<&TTicker::Tick>(&ticker);
  timer.SetEnabled(false);
  TTimer witness(nullptr);  // ticks alongside, so the wait has an end
  TTicker witnessTicks;
  witness.SetInterval(10);
  witness.OnTimer = TNotifyEvent::Bind<&TTicker::Tick>(&witnessTicks);
  // Five witness ticks at the same interval give the disabled timer time enough to have ticked,
  // had it been running.
  ASSERT_TRUE(testing::PumpUntil([&] { return witnessTicks.ticks >= 5; }));
  EXPECT_EQ(ticker.ticks, 0);
  timer.SetEnabled(true);
  EXPECT_TRUE(testing::PumpUntil([&] { return ticker.ticks >= 1; }));
}

TEST(ApplicationTest, StandardErrorBoxShowsTheMessageUnderTheTitle) {
  Application().SetTitle("Error box title");
  TTimer closer(nullptr);
  closer.SetInterval(20);
  struct TCloser {
    std::string text;
    void Tick(TObject*) {
      HWND box = ::FindWindowA("#32770", "Error box title");
      // The closer polls every 20 ms and does nothing until the error box exists.
      if (!box) return;
      char buffer[128] = {};
      // The message is the box's static text control (id 0xFFFF).
      ::GetDlgItemTextA(box, 0xFFFF, buffer, sizeof(buffer));
      text = buffer;
      ::EndDialog(box, IDOK);
    }
  } boxCloser;
  closer.OnTimer = TNotifyEvent::Bind<&TCloser::Tick>(&boxCloser);
  try {
    throw std::runtime_error("Something went wrong");
  } catch (...) {
    // HandleException is called inside the catch, where the runtime_error is current. Its text
    // must become the box's message under the application title, which is how the closer finds the
    // box.
    Application().HandleException(nullptr);
  }
  EXPECT_EQ(boxCloser.text, "Something went wrong");
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

TEST(SharedTimerWindowTest, EveryTimerTicksOnOneWindow) {
  // Counting from before keeps the checks right whatever timers other tests leave running.
  const int before = RunningTimerCount();
  TTicker first, second;
  {
    TTimer a(nullptr), b(nullptr);
    a.SetInterval(10);
    b.SetInterval(15);
    a.OnTimer = TNotifyEvent::Bind<&TTicker::Tick>(&first);
    b.OnTimer = TNotifyEvent::Bind<&TTicker::Tick>(&second);
    EXPECT_EQ(RunningTimerCount(), before + 2);
    EXPECT_TRUE(testing::PumpUntil([&] { return first.ticks >= 3 && second.ticks >= 3; }));
    // Disabling b takes it out of the running count at once. Its ticks then stay fixed while a
    // keeps going.
    b.SetEnabled(false);
    EXPECT_EQ(RunningTimerCount(), before + 1);
    const int stopped = second.ticks;
    const int target = first.ticks + 3;
    EXPECT_TRUE(testing::PumpUntil([&] { return first.ticks >= target; }));
    EXPECT_EQ(second.ticks, stopped);
    // One hidden window for all of them.
    EXPECT_FALSE(::IsWindowVisible(TimerWindowHandle()));
  }
  // Leaving the block destroys both timers, which takes them out of the count again.
  EXPECT_EQ(RunningTimerCount(), before);
}

}  // namespace
}  // namespace kestrune
