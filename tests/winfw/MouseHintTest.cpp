// The pointer on real forms: double clicks, the wheel notification, and
// hints with the application's hint and the hint window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/ClassInfo.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/HintWindow.h"
#include "framework/win/Image.h"
#include "framework/win/Panel.h"
#include "framework/win/Timer.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"

namespace kestrune {

// A hint window of its own kind, as a themed one would be.
class TFramedHintWindow : public THintWindow {
  // Gives the class the StaticClassInfo that SetHintWindowClass accepts below as a THintWindow
  // descendant.
  KESTRUNE_CLASS(TFramedHintWindow, THintWindow)
public:
  using THintWindow::THintWindow;
};
KESTRUNE_IMPLEMENT_CLASS(TFramedHintWindow)

namespace {

// Logs events as strings named by their sender, so tests can compare whole sequences.
struct TMouseLog {
  std::vector<std::string> entries;
  // The answer Wheel gives in handled; false lets the notification go on.
  bool handleWheel = false;
  void Click(TObject*) { entries.push_back("click"); }
  void DblClick(TObject*) { entries.push_back("dblclick"); }
  void Wheel(TObject* sender, TShiftState, int delta, TPoint, bool& handled) {
    entries.push_back(static_cast<TComponent*>(sender)->Name() + " wheel " + std::to_string(delta));
    handled = handleWheel;
  }
  // Up and Down always mark the event handled, so a notch they take stops there.
  void Up(TObject* sender, TShiftState, TPoint, bool& handled) {
    entries.push_back(static_cast<TComponent*>(sender)->Name() + " up");
    handled = true;
  }
  void Down(TObject* sender, TShiftState, TPoint, bool& handled) {
    entries.push_back(static_cast<TComponent*>(sender)->Name() + " down");
    handled = true;
  }
  // Logs Application().Hint() as it stands when OnHint fires.
  void Hint(TObject*) { entries.push_back("hint " + Application().Hint()); }
};

class MouseHintTest : public ::testing::Test {
protected:
  // The names make log entries readable. In form client coordinates, the windowless image spans
  // 10..60 by 10..50 and the windowed panel spans 100..250 by 10..110.
  void SetUp() override {
    form.SetName("form");
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBounds(100, 100, 300, 200);
    image = new TImage(&form);
    image->SetName("image");
    image->SetBounds(10, 10, 50, 40);
    image->SetParent(&form);
    panel = new TPanel(&form);
    panel->SetName("panel");
    panel->SetBounds(100, 10, 150, 100);
    panel->SetParent(&form);
    form.Show();
    testing::Flush(form.Handle());
  }
  // Application is shared by every test, so its hint state is reset. OnHint is cleared because it
  // points at this fixture's log, and the pause is restored because tests change it.
  void TearDown() override {
    Application().OnHint = {};
    Application().CancelHint();
    Application().SetHintPause(500);
  }

  // Converts form client coordinates to the screen, moves the real pointer there, then runs
  // pending messages.
  void MovePointer(int x, int y) {
    POINT p{x, y};
    ::ClientToScreen(form.Handle(), &p);
    ::SetCursorPos(p.x, p.y);
    Application().ProcessMessages();
  }

  void Post(HWND window, UINT msg, WPARAM keys, int x, int y) {
    ::PostMessageA(window, msg, keys, MAKELPARAM(x, y));
  }

  TMouseLog log;
  TForm form{nullptr};
  TImage* image = nullptr;
  TPanel* panel = nullptr;
};

// The sequence is posted at (20,20), inside the image. The second press arrives as
// WM_LBUTTONDBLCLK, which raises OnDblClick and no second OnClick.
TEST_F(MouseHintTest, DoubleClickIsOneClickThenOneDoubleClick) {
  image->OnClick = TNotifyEvent::Bind<&TMouseLog::Click>(&log);
  image->OnDblClick = TNotifyEvent::Bind<&TMouseLog::DblClick>(&log);
  HWND window = form.Handle();
  Post(window, WM_LBUTTONDOWN, MK_LBUTTON, 20, 20);
  Post(window, WM_LBUTTONUP, 0, 20, 20);
  Post(window, WM_LBUTTONDBLCLK, MK_LBUTTON, 20, 20);
  Post(window, WM_LBUTTONUP, 0, 20, 20);
  testing::Flush(window);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"click", "dblclick"}));
}

