#pragma once
// Turning wheel rotation into whole notches and lines. Fine-grained wheels
// report less than a notch at a time: the rest is kept for the next turn.
#include <cstdint>

namespace kestrune {

// The rotation of one notch, as the platform reports it.
inline constexpr int kWheelDelta = 120;
// Lines per notch that stand for "a page at a time".
inline constexpr std::uint32_t kWheelPageScroll = 0xFFFFFFFFu;

class TWheelAccumulator {
public:
  // Adds a rotation (positive: away from the user) and answers the whole
  // notches it completes, signed; the rest stays for later. A change of
  // direction drops what was left over the other way.
  int Add(int delta);
  int Remainder() const { return remainder_; }
  void Reset() { remainder_ = 0; }

private:
  int remainder_ = 0;
};

// Lines to scroll for notches at linesPerNotch; a page scroll answers
// notches * pageLines. Saturates instead of overflowing.
int WheelLines(int notches, std::uint32_t linesPerNotch, int pageLines);

}  // namespace kestrune
