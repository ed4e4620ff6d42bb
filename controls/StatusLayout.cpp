/*
 * Lays out status bar panels in four passes over 64-bit widths: each shown panel takes its
 * requested width, the lowest view priorities are hidden until the sum fits, leftover space goes
 * to stretchable panels by stretch priority, and a final sweep places panels left to right, hiding
 * any that start past the bar's end. The other functions read the resulting places for hit testing
 * and derive frame, grip, glyph and text rectangles, saturating edges back to 32 bits.
 */
#include "controls/StatusLayout.h"

#include <algorithm>

namespace kestrune {

namespace {

constexpr std::int32_t kNeverHidden = 100;

std::int32_t Sat(std::int64_t v) { return SaturateToInt32(v); }

// A width the panel may ask for: within 0..MaxWidth, a negative MaxWidth
// counting as 0.
std::int64_t RequestedWidth(const TTeStatusPanelSpec& spec) {
  return std::clamp<std::int64_t>(spec.Width, 0, std::max<std::int32_t>(spec.MaxWidth, 0));
}

TRect Span(std::int64_t left, std::int64_t right, std::int64_t top, std::int64_t height) {
  return {Sat(left), Sat(top), Sat(right), Sat(top + height)};
}

}  // namespace

std::int64_t EffectiveWidth(const TTeStatusPanelSpec& spec, const TTeStatusPanelPlace& place) {
  return std::max<std::int64_t>(0, std::min<std::int64_t>(spec.MaxWidth, place.CurrentWidth));
}

std::vector<TTeStatusPanelPlace> LayoutStatusPanels(const TRect& area, std::span<const TTeStatusPanelSpec> panels) {
  const std::int64_t areaWidth = std::max<std::int64_t>(0, area.Width64());
  std::vector<TTeStatusPanelPlace> places(panels.size());
  std::vector<std::size_t> candidates;
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    // A ViewPriority of 0 leaves the panel invisible with zero width, and it never joins the
    // candidates.
    if (panels[i].ViewPriority == 0) continue;
    places[i].CurrentWidth = RequestedWidth(panels[i]);
    places[i].Visible = true;
    candidates.push_back(i);
    sum += places[i].CurrentWidth;
  }

  // Collection order is kept among equals, so the same bar always hides the
  // same panel first.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](std::size_t a, std::size_t b) { return panels[a].ViewPriority > panels[b].ViewPriority; });
  // Candidates are sorted by descending priority, so the back is the lowest. The last remaining
  // candidate and any panel at kNeverHidden are never hidden here: area 100 with widths 60
  // (priority 50) and 60 (priority 10) hides the second, leaving 60.
  while (sum > areaWidth && candidates.size() >= 2 && panels[candidates.back()].ViewPriority < kNeverHidden) {
    const std::size_t hidden = candidates.back();
    candidates.pop_back();
    places[hidden].Visible = false;
    sum -= EffectiveWidth(panels[hidden], places[hidden]);
  }

  std::int64_t free = areaWidth - sum;
  if (free > 0) {
    std::erase_if(candidates, [&](std::size_t i) { return panels[i].StretchPriority == 0; });
    // Ascending order puts the highest stretch priority at the back, where it is taken first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](std::size_t a, std::size_t b) { return panels[a].StretchPriority < panels[b].StretchPriority; });
    while (!candidates.empty() && free > 0) {
      const std::size_t taker = candidates.back();
      candidates.pop_back();
      places[taker].CurrentWidth += free;
      // The taker absorbs all free space and what exceeds its MaxWidth becomes free for the next:
      // free 80 on width 50 with MaxWidth 100 leaves CurrentWidth 130 and passes 30 on.
      free = places[taker].CurrentWidth - EffectiveWidth(panels[taker], places[taker]);
    }
  }

  std::int64_t x = 0;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    TTeStatusPanelPlace& place = places[i];
    // A panel starting at or past the bar's end is hidden and gets zero width, so hit testing
    // never finds it.
    if (x >= areaWidth) place.Visible = false;
    const std::int64_t left = std::int64_t{area.Left} + x;
    const std::int64_t width = place.Visible ? EffectiveWidth(panels[i], place) : 0;
    std::int64_t right = left + width;
    x += width;
    const bool last = i + 1 == panels.size();
    // A visible stretchable panel that is last or reaches the end has its right edge set to
    // area.Right, filling or clipping to the bar.
    if (place.Visible && (x >= areaWidth || last) && panels[i].StretchPriority != 0) right = area.Right;
    place.Left = Sat(left);
    place.Right = Sat(std::max(right, left));
  }
  return places;
}

