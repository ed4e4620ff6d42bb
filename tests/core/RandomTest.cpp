/*
 * Pins down TRandomGenerator's 32-bit linear congruential sequence: its exact seeds and outputs,
 * the float form, repeatability after reseeding, range limits, and the one generator the free
 * functions share.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/Random.h"

using namespace kestrune;

namespace {
// Each call steps seed = seed * 134775813 + 1 modulo 2^32, so 0 gives 1 and 1 gives 134775814;
// then 134775814 * 1000 >> 32 is 31.
TEST(RandomGenerator, FollowsTheLinearCongruentialSequence) {
  TRandomGenerator g(0);
  // seeds 1, 134775814, 3698175007, 870078620; Random(1000) = seed * 1000 >> 32.
  const std::vector<std::int32_t> expected{0, 31, 861, 202};
  for (std::int32_t e : expected) EXPECT_EQ(g.Random(1000), e);
  EXPECT_EQ(g.RandSeed(), 870078620u);
}

// 12345 * 134775813 + 1 is 1663807411486, which modulo 2^32 is 1655067934; the float is that new
// seed divided by 2^32.
TEST(RandomGenerator, FloatIsTheNewSeedOverTwoToThe32) {
  TRandomGenerator g(12345);
  EXPECT_DOUBLE_EQ(g.Random(), 1655067934.0 / 4294967296.0);
  // Even the largest seed gives a value below 1, since no 32-bit seed reaches 2^32.
  g.SetRandSeed(0xFFFFFFFFu);
  const double x = g.Random();
  EXPECT_GE(x, 0.0);
  EXPECT_LT(x, 1.0);
}

TEST(RandomGenerator, ReseedingRepeatsTheSequence) {
  TRandomGenerator g;
  g.SetRandSeed(200 * 100);
  std::vector<std::int32_t> first;
  for (int i = 0; i < 50; ++i) first.push_back(g.Random(200 * 100));
  g.SetRandSeed(200 * 100);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(g.Random(200 * 100), first[i]);
}

TEST(RandomGenerator, StaysBelowTheRangeAndEmptyRangesGiveZero) {
  TRandomGenerator g(7);
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t r = g.Random(3);
    EXPECT_TRUE(r >= 0 && r < 3) << r;
  }
  const std::uint32_t before = g.RandSeed();
  // Empty or negative ranges return 0 yet still step the seed, which is why the twin must make two
  // calls to catch up.
  EXPECT_EQ(g.Random(0), 0);
  EXPECT_EQ(g.Random(-5), 0);
  TRandomGenerator twin(before);
  twin.Random(1);
  twin.Random(1);
  EXPECT_EQ(g.RandSeed(), twin.RandSeed());
}

TEST(GlobalRandom, SharesOneGenerator) {
  // The free functions share one process-wide generator, so the test reseeds it first; 0 steps to
  // 1 and then to 134775814, as in the first test.
  SetRandSeed(0);
  EXPECT_EQ(Random(1000), 0);
  EXPECT_EQ(GlobalRandom().RandSeed(), 1u);
  EXPECT_EQ(Random(1000), 31);
  EXPECT_EQ(RandSeed(), 134775814u);
}
}  // namespace
