#pragma once
// The spin button's position arithmetic. Every step is worked out in 64 bits
// and brought back to the 32-bit range before the Min..Max clamp, so that a
// step past the largest position stops there instead of wrapping round.
#include <cstdint>

namespace kestrune {

// Limits apply only while Min and Max differ.
struct TTeSpinLimits {
  std::int32_t Min = 0;
  std::int32_t Max = 0;
  bool Active() const { return Min != Max; }
};

// value brought into 32 bits, then into Min..Max when the limits apply.
std::int32_t SpinClamp(std::int64_t value, const TTeSpinLimits& limits);

// position + increment x count, saturated and clamped. count is +1 or -1 for
// a click and the pointer's travel for the slider; the product is saturated
// too, so no count or increment can wrap.
std::int32_t SpinStep(std::int32_t position, std::int32_t increment, std::int64_t count, const TTeSpinLimits& limits);

// Min set: a Min above Max becomes Max. Max set: a Max below Min becomes Min.
TTeSpinLimits SpinWithMin(TTeSpinLimits limits, std::int32_t value);
TTeSpinLimits SpinWithMax(TTeSpinLimits limits, std::int32_t value);

// A floating value as a 32-bit one: truncated toward zero and saturated; NaN
// is 0. How an extended value, limit or increment reaches the spin button.
std::int32_t SpinTruncToInt32(double value);

// The whole 64-bit counterpart, for the texts.
std::int64_t SpinTruncToInt64(double value);

// Rounded (halves to even) and saturated to 64 bits; NaN is 0.
std::int64_t SpinRoundToInt64(double value);

}  // namespace kestrune
