/*
 * Turns raw wheel rotation into signed whole notches and keeps the part short of a notch for the
 * next call; it also turns notches into lines to scroll.
 */
#include "framework/core/MouseWheel.h"

#include <algorithm>
#include <limits>

namespace kestrune {

int TWheelAccumulator::Add(int delta) {
  if ((delta > 0 && remainder_ < 0) || (delta < 0 && remainder_ > 0)) remainder_ = 0;
  std::int64_t total = std::int64_t{remainder_} + delta;
  // Division truncates toward zero, so 100 left over plus 50 gives one notch with 30 kept, and
  // -150 gives -1 with -30 kept.
  std::int64_t notches = total / kWheelDelta;
  remainder_ = static_cast<int>(total - notches * kWheelDelta);
  return static_cast<int>(notches);
}

int WheelLines(int notches, std::uint32_t linesPerNotch, int pageLines) {
  std::int64_t per = linesPerNotch == kWheelPageScroll ? std::max(pageLines, 1) : std::int64_t{linesPerNotch};
  std::int64_t lines = per * notches;
  return static_cast<int>(std::clamp<std::int64_t>(lines, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace kestrune