TEST_F(MouseHintTest, RealDoubleClickReachesTheControl) {
  image->OnDblClick = TNotifyEvent::Bind<&TMouseLog::DblClick>(&log);
  // The SendInput below carries no position, so the pointer is placed first, at (30,30) inside the
  // image.
  POINT p{30, 30};
  ::ClientToScreen(form.Handle(), &p);
  ::SetCursorPos(p.x, p.y);
  INPUT inputs[4] = {};
  DWORD flags[4] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  for (int i = 0; i < 4; ++i) {
    inputs[i].type = INPUT_MOUSE;
    inputs[i].mi.dwFlags = flags[i];
  }
  ::SendInput(4, inputs, sizeof(INPUT));
  // Waits up to 5 seconds for the real input. Only OnDblClick is bound, so the single entry must
  // be the double click.
  EXPECT_TRUE(testing::PumpUntil([&] { return !log.entries.empty(); }, std::chrono::seconds(5)));
  EXPECT_EQ(log.entries, (std::vector<std::string>{"dblclick"}));
}

TEST_F(MouseHintTest, WheelGoesToTheFocusedControlInNotchesAndOnToItsParent) {
  panel->OnMouseWheelUp = TMouseWheelUpDownEvent::Bind<&TMouseLog::Up>(&log);
  panel->OnMouseWheelDown = TMouseWheelUpDownEvent::Bind<&TMouseLog::Down>(&log);
  form.OnMouseWheel = TMouseWheelEvent::Bind<&TMouseLog::Wheel>(&log);
  panel->SetFocus();
  ASSERT_TRUE(panel->Focused());
  // The platform sends the wheel to whichever window; the focused control hears it.
  ::SendMessageA(form.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, 2 * WHEEL_DELTA), MAKELPARAM(150, 150));
  // 2*WHEEL_DELTA is two notches, so the focused panel's up handler runs twice even though the
  // message went to the form.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"panel up", "panel up"}));
  log.entries.clear();
  // Half a notch is kept; the second half makes one down.
  ::SendMessageA(panel->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-60)), 0);
  ::SendMessageA(panel->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-60)), 0);
  // The first -60 is less than a notch: there is no down, and the form's OnMouseWheel gets -60.
  // The second brings the kept total to -120, one notch, which the panel's down handler takes.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"form wheel -60", "panel down"}));
  log.entries.clear();
  // Not handled by the panel: the notification goes on to the form.
  panel->OnMouseWheelUp = {};
  ::SendMessageA(panel->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  // With no up handler, the panel does not take the notch, and the form's OnMouseWheel gets 120.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"form wheel 120"}));
}

TEST_F(MouseHintTest, WheelLinesAreThePlatformSetting) {
  // 3 stays as the value to restore if reading the setting fails.
  UINT saved = 3;
  ::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &saved, 0);
  ::SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, 7, nullptr, 0);
  // EXPECT rather than ASSERT, so a failure still reaches the restore of the platform setting
  // below.
  EXPECT_EQ(WheelScrollLines(), 7u);
  // Two notches at seven lines each give 14.
  EXPECT_EQ(WheelLines(2, WheelScrollLines(), 30), 14);
  ::SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, saved, nullptr, 0);
}

TEST_F(MouseHintTest, PointerOverAControlSetsTheApplicationHintAndShowsTheHintWindow) {
  Application().OnHint = TNotifyEvent::Bind<&TMouseLog::Hint>(&log);
  Application().SetHintPause(20);
  // The text before | is what the hint window shows, and the text after it becomes
  // Application().Hint(), as the checks below show.
  panel->SetHint("Tools|Starts the selected tool");
  panel->SetShowHint(true);
  image->SetHint("Picture");
  POINT p{50, 50};
  ::ClientToScreen(panel->Handle(), &p);
  ::SetCursorPos(p.x, p.y);
  // The real pointer and the posted move agree, both at (50,50) in the panel.
  Post(panel->Handle(), WM_MOUSEMOVE, 0, 50, 50);
  ASSERT_TRUE(testing::PumpUntil([] { return Application().HintWindow() && Application().HintWindow()->Visible(); }));
  EXPECT_EQ(Application().Hint(), "Starts the selected tool");
  EXPECT_EQ(log.entries.front(), "hint Starts the selected tool");
  THintWindow& hint = *Application().HintWindow();
  EXPECT_EQ(hint.Caption(), "Tools");
  EXPECT_TRUE(::IsWindowVisible(hint.Handle()));
  // It does not take the activation from the form.
  EXPECT_EQ(::GetActiveWindow(), form.Handle());
  testing::Flush(hint.Handle());
  testing::TPixels pixels = testing::TPixels::Client(hint.Handle());
  // Two pixels in from the bottom-right corner, the window shows clInfoBk.
  EXPECT_EQ(pixels.At(pixels.Width() - 2, pixels.Height() - 2), testing::ScreenRgb(clInfoBk));
  // A key ends it.
  ::PostMessageA(form.Handle(), WM_KEYDOWN, VK_SHIFT, 1);
  // ProcessMessages handles the posted key, which hides the hint.
  Application().ProcessMessages();
  EXPECT_FALSE(hint.Visible());
}

