/*
 * Places a tab's close button: a kTabCloseGlyphSize square ending kTabCloseMargin before the tab's
 * right edge, centred vertically, in 64 bits.
 */
#include "controls/TabCloseButton.h"

#include <cstdint>

namespace kestrune {

TRect TabCloseButtonRect(const TRect& tab) {
  const std::int64_t right = std::int64_t{tab.Right} - kTabCloseMargin;
  const std::int64_t left = right - kTabCloseGlyphSize;
  // Empty when the square would cross the tab's left edge or exceed its height.
  if (left < tab.Left || tab.Height64() < kTabCloseGlyphSize) return TRect{};
  const std::int64_t top = tab.Top + (tab.Height64() - kTabCloseGlyphSize) / 2;
  return Rect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
              static_cast<int>(top + kTabCloseGlyphSize));
}

}  // namespace kestrune
