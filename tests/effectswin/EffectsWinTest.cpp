// Transitions on a real window: the timer drives the frames, the pictures
// are read back from the window's device context.
#include <gtest/gtest.h>

#include <memory>

#include "bitmap/win/BitmapDrawDC.h"
#include "effects/win/EffectsWin.h"
#include "framework/win/Application.h"
#include "framework/win/Graphics.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/TestWindow.h"

namespace kestrune {
namespace {

using testing::TPixels;
using testing::Rgb;
using testing::TTestWindow;

// The window is 40 pixels larger each way, and the picture is drawn at (20,20), leaving a 20-pixel
// margin around it that the transitions must not touch.
constexpr int kW = 120;
constexpr int kH = 80;
constexpr TteColor kFrom = 0xFF3060C0;
constexpr TteColor kTo = 0xFFE0A020;

// Frames drawn onto the canvas, counted.
class TCountingCanvasTarget : public TCanvasFrameTarget {
public:
  // The target holds a reference to the caller's counter, so the count can still be read after the
  // engine has taken ownership of the target.
  TCountingCanvasTarget(TCanvas* Canvas, int& Frames) : TCanvasFrameTarget(Canvas), frames_(Frames) {}
  void DrawFrame(const TteBitmap& Work, std::int32_t X, std::int32_t Y) override {
    ++frames_;
    TCanvasFrameTarget::DrawFrame(Work, X, Y);
  }

private:
  int& frames_;
};

// Counts the WM_APP messages its window receives.
class TMessageCounter {
public:
  TMessageCounter() {
    // The window class is registered once per process. Each counter creates its own 1x1 popup
    // window of that class.
    static const char* cls = [] {
      WNDCLASSA wc{};
      wc.lpfnWndProc = &Proc;
      wc.hInstance = ::GetModuleHandleA(nullptr);
      wc.lpszClassName = "KestruneEffectsCounter";
      ::RegisterClassA(&wc);
      return wc.lpszClassName;
    }();
    window_ = ::CreateWindowExA(0, cls, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
  }
  ~TMessageCounter() { ::DestroyWindow(window_); }
  // Posting only queues the message; the count rises only once the message loop dispatches it to
  // Proc.
  void Post() { ::PostMessageA(window_, WM_APP, 0, 0); }
  static int Count() { return count_; }

private:
  static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_APP) ++count_;
    return ::DefWindowProcA(w, m, wp, lp);
  }
  HWND window_ = nullptr;
  // The count is shared by all counters and is never reset, so tests take their own starting value
  // and compare differences.
  static inline int count_ = 0;
};

class EffectsWin : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterEffectsWinBinding();
    window_ = std::make_unique<TTestWindow>(kW + 40, kH + 40);
    dc_ = ::GetDC(window_->Handle());
    canvas_.SetHandle(dc_);
    from_.SetSize(kW, kH);
    from_.Fill(kFrom);
    to_.SetSize(kW, kH);
    to_.Fill(kTo);
    // the from-picture on screen, as a caller would have it before a transition
    Draw(from_, canvas_, 20, 20);
    ::GdiFlush();
  }
  void TearDown() override {
    // The canvas is detached before the DC is released, so it does not keep a handle that is no
    // longer valid.
    canvas_.SetHandle(nullptr);
    ::ReleaseDC(window_->Handle(), dc_);
  }
  TteColor ScreenPixel(int X, int Y) {
    return TPixels::FromDC(dc_, X, Y, 1, 1).At(0, 0);
  }

  std::unique_ptr<TTestWindow> window_;
  HDC dc_ = nullptr;
  TCanvas canvas_;
  TteBitmap from_;
  TteBitmap to_;
  TteAnimationRec rec_{nullptr};
};

TEST_F(EffectsWin, BlockingTransitionRunsItsFramesAndLeavesTheToPicture) {
  rec_.SetEffect("[ FADE ] - SlideDown");
  rec_.SetTime(200);
  int frames = 0;
  // The blocking call runs every frame before it returns; with 200 ms the test expects exactly 10
  // frames and the timer off afterwards.
  EXPECT_FALSE(AnimationEngine().ExecuteAnimation(std::make_unique<TCountingCanvasTarget>(&canvas_, frames), 20, 20,
                                                  &from_, &to_, rec_));
  EXPECT_EQ(frames, 10);
  EXPECT_FALSE(AnimationEngine().TickEnabled());
  const TPixels back = TPixels::FromDC(dc_, 0, 0, kW + 40, kH + 40);
  // Every 5th column and 7th row of the whole window is sampled: the picture rectangle must read
  // the to-colour and the margin must read 0.
  for (int y = 0; y < kH + 40; y += 7)
    for (int x = 0; x < kW + 40; x += 5) {
      const bool inside = x >= 20 && y >= 20 && x < 20 + kW && y < 20 + kH;
      EXPECT_EQ(back.At(x, y), inside ? Rgb(kTo) : 0u) << x << "," << y;
    }
}