TEST_F(MouseHintTest, HintDelaysRunOnTheSharedTimerWindow) {
  // Timers already running are counted first, so the checks below count only the hint's timer.
  const int before = RunningTimerCount();
  // A pause that does not end during the test: the wait itself is a timer.
  Application().SetHintPause(600000);
  panel->SetHint("Waiting");
  panel->SetShowHint(true);
  Post(panel->Handle(), WM_MOUSEMOVE, 0, 30, 30);
  // Application().Hint is set as soon as the move is handled, while the window waits out the pause
  // on a timer.
  ASSERT_TRUE(testing::PumpUntil([] { return Application().Hint() == "Waiting"; }));
  EXPECT_EQ(RunningTimerCount(), before + 1);
  // Off to a control without a hint: the wait ends, no timer is left behind.
  Post(form.Handle(), WM_MOUSEMOVE, 0, 280, 180);
  // (280,180) is on the form outside both controls. The form has no hint, so the hint empties and
  // the pause timer is stopped.
  ASSERT_TRUE(testing::PumpUntil([] { return Application().Hint().empty(); }));
  EXPECT_EQ(RunningTimerCount(), before);
  // Shown, the hint waits for its hide pause instead.
  Application().SetHintPause(10);
  POINT p{30, 30};
  ::ClientToScreen(panel->Handle(), &p);
  ::SetCursorPos(p.x, p.y);
  Post(panel->Handle(), WM_MOUSEMOVE, 0, 30, 30);
  ASSERT_TRUE(testing::PumpUntil([] { return Application().HintWindow() && Application().HintWindow()->Visible(); }));
  // Once the hint is shown, one timer runs again, this time for hiding, and CancelHint stops it.
  EXPECT_EQ(RunningTimerCount(), before + 1);
  Application().CancelHint();
  EXPECT_EQ(RunningTimerCount(), before);
}

TEST_F(MouseHintTest, HintWindowsAreMadeOfTheApplicationsHintWindowClass) {
  Application().SetHintWindowClass(TFramedHintWindow::StaticClassInfo());
  // A class that is not a hint window is refused with EInvalidOperation.
  EXPECT_THROW(Application().SetHintWindowClass(TForm::StaticClassInfo()), EInvalidOperation);
  Application().SetHintPause(10);
  panel->SetHint("Framed");
  panel->SetShowHint(true);
  POINT p{40, 40};
  ::ClientToScreen(panel->Handle(), &p);
  ::SetCursorPos(p.x, p.y);
  Post(panel->Handle(), WM_MOUSEMOVE, 0, 40, 40);
  ASSERT_TRUE(testing::PumpUntil([] { return Application().HintWindow() && Application().HintWindow()->Visible(); }));
  EXPECT_NE(dynamic_cast<TFramedHintWindow*>(Application().HintWindow()), nullptr);
  Application().SetHintWindowClass(THintWindow::StaticClassInfo());
  // Setting the class again drops the existing hint window, so the next hint makes a window of the
  // new class.
  EXPECT_EQ(Application().HintWindow(), nullptr);
}

// ShowHint is not set on the image, so only Application().Hint changes.
TEST_F(MouseHintTest, ControlWithoutShowHintOnlySetsTheApplicationHint) {
  Application().SetHintPause(10);
  image->SetHint("Picture|A picture");
  // The real pointer goes where the posted moves say, so a move the platform
  // makes up from it (a window shown or freed under it) agrees with them.
  MovePointer(20, 20);
  Post(form.Handle(), WM_MOUSEMOVE, 0, 20, 20);
  Application().ProcessMessages();
  EXPECT_EQ(Application().Hint(), "A picture");
  ::Sleep(50);
  // The wait of 50 ms is longer than the 10 ms pause, yet no hint window shows.
  Application().ProcessMessages();
  EXPECT_TRUE(!Application().HintWindow() || !Application().HintWindow()->Visible());
  // Off the control: no hint any more.
  MovePointer(250, 180);
  // (250,180) is outside the image, and the form has no hint, so the application hint becomes
  // empty.
  Post(form.Handle(), WM_MOUSEMOVE, 0, 250, 180);
  Application().ProcessMessages();
  EXPECT_EQ(Application().Hint(), "");
}

}  // namespace
}  // namespace kestrune
