// The themed splitter on a real form with real drags: resizing the
// neighbour, snapping, Escape through the form's active control, OnMoved,
// losing the mouse or the controls mid-drag, and its bevelled look.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "controls/win/TeSplitter.h"
#include "framework/win/Edit.h"
#include "framework/win/Form.h"
#include "framework/win/Panel.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/TestWindow.h"

namespace kestrune {
namespace {

using testing::TPixels;

// Records what the splitter and the edit report: OnMoved calls, key-downs heard by the edit, and
// refusals; while refuse is set, CanResize turns down every proposed size and counts each
// turn-down.
struct TSplitLog {
  int moved = 0;
  int keys = 0;
  int refusals = 0;
  bool refuse = false;
  void Moved(TObject*) { ++moved; }
  void Key(TObject*, WORD&, TShiftState) { ++keys; }
  void CanResize(TObject*, std::int32_t&, bool& accept) {
    if (refuse) {
      accept = false;
      ++refusals;
    }
  }
};

// Each test gets a 420 x 240 form laid out as a left panel 100 wide, the 3-pixel splitter at x =
// 100, and a client panel holding a focused edit, so the edit is the form's active control while a
// drag runs.
class SplitterTest : public ::testing::Test {
protected:
  void SetUp() override {
    host.SetBounds(0, 0, 420, 240);
    left = new TPanel(&host);
    left->SetBounds(0, 0, 100, 100);
    left->SetParent(&host);
    left->SetAlign(TAlign::alLeft);
    splitter = new TTeSplitter(&host);
    splitter->SetBounds(100, 0, 3, 100);
    splitter->SetParent(&host);
    client = new TPanel(&host);
    client->SetParent(&host);
    client->SetAlign(TAlign::alClient);
    edit = new TEdit(&host);
    edit->SetParent(client);
    edit->SetBounds(10, 10, 80, 20);
    // The edit's key handler is bound before any drag, so tests can check that a drag gives this
    // same handler back when it ends.
    edit->OnKeyDown = TKeyEvent::Bind<&TSplitLog::Key>(&log);
    splitter->OnMoved = TNotifyEvent::Bind<&TSplitLog::Moved>(&log);
    splitter->OnCanResize = TTeCanResizeEvent::Bind<&TSplitLog::CanResize>(&log);
    host.Show();
    ::SetForegroundWindow(host.Handle());
    // The focus is set after Show and SetForegroundWindow, and Flush lets layout and painting
    // finish before any test reads pixels or sizes.
    edit->SetFocus();
    testing::Flush(host.Handle());
  }

  TPoint ScreenOf(TPoint inHost) {
    POINT p{inHost.X, inHost.Y};
    ::ClientToScreen(host.Handle(), &p);
    return {p.x, p.y};
  }

  // One pixel inside the splitter's left edge, halfway down its 100-pixel height; with Left at 100
  // that is host point (101, 50), given in screen coordinates.
  TPoint Grip() { return ScreenOf({splitter->Left() + 1, 50}); }

  // Leaves the left button down so tests can inspect the drag in progress; dx = 40 moves through
  // +20 to +40, so the drag sees an intermediate position.
  void PressAndMove(int dx) {
    const TPoint start = Grip();
    testing::MouseTo(start);
    testing::MouseButton(true, true);
    testing::MouseTo({start.X + dx / 2, start.Y});
    testing::MouseTo({start.X + dx, start.Y});
    testing::Flush(host.Handle());
  }

  void Release() {
    testing::MouseButton(true, false);
    testing::Flush(host.Handle());
  }

  void Drag(int dx) {
    PressAndMove(dx);
    Release();
  }