int StatusPanelAt(const TRect& area, std::span<const TTeStatusPanelPlace> places, TPoint p) {
  if (p.Y < area.Top || p.Y >= area.Bottom) return -1;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const TTeStatusPanelPlace& place = places[i];
    if (place.Visible && p.X >= place.Left && p.X < place.Right) return static_cast<int>(i);
  }
  return -1;
}

TRect StatusPanelRect(const TRect& area, const TTeStatusPanelPlace& place) {
  if (!place.Visible) return {place.Left, area.Top, place.Left, area.Top};
  return {place.Left, area.Top, place.Right, area.Bottom};
}

TRect StatusPanelControlRect(const TRect& panel, bool framed) {
  if (!framed) return panel;
  const std::int64_t left = std::int64_t{panel.Left} + 1;
  const std::int64_t top = std::int64_t{panel.Top} + 1;
  const std::int64_t right = std::max<std::int64_t>(left, std::int64_t{panel.Right} - 3);
  const std::int64_t bottom = std::max<std::int64_t>(top, std::int64_t{panel.Bottom} - 1);
  return {Sat(left), Sat(top), Sat(right), Sat(bottom)};
}

TRect StatusSizeGripRect(const TRect& area) {
  const std::int64_t size = std::max<std::int64_t>(0, area.Height64());
  // The grip never reaches left of area.Left when the area is narrower than it is high.
  const std::int64_t left = std::max<std::int64_t>(area.Left, std::int64_t{area.Right} - size);
  return {Sat(left), area.Top, area.Right, std::max(area.Top, area.Bottom)};
}

std::int32_t StatusTextWidth(std::int64_t measured, std::int64_t effectiveWidth, std::int32_t margin,
                             std::int32_t glyphWidth, std::int32_t spacing, bool imageShown) {
  std::int64_t room = effectiveWidth - 2 * std::int64_t{margin};
  if (imageShown) room -= std::int64_t{glyphWidth} + spacing;
  return Sat(std::max<std::int64_t>(0, std::min(measured, room)));
}

TRect StatusGlyphRect(const TTeStatusContent& c) {
  const std::int64_t cw = c.ControlWidth, gw = c.GlyphWidth, tw = c.TextWidth;
  // The gap splitting what glyph, spacing and text leave: cw 100, gw 16, spacing 4, tw 40 gives
  // 20, so a left glyph spans 20..36 and StatusTextRect puts centred text at 40.
  const std::int64_t centredGap = (cw - gw - c.Spacing - tw) / 2;
  const bool centred = c.Alignment == TTeStatusTextAlign::kCenter;
  std::int64_t x;
  if (c.Layout == TTeStatusGliphLayout::sglGlyphLeft) {
    x = centred ? centredGap : c.Margin;
  } else {
    // Mirrored for a right glyph: the same numbers place it at 64..80, four past the centred
    // text's 20..60.
    x = centred ? cw - centredGap - gw : cw - c.Margin - gw;
  }
  const std::int64_t y = (std::int64_t{c.ControlHeight} - c.GlyphHeight) / 2;
  return Span(x, x + gw, y, c.GlyphHeight);
}

TRect StatusTextRect(const TTeStatusContent& c) {
  const std::int64_t cw = c.ControlWidth, tw = c.TextWidth;
  // The text leaves room for the glyph only when ImageShown.
  const std::int64_t g = c.ImageShown ? std::int64_t{c.GlyphWidth} + c.Spacing : 0;
  const bool centred = c.Alignment == TTeStatusTextAlign::kCenter;
  std::int64_t left, right;
  if (c.Layout == TTeStatusGliphLayout::sglGlyphLeft) {
    if (centred) {
      left = g + (cw - g - tw) / 2;
      right = left + tw + 10;
    } else {
      left = c.Margin + g;
      right = cw - c.Margin;
    }
  } else if (centred) {
    left = (cw - g - tw) / 2;
    right = left + tw;
  } else {
    left = c.Margin;
    right = cw - c.Margin - g;
  }
  const std::int64_t top = (std::int64_t{c.ControlHeight} - c.TextHeight) / 2;
  return Span(left, right, top, c.TextHeight);
}

}  // namespace kestrune
