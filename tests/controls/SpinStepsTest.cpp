// The spin button's steps as a table: 64-bit sums and products saturated
// before the limits, so nothing wraps; the limits' own rules; and the
// extended values reaching 32 bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "controls/SpinSteps.h"

namespace kestrune {
namespace {

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

TEST(SpinStepsTest, StepsSaturateBeforeTheClamp) {
  struct TCase {
    std::int32_t position, increment;
    std::int64_t count;
    TTeSpinLimits limits;
    std::int32_t expected;
  };
  // Each row is position + increment x count in saturating 64-bit arithmetic, then saturated to 32
  // bits, then clamped only when Min and Max differ. For example, 7 + 3 x 5 = 22 stays unclamped.
  // In another row, -1 x kMin64 overflows, saturates to kMax64 and is clamped to 5.
  const TCase cases[] = {
      {5, 1, 1, {0, 10}, 6},
      {10, 1, 1, {0, 10}, 10},
      {0, 1, -1, {0, 10}, 0},
      // Equal limits are none: counts on freely.
      {0, 1, -1, {0, 0}, -1},
      {7, 3, 5, {0, 0}, 22},
      // Slider from 2,147,483,600 with a long upward drag: stops at the top.
      {2147483600, 1, 100, {0, 0}, kMax32},
      {2147483600, 1, 100, {5, 5}, kMax32},
      {2147483600, 1, 100, {0, 10}, 10},
      {kMin32 + 3, 1, -10, {0, 0}, kMin32},
      {kMax32, kMax32, kMax32, {0, 0}, kMax32},
      {kMin32, kMax32, -kMax32, {0, 0}, kMin32},
      // The product alone overflows 64 bits.
      {0, kMax32, kMax64, {0, 0}, kMax32},
      {0, kMax32, kMin64, {0, 0}, kMin32},
      {0, kMin32, kMin64, {0, 0}, kMax32},
      {0, -1, kMin64, {-5, 5}, 5},
      // Saturated first, clamped after: limits inside the 32-bit range win.
      {100, 1000, kMax64, {-50, 50}, 50},
      {100, 1000, kMin64, {-50, 50}, -50},
      {0, 0, kMax64, {0, 0}, 0},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(SpinStep(c.position, c.increment, c.count, c.limits), c.expected)
        << c.position << " + " << c.increment << " x " << c.count << " in " << c.limits.Min << ".." << c.limits.Max;
  }
}

TEST(SpinStepsTest, ClampOnlyWithDifferentLimits) {
  // With equal limits the clamp only brings a 64-bit value into 32 bits. With different limits it
  // also holds the value to Min..Max.
  EXPECT_EQ(SpinClamp(std::int64_t{1} << 40, {0, 0}), kMax32);
  EXPECT_EQ(SpinClamp(-(std::int64_t{1} << 40), {0, 0}), kMin32);
  EXPECT_EQ(SpinClamp(-3, {0, 10}), 0);
  EXPECT_EQ(SpinClamp(11, {0, 10}), 10);
  EXPECT_EQ(SpinClamp(-3, {4, 4}), -3);
}

// A minimum set above the maximum lifts the maximum to it, and a maximum set below the minimum
// lowers the minimum to it, so Min never passes Max.
TEST(SpinStepsTest, LimitsNeverCross) {
  const TTeSpinLimits limits{0, 10};
  EXPECT_EQ(SpinWithMin(limits, 20).Min, 10);
  EXPECT_EQ(SpinWithMin(limits, 20).Max, 10);
  EXPECT_EQ(SpinWithMin(limits, -5).Min, -5);
  EXPECT_EQ(SpinWithMax(limits, -5).Max, 0);
  EXPECT_EQ(SpinWithMax(limits, -5).Min, 0);
  EXPECT_EQ(SpinWithMax(limits, 30).Max, 30);
}

TEST(SpinStepsTest, FloatingValuesSaturateIntoWholeOnes) {
  struct TCase {
    double value;
    std::int32_t to32;
    std::int64_t trunc64, round64;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Truncation drops the fraction toward zero. Rounding sends halves to the even neighbour (2.5 to
  // 2, 3.5 to 4, -2.5 to -2), and -3.7 rounds to -4. Out-of-range and infinite values saturate at
  // the target type's ends, and NaN gives 0. 2147483648.0 fits 64 bits but saturates to kMax32.
  const TCase cases[] = {
      {0.0, 0, 0, 0},
      {2.5, 2, 2, 2},
      {3.5, 3, 3, 4},
      {-2.5, -2, -2, -2},
      {-3.7, -3, -3, -4},
      {1e300, kMax32, kMax64, kMax64},
      {-1e300, kMin32, kMin64, kMin64},
      {inf, kMax32, kMax64, kMax64},
      {-inf, kMin32, kMin64, kMin64},
      {nan, 0, 0, 0},
      {2147483648.0, kMax32, 2147483648LL, 2147483648LL},
      {9223372036854775807.0, kMax32, kMax64, kMax64},
      {-9223372036854775808.0, kMin32, kMin64, kMin64},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(SpinTruncToInt32(c.value), c.to32) << c.value;
    EXPECT_EQ(SpinTruncToInt64(c.value), c.trunc64) << c.value;
    EXPECT_EQ(SpinRoundToInt64(c.value), c.round64) << c.value;
  }
}

}  // namespace
}  // namespace kestrune
