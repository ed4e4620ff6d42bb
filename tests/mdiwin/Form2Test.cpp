// The second-generation skinning component: the frame settings are the
// form's own, and its caption buttons act through the form's WindowState.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "engine/ThemeManager.h"
#include "forms/win/Form2.h"
#include "framework/win/Application.h"
#include "tests/mdiwin/MDIFixture.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/FrameTestTheme.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pump.h"

namespace kestrune::testing {
namespace {

// The frame test theme with known margins is made current before the skin exists. The form is
// sizeable with system menu, minimize and maximize icons. The TTeForm2 gets Loaded() before Show
// so that the themed frame is in place. TearDown lets go of the mouse button and fails the test on
// any reported application error.
class Form2Test : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterSkinTestClasses(); }
  void SetUp() override {
    SetCurrentTheme(std::make_unique<TFrameTestTheme>(margins));
    form.SetBounds(80, 80, 400, 300);
    form.SetBorderStyle(TFormBorderStyle::bsSizeable);
    form.SetBorderIcons({TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize});
    skin = new TTeForm2(&form);
    skin->Loaded();
    form.Show();
    ::SetForegroundWindow(form.Handle());
    Flush(form.Handle());
  }
  void TearDown() override {
    MouseButton(true, false);
    RemoveCurrentTheme();
    EXPECT_TRUE(errors.messages.empty());
  }
  // Waits up to ten seconds for done to become true and returns whether it did.
  bool Pump(const std::function<bool()>& done) { return PumpUntil(done, std::chrono::seconds(10)); }

  TApplicationErrors errors;
  TFrameTestMargins margins;
  TForm form{nullptr};
  TTeForm2* skin = nullptr;
};

TEST_F(Form2Test, TheFrameSettingsAreTheForms) {
  EXPECT_EQ(skin->BorderStyle(), TTeBorderStyle::kbsStandard);
  // The form's system menu icon yields both kbiClose and kbiSystemMenu on the skin.
  EXPECT_EQ(skin->BorderIcons(), (TTeBorderIcons{TTeBorderIcon::kbiClose, TTeBorderIcon::kbiSystemMenu,
                                                 TTeBorderIcon::kbiMinimize, TTeBorderIcon::kbiMaximize}));
  EXPECT_TRUE(skin->Dragging().Sizeable());
  EXPECT_EQ(form.BorderStyle(), TFormBorderStyle::bsSizeable);
  const TRect outer = ScreenRectOf(form.Handle());
  const TRect inner = ClientOnScreen(form.Handle());
  // A client offset equal to the theme's margins shows that the themed frame replaced the standard
  // one.
  EXPECT_EQ(inner.Left - outer.Left, margins.Left);
  EXPECT_EQ(inner.Top - outer.Top, margins.Top);
  // A tool window of the form is a tool-window frame.
  form.SetBorderStyle(TFormBorderStyle::bsSizeToolWin);
  Flush(form.Handle());
  EXPECT_EQ(skin->BorderStyle(), TTeBorderStyle::kbsToolWindow);
  EXPECT_EQ(form.BorderStyle(), TFormBorderStyle::bsSizeToolWin);
}

TEST_F(Form2Test, CaptionButtonsActThroughTheFormsWindowState) {
  RECT work{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const TRect normal = form.BoundsRect();
  struct TCase {
    const char* name;
    TTeBorderIcon button;
    TWindowState expected;
  };
  // The cases run in order and build on each other: the second maximize undoes the first, and the
  // form ends minimized.
  const TCase cases[] = {
      {"maximize", TTeBorderIcon::kbiMaximize, TWindowState::wsMaximized},
      {"maximize again restores", TTeBorderIcon::kbiMaximize, TWindowState::wsNormal},
      {"minimize a form that is not the main form", TTeBorderIcon::kbiMinimize, TWindowState::wsMinimized},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Flush(form.Handle());
    const TRect button = skin->GetButtonRect(c.button);
    ASSERT_FALSE(button.IsEmpty());
    const TRect outer = ScreenRectOf(form.Handle());
    // GetButtonRect is relative to the window, so the window's screen origin is added. A button at
    // (300,4,320,20) on a window at left 80 gives x = 80 + 310 = 390.
    ClickAt({outer.Left + (button.Left + button.Right) / 2, outer.Top + (button.Top + button.Bottom) / 2});
    ASSERT_TRUE(Pump([&] { return form.WindowState() == c.expected; }));
    if (c.expected == TWindowState::wsMaximized) {
      // The themed frame fills the work area, as a skinned form's does.
      ASSERT_TRUE(Pump([&] { return ScreenRectOf(form.Handle()) == Rect(work.left, work.top, work.right, work.bottom); }));
      const TRect inner = ClientOnScreen(form.Handle());
      EXPECT_EQ(inner.Top - work.top, margins.Top);
      EXPECT_EQ(skin->WindowState(), TTeWindowState::kwsMaximized);
    } else if (c.expected == TWindowState::wsNormal) {
      // Restoring must bring back exactly the bounds the form had before it was maximized.
      EXPECT_EQ(form.BoundsRect(), normal);
      EXPECT_EQ(skin->WindowState(), TTeWindowState::kwsNormal);
    }
  }
  // The form is minimized here, and DoMinimize must bring it back to normal.
  skin->DoMinimize();
  ASSERT_TRUE(Pump([&] { return form.WindowState() == TWindowState::wsNormal; }));
  // Rollup and tray are not this component's.
  skin->DoRollup();
  // Neither call may change the state or hide the window.
  skin->DoMinimizeToTray();
  EXPECT_EQ(skin->WindowState(), TTeWindowState::kwsNormal);
  EXPECT_TRUE(::IsWindowVisible(form.Handle()));
}

}  // namespace
}  // namespace kestrune::testing
