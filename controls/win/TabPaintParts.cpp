/*
 * Helpers that turn a tab's side and state into the values a theme's tab drawing takes, and that
 * offset the selected tab's rectangle.
 */
#include "controls/win/TabPaintParts.h"

namespace kestrune {

std::uint8_t ThemeTabPart(TTeTabPosition side) {
  switch (side) {
    case TTeTabPosition::kttpBottom: return 9;
    case TTeTabPosition::kttpLeft: return 3;
    case TTeTabPosition::kttpRight: return 6;
    default: return 0;
  }
}

std::uint8_t TabThemeState(bool selected, bool hot, bool enabled) {
  if (!enabled) return selected ? 5 : 2;
  if (selected) return hot ? 4 : 3;
  return hot ? 1 : 0;
}

// The state is shifted above the part's byte. For example, part 9 with state 4 gives 9 | (4 << 8)
// = 0x0409, which is 1033.
TtePartRect TabThemePart(const TRect& rect, std::uint8_t part, std::uint8_t state) {
  return {rect, static_cast<std::uint16_t>(part | (state << 8))};
}

// A top tab (10, 20, 50, 40) becomes (8, 18, 52, 38). It is wider by 2 on each side and shifted up
// 2 with its bottom edge. Any side not in the switch returns r unchanged.
TRect RaisedTab(const TRect& r, TTeTabPosition side) {
  switch (side) {
    case TTeTabPosition::kttpTop: return Rect(r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom - 2);
    case TTeTabPosition::kttpBottom: return Rect(r.Left - 2, r.Top + 2, r.Right + 2, r.Bottom + 2);
    case TTeTabPosition::kttpLeft: return Rect(r.Left - 2, r.Top - 2, r.Right - 2, r.Bottom + 2);
    case TTeTabPosition::kttpRight: return Rect(r.Left + 2, r.Top - 2, r.Right + 2, r.Bottom + 2);
  }
  return r;
}

}  // namespace kestrune
