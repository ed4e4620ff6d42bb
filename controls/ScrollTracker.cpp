/*
 * Turns pointer and timer events into scroll requests sent to a TTeScrollTarget, re-reading the
 * target's geometry after a request because the handler may leave another position. A press on the
 * thumb starts a drag (dragOffset_ >= 0); a press on a button or page area repeats: one step at
 * once, then after the delay, then at the interval. Move feeds the drag and the hot set, and
 * Release or CaptureLost ends the drag and the press. Auto-scroll runs one direction at a time on
 * the same timer and switches itself off at Min or Max.
 */
#include "controls/ScrollTracker.h"

namespace kestrune {

namespace {

using Part = TTeScrollPart;

// The thumb is left out: pressing it drags instead of repeating.
const TTeScrollParts kPressableParts{Part::kspFirstButton, Part::kspSecondButton, Part::kspPageBack,
                                     Part::kspPageForward};
const TTeScrollParts kButtons{Part::kspFirstButton, Part::kspSecondButton};

}  // namespace

TTeScrollParts TTeScrollTracker::HotAt(const TTeScrollGeometry& geometry) const {
  TTeScrollParts parts = geometry.PartsAt(lastPoint_);
  if (!geometry.Shape().ShowButtons) parts -= kButtons;
  return parts;
}

void TTeScrollTracker::Press(TPoint point) {
  const TTeScrollGeometry geometry = target_.Geometry();
  if (geometry.HasThumb() && geometry.ThumbRect().Contains(point)) {
    // Where inside the thumb it was grabbed: a thumb starting at 40 pressed at 47 gives 7, which
    // DragCoordinate later subtracts so the thumb keeps its place under the pointer.
    dragOffset_ = geometry.Along(point) - geometry.ThumbStartFor(geometry.Range().Position());
    target_.Scroll(TTeScrollCode::kscThumbTrack, geometry.Range().Position());
    target_.Repaint();
  }
  const TTeScrollParts heldBefore = HeldParts();
  // A press with no move before it (the pointer arrived while another window
  // had it) is over what it is over.
  lastPoint_ = point;
  // Geometry is fetched again after the ThumbTrack request, which may have changed the position.
  hot_ = HotAt(target_.Geometry());
  pressed_ += target_.Geometry().PartsAt(point) * kPressableParts;
  // Only newly held parts repaint and start the repeat with its immediate first step.
  if (!(HeldParts() - heldBefore).Empty()) {
    target_.Repaint();
    StartRepeat(true);
  }
}

void TTeScrollTracker::Move(TPoint point) {
  lastPoint_ = point;
  if (Dragging()) {
    const TTeScrollGeometry geometry = target_.Geometry();
    target_.Scroll(TTeScrollCode::kscThumbTrack, geometry.PositionFor(geometry.DragCoordinate(point, dragOffset_)));
  }
  const TTeScrollParts hot = HotAt(target_.Geometry());
  if (hot != hot_) {
    hot_ = hot;
    target_.Repaint();
  }
}

void TTeScrollTracker::Release() {
  // Must run before dragOffset_ is reset, since Dragging() reads it.
  if (Dragging()) target_.Scroll(TTeScrollCode::kscThumbPosition, target_.Geometry().Range().Position());
  dragOffset_ = -1;
  pressed_ = {};
  target_.StopRepeat();
  target_.Scroll(TTeScrollCode::kscEndScroll, target_.Geometry().Range().Position());
  target_.Repaint();
}

void TTeScrollTracker::Leave() {
  if (hot_.Empty()) return;
  hot_ = {};
  target_.Repaint();
}

void TTeScrollTracker::StartRepeat(bool immediate) {
  if (!immediate) {
    target_.RepeatAtInterval();
    return;
  }
  RepeatTick();
  // Asked for after the tick, whose RepeatStep has just asked for the interval, so the delay is
  // the latest request.
  target_.RepeatAfterDelay();
}

bool TTeScrollTracker::RetestPageArea(TTeScrollPart area, bool& changed) {
  // Fresh geometry: the previous step moved the thumb and with it the page areas.
  const bool hot = target_.Geometry().PartsAt(lastPoint_).Contains(area);
  if (hot != hot_.Contains(area)) {
    changed = true;
    hot ? hot_.Include(area) : hot_.Exclude(area);
  }
  // changed is only ever set, never cleared, so both calls in RepeatStep add to one flag.
  return Held(area);
}

void TTeScrollTracker::RepeatTick() {
  // A step that raises ends the repeat before the error goes on: a timer left
  // running would raise again on every tick.
  try {
    RepeatStep();
  } catch (...) {
    target_.StopRepeat();
    throw;
  }
}

void TTeScrollTracker::RepeatStep() {
  target_.RepeatAtInterval();
  if (Held(Part::kspFirstButton) || autoBackward_) {
    ScrollStep(TTeScrollCode::kscLineBack);
  } else if (Held(Part::kspSecondButton) || autoForward_) {
    ScrollStep(TTeScrollCode::kscLineForward);
  } else {
    // The thumb moves toward the pointer, so paging stops by itself once it
    // has arrived there.
    bool changed = false;
    if (RetestPageArea(Part::kspPageBack, changed)) {
      ScrollStep(TTeScrollCode::kscPageBack);
    } else if (RetestPageArea(Part::kspPageForward, changed)) {
      ScrollStep(TTeScrollCode::kscPageForward);
    }
    if (changed) target_.Repaint();
  }
}

void TTeScrollTracker::ScrollStep(TTeScrollCode code) {
  const TTeScrollRange range = target_.Geometry().Range();
  target_.Scroll(code, ProposedPosition(range, code, target_.SmallChange(), target_.LargeChange()));
  const TTeScrollRange after = target_.Geometry().Range();
  // The range is read again because the handler may have left a different position; auto-scroll
  // switches off once it reaches its end.
  if (code == TTeScrollCode::kscLineForward && after.Position() >= after.Max() && autoForward_) {
    AutoScrollForward(false);
  }
  if (code == TTeScrollCode::kscLineBack && after.Position() <= after.Min() && autoBackward_) {
    AutoScrollBackward(false);
  }
}

void TTeScrollTracker::SwitchAutoScroll(bool& direction, bool& opposite, bool active) {
  if (active == direction) return;
  direction = active;
  if (active) {
    // The directions are exclusive. The timer starts at the interval with no immediate step, and
    // switching off stops the timer outright.
    opposite = false;
    StartRepeat(false);
  } else {
    target_.StopRepeat();
  }
}

void TTeScrollTracker::AutoScrollBackward(bool active) { SwitchAutoScroll(autoBackward_, autoForward_, active); }

void TTeScrollTracker::AutoScrollForward(bool active) { SwitchAutoScroll(autoForward_, autoBackward_, active); }

}  // namespace kestrune
