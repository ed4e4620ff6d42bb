/*
 * Saturating 64-bit helpers behind the spin button's steps and the conversions of floating values
 * to whole ones: every overflow ends at the nearest representable bound instead of wrapping, and
 * NaN becomes 0.
 */
#include "controls/SpinSteps.h"

#include <cmath>
#include <limits>

#include "framework/core/Geometry.h"

namespace kestrune {

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

std::int64_t SaturatingMul(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // An overflow with equal signs means the true product is positive.
  return (a < 0) == (b < 0) ? kInt64Max : kInt64Min;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // An addition only overflows when both operands share a sign, so b's sign gives the direction.
  return b > 0 ? kInt64Max : kInt64Min;
}

// 2^63 as a double: the first value that no longer fits.
constexpr double kTwo63 = 9223372036854775808.0;

std::int64_t SaturateWhole(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= kTwo63) return kInt64Max;
  // -2^63 itself still fits, hence < rather than <=; whole is already integral, so the cast is
  // exact.
  if (whole < -kTwo63) return kInt64Min;
  return static_cast<std::int64_t>(whole);
}

}  // namespace

std::int32_t SpinClamp(std::int64_t value, const TTeSpinLimits& limits) {
  const std::int32_t v = SaturateToInt32(value);
  if (!limits.Active()) return v;
  if (v < limits.Min) return limits.Min;
  if (v > limits.Max) return limits.Max;
  return v;
}

std::int32_t SpinStep(std::int32_t position, std::int32_t increment, std::int64_t count, const TTeSpinLimits& limits) {
  // Position 2147483600, increment 100, count 1 gives 2147483700, saturated to 2147483647 before
  // the limits apply.
  return SpinClamp(SaturatingAdd(position, SaturatingMul(increment, count)), limits);
}

TTeSpinLimits SpinWithMin(TTeSpinLimits limits, std::int32_t value) {
  limits.Min = value > limits.Max ? limits.Max : value;
  return limits;
}

TTeSpinLimits SpinWithMax(TTeSpinLimits limits, std::int32_t value) {
  limits.Max = value < limits.Min ? limits.Min : value;
  return limits;
}

std::int32_t SpinTruncToInt32(double value) { return SaturateToInt32(SpinTruncToInt64(value)); }

std::int64_t SpinTruncToInt64(double value) { return SaturateWhole(std::trunc(value)); }

std::int64_t SpinRoundToInt64(double value) {
  if (std::isnan(value)) return 0;
  double whole = std::floor(value);
  const double rest = value - whole;
  // Halves go to even: 2.5 stays 2, 3.5 becomes 4, and -2.5 (floor -3, odd) becomes -2. For
  // infinity rest is NaN, so no branch adds.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return SaturateWhole(whole);
}

}  // namespace kestrune
