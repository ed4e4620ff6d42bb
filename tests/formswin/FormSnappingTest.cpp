// Moving a skinned form with a real drag: snapping to the work area's edges
// closer than the gravitation size (and not at it), and the outline drag,
// its release and its capture lost midway.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "tests/formswin/FormFrameFixture.h"
#include "tests/support/win/Pixels.h"

namespace kestrune {
namespace {

class FormSnappingTest : public FormFrameTest {
protected:
  // Drags the caption by grip (window coordinates) so that, without
  // snapping, the window's top-left would land at target. Presses follow
  // each other at other grips: two at one place would be a double click.
  void DragWindowTo(TPoint target, TPoint grip = {60, 15}) {
    const TPoint from = ScreenOf(grip);
    testing::MouseTo(from);
    testing::MouseButton(true, true);
    ASSERT_TRUE(Pump([&] { return skin->DragActive(); }));
    const TPoint to{target.X + grip.X, target.Y + grip.Y};
    testing::MouseTo({(from.X + to.X) / 2, (from.Y + to.Y) / 2});
    testing::MouseTo(to);
    testing::Flush(form.Handle());
    testing::MouseButton(true, false);
    ASSERT_TRUE(Pump([&] { return !skin->DragActive(); }));
    testing::Flush(form.Handle());
  }
  // Presses on the caption and moves by (40, 24) in outline mode, until the
  // outline stands there.
  void StartOutlineDrag(const RECT& start) {
    const TPoint from = ScreenOf({60, 15});
    testing::MouseTo(from);
    testing::MouseButton(true, true);
    ASSERT_TRUE(Pump([&] { return skin->DragActive(); }));
    testing::MouseTo({from.X + 20, from.Y + 12});
    testing::MouseTo({from.X + 40, from.Y + 24});
    ASSERT_TRUE(Pump([&] { return skin->Outline().Left == start.left + 40; }));
  }
  TPoint TopLeft() const {
    RECT r = WindowRect();
    return {r.left, r.top};
  }
};

TEST_F(FormSnappingTest, DragSnapsToTheWorkAreaOnlyWhenCloserThanTheGravitationSize) {
  Open();
  const TRect area = skin->GetWorkArea();
  ASSERT_EQ(skin->Gravitation().Size(), 20);
  struct TCase {
    const char* name;
    TPoint offset;  // from the work area's top-left, where the drag aims
    TPoint expected;
  };
  const TCase cases[] = {
      {"left 15", {15, 100}, {0, 100}},
      {"left 20", {20, 100}, {20, 100}},
      {"top 15", {200, 15}, {200, 0}},
      {"top 20", {200, 20}, {200, 20}},
      {"both 19", {19, 19}, {0, 0}},
  };
  int grip = 40;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    grip += 25;
    DragWindowTo({area.Left + c.offset.X, area.Top + c.offset.Y}, {grip, 15});
    EXPECT_EQ(TopLeft(), (TPoint{area.Left + c.expected.X, area.Top + c.expected.Y}));
    form.SetBounds(120, 90, form.Width(), form.Height());
    testing::Flush(form.Handle());
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormSnappingTest, GravitationOffLeavesTheWindowWhereDropped) {
  Open();
  skin->Gravitation().SetEnabled(false);
  const TRect area = skin->GetWorkArea();
  DragWindowTo({area.Left + 15, area.Top + 100});
  EXPECT_EQ(TopLeft(), (TPoint{area.Left + 15, area.Top + 100}));
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormSnappingTest, OutlineDragMovesTheWindowAtTheRelease) {
  Open();
  skin->Dragging().SetDragMode(TTeFormDragMode::kfdmBorder);
  const RECT start = WindowRect();
  ASSERT_NO_FATAL_FAILURE(StartOutlineDrag(start));
  // Only the outline follows the mouse, with the frame's painting off.
  EXPECT_EQ(skin->Outline(), Rect(start.left + 40, start.top + 24, start.right + 40, start.bottom + 24));
  EXPECT_EQ(WindowRect().left, start.left);
  EXPECT_FALSE(skin->PaintingEnabled());
  testing::MouseButton(true, false);
  ASSERT_TRUE(Pump([&] { return !skin->DragActive(); }));
  testing::Flush(form.Handle());
  EXPECT_EQ(WindowRect().left, start.left + 40);
  EXPECT_EQ(WindowRect().top, start.top + 24);
  EXPECT_TRUE(skin->Outline().IsEmpty());
  EXPECT_TRUE(skin->PaintingEnabled());
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FormSnappingTest, CaptureLostDuringAnOutlineDragErasesTheOutline) {
  Open();
  skin->Dragging().SetDragMode(TTeFormDragMode::kfdmBorder);
  const RECT start = WindowRect();
  // A point of the outline's top edge once moved by (40, 24), on the form.
  const TPoint probe{start.left + 40 + 60, start.top + 24};
  const std::uint32_t before = testing::TPixels::Screen(probe.X, probe.Y, 1, 1).At(0, 0) & 0xFFFFFFu;
  ASSERT_NO_FATAL_FAILURE(StartOutlineDrag(start));
  const std::uint32_t during = testing::TPixels::Screen(probe.X, probe.Y, 1, 1).At(0, 0) & 0xFFFFFFu;
  EXPECT_EQ(during, before ^ 0xFFFFFFu);
  ::SendMessageW(form.Handle(), WM_CANCELMODE, 0, 0);
  EXPECT_FALSE(skin->DragActive());
  EXPECT_TRUE(skin->Outline().IsEmpty());
  EXPECT_TRUE(skin->PaintingEnabled());
  testing::Flush(form.Handle());
  EXPECT_EQ(testing::TPixels::Screen(probe.X, probe.Y, 1, 1).At(0, 0) & 0xFFFFFFu, before);
  testing::MouseButton(true, false);
  testing::Flush(form.Handle());
  EXPECT_EQ(WindowRect().left, start.left);
  EXPECT_EQ(WindowRect().top, start.top);
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
