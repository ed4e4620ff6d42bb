// The launcher's window states under its stored theme RevUdavi: rolled up
// to its caption and back, hidden to the notification area and brought
// back by a double click, minimized with the application, and its caption
// drag snapping to the work area closer than 20 pixels.
#include <gtest/gtest.h>

#include <windows.h>

#include "engine/ThemeManager.h"
#include "forms/win/DefaultForm.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Messages.h"
#include "framework/win/Application.h"
#include "framework/win/WinClasses.h"
#include "launcher/MainForm.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using namespace testing;

// The client size the launcher form must have both before and after rolling up.
constexpr int kClientWidth = 744;
constexpr int kClientHeight = 504;

class LauncherStatesTest : public ::testing::Test {
protected:
  // Classes are registered and the application initialized once per suite. Each test creates a
  // fresh form, finds its skin component, then shows it, brings it to the foreground and flushes
  // its messages.
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterLauncherClasses();
    Application().Initialize();
  }
  void SetUp() override {
    Application().CreateForm(form);
    ASSERT_NE(form, nullptr);
    skin = dynamic_cast<TTeForm*>(form->FindComponent("TeForm1"));
    ASSERT_NE(skin, nullptr);
    form->Show();
    ::SetForegroundWindow(form->Handle());
    Flush(form->Handle());
  }
  void TearDown() override {
    // The button is released and a minimized application restored before the form is deleted, so a
    // test that stopped mid-drag or while minimized does not affect the next test.
    MouseButton(true, false);
    if (Application().Minimized()) Application().Restore();
    delete form;
  }
  TRect Window() const {
    RECT r{};
    ::GetWindowRect(form->Handle(), &r);
    return Rect(r.left, r.top, r.right, r.bottom);
  }
  TPoint Client() const {
    RECT r{};
    ::GetClientRect(form->Handle(), &r);
    return {r.right, r.bottom};
  }

  // Collects application error messages; every test expects it to be empty at the end.
  TApplicationErrors errors;
  TfMain* form = nullptr;
  TTeForm* skin = nullptr;
};

TEST_F(LauncherStatesTest, RollupShowsTheCaptionBarAndRestoreTheWholeWindow) {
  const TRect before = Window();
  ASSERT_EQ(Client(), (TPoint{kClientWidth, kClientHeight}));
  // The caption and the borders above and below the client area.
  const int nonClient = before.Height() - kClientHeight;
  ASSERT_GT(nonClient, 0);
  skin->DoRollup();
  Flush(form->Handle());
  EXPECT_EQ(Window(), Bounds(before.Left, before.Top, before.Width(), nonClient));
  skin->DoRestore();
  Flush(form->Handle());
  EXPECT_EQ(Window(), before);
  EXPECT_EQ(Client(), (TPoint{kClientWidth, kClientHeight}));
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(LauncherStatesTest, TrayHidesTheWindowAndADoubleClickOnTheIconBringsItBack) {
  const TRect before = Window();
  skin->DoMinimizeToTray();
  Flush(form->Handle());
  EXPECT_EQ(skin->WindowState(), TTeWindowState::kwsTray);
  EXPECT_FALSE(::IsWindowVisible(form->Handle()));
  EXPECT_TRUE(skin->TrayIconShown());
  ::SendMessageW(skin->UtilityWindow(), WM_TETRAYCALLBACK, skin->TrayIconId(), WM_LBUTTONDBLCLK);
  ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(form->Handle()) != FALSE; }));
  Flush(form->Handle());
  EXPECT_EQ(skin->WindowState(), TTeWindowState::kwsNormal);
  EXPECT_FALSE(skin->TrayIconShown());
  EXPECT_FALSE(Application().Minimized());
  EXPECT_EQ(Window(), before);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(LauncherStatesTest, MinimizeMinimizesTheApplication) {
  const TRect before = Window();
  skin->DoMinimize();
  Flush(form->Handle());
  EXPECT_TRUE(Application().Minimized());
  EXPECT_EQ(skin->WindowState(), TTeWindowState::kwsMinimized);
  Application().Restore();
  Flush(form->Handle());
  EXPECT_EQ(skin->WindowState(), TTeWindowState::kwsNormal);
  EXPECT_EQ(Window(), before);
  EXPECT_TRUE(errors.messages.empty());
}

// The grip must hit the caption area. A drop 15 pixels from the work area's left edge snaps to
// that edge, while one 20 pixels away stays at area.Left+20. Moving through the midpoint gives the
// drag an intermediate mouse move before the final position.
TEST_F(LauncherStatesTest, CaptionDragSnapsToTheWorkAreaCloserThanTwentyPixels) {
  const TRect area = skin->GetWorkArea();
  // A caption point clear of the buttons.
  const TPoint grip{200, 12};
  ASSERT_EQ(skin->HitTest(grip.X, grip.Y), TFrameArea::kfaCaption);
  for (int distance : {15, 20}) {
    SCOPED_TRACE(distance);
    const TRect start = Window();
    const TPoint from{start.Left + grip.X, start.Top + grip.Y};
    const TPoint to{area.Left + distance + grip.X, area.Top + 100 + grip.Y};
    MouseTo(from);
    MouseButton(true, true);
    ASSERT_TRUE(PumpUntil([&] { return skin->DragActive(); }));
    MouseTo({(from.X + to.X) / 2, (from.Y + to.Y) / 2});
    MouseTo(to);
    Flush(form->Handle());
    MouseButton(true, false);
    ASSERT_TRUE(PumpUntil([&] { return !skin->DragActive(); }));
    EXPECT_EQ(Window().Left, distance < 20 ? area.Left : area.Left + distance);
    EXPECT_EQ(Window().Top, area.Top + 100);
  }
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
