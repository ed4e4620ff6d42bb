// Moving and sizing steps: the caption moves and snaps, edges and corners
// size within the minimum, states and options that forbid either.
#include <gtest/gtest.h>

#include "forms/DragStep.h"
#include "forms/Gravitation.h"
#include "tests/support/GeometryPrint.h"

namespace kestrune {

namespace {

using A = TFrameArea;
using S = TTeWindowState;

// Every case starts from these bounds, so a case that expects kBounds back also expects Changed to
// be false.
constexpr TRect kBounds{100, 100, 500, 400};  // 400 x 300

// Builds a press on one frame area, with anchor and points in the form's own coordinates: the
// caption case moves from (50, 10) to (80, 5), shifting the form by (+30, -5). Every case shares
// the minimum track size of 140 x 33.
TDragState Pressed(A area, TPoint anchor, TPoint last = {}) {
  TDragState state;
  state.Pressed = area;
  state.Anchor = anchor;
  // A last point of (0, 0) counts as none given and falls back to the anchor, so a real last point
  // at the origin cannot be passed.
  state.Last = last.X || last.Y ? last : anchor;
  state.MinTrack = {140, 33};
  return state;
}

TEST(DragStepTest, Steps) {
  struct TCase {
    const char* name;
    TDragState state;
    TPoint point;
    TRect expected;
  };
  TDragState maximized = Pressed(A::kfaCaption, {50, 10});
  maximized.State = S::kwsMaximized;
  TDragState fixed = Pressed(A::kfaCaption, {50, 10});
  fixed.Moveable = false;
  TDragState notSizeable = Pressed(A::kfaRight, {399, 150});
  notSizeable.Sizeable = false;
  TDragState rolled = Pressed(A::kfaBottom, {200, 299});
  rolled.State = S::kwsRollup;
  TDragState outline = Pressed(A::kfaRight, {399, 150}, {420, 150});
  outline.Outline = true;
  // Worked numbers: dragging the left edge to 390 would leave 10 px, so Left stops at 500 - 140 =
  // 360, and the top edge likewise stops at 400 - 33 = 367. The right edge pulled to 100 would
  // leave 101 px and is refused rather than clamped. Without outline the step is measured from
  // Last (409 to 429, Right 520); with outline it is measured from the anchor (399 to 429, Right
  // 530).
  const TCase cases[] = {
      {"caption moves by the pointer's way", Pressed(A::kfaCaption, {50, 10}), {80, 5}, {130, 95, 530, 395}},
      {"not when maximized", maximized, {80, 5}, kBounds},
      {"not when not moveable", fixed, {80, 5}, kBounds},
      {"left edge", Pressed(A::kfaLeft, {0, 150}), {-30, 150}, {70, 100, 500, 400}},
      {"left edge stops at the minimum width", Pressed(A::kfaLeft, {0, 150}), {390, 150}, {360, 100, 500, 400}},
      {"right edge from the last point", Pressed(A::kfaRight, {399, 150}, {409, 150}), {429, 150},
       {100, 100, 520, 400}},
      {"right edge from the anchor when outlining", outline, {429, 150}, {100, 100, 530, 400}},
      {"right edge too narrow is not taken", Pressed(A::kfaRight, {399, 150}), {100, 150}, kBounds},
      {"top edge at the minimum height", Pressed(A::kfaTop, {200, 0}), {200, 290}, {100, 367, 500, 400}},
      {"bottom-right corner", Pressed(A::kfaBottomRight, {399, 299}), {409, 319}, {100, 100, 510, 420}},
      {"top-left corner", Pressed(A::kfaTopLeft, {0, 0}), {-5, -7}, {95, 93, 500, 400}},
      {"not when not sizeable", notSizeable, {450, 150}, kBounds},
      {"not when rolled up", rolled, {200, 350}, kBounds},
      {"a button press sizes nothing", Pressed(A::kfaClose, {380, 8}), {300, 50}, kBounds},
  };
  for (const TCase& c : cases) {
    // A null gravity function means the step is taken without any snapping.
    const TDragResult result = DragStep(kBounds, c.point, c.state, nullptr);
    EXPECT_EQ(result.Rect, c.expected) << c.name;
    // Changed must match whether the rect moved at all, so a refused or forbidden step reports no
    // change.
    EXPECT_EQ(result.Changed, c.expected != kBounds) << c.name;
  }
}

// After a right-edge step to (429, 180), only X advances, so Last keeps the anchor's Y of 150. A
// refused step leaves Last at the anchor.
TEST(DragStepTest, LastPointFollowsTheSidesThatMoved) {
  const TDragResult right = DragStep(kBounds, {429, 180}, Pressed(A::kfaRight, {399, 150}), nullptr);
  EXPECT_EQ(right.Last, (TPoint{429, 150}));
  const TDragResult refused = DragStep(kBounds, {100, 180}, Pressed(A::kfaRight, {399, 150}), nullptr);
  EXPECT_EQ(refused.Last, (TPoint{399, 150}));
}

// The pointer goes from x 50 to -35 and then to -30, which shifts Left by -85 and -80 to 15 and 20
// against a desktop edge at 0. The other gravity inputs keep their defaults.
TEST(DragStepTest, TheCaptionSnapsThroughGravitation) {
  TGravityInput input;
  input.Desktop = {0, 0, 1280, 1000};
  // Before each call the lambda resets DragRect to the starting bounds, and it returns only the
  // snapped rectangle.
  auto gravity = [&](const TRect& r) {
    input.DragRect = kBounds;
    return Gravitate(r, input).Rect;
  };
  // Dragged until the left edge is 15 px from the desktop's: it lands on it.
  EXPECT_EQ(DragStep(kBounds, {-35, 10}, Pressed(A::kfaCaption, {50, 10}), gravity).Rect.Left, 0);
  // At 20 px it does not.
  EXPECT_EQ(DragStep(kBounds, {-30, 10}, Pressed(A::kfaCaption, {50, 10}), gravity).Rect.Left, 20);
}

}  // namespace
}  // namespace kestrune
