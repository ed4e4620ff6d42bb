/*
 * Checks two integer helpers against tables of cases. MulDiv gives a*b/c for 32-bit values with
 * halves rounded away from zero, computing the product in 64 bits, and gives -1 when the divisor
 * is zero or the quotient does not fit 32 bits. Round turns a double into an int64 with halves
 * rounded to even, gives 0 for NaN and saturates at the int64 limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/core/MathUtils.h"

using namespace kestrune;

namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct MulDivCase {
  std::int32_t a, b, c, expected;
};

class MulDivTest : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsHalvesAwayFromZero) {
  const MulDivCase& t = GetParam();
  EXPECT_EQ(MulDiv(t.a, t.b, t.c), t.expected) << t.a << " * " << t.b << " / " << t.c;
}

// 10*3/4 is 7.5 and rounds to 8, and each sign change gives -8; 1/3 rounds to 0, 2/3 to 1.
// 65536*65536/4 is 2^30 and fits, but /2 gives 2^31, as does kMin/-1, so both give -1, while
// kMin*1/1 is kMin itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, MulDivTest,
    ::testing::Values(MulDivCase{200, 50, 100, 100}, MulDivCase{10, 3, 4, 8},  // 7.5
                      MulDivCase{-10, 3, 4, -8}, MulDivCase{10, -3, 4, -8}, MulDivCase{10, 3, -4, -8},
                      MulDivCase{-10, -3, -4, -8}, MulDivCase{-10, -3, 4, 8}, MulDivCase{1, 1, 2, 1},
                      MulDivCase{-1, 1, 2, -1}, MulDivCase{1, 1, 3, 0}, MulDivCase{2, 1, 3, 1},
                      MulDivCase{-2, 1, 3, -1}, MulDivCase{5, 7, 10, 4},  // 3.5
                      MulDivCase{100000, 100000, 100000, 100000},          // product needs 64 bits
                      MulDivCase{kMax, kMax, kMax, kMax}, MulDivCase{kMin, kMin, kMin, kMin},
                      MulDivCase{kMin, kMax, kMax, kMin}, MulDivCase{65536, 65536, 4, 1 << 30},
                      // Zero divisor and quotients outside 32 bits give -1.
                      MulDivCase{1, 1, 0, -1}, MulDivCase{0, 0, 0, -1}, MulDivCase{kMin, 1, -1, -1},
                      MulDivCase{65536, 65536, 2, -1}, MulDivCase{kMin, -1, 1, -1},
                      MulDivCase{kMin, 1, 1, kMin}));

struct RoundCase {
  double x;
  std::int64_t expected;
};

class RoundTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundTest, RoundsHalvesToEven) {
  EXPECT_EQ(Round(GetParam().x), GetParam().expected) << GetParam().x;
}

// Halves go to the even neighbour for both signs, while values just off a half round to the nearer
// integer. 4503599627370497 is 2^52+1, an odd integer kept exactly, and 2147483647.5 rounding to
// 2147483648 shows the result is wider than 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTest,
    ::testing::Values(RoundCase{0.0, 0}, RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2},
                      RoundCase{3.5, 4}, RoundCase{-0.5, 0}, RoundCase{-1.5, -2}, RoundCase{-2.5, -2},
                      RoundCase{-3.5, -4}, RoundCase{2.4999999, 2}, RoundCase{2.5000001, 3},
                      RoundCase{-2.6, -3}, RoundCase{-0.4, 0}, RoundCase{1e15 + 0.5, 1000000000000000},
                      RoundCase{1e15 + 1.5, 1000000000000002}, RoundCase{4503599627370497.0, 4503599627370497},
                      RoundCase{-2147483648.5, -2147483648}, RoundCase{2147483647.5, 2147483648}));

TEST(Round, NonFiniteAndHugeValuesSaturate) {
  EXPECT_EQ(Round(std::nan("")), 0);
  EXPECT_EQ(Round(1e300), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Round(-1e300), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Round(std::numeric_limits<double>::infinity()), std::numeric_limits<std::int64_t>::max());
  // -2^63 is exactly representable as a double, so it maps to the int64 minimum.
  EXPECT_EQ(Round(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
}
}  // namespace