TEST_F(EffectsWin, BackgroundTransitionRunsWhileMessagesAreHandled) {
  rec_.SetEffect("Fade");
  rec_.SetTime(300);
  TMessageCounter counter;
  const int before = TMessageCounter::Count();
  const int slot = StartAnimation(&canvas_, 20, 20, &from_, &to_, rec_);
  ASSERT_GE(slot, 0);
  EXPECT_TRUE(IsAnimationActive(slot));
  EXPECT_EQ(ScreenPixel(30, 30), Rgb(kFrom));  // nothing drawn before the first tick
  // Ticks come only when no posted message waits, so a new message is
  // posted once the last one was handled and a tick followed it.
  int handledWhileRunning = 0;
  bool postNext = true;
  // The 5000-round bound makes a stalled animation fail the assertion below instead of hanging the
  // test.
  for (int round = 0; round < 5000 && IsAnimationActive(slot); ++round) {
    if (postNext) counter.Post();
    const int seen = TMessageCounter::Count();
    Application().HandleMessage();
    // A round that handled the counter's message posts nothing next time, leaving the queue empty
    // so a tick can run; any other round posts again.
    postNext = TMessageCounter::Count() == seen;
    // The value is updated only while the animation is still active, so it counts the messages
    // handled before the animation ended.
    if (IsAnimationActive(slot)) handledWhileRunning = TMessageCounter::Count() - before;
  }
  ASSERT_FALSE(IsAnimationActive(slot));
  EXPECT_GT(handledWhileRunning, 0);
  EXPECT_EQ(ScreenPixel(30, 30), Rgb(kTo));
  EXPECT_EQ(ScreenPixel(20 + kW - 1, 20 + kH - 1), Rgb(kTo));
  EXPECT_FALSE(AnimationEngine().TickEnabled());
  // Leftover messages are drained so that they do not reach later tests.
  Application().ProcessMessages();
}

// An empty to-picture still yields a slot number but starts nothing. An unknown effect name given
// slot 17 returns 17, again inactive. Neither starts the timer, and the blocking call fails
// without drawing.
TEST_F(EffectsWin, RefusedStartReturnsTheSlotAndDrawsNothing) {
  TteBitmap empty;
  rec_.SetEffect("Fade");
  const int slot = StartAnimation(&canvas_, 20, 20, &from_, &empty, rec_);
  EXPECT_GE(slot, 0);
  EXPECT_FALSE(IsAnimationActive(slot));
  rec_.SetEffect("Nothing of that name");
  const int other = StartAnimation(&canvas_, 20, 20, &from_, &to_, rec_, 17);
  EXPECT_EQ(other, 17);
  EXPECT_FALSE(IsAnimationActive(17));
  EXPECT_FALSE(AnimationEngine().TickEnabled());
  EXPECT_FALSE(ExecuteAnimation(&canvas_, 20, 20, &from_, &empty, rec_));
  EXPECT_EQ(ScreenPixel(30, 30), Rgb(kFrom));
}

// The effect is 9000 ms long, but stopping with the final frame at once must paint the to-picture
// across a whole row.
TEST_F(EffectsWin, StopWithFinalFrameShowsTheToPicture) {
  rec_.SetEffect("Pixel");
  rec_.SetTime(9000);
  const int slot = StartAnimation(&canvas_, 20, 20, &from_, &to_, rec_);
  StopAnimation(slot, true);
  EXPECT_FALSE(IsAnimationActive(slot));
  for (int x = 20; x < 20 + kW; x += 9) EXPECT_EQ(ScreenPixel(x, 50), Rgb(kTo));
}

TEST_F(EffectsWin, GuidePictureIsStretchedByThePlatform) {
  // The guide is 2x1 pixels, dark on the left and white on the right, and the transition stretches
  // it over the whole 120x80 picture.
  TBitmap guide(2, 1, TPixelFormat::pf32bit);
  auto* row = reinterpret_cast<std::uint32_t*>(guide.ScanLine(0));
  row[0] = 0xFF000000;  // dark on the left: revealed last
  row[1] = 0xFFFFFFFF;
  rec_.SetBitmap(guide);
  // The record keeps the guide as a TBitmap, not as some other bitmap type.
  ASSERT_TRUE(dynamic_cast<TBitmap*>(&rec_.Bitmap()));
  rec_.SetEffect("[ BITMAP ] - Bitmap Animation");
  rec_.SetTime(100);
  const int slot = StartAnimation(&canvas_, 20, 20, &from_, &to_, rec_);
  ASSERT_TRUE(IsAnimationActive(slot));
  // Ticks are driven by hand here, so the frames checked below are the exact ones named in the
  // comments.
  AnimationEngine().AnimationTick();
  AnimationEngine().AnimationTick();  // progress 40: the mask is the guide less 51
  EXPECT_EQ(ScreenPixel(25, 50), Rgb(kFrom));
  EXPECT_NE(ScreenPixel(20 + kW - 5, 50), Rgb(kFrom));
  AnimationEngine().AnimationTick();  // progress 60: the guide plus 51
  EXPECT_EQ(ScreenPixel(20 + kW - 5, 50), Rgb(kTo));
  EXPECT_NE(ScreenPixel(25, 50), Rgb(kTo));
  while (IsAnimationActive(slot)) Application().HandleMessage();
  EXPECT_EQ(ScreenPixel(25, 50), Rgb(kTo));
}

// A reserved slot is not handed to StartAnimation. Once it is released, and the other animation
// has been stopped, reserving again returns the same slot.
TEST_F(EffectsWin, ReservedSlotsAreKeptForTheirOwner) {
  const int slot = ReserveAnimationSlot();
  ASSERT_GE(slot, 0);
  rec_.SetEffect("Fade");
  const int other = StartAnimation(&canvas_, 20, 20, &from_, &to_, rec_);
  EXPECT_NE(other, slot);
  StopAnimation(other, false);
  ReleaseAnimationSlot(slot);
  EXPECT_EQ(ReserveAnimationSlot(), slot);
  ReleaseAnimationSlot(slot);
}

}  // namespace
}  // namespace kestrune
