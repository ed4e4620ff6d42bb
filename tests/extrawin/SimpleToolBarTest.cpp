// The simple tool bar on a real form: where its children are lined up with
// no theme, under a code-drawn theme and under a skin (frame margins and
// grabber, margins wider than the bar), on a control bar, and its
// windowless children painted once per paint.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "controls/win/TeControlBar.h"
#include "controls/win/TeGraphicControl.h"
#include "controls/win/TeSimpleToolBar.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeEngineWin.h"
#include "framework/win/Form.h"
#include "tests/extrawin/ExtraSkin.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pump.h"
#include "themes/flat/win/FlatTheme.h"

namespace kestrune {
namespace {

// A windowless child that counts its paints.
class TCountingChild : public TTeGraphicControl {
public:
  using TTeGraphicControl::TTeGraphicControl;
  // Reset by the test before each repaint it measures.
  int paints = 0;

protected:
  // Counts each call, then paints as the base class does.
  void PaintControl() override {
    ++paints;
    TTeGraphicControl::PaintControl();
  }
};

class SimpleToolBarTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartThemeEngine();
    // Starts with no theme, so each test installs its own.
    ThemeManager().RemoveCurrentTheme();
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBounds(100, 100, 260, 120);
    form.Show();
    testing::Flush(form.Handle());
  }
  void TearDown() override { ThemeManager().RemoveCurrentTheme(); }

  // A 200 x 29 bar on parent with a child aligned to its whole client area.
  TTeSimpleToolBar* Bar(TWinControl& parent) {
    // Both bar and child are owned by the form whatever their parent; child is overwritten on each
    // call, so a caller must keep any earlier child itself.
    auto* bar = new TTeSimpleToolBar(&form);
    bar->SetParent(&parent);
    bar->SetBounds(0, 0, 200, 29);
    child = new TCountingChild(&form);
    child->SetParent(bar);
    // alClient makes the child's bounds follow the bar's tool-bar client rect, so the tests can
    // check both.
    child->SetAlign(TAlign::alClient);
    return bar;
  }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
  TCountingChild* child = nullptr;
};

TEST_F(SimpleToolBarTest, CreationValues) {
  TTeSimpleToolBar bar(nullptr);
  EXPECT_EQ(bar.Height(), 29);
  EXPECT_EQ(bar.BorderWidth(), 2);
  EXPECT_TRUE(bar.DrawAsControlBar());
  EXPECT_TRUE(bar.ControlAlignWithClientRect());
  EXPECT_EQ(bar.Color(), clBtnFace);
  EXPECT_EQ(bar.Version_Extra(), "2.0.6");
}

TEST_F(SimpleToolBarTest, WithoutAThemeTheGripBarsKeepTheirRoom) {
  TTeSimpleToolBar* bar = Bar(form);
  EXPECT_FALSE(bar->ObjectName().has_value());
  // Border 2 on each side gives 2..198 by 2..27. The grip room adds 9 on the left, giving 11, and
  // 3 at top and bottom, giving 5 and 24. With border 0 the same offsets give (9, 3, 200, 26).
  EXPECT_EQ(bar->ToolBarClientRect(), Rect(11, 5, 198, 24));
  EXPECT_EQ(child->BoundsRect(), Rect(11, 5, 198, 24));
  bar->SetBorderWidth(0);
  EXPECT_EQ(child->BoundsRect(), Rect(9, 3, 200, 26));
}

TEST_F(SimpleToolBarTest, ACodeDrawnThemeGivesItsOwnRectangle) {
  TTeSimpleToolBar* bar = Bar(form);
  ThemeManager().SetCurrentTheme(CreateTheme<TTeFlatTheme>());
  ASSERT_TRUE(bar->ObjectName().has_value());
  // The flat theme supplies its own rect, (13, 4, 196, 25), rather than the no-theme one.
  EXPECT_EQ(bar->ToolBarClientRect(), Rect(13, 4, 196, 25));
  EXPECT_EQ(child->BoundsRect(), Rect(13, 4, 196, 25));
}

TEST_F(SimpleToolBarTest, SkinFrameMarginsAndGrabber) {
  TTeSimpleToolBar* bar = Bar(form);
  testing::MakeExtraSkinCurrent();
  ASSERT_EQ(bar->ObjectName(), std::optional<std::string>("default"));
  // Frame margins 4, 3, 5, 6, the grabber's 7 and the border's 2.
  EXPECT_EQ(bar->ToolBarClientRect(), Rect(13, 5, 193, 21));
  // Left 2 + 4 + 7 = 13, top 2 + 3 = 5, right 200 - 2 - 5 = 193, bottom 29 - 2 - 6 = 21.
  EXPECT_EQ(child->BoundsRect(), Rect(13, 5, 193, 21));
  bar->SetDrawAsControlBar(false);
  // Without control-bar drawing the grabber's 7 drops out: 2 + 4 = 6 on the left, the rest
  // unchanged.
  EXPECT_EQ(bar->ToolBarClientRect(), Rect(6, 5, 193, 21));
  EXPECT_EQ(child->BoundsRect(), Rect(6, 5, 193, 21));
  bar->SetControlAlignWithClientRect(false);
  // With client-rect alignment off only the 2-pixel border is taken.
  EXPECT_EQ(bar->ToolBarClientRect(), Rect(2, 2, 198, 27));
}

TEST_F(SimpleToolBarTest, MarginsWiderThanTheBarLeaveNoRoom) {
  TTeSimpleToolBar* bar = Bar(form);
  // Margins of 150 + 150 exceed the 200-pixel width and 20 + 20 the 29-pixel height. The rect must
  // come out empty but not inverted, and a flush must report no errors.
  testing::MakeExtraSkinCurrent({150, 20, 150, 20});
  const TRect client = bar->ToolBarClientRect();
  EXPECT_TRUE(client.IsEmpty());
  EXPECT_GE(client.Right, client.Left);
  EXPECT_GE(client.Bottom, client.Top);
  testing::Flush(form.Handle());
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(SimpleToolBarTest, OnAControlBarTheWholeBarIsClient) {
  auto* controlBar = new TTeControlBar(&form);
  controlBar->SetParent(&form);
  controlBar->SetBounds(0, 0, 240, 60);
  TTeSimpleToolBar* bar = Bar(*controlBar);
  // On a control bar only the 2-pixel border is taken, with no grip room.
  EXPECT_EQ(bar->ToolBarClientRect(), Rect(2, 2, 198, 27));
  EXPECT_EQ(child->BoundsRect(), Rect(2, 2, 198, 27));
}

TEST_F(SimpleToolBarTest, WindowlessChildrenArePaintedOncePerPaint) {
  auto* controlBar = new TTeControlBar(&form);
  controlBar->SetParent(&form);
  controlBar->SetBounds(0, 0, 240, 60);
  std::vector<TTeSimpleToolBar*> bars = {Bar(*controlBar)};
  // Each Bar call replaces the fixture's child, so each one is saved right after its bar is made.
  TCountingChild* onControlBar = child;
  bars.push_back(Bar(form));
  // Moves the form's bar below the 60-pixel control bar.
  bars[1]->SetTop(70);
  TCountingChild* onForm = child;
  testing::Flush(form.Handle());
  for (TCountingChild* counted : {onControlBar, onForm}) {
    // A child's parent is its bar, as set in Bar.
    TTeSimpleToolBar* bar = static_cast<TTeSimpleToolBar*>(counted->Parent());
    counted->paints = 0;
    ::RedrawWindow(bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(counted->paints, 1);
  }
}

}  // namespace
}  // namespace kestrune
