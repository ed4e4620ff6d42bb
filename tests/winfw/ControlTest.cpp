// Windowless controls on a real form: painting in z-order, mouse routing with
// capture, enter and leave, invalidation when they move, and errors raised in
// their handlers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "WindowTesting.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/Image.h"
#include "tests/support/win/ApplicationErrors.h"

namespace kestrune {
namespace {

constexpr TColor kFormColor = 0xFF0000;  // blue
// TColor keeps red in the low byte, so 0x0000FF is red and 0x00FF00 green; every expected pixel is
// passed through testing::ScreenRgb rather than compared to the TColor itself.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x00FF00;

// Counts what happens to one control.
struct TRecorder {
  int clicks = 0;
  // Enter and leave notices in the order they arrive, so a test can check that enter came before
  // leave.
  std::vector<std::string> events;
  void Click(TObject*) { ++clicks; }
  void Enter(TObject*) { events.push_back("enter"); }
  void Leave(TObject*) { events.push_back("leave"); }
  // Binds all three handlers to this recorder, so the recorder has to stay alive while the control
  // can still raise them.
  void Attach(TControl& control) {
    control.OnClick = TNotifyEvent::Bind<&TRecorder::Click>(this);
    control.OnMouseEnter = TNotifyEvent::Bind<&TRecorder::Enter>(this);
    control.OnMouseLeave = TNotifyEvent::Bind<&TRecorder::Leave>(this);
  }
};

// Each test gets a borderless form with a 200 by 150 client and two solid images: lower at
// (10,10)-(50,40) and upper, made second, at (30,20)-(70,50), so both cover the rectangle
// (30,20)-(50,40).
class ControlTest : public ::testing::Test {
protected:
  void SetUp() override {
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetColor(kFormColor);
    form.SetPosition(TPosition::poScreenCenter);
    form.SetClientWidth(200);
    form.SetClientHeight(150);
    lower = MakeImage(Bounds(10, 10, 40, 30), kRed);
    upper = MakeImage(Bounds(30, 20, 40, 30), kGreen);
    lowerEvents.Attach(*lower);
    upperEvents.Attach(*upper);
    form.Show();
    // Flushing after Show lets the first paint finish before any test reads pixels or posts mouse
    // messages.
    testing::Flush(form.Handle());
  }

  TImage* MakeImage(TRect bounds, TColor color) { return testing::SolidImage(form, bounds, color); }

  // Posted rather than sent, so the messages pass through the form's queue like real input;
  // nothing is handled until testing::Flush pumps them.
  void Post(UINT msg, WPARAM keys, int x, int y) { ::PostMessageA(form.Handle(), msg, keys, MAKELPARAM(x, y)); }
  void ClickAt(int x, int y) {
    // A press and a release at one point, then a single flush, so both are handled before the
    // caller checks the counts.
    Post(WM_LBUTTONDOWN, MK_LBUTTON, x, y);
    Post(WM_LBUTTONUP, 0, x, y);
    testing::Flush(form.Handle());
  }

