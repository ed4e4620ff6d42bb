// Border styles and positions of real form windows.
#include <gtest/gtest.h>

#include "WindowTesting.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"

namespace kestrune {
namespace {

// One row per border style, giving what the shown window's style bits should be. Every case uses
// the same border icons, set in the test.
struct TBorderCase {
  TFormBorderStyle border;
  bool sizeable;
  bool caption;
  bool toolWindow;
  bool minimizeBox;  // with [biSystemMenu, biMinimize]
};

class FormBorderTest : public ::testing::TestWithParam<TBorderCase> {};

// The client size is set before Show, so the window is created with the stored client area
// whatever frame each style adds.
TEST_P(FormBorderTest, WindowFrameFollowsTheBorderStyle) {
  const TBorderCase& c = GetParam();
  TForm form(nullptr);
  form.SetBorderStyle(c.border);
  form.SetBorderIcons({TBorderIcon::biSystemMenu, TBorderIcon::biMinimize});
  form.SetClientWidth(180);
  form.SetClientHeight(90);
  form.Show();
  auto style = static_cast<DWORD>(::GetWindowLongPtrA(form.Handle(), GWL_STYLE));
  auto exStyle = static_cast<DWORD>(::GetWindowLongPtrA(form.Handle(), GWL_EXSTYLE));
  EXPECT_EQ((style & WS_THICKFRAME) != 0, c.sizeable);
  // WS_CAPTION is two bits, so only the full mask counts as a caption.
  EXPECT_EQ((style & WS_CAPTION) == WS_CAPTION, c.caption);
  EXPECT_EQ((exStyle & WS_EX_TOOLWINDOW) != 0, c.toolWindow);
  EXPECT_EQ((style & WS_MINIMIZEBOX) != 0, c.minimizeBox);
  // biMaximize is never in the set, so no style gets a maximize box.
  EXPECT_EQ((style & WS_MAXIMIZEBOX) != 0, false);
  // Whatever the frame, the client area is the stored one.
  RECT client{};
  ::GetClientRect(form.Handle(), &client);
  EXPECT_EQ(client.right, 180);
  EXPECT_EQ(client.bottom, 90);
}

// bsNone has no caption. Both tool-window styles set WS_EX_TOOLWINDOW and show no minimize box,
// even though biMinimize is in the set. The two sizeable styles keep the thick frame.
INSTANTIATE_TEST_SUITE_P(Styles, FormBorderTest,
                         ::testing::Values(TBorderCase{TFormBorderStyle::bsNone, false, false, false, false},
                                           TBorderCase{TFormBorderStyle::bsSingle, false, true, false, true},
                                           TBorderCase{TFormBorderStyle::bsSizeable, true, true, false, true},
                                           TBorderCase{TFormBorderStyle::bsDialog, false, true, false, true},
                                           TBorderCase{TFormBorderStyle::bsToolWindow, false, true, true, false},
                                           TBorderCase{TFormBorderStyle::bsSizeToolWin, true, true, true, false}));

// CreateForm fills the null pointer with a new form. The dialog is centred on the main form's
// outer rectangle: left = 50 + (400 − 200) / 2 = 150, and top = 60 + (300 − 150) / 2 = 135. The
// window's real left must match the form's Left.
TEST(FormPositionTest, MainFormCenterPlacesAFormOverTheMainForm) {
  TForm* main = nullptr;
  Application().CreateForm(main);
  main->SetBounds(50, 60, 400, 300);
  main->Show();
  TForm dialog(nullptr);
  dialog.SetPosition(TPosition::poMainFormCenter);
  dialog.SetBounds(0, 0, 200, 150);
  dialog.Show();
  EXPECT_EQ(dialog.Left(), 50 + (400 - 200) / 2);
  EXPECT_EQ(dialog.Top(), 60 + (300 - 150) / 2);
  RECT window{};
  ::GetWindowRect(dialog.Handle(), &window);
  EXPECT_EQ(window.left, dialog.Left());
  delete main;
}

// With no Position set, Show keeps the window at the bounds given, 33 and 44.
TEST(FormPositionTest, DesignedPositionIsKept) {
  TForm form(nullptr);
  form.SetBounds(33, 44, 120, 90);
  form.Show();
  RECT window{};
  ::GetWindowRect(form.Handle(), &window);
  EXPECT_EQ(window.left, 33);
  EXPECT_EQ(window.top, 44);
}

}  // namespace
}  // namespace kestrune