  testing::TApplicationErrors errors;
  TForm host{nullptr};
  TPanel* left = nullptr;
  TTeSplitter* splitter = nullptr;
  TPanel* client = nullptr;
  TEdit* edit = nullptr;
  TSplitLog log;
};

// A splitter made without a form: its defaults, and a cursor that follows its alignment.
TEST_F(SplitterTest, NewSplitter) {
  TTeSplitter s(nullptr);
  EXPECT_EQ(s.Align(), TAlign::alLeft);
  EXPECT_EQ(s.Width(), 3);
  EXPECT_TRUE(s.AutoSnap());
  EXPECT_FALSE(s.Beveled());
  EXPECT_EQ(s.MinSize(), 30);
  EXPECT_EQ(s.ResizeStyle(), TResizeStyle::rsPattern);
  EXPECT_EQ(s.ThemeObject(), "default");
  EXPECT_EQ(s.Cursor(), crHSplit);
  s.SetAlign(TAlign::alTop);
  EXPECT_EQ(s.Cursor(), crVSplit);
  s.SetAlign(TAlign::alRight);
  EXPECT_EQ(s.Cursor(), crHSplit);
}

// The neighbour is only found while it is enabled, and an alClient splitter has no side to look
// on.
TEST_F(SplitterTest, FindsTheNeighbourOnItsSide) {
  EXPECT_EQ(splitter->FindControl(), left);
  left->SetEnabled(false);
  EXPECT_EQ(splitter->FindControl(), nullptr);
  left->SetEnabled(true);
  splitter->SetAlign(TAlign::alClient);
  EXPECT_EQ(splitter->FindControl(), nullptr);
}

TEST_F(SplitterTest, DragResizesTheNeighbour) {
  for (TResizeStyle style : {TResizeStyle::rsPattern, TResizeStyle::rsLine, TResizeStyle::rsUpdate,
                             TResizeStyle::rsNone}) {
    SCOPED_TRACE(static_cast<int>(style));
    // Width and counter are reset on each pass, so every style starts from 100 with no moves
    // logged.
    left->SetWidth(100);
    log.moved = 0;
    splitter->SetResizeStyle(style);
    PressAndMove(40);
    EXPECT_EQ(splitter->ResizedControl(), left);
    EXPECT_EQ(splitter->LineDrawn(), style == TResizeStyle::rsPattern || style == TResizeStyle::rsLine);
    // Only rsUpdate applies while dragging.
    EXPECT_EQ(left->Width(), style == TResizeStyle::rsUpdate ? 140 : 100);
    Release();
    // 100 + 40 = 140, and the splitter itself moves to sit just right of the resized panel.
    EXPECT_EQ(left->Width(), 140);
    EXPECT_EQ(splitter->Left(), 140);
    EXPECT_EQ(splitter->ResizedControl(), nullptr);
    EXPECT_FALSE(splitter->LineDrawn());
    // Applied once and stopped once (rsUpdate applied on the way).
    EXPECT_EQ(log.moved, 2);
  }
  // A release without a change of size: stopped only.
  log.moved = 0;
  // The splitter already sits at 140 after the loop, so this drag proposes no new width.
  Drag(0);
  EXPECT_EQ(left->Width(), 140);
  EXPECT_EQ(log.moved, 1);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(SplitterTest, AutoSnapAndMinSize) {
  // A drag of -80 proposes 20, below MinSize 30; with AutoSnap on the panel closes to 0, with it
  // off the width stops at 30.
  Drag(-80);
  EXPECT_EQ(left->Width(), 0);
  left->SetWidth(100);
  splitter->SetAutoSnap(false);
  Drag(-80);
  EXPECT_EQ(left->Width(), 30);
}

TEST_F(SplitterTest, RefusedSizeChangesNothing) {
  log.refuse = true;
  Drag(40);
  EXPECT_GT(log.refusals, 0);
  EXPECT_EQ(left->Width(), 100);
}

TEST_F(SplitterTest, EscapeCancelsAndErasesTheLine) {
  // Taken before the drag so the area the line crossed, x 100 to 200, can be shown to be restored
  // exactly.
  const TPixels before = TPixels::Client(host.Handle());
  PressAndMove(40);
  ASSERT_TRUE(splitter->LineDrawn());
  ASSERT_EQ(host.ActiveControl(), edit);
  // Escape goes to the form's active control, the edit, which the splitter must hear it through
  // while dragging.
  testing::TypeKey(VK_ESCAPE);
  ASSERT_TRUE(testing::PumpUntil([&] { return splitter->ResizedControl() == nullptr; }));
  EXPECT_FALSE(splitter->LineDrawn());
  Release();
  EXPECT_EQ(left->Width(), 100);
  // One OnMoved, for the stop; nothing was applied.
  EXPECT_EQ(log.moved, 1);
  const TPixels after = TPixels::Client(host.Handle());
  EXPECT_EQ(testing::CountDifferent(before, after, Rect(100, 0, 200, 100)), 0);
  // The edit's own handler is back: it hears keys again.
  const int keys = log.keys;
  testing::TypeKey('A');
  ASSERT_TRUE(testing::PumpUntil([&] { return log.keys > keys; }));
}

TEST_F(SplitterTest, CaptureLossStopsAndASecondDragWorks) {
  // Below the edit, whose caret and focus follow the activation.
  const TRect lineArea = Rect(100, 40, 200, 100);
  const TPixels before = TPixels::Client(host.Handle());
  PressAndMove(40);
  ASSERT_TRUE(splitter->LineDrawn());
  {
    // Taking the capture away must end the drag as if cancelled: no line, no size change.
    testing::TTestWindow thief(10, 10);
    ::SetCapture(thief.Handle());
    ASSERT_TRUE(testing::PumpUntil([&] { return splitter->ResizedControl() == nullptr; }));
    EXPECT_FALSE(splitter->LineDrawn());
    EXPECT_EQ(log.moved, 1);
    Release();
    ::ReleaseCapture();
  }
  ::SetForegroundWindow(host.Handle());
  testing::Flush(host.Handle());
  EXPECT_EQ(left->Width(), 100);
  const TPixels after = TPixels::Client(host.Handle());
  EXPECT_EQ(testing::CountDifferent(before, after, lineArea), 0);
  EXPECT_TRUE(edit->OnKeyDown == TKeyEvent::Bind<&TSplitLog::Key>(&log));
  Drag(40);
  EXPECT_EQ(left->Width(), 140);
  EXPECT_TRUE(errors.messages.empty());
}

// A handler assigned to the edit during the drag must survive CancelSizing rather than be
// overwritten with the one saved at the start.
TEST_F(SplitterTest, AHandlerSetMeanwhileIsKept) {
  TSplitLog other;
  PressAndMove(40);
  edit->OnKeyDown = TKeyEvent::Bind<&TSplitLog::Key>(&other);
  splitter->CancelSizing();
  Release();
  EXPECT_TRUE(edit->OnKeyDown == TKeyEvent::Bind<&TSplitLog::Key>(&other));
}

TEST_F(SplitterTest, LosingTheControlsMidDragStops) {
  PressAndMove(40);
  // Freeing the resized control mid-drag ends the drag at once, erases the line and gives the edit
  // its handler back.
  delete left;
  left = nullptr;
  EXPECT_EQ(splitter->ResizedControl(), nullptr);
  EXPECT_FALSE(splitter->LineDrawn());
  EXPECT_TRUE(edit->OnKeyDown == TKeyEvent::Bind<&TSplitLog::Key>(&log));
  Release();

  // The active control going away ends a drag as well.
  auto* other = new TPanel(&host);
  other->SetBounds(0, 0, 100, 100);
  other->SetParent(&host);
  other->SetAlign(TAlign::alLeft);
  // The new left panel takes the freed one's place, with the splitter set just right of it at x =
  // 100.
  splitter->SetLeft(other->Width());
  testing::Flush(host.Handle());
  PressAndMove(20);
  ASSERT_EQ(splitter->ResizedControl(), other);
  // The edit is the active control here; freeing it ends the drag, so the release applies nothing.
  delete edit;
  edit = nullptr;
  EXPECT_EQ(splitter->ResizedControl(), nullptr);
  Release();
  EXPECT_EQ(other->Width(), 100);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(SplitterTest, BeveledLook) {
  splitter->SetBeveled(true);
  testing::Flush(host.Handle());
  const TPixels p = TPixels::Client(host.Handle());
  // With Beveled on, the splitter's left column x = 100 shows the shadow and its right column x =
  // 102 the highlight.
  EXPECT_EQ(p.At(100, 50), testing::ScreenRgb(clBtnShadow));
  EXPECT_EQ(p.At(102, 50), testing::ScreenRgb(clBtnHighlight));
}

}  // namespace
}  // namespace kestrune