  TForm form{nullptr};
  TImage* lower = nullptr;
  TImage* upper = nullptr;
  TRecorder lowerEvents;
  TRecorder upperEvents;
};

// (29,19) is inside lower only and (30,20) is the first pixel of the overlap, so green there shows
// that the control made later paints over the earlier one; (70,50) is one past upper's right and
// bottom edges.
TEST_F(ControlTest, WindowlessControlsPaintAtTheirBoundsLaterOnTop) {
  const auto pixels = testing::TPixels::Client(form.Handle());
  EXPECT_EQ(pixels.At(5, 5), testing::ScreenRgb(kFormColor));
  EXPECT_EQ(pixels.At(10, 10), testing::ScreenRgb(kRed));
  EXPECT_EQ(pixels.At(29, 19), testing::ScreenRgb(kRed));
  EXPECT_EQ(pixels.At(30, 20), testing::ScreenRgb(kGreen));  // the overlap
  EXPECT_EQ(pixels.At(49, 39), testing::ScreenRgb(kGreen));
  EXPECT_EQ(pixels.At(69, 49), testing::ScreenRgb(kGreen));
  EXPECT_EQ(pixels.At(70, 50), testing::ScreenRgb(kFormColor));
}

TEST_F(ControlTest, BufferedPaintingGivesTheSamePicture) {
  form.SetDoubleBuffered(true);
  // Moving lower by two pixels after double buffering is turned on forces a repaint through the
  // buffered path; (11,11) is then uncovered and shows the form colour, while upper still wins in
  // the overlap.
  lower->SetBounds(12, 12, 40, 30);
  testing::Flush(form.Handle());
  const auto pixels = testing::TPixels::Client(form.Handle());
  EXPECT_EQ(pixels.At(11, 11), testing::ScreenRgb(kFormColor));
  EXPECT_EQ(pixels.At(12, 12), testing::ScreenRgb(kRed));
  EXPECT_EQ(pixels.At(30, 20), testing::ScreenRgb(kGreen));
  EXPECT_EQ(pixels.At(69, 49), testing::ScreenRgb(kGreen));
  EXPECT_EQ(pixels.At(100, 100), testing::ScreenRgb(kFormColor));
}

TEST_F(ControlTest, ClickGoesOnceToTheTopmostControlUnderThePointer) {
  // (40,30) lies in the overlap, so only upper, the topmost, is clicked.
  ClickAt(40, 30);  // where both are
  EXPECT_EQ(upperEvents.clicks, 1);
  EXPECT_EQ(lowerEvents.clicks, 0);
  ClickAt(15, 15);  // the lower one alone
  EXPECT_EQ(upperEvents.clicks, 1);
  EXPECT_EQ(lowerEvents.clicks, 1);
  // (150,120) lies on neither control, so neither count grows and the total stays 2.
  ClickAt(150, 120);  // neither
  EXPECT_EQ(upperEvents.clicks + lowerEvents.clicks, 2);
}

TEST_F(ControlTest, ReleaseOutsideThePressedControlIsNoClick) {
  // The first press starts on lower and is released over upper at (60,45); the second is released
  // on bare form; neither pair is a click for either control.
  Post(WM_LBUTTONDOWN, MK_LBUTTON, 15, 15);
  Post(WM_MOUSEMOVE, MK_LBUTTON, 60, 45);
  Post(WM_LBUTTONUP, 0, 60, 45);  // over the other control
  testing::Flush(form.Handle());
  Post(WM_LBUTTONDOWN, MK_LBUTTON, 15, 15);
  Post(WM_LBUTTONUP, 0, 190, 140);  // over the form alone
  testing::Flush(form.Handle());
  EXPECT_EQ(lowerEvents.clicks, 0);
  EXPECT_EQ(upperEvents.clicks, 0);
  // Capture taken on the press must be let go on the release even when no click results.
  EXPECT_NE(::GetCapture(), form.Handle());
}

TEST_F(ControlTest, PointerMovingAcrossControlsEntersAndLeaves) {
  Post(WM_MOUSEMOVE, 0, 15, 15);
  // This move goes from lower's area to upper's area only, so lower must get enter then leave and
  // upper must get enter; ASSERT_GE lets further entries follow.
  Post(WM_MOUSEMOVE, 0, 60, 45);
  testing::Flush(form.Handle());
  ASSERT_GE(lowerEvents.events.size(), 2u);
  EXPECT_EQ(lowerEvents.events[0], "enter");
  EXPECT_EQ(lowerEvents.events[1], "leave");
  ASSERT_FALSE(upperEvents.events.empty());
  EXPECT_EQ(upperEvents.events[0], "enter");
}

TEST_F(ControlTest, MovingAControlRepaintsWhatItCoveredAndCovers) {
  // After lower moves to (120,90), its old area at (15,15) must be repainted in the form colour
  // and its new area red; (40,30), once in the overlap, stays green because upper still covers it.
  lower->SetBounds(120, 90, 40, 30);
  testing::Flush(form.Handle());
  const auto pixels = testing::TPixels::Client(form.Handle());
  EXPECT_EQ(pixels.At(15, 15), testing::ScreenRgb(kFormColor));
  EXPECT_EQ(pixels.At(125, 95), testing::ScreenRgb(kRed));
  EXPECT_EQ(pixels.At(40, 30), testing::ScreenRgb(kGreen));
}

TEST_F(ControlTest, HiddenControlIsNeitherPaintedNorClicked) {
  // With upper hidden, (60,45) shows the form and a click at (40,30) in the former overlap falls
  // through to lower.
  upper->Hide();
  testing::Flush(form.Handle());
  const auto pixels = testing::TPixels::Client(form.Handle());
  EXPECT_EQ(pixels.At(60, 45), testing::ScreenRgb(kFormColor));
  ClickAt(40, 30);
  EXPECT_EQ(upperEvents.clicks, 0);
  EXPECT_EQ(lowerEvents.clicks, 1);
}

TEST_F(ControlTest, PointerTakesTheCursorOfTheControlUnderIt) {
  upper->SetCursor(crHandPoint);
  // Moves the real cursor to a client point, sends WM_SETCURSOR for the client area by hand, and
  // reads back the cursor the form chose; (60,45) is upper alone and (15,15) lower alone, which
  // keeps the arrow.
  auto cursorAt = [&](int x, int y) {
    // SetCursorPos takes screen coordinates, so the client point is converted first.
    TPoint p = form.ClientToScreen({x, y});
    ::SetCursorPos(p.X, p.Y);
    ::SendMessageA(form.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form.Handle()),
                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return ::GetCursor();
  };
  EXPECT_EQ(cursorAt(60, 45), ::LoadCursor(nullptr, IDC_HAND));
  EXPECT_EQ(cursorAt(15, 15), ::LoadCursor(nullptr, IDC_ARROW));
  EXPECT_EQ(cursorAt(150, 120), ::LoadCursor(nullptr, IDC_ARROW));
}

struct TThrowingHandler {
  void Throw(TObject*) { throw std::runtime_error("handler failed"); }
};

TEST_F(ControlTest, ErrorInAClickHandlerReachesTheApplicationAndIsSurvived) {
  // Collects what the application reports; the exception from upper's handler must be reported
  // once with the form as sender and must not leave the message loop.
  testing::TApplicationErrors errors;
  TThrowingHandler thrower;
  upper->OnClick = TNotifyEvent::Bind<&TThrowingHandler::Throw>(&thrower);
  ClickAt(40, 30);
  ASSERT_EQ(errors.messages.size(), 1u);
  EXPECT_EQ(errors.messages[0], "handler failed");
  EXPECT_EQ(errors.senders[0], &form);
  // The window goes on working.
  ClickAt(15, 15);
  EXPECT_EQ(lowerEvents.clicks, 1);
  EXPECT_NE(::GetCapture(), form.Handle());
}

TEST_F(ControlTest, ParentColourAndFontAreFollowedUntilSetOwn) {
  // With ParentColor on, upper reads the form's colour and follows later changes; the font is
  // followed without any flag being set here.
  upper->SetParentColor(true);
  EXPECT_EQ(upper->Color(), kFormColor);
  form.SetColor(kRed);
  EXPECT_EQ(upper->Color(), kRed);
  form.Font().SetName("Tahoma");
  EXPECT_EQ(upper->Font().Name(), "Tahoma");
  // An own colour or font name turns the matching Parent flag off, so the later changes to the
  // form no longer reach upper.
  upper->SetColor(kGreen);
  upper->Font().SetName("Arial");
  form.SetColor(kFormColor);
  form.Font().SetName("Courier New");
  EXPECT_EQ(upper->Color(), kGreen);
  EXPECT_FALSE(upper->ParentColor());
  EXPECT_EQ(upper->Font().Name(), "Arial");
  EXPECT_FALSE(upper->ParentFont());
}

TEST_F(ControlTest, FreedControlLeavesItsParent) {
  // Deleting upper must take it out of the form's control list, so one control is left and a click
  // in the former overlap reaches lower.
  delete upper;
  EXPECT_EQ(form.ControlCount(), 1);
  ClickAt(40, 30);
  EXPECT_EQ(lowerEvents.clicks, 1);
}

// One placement case inside a 200 by 200 image: the picture's size, the three flags and the
// rectangle DestRect must give.
struct TDestRectCase {
  int pictureWidth, pictureHeight;
  bool stretch, proportional, center;
  TRect expected;
};

class ImageDestRectTest : public ::testing::TestWithParam<TDestRectCase> {};

TEST_P(ImageDestRectTest, PlacesThePicture) {
  const TDestRectCase& c = GetParam();
  TImage image(nullptr);
  image.SetBounds(0, 0, 200, 200);
  // The bitmap stays owned by this local for the whole test, past the call to DestRect.
  auto bitmap = testing::SolidBitmap(c.pictureWidth, c.pictureHeight, kRed);
  image.Picture().SetGraphic(bitmap.get());
  image.SetStretch(c.stretch);
  image.SetProportional(c.proportional);
  image.SetCenter(c.center);
  EXPECT_EQ(image.DestRect(), c.expected);
}

// Centring 100 by 50 gives (200-100)/2=50 and (200-50)/2=75, hence (50,75)-(150,125); proportional
// stretch doubles 100 by 50 to 200 by 100, and 50 by 100 to 100 by 200 centred at x=50;
// proportional without stretch keeps a picture that fits at its own size and halves 400 by 100 to
// 200 by 50, centred at y=75.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageDestRectTest,
    ::testing::Values(TDestRectCase{100, 50, false, false, false, Rect(0, 0, 100, 50)},
                      TDestRectCase{100, 50, false, false, true, Rect(50, 75, 150, 125)},
                      TDestRectCase{100, 50, true, false, false, Rect(0, 0, 200, 200)},
                      TDestRectCase{100, 50, true, true, false, Rect(0, 0, 200, 100)},
                      TDestRectCase{50, 100, true, true, true, Rect(50, 0, 150, 200)},
                      TDestRectCase{100, 50, false, true, false, Rect(0, 0, 100, 50)},
                      TDestRectCase{400, 100, false, true, true, Rect(0, 75, 200, 125)}));

}  // namespace
}  // namespace kestrune
