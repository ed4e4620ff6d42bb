/*
 * Works sizes in 64 bits and saturates or clamps them back to 32 bits. A nonzero constraint
 * replaces the computed tracking size. LimitBounds and PlanWindowPosChange apply those limits, and
 * the plan takes the shadow off the new window size to get the form size.
 */
#include "forms/WindowGeometry.h"

#include <algorithm>

namespace kestrune {

namespace {

// A constraint of 0 means unset, and only then does the computed value, saturated to 32 bits,
// apply.
std::int32_t OrConstraint(std::int64_t value, std::int32_t constraint) {
  return constraint != 0 ? constraint : SaturateToInt32(value);
}

// Keeps a side in 0..32767: a negative proposal becomes 0, and 40000 becomes 32767.
std::int32_t ClampSide(std::int64_t side) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(side, 0, kMaxWindowSide)); }

// Only then is the shadow taken off the window size; a maximized form keeps its form size equal to
// its window size.
bool HasShadowRoom(const TWindowPosForm& form) {
  return form.ShadowSize > 0 && form.State != TTeWindowState::kwsMaximized;
}

}  // namespace

TPoint MaxTrackSize(const TRect& workArea, TPoint constraintMax) {
  return {OrConstraint(workArea.Width64(), constraintMax.X), OrConstraint(workArea.Height64(), constraintMax.Y)};
}

TPoint MinTrackSize(std::int32_t nonClientHeight, TPoint constraintMin) {
  return {OrConstraint(kMinTrackWidth, constraintMin.X), OrConstraint(nonClientHeight, constraintMin.Y)};
}

TRect LimitBounds(const TRect& bounds, TPoint minTrack, TPoint maxTrack) {
  std::int64_t width = bounds.Width64();
  std::int64_t height = bounds.Height64();
  // A zero or negative limit is no limit. The minimum is applied before the maximum, so the
  // maximum wins when they conflict.
  if (minTrack.X > 0) width = std::max<std::int64_t>(width, minTrack.X);
  if (minTrack.Y > 0) height = std::max<std::int64_t>(height, minTrack.Y);
  if (maxTrack.X > 0) width = std::min<std::int64_t>(width, maxTrack.X);
  if (maxTrack.Y > 0) height = std::min<std::int64_t>(height, maxTrack.Y);
  return {bounds.Left, bounds.Top, SaturateToInt32(bounds.Left + width), SaturateToInt32(bounds.Top + height)};
}

TRect RollupRect(const TRect& bounds, std::int32_t nonClientHeight) {
  return {bounds.Left, bounds.Top, bounds.Right, SaturateToInt32(std::int64_t{bounds.Top} + nonClientHeight)};
}

TRect MinimizedRect(const TRect& area, std::int32_t minimizedWidth, std::int32_t nonClientHeight) {
  return {area.Left, SaturateToInt32(std::int64_t{area.Bottom} - nonClientHeight),
          SaturateToInt32(std::int64_t{area.Left} + minimizedWidth), area.Bottom};
}

TWindowPosPlan PlanWindowPosChange(const TWindowPosChange& change, const TWindowPosForm& form) {
  TWindowPosPlan plan;
  plan.Cx = change.Cx;
  plan.Cy = change.Cy;
  plan.FormSize = form.FormSize;
  plan.WindowSize = form.WindowSize;
  // ShowAnimation and NoCopyBits below are set even when the change neither moves nor sizes.
  const bool moving = !(change.NoSize && change.NoMove);
  const bool captures = form.Blending || form.ShadowSize > 0;
  if (moving) {
    std::int64_t cx = change.Cx;
    std::int64_t cy = change.Cy;
    if (form.MaxTrack.X > 0) cx = std::min<std::int64_t>(cx, form.MaxTrack.X);
    if (form.MaxTrack.Y > 0) cy = std::min<std::int64_t>(cy, form.MaxTrack.Y);
    // Only the maximum applies to a rolled-up or minimized form, so it may stay below its minimum
    // track size.
    if (form.State != TTeWindowState::kwsRollup && form.State != TTeWindowState::kwsMinimized) {
      cx = std::max<std::int64_t>(cx, form.MinTrack.X);
      cy = std::max<std::int64_t>(cy, form.MinTrack.Y);
    }
    plan.Cx = ClampSide(cx);
    plan.Cy = ClampSide(cy);
    const TPoint size{plan.Cx, plan.Cy};
    // Compared with the window size: with a shadow the window is always
    // larger than the form, and a plain move must not renew the region.
    if (size != form.WindowSize && !change.NoSize && !change.FrameChanged) {
      plan.Resized = true;
      plan.WindowSize = size;
      plan.FormSize = size;
      if (HasShadowRoom(form)) {
        // Example: a 400x300 window with shadow 8 gives a 392x292 form, and a side smaller than
        // the shadow gives 0.
        plan.FormSize = {std::max(0, size.X - form.ShadowSize), std::max(0, size.Y - form.ShadowSize)};
      }
    }
    plan.RepaintFrame = change.FrameChanged;
    plan.Capture = captures;
    plan.UpdateRegion = plan.Resized;
  }
  plan.ShowAnimation = change.ShowWindow && !form.StatePending;
  plan.NoCopyBits = captures;
  return plan;
}

}  // namespace kestrune
