/*
 * Computes one step of moving or sizing a form from the pointer, the press state and the form's
 * bounds. A caption press shifts all four sides by the pointer's offset from the anchor and then
 * passes the result through the optional gravity callback. An edge or corner press maps to the
 * sides it moves, and each side is worked out in 64-bit and saturated back to 32-bit. The result
 * reports whether the rectangle changed and the point the next step should measure from.
 */
#include "forms/DragStep.h"

#include <algorithm>

namespace kestrune {

namespace {

using std::int64_t;

struct TSides {
  bool Left = false, Top = false, Right = false, Bottom = false;
};

// Areas that are not edges or corners move no side.
TSides SidesOf(TFrameArea area) {
  switch (area) {
    case TFrameArea::kfaLeft: return {true, false, false, false};
    case TFrameArea::kfaTop: return {false, true, false, false};
    case TFrameArea::kfaRight: return {false, false, true, false};
    case TFrameArea::kfaBottom: return {false, false, false, true};
    case TFrameArea::kfaTopLeft: return {true, true, false, false};
    case TFrameArea::kfaTopRight: return {false, true, true, false};
    case TFrameArea::kfaBottomLeft: return {true, false, false, true};
    case TFrameArea::kfaBottomRight: return {false, false, true, true};
    default: return {};
  }
}

// The leading side follows the pointer's way from the anchor, but stays at
// least min from the trailing side.
std::int32_t LeadingSide(std::int32_t side, std::int32_t trailing, std::int32_t pointer, std::int32_t anchor,
                         std::int32_t min) {
  const int64_t moved = int64_t{pointer} + side - anchor;
  // The leading side is capped at trailing minus min; with left 100, right 400, pointer 50, anchor
  // 10 and min 200, moved is 140 and the cap 200, so left becomes 140.
  return SaturateToInt32(std::min<int64_t>(moved, int64_t{trailing} - min));
}

// The trailing side follows the pointer from the reference point; a move
// that would make the form too small is not taken.
std::int32_t TrailingSide(std::int32_t side, std::int32_t leading, std::int32_t pointer, std::int32_t from,
                          std::int32_t min) {
  const int64_t moved = int64_t{pointer} + side - from;
  // Unlike the leading side, a move that is too small is dropped rather than capped; with left
  // 100, side 400 and from 300, pointer 150 gives 250 and keeps 400, while pointer 250 gives 350.
  return moved - leading < min ? side : SaturateToInt32(moved);
}

}  // namespace

TDragResult DragStep(const TRect& bounds, TPoint p, const TDragState& s, const TDragGravity& gravity) {
  TRect r = bounds;
  if (s.Pressed == TFrameArea::kfaCaption) {
    if (s.Moveable && s.State != TTeWindowState::kwsMaximized) {
      const int64_t dx = int64_t{p.X} - s.Anchor.X;
      const int64_t dy = int64_t{p.Y} - s.Anchor.Y;
      r = {SaturateToInt32(r.Left + dx), SaturateToInt32(r.Top + dy), SaturateToInt32(r.Right + dx),
           SaturateToInt32(r.Bottom + dy)};
      if (gravity) r = gravity(r);
    }
  } else if (IsSizingArea(s.Pressed) && s.Sizeable &&
             (s.State == TTeWindowState::kwsNormal || s.State == TTeWindowState::kwsTray)) {
    const TSides sides = SidesOf(s.Pressed);
    // Outline dragging measures the trailing sides from the press point; full dragging measures
    // them from the previous step.
    const TPoint from = s.Outline ? s.Anchor : s.Last;
    if (sides.Left) r.Left = LeadingSide(r.Left, r.Right, p.X, s.Anchor.X, s.MinTrack.X);
    if (sides.Top) r.Top = LeadingSide(r.Top, r.Bottom, p.Y, s.Anchor.Y, s.MinTrack.Y);
    if (sides.Right) r.Right = TrailingSide(r.Right, r.Left, p.X, from.X, s.MinTrack.X);
    if (sides.Bottom) r.Bottom = TrailingSide(r.Bottom, r.Top, p.Y, from.Y, s.MinTrack.Y);
  }
  TDragResult result{r, r != bounds, s.Last};
  // Last moves on an axis only when a side on that axis changed, so a refused step keeps the old
  // reference point.
  if (r.Left != bounds.Left || r.Right != bounds.Right) result.Last.X = p.X;
  if (r.Top != bounds.Top || r.Bottom != bounds.Bottom) result.Last.Y = p.Y;
  return result;
}

}  // namespace kestrune
