// Snapping and the position-change plan: 15 px snaps, 20 px does not; other
// forms, the shadow, glued forms; extreme sizes cut before any capture.
#include <gtest/gtest.h>

#include <limits>

#include "forms/Gravitation.h"
#include "forms/WindowGeometry.h"

namespace kestrune {
namespace {

// The work area that every desktop case snaps to, written as left, top, right, bottom, so its
// right edge is 1280 and its bottom edge is 1000.
constexpr TRect kDesktop{0, 0, 1280, 1000};

// Builds an input whose only target is the desktop, with the drag rectangle set to the proposed
// one and every other field left at its default.
TGravityInput DesktopOnly(const TRect& drag) {
  TGravityInput input;
  input.Desktop = kDesktop;
  input.DragRect = drag;
  return input;
}

TEST(GravitationTest, SnapsToTheDesktopWithinTheDistance) {
  struct TCase {
    const char* name;
    TRect proposed;
    std::int32_t shadow;
    TRect expected;
  };
  // Bounds takes left, top, width and height, so the right case works out as 870 + 400 = 1270, 10
  // px short of 1280, and moves to 880. A gap of 19 px snaps and 20 px does not. In the
  // top-and-bottom case both edges are 5 px away (995 against 1000), and the top edge wins. In the
  // shadow case the form's own right edge is 884 + 404 - 4 = 1284; it moves to 880 so that edge
  // meets 1280 and the 4 px shadow reaches past it.
  const TCase cases[] = {
      {"left edge 15 px away lands on it", Bounds(15, 300, 400, 300), 0, Bounds(0, 300, 400, 300)},
      {"left edge 20 px away stays", Bounds(20, 300, 400, 300), 0, Bounds(20, 300, 400, 300)},
      {"19 px still snaps", Bounds(19, 300, 400, 300), 0, Bounds(0, 300, 400, 300)},
      {"left of the desktop snaps back", Bounds(-12, 300, 400, 300), 0, Bounds(0, 300, 400, 300)},
      {"right edge", Bounds(870, 300, 400, 300), 0, Bounds(880, 300, 400, 300)},
      {"top and bottom edges at once: top wins", Bounds(300, 5, 400, 990), 0, Bounds(300, 0, 400, 990)},
      {"bottom edge", Bounds(300, 690, 400, 300), 0, Bounds(300, 700, 400, 300)},
      {"the shadow hangs over the right edge", Bounds(884, 300, 404, 304), 4, Bounds(880, 300, 404, 304)},
  };
  // SCOPED_TRACE puts the case name into any failure message, and only the resulting Rect is
  // compared.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TGravityInput input = DesktopOnly(c.proposed);
    input.ShadowSize = c.shadow;
    EXPECT_EQ(Gravitate(c.proposed, input).Rect, c.expected);
  }
}

// Without these switches the rectangle at (5, 5) would snap to the corner, so an unchanged result
// shows that each switch alone turns the desktop pull off.
TEST(GravitationTest, OffOrNotToTheDesktopLeavesTheRectangle) {
  const TRect proposed = Bounds(5, 5, 400, 300);
  TGravityInput off = DesktopOnly(proposed);
  off.Enabled = false;
  EXPECT_EQ(Gravitate(proposed, off).Rect, proposed);
  TGravityInput noDesktop = DesktopOnly(proposed);
  noDesktop.SnapToDesktop = false;
  EXPECT_EQ(Gravitate(proposed, noDesktop).Rect, proposed);
}

TEST(GravitationTest, SnapsBesideAndBelowOtherForms) {
  const TRect other = Bounds(500, 400, 200, 200);  // right 700, bottom 600
  struct TCase {
    const char* name;
    TRect proposed;
    TRect expected;
  };
  // In the first case the left edge 710 meets the other form's right edge 700, and the top 405
  // aligns with 400. In the second the right edge 490 meets 500, and the bottom 595 aligns with
  // 600, giving a top of 495. In the fourth the bottom edge 390 meets the top 400, and the right
  // edge 690 aligns with 700. The last case lies 200 px beyond both edges and stays.
  const TCase cases[] = {
      {"left edge to its right edge, tops aligned", Bounds(710, 405, 100, 100), Bounds(700, 400, 100, 100)},
      {"right edge to its left edge, bottoms aligned", Bounds(390, 490, 100, 105), Bounds(400, 495, 100, 105)},
      {"top to its bottom, left edges aligned", Bounds(512, 610, 100, 100), Bounds(500, 600, 100, 100)},
      {"bottom to its top, right edges aligned", Bounds(590, 290, 100, 100), Bounds(600, 300, 100, 100)},
      {"too far away", Bounds(900, 900, 100, 50), Bounds(900, 900, 100, 50)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TGravityInput input = DesktopOnly(c.proposed);
    // The desktop pull is off, so any movement in these cases can only come from the one listed
    // form.
    input.SnapToDesktop = false;
    input.SnapToForms = true;
    input.Others = {{other, true}};
    EXPECT_EQ(Gravitate(c.proposed, input).Rect, c.expected);
  }
}

TEST(GravitationTest, GluedFormsTravelAlongInsteadOfPulling) {
  const TRect form = Bounds(300, 300, 200, 200);
  const TRect glued = Bounds(500, 300, 100, 100);     // touches the right edge
  const TRect loose = Bounds(100, 100, 50, 50);       // touches nothing
  const TRect proposed = Bounds(310, 305, 200, 200);  // the drag moves by (10, 5)
  TGravityInput input;
  input.SnapToDesktop = false;
  input.SnapToForms = true;
  input.OwnedForm = true;
  input.CarryGlued = true;
  input.DragRect = form;
  // The form spans 300 to 500 on both axes. The first entry starts at x = 500 and so shares the
  // form's right edge; the other two entries touch nothing.
  input.Others = {{glued, true}, {loose, true}, {Bounds(200, 500, 40, 40), false}};
  const TGravityResult result = Gravitate(proposed, input);
  // The glued form is carried along and does not pull, so the proposed rectangle comes back as it
  // was.
  EXPECT_EQ(result.Rect, proposed);
  ASSERT_EQ(result.Glued.size(), 1u);
  // Index 0 is the glued form's position in Others, and its new rectangle is moved by the same
  // (10, 5) as the drag.
  EXPECT_EQ(result.Glued[0], (TGlueMove{0, Bounds(510, 305, 100, 100)}));

  input.CarryGlued = false;  // outline dragging carries nothing
  EXPECT_TRUE(Gravitate(proposed, input).Glued.empty());
}

// The proposed rectangle spans the whole int32 range, so its width and height do not fit in int32.
// The only check is that Left stays no greater than Right, which would fail if the snapping
// arithmetic wrapped around.
TEST(GravitationTest, ExtremeRectanglesDoNotOverflow) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const TRect proposed{kMin, kMin, kMax, kMax};
  TGravityInput input;
  input.Desktop = {kMax - 5, kMax - 5, kMax, kMax};
  input.DragRect = proposed;
  input.SnapToForms = true;
  input.Size = 50;
  input.ShadowSize = 20;
  input.Others = {{{kMin, kMin, kMin + 3, kMin + 3}, true}};
  const TRect r = Gravitate(proposed, input).Rect;
  EXPECT_LE(r.Left, r.Right);
}

// Empty limits give the work area size as the maximum, and a non-zero field replaces just that
// axis. The minimum width is 140 unless one is given, and the height comes from the first
// argument. LimitBounds clamps only the size and keeps the position. The minimized rectangle is
// 160 by 33 at the bottom left, from 1000 - 33 = 967 to 1000.
TEST(WindowGeometryTest, TrackLimitsAndRectangles) {
  EXPECT_EQ(MaxTrackSize({0, 0, 1280, 1000}, {}), (TPoint{1280, 1000}));
  EXPECT_EQ(MaxTrackSize({0, 0, 1280, 1000}, {900, 0}), (TPoint{900, 1000}));
  EXPECT_EQ(MinTrackSize(33, {}), (TPoint{140, 33}));
  EXPECT_EQ(MinTrackSize(33, {0, 200}), (TPoint{140, 200}));
  EXPECT_EQ(LimitBounds(Bounds(10, 20, 50, 10), {140, 33}, {1280, 1000}), Bounds(10, 20, 140, 33));
  EXPECT_EQ(LimitBounds(Bounds(10, 20, 5000, 5000), {140, 33}, {1280, 1000}), Bounds(10, 20, 1280, 1000));
  EXPECT_EQ(LimitBounds(Bounds(10, 20, 5000, 5000), {}, {}), Bounds(10, 20, 5000, 5000));
  EXPECT_EQ(RollupRect(Bounds(100, 100, 760, 504), 33), Bounds(100, 100, 760, 33));
  EXPECT_EQ(MinimizedRect({0, 0, 1280, 1000}, 160, 33), (TRect{0, 967, 160, 1000}));
}

TEST(WindowGeometryTest, PositionChangePlans) {
  TWindowPosForm form;
  form.MaxTrack = {1280, 1000};
  form.MinTrack = {140, 33};
  form.FormSize = form.WindowSize = {760, 504};
  struct TCase {
    const char* name;
    TWindowPosChange change;
    TTeWindowState state;
    std::int32_t shadow;
    std::int32_t cx, cy;
    bool resized;
    TPoint formSize;
  };
  // With a 4 px shadow, the window size of 804 by 604 leaves a form size of 800 by 600. A
  // too-small request rises to 140 by 33, and 1 << 30 falls to the 1280 by 1000 maximum track
  // size. The maximized case keeps the full 1280 by 1000 as its form size even with a shadow set.
  const TCase cases[] = {
      {"a plain move", {760, 504}, TTeWindowState::kwsNormal, 0, 760, 504, false, {760, 504}},
      {"a resize", {800, 600}, TTeWindowState::kwsNormal, 0, 800, 600, true, {800, 600}},
      {"too small becomes the minimum", {10, 10}, TTeWindowState::kwsNormal, 0, 140, 33, true, {140, 33}},
      {"rolled up may be lower", {760, 33}, TTeWindowState::kwsRollup, 0, 760, 33, true, {760, 33}},
      {"too large becomes the work area", {1 << 30, 1 << 30}, TTeWindowState::kwsNormal, 0, 1280, 1000, true,
       {1280, 1000}},
      {"the shadow is not the form", {804, 604}, TTeWindowState::kwsNormal, 4, 804, 604, true, {800, 600}},
      {"maximized has no room for a shadow", {1280, 1000}, TTeWindowState::kwsMaximized, 4, 1280, 1000, true,
       {1280, 1000}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a copy of the form, so state and shadow set for one case never reach
    // the next.
    TWindowPosForm f = form;
    f.State = c.state;
    f.ShadowSize = c.shadow;
    const TWindowPosPlan plan = PlanWindowPosChange(c.change, f);
    EXPECT_EQ(plan.Cx, c.cx);
    EXPECT_EQ(plan.Cy, c.cy);
    EXPECT_EQ(plan.Resized, c.resized);
    EXPECT_EQ(plan.UpdateRegion, c.resized);
    EXPECT_EQ(plan.FormSize, c.formSize);
    // Capture and NoCopyBits follow only the shadow, so they are set even for the plain move and
    // the maximized case.
    EXPECT_EQ(plan.Capture, c.shadow > 0);
    EXPECT_EQ(plan.NoCopyBits, c.shadow > 0);
  }
}

TEST(WindowGeometryTest, ExtremeSizesAreCutBeforeACapture) {
  TWindowPosForm form;  // no limits known
  form.Blending = true;
  // The form has no track limits here, so the sizes are held to between 0 and kMaxWindowSide only
  // by that constant, whether the input is the largest int32, negative, or the smallest int32.
  for (std::int32_t side : {std::numeric_limits<std::int32_t>::max(), -5, std::numeric_limits<std::int32_t>::min()}) {
    const TWindowPosPlan plan = PlanWindowPosChange({side, side}, form);
    EXPECT_GE(plan.Cx, 0);
    EXPECT_LE(plan.Cx, kMaxWindowSide);
    EXPECT_LE(plan.WindowSize.Y, kMaxWindowSide);
  }
}

TEST(WindowGeometryTest, NeitherSizeNorMoveSkipsTheSteps) {
  TWindowPosForm form;
  form.ShadowSize = 4;
  TWindowPosChange change{5, 5, true, true, true, true};
  const TWindowPosPlan plan = PlanWindowPosChange(change, form);
  // A shadow is set, yet the change skips resizing, frame repaint and capture, while NoCopyBits
  // still follows the shadow.
  EXPECT_FALSE(plan.Resized || plan.RepaintFrame || plan.Capture);
  EXPECT_TRUE(plan.ShowAnimation);
  EXPECT_TRUE(plan.NoCopyBits);
  // A pending state turns off the show animation that the same change would otherwise plan.
  form.StatePending = true;
  EXPECT_FALSE(PlanWindowPosChange(change, form).ShowAnimation);
}

}  // namespace
}  // namespace kestrune
