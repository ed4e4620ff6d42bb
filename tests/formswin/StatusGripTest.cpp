// A status bar's size grip on a skinned form: the frame answers it as its
// bottom-right corner, and a real drag from the grip sizes the form.
#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

#include "controls/win/TeStatusBar.h"
#include "tests/formswin/FormFrameFixture.h"
#include "tests/support/win/Input.h"

namespace kestrune {
namespace {

class StatusGripTest : public FormFrameTest {
protected:
  void OpenWithBar(bool sizeable) {
    Open("TTeForm", "kbsStandard", sizeable ? "    Dragging.Sizeable = True\n" : "");
    bar = new TTeStatusBar(&form);
    bar->SetParent(&form);
    bar->SetAlign(TAlign::alBottom);
    testing::Flush(form.Handle());
  }
  // The middle of the grip in the form window's coordinates.
  TPoint GripCentre() const {
    const TRect grip = bar->GetSizeGripRect();
    const TPoint screen = bar->ClientToScreen(Centre(grip));
    const RECT r = WindowRect();
    return {screen.X - r.left, screen.Y - r.top};
  }
  TTeStatusBar* bar = nullptr;
};

TEST_F(StatusGripTest, TheGripAnswersAsTheBottomRightCornerOnlyWhenTheFormSizes) {
  OpenWithBar(true);
  ASSERT_TRUE(bar->SizeGripShown());
  EXPECT_EQ(HitAt(GripCentre()), HTBOTTOMRIGHT);
  EXPECT_EQ(HitAt({GripCentre().X - bar->GetSizeGripRect().Width(), GripCentre().Y}), HTCLIENT);
  bar->SetVisible(false);
  EXPECT_EQ(HitAt(GripCentre()), HTCLIENT);
}

TEST_F(StatusGripTest, WithoutSizingTheGripIsClient) {
  OpenWithBar(false);
  EXPECT_FALSE(bar->SizeGripShown());
  EXPECT_EQ(HitAt(GripCentre()), HTCLIENT);
}

TEST_F(StatusGripTest, ADragFromTheGripSizesTheSkinnedForm) {
  OpenWithBar(true);
  ASSERT_TRUE(bar->SizeGripShown());
  const RECT before = WindowRect();
  const TPoint grip = ScreenOf(GripCentre());
  testing::MouseTo(grip);
  testing::Flush(form.Handle());
  // Sizing may run a loop of its own on this thread: the hand moves from
  // another one.
  std::thread hand = testing::HandDrag(grip, {40, 30});
  RECT after{};
  const bool resized = Pump([&] {
    after = WindowRect();
    return after.right - after.left == before.right - before.left + 40 &&
           after.bottom - after.top == before.bottom - before.top + 30;
  });
  hand.join();
  testing::Flush(form.Handle());
  EXPECT_TRUE(resized) << after.right - after.left << " x " << after.bottom - after.top;
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
}

}  // namespace
}  // namespace kestrune
