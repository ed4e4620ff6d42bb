/*
 * Turns bevel settings into colours and one-pixel lines: a kind maps to one cut for both bevels,
 * each cut and position (outer or inner) picks a colour pair, and BevelLines walks inward from the
 * bounds, drawing the outer bevel, then the inner bevel, then the border, shrinking a working
 * rectangle after each round.
 */
#include "controls/Bevels.h"

#include <algorithm>
#include <cstdint>

namespace kestrune {

std::optional<TTeBevelCut> BevelCutOfKind(TTeBevelKind kind) {
  switch (kind) {
    case TTeBevelKind::kbkNone:
      return std::nullopt;
    case TTeBevelKind::kbkSingle:
    case TTeBevelKind::kbkTile:
    case TTeBevelKind::kbkSoft:
      return TTeBevelCut::kbvLowered;
    case TTeBevelKind::kbkBorder:
      return TTeBevelCut::kbvBorder;
    case TTeBevelKind::kbkFlat:
      return TTeBevelCut::kbvFlatBorder;
  }
  // Reached only for a value outside the enumerators, which gives no cut.
  return std::nullopt;
}

TTeBevelColors BevelColors(TTeBevelCut cut, bool outer) {
  switch (cut) {
    case TTeBevelCut::kbvNone:
      break;
    case TTeBevelCut::kbvLowered:
      // The outer and inner bevel of the same cut take different pairs, so a lowered bevel with
      // both cuts set gives two different colours on each side.
      return outer ? TTeBevelColors{clBtnShadow, clBtnHighlight} : TTeBevelColors{cl3DDkShadow, clBtnFace};
    case TTeBevelCut::kbvRaised:
      return outer ? TTeBevelColors{clBtnHighlight, cl3DDkShadow} : TTeBevelColors{clBtnShadow, clBtnShadow};
    case TTeBevelCut::kbvSpace:
      return {clBtnFace, clBtnFace};
    case TTeBevelCut::kbvBorder:
      return outer ? TTeBevelColors{cl3DDkShadow, cl3DDkShadow} : TTeBevelColors{clWindow, clWindow};
    case TTeBevelCut::kbvFlatBorder:
      return outer ? TTeBevelColors{clBtnShadow, clBtnShadow} : TTeBevelColors{clBtnFace, clBtnFace};
  }
  // kbvNone, and any value outside the enumerators, gives the pair of clNone.
  return {};
}

void TTeBevelSettings::SetBevelInner(TTeBevelCut value) {
  kind_ = TTeBevelKind::kbkNone;
  inner_ = value;
}

void TTeBevelSettings::SetBevelOuter(TTeBevelCut value) {
  kind_ = TTeBevelKind::kbkNone;
  outer_ = value;
}

void TTeBevelSettings::SetBevelKind(TTeBevelKind value) {
  kind_ = value;
  // kbkNone leaves both cuts as they are, while the kind itself is still stored.
  if (auto cut = BevelCutOfKind(value)) {
    inner_ = *cut;
    outer_ = *cut;
  }
}

void TTeBevelSettings::SetBevelWidth(int value) { bevelWidth_ = std::max(value, 0); }

void TTeBevelSettings::SetBorderWidth(int value) { borderWidth_ = std::max(value, 0); }

int TTeBevelSettings::BevelSize() const {
  // Summed in 64 bits and clamped so two bevels near INT32_MAX wide cannot overflow; width 3 with
  // both cuts set gives 6.
  std::int64_t size = 0;
  if (outer_ != TTeBevelCut::kbvNone) size += bevelWidth_;
  if (inner_ != TTeBevelCut::kbvNone) size += bevelWidth_;
  return static_cast<int>(std::min<std::int64_t>(size, INT32_MAX));
}

namespace {

// Draws one bevel BevelWidth times, moving rect's bevelled sides inwards.
void AddBevel(std::vector<TTeBevelLine>& lines, TRect& rect, const TTeBevelSettings& settings, TTeBevelCut cut,
              bool outer) {
  const TTeBevelSides sides = settings.BevelSides();
  // No cut or no sides draws nothing and leaves rect where it is, so the next bevel starts at the
  // same place.
  if (cut == TTeBevelCut::kbvNone || sides.Empty()) return;
  const TTeBevelColors colors = BevelColors(cut, outer);
  // Every round moves at least one side in: at most width + height rounds
  // draw anything, however large BevelWidth is.
  for (int i = 0; i < settings.BevelWidth() && !rect.IsEmpty(); ++i) {
    // The right and bottom lines come after the left and top ones, so in each round the top-right
    // and bottom-left corner pixels take BottomRight.
    if (sides.Contains(TTeBevelSide::kbsLeft))
      lines.push_back({Rect(rect.Left, rect.Top, rect.Left + 1, rect.Bottom), colors.TopLeft});
    if (sides.Contains(TTeBevelSide::kbsTop))
      lines.push_back({Rect(rect.Left, rect.Top, rect.Right, rect.Top + 1), colors.TopLeft});
    if (sides.Contains(TTeBevelSide::kbsRight))
      lines.push_back({Rect(rect.Right - 1, rect.Top, rect.Right, rect.Bottom), colors.BottomRight});
    if (sides.Contains(TTeBevelSide::kbsBottom))
      lines.push_back({Rect(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom), colors.BottomRight});
    // Bounds (0,0,10,10) with width 2 and all sides: round one draws at x 0 and 9 and y 0 and 9,
    // leaving (1,1,9,9); round two leaves (2,2,8,8).
    if (sides.Contains(TTeBevelSide::kbsLeft)) ++rect.Left;
    if (sides.Contains(TTeBevelSide::kbsTop)) ++rect.Top;
    if (sides.Contains(TTeBevelSide::kbsRight)) --rect.Right;
    if (sides.Contains(TTeBevelSide::kbsBottom)) --rect.Bottom;
  }
}

}  // namespace

std::vector<TTeBevelLine> BevelLines(const TRect& bounds, const TTeBevelSettings& settings, TColor borderColor) {
  std::vector<TTeBevelLine> lines;
  TRect rect = bounds;
  if (rect.IsEmpty()) return lines;
  // A zero BevelWidth skips both bevels, and the border then starts at the bounds' own edge.
  if (settings.BevelWidth() > 0) {
    AddBevel(lines, rect, settings, settings.BevelOuter(), true);
    AddBevel(lines, rect, settings, settings.BevelInner(), false);
  }
  for (int i = 0; i < settings.BorderWidth() && !rect.IsEmpty(); ++i) {
    lines.push_back({Rect(rect.Left, rect.Top, rect.Left + 1, rect.Bottom), borderColor});
    lines.push_back({Rect(rect.Left, rect.Top, rect.Right, rect.Top + 1), borderColor});
    lines.push_back({Rect(rect.Right - 1, rect.Top, rect.Right, rect.Bottom), borderColor});
    lines.push_back({Rect(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom), borderColor});
    // The border shrinks all four sides each round, whatever BevelSides holds.
    rect = Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
  }
  return lines;
}

}  // namespace kestrune
