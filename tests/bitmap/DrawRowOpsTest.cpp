// The row routines: hand-worked pixels for the scalar routines, and every
// wide variant equal to the scalar one on random rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bitmap/BitmapRowOps.h"

namespace kestrune {
namespace {

struct BlendCase {
  TteColor Source;
  TteColor Target;
  TteColor Expected;
};

// Worked by hand with a = source alpha:
//   colour (S*a + D*(256-a)) >> 8, alpha (a*a + D_alpha*(256-a)) >> 8.
const BlendCase kBlendCases[] = {
    // a=128, colour 200 over 0: (200*128)>>8 = 100; alpha (128*128)>>8 = 64.
    {0x80C8C8C8, 0x00000000, 0x40646464},
    // a=255 copies, a=0 leaves the target.
    {0xFF102030, 0x80405060, 0xFF102030},
    {0x00102030, 0x80405060, 0x80405060},
    // a=1, white over opaque black: colour 255>>8 = 0; alpha (1 + 255*255)>>8 = 254.
    {0x01FFFFFF, 0xFF000000, 0xFE000000},
    // a=254, black over white: colour (255*2)>>8 = 1; alpha (254*254 + 255*2)>>8 = 254.
    {0xFE000000, 0xFFFFFFFF, 0xFE010101},
    // a=128, red over opaque blue: red (255*128)>>8 = 127, blue 127,
    // alpha (128*128 + 255*128)>>8 = 49024>>8 = 191.
    {0x80FF0000, 0xFF0000FF, 0xBF7F007F},
};

struct KeyCase {
  TteColor Source;
  TteColor Expected;  // on a target of kKeyTarget
};
constexpr TteColor kKeyTarget = 0x11223344;

const KeyCase kKeyCases[] = {
    {0xFF7F007F, kKeyTarget},  // the key is a hole whatever its alpha
    {0x007F007F, kKeyTarget},
    {0x00123456, 0xFF123456},  // anything else is copied opaque
    {0x807F007E, 0xFF7F007E},
    {0xFF7F017F, 0xFF7F017F},
};

TEST(DrawRowOpsTest, ScalarBlendGivesHandWorkedPixels) {
  const TRowRoutines& scalar = ScalarRowRoutines();
  for (const BlendCase& c : kBlendCases) {
    TteColor target = c.Target;
    scalar.BlendRow(&target, &c.Source, 1);
    EXPECT_EQ(target, c.Expected) << std::hex << c.Source << " over " << c.Target;
    EXPECT_EQ(scalar.BlendPixel(c.Source, c.Target), c.Expected);
    // The same blend kept on the upper side.
    TteColor upper = c.Source;
    scalar.BlendUnderRow(&upper, &c.Target, 1);
    EXPECT_EQ(upper, c.Expected) << std::hex << c.Source << " over " << c.Target << " kept above";
    // And with the alpha given apart: the upper pixel's own alpha is replaced.
    TteColor evenly = (c.Source & kRgbMask) | 0x5A000000;
    scalar.BlendUnderAlphaRow(&evenly, &c.Target, 1, static_cast<std::uint8_t>(c.Source >> 24));
    EXPECT_EQ(evenly, c.Expected) << std::hex << c.Source << " over " << c.Target << " at one alpha";
  }
}

TEST(DrawRowOpsTest, ScalarKeyedCopySkipsOnlyTheKey) {
  for (const KeyCase& c : kKeyCases) {
    TteColor target = kKeyTarget;
    ScalarRowRoutines().CopyRowKeyed(&target, &c.Source, 1);
    EXPECT_EQ(target, c.Expected) << std::hex << c.Source;
  }
}

TEST(DrawRowOpsTest, ScalarFillAndSetAlphaTouchOnlyTheirCount) {
  std::vector<TteColor> row{0x01020304, 0x05060708, 0x090A0B0C};
  ScalarRowRoutines().SetAlphaRow(row.data(), 2, 0x80);
  EXPECT_EQ(row, (std::vector<TteColor>{0x80020304, 0x80060708, 0x090A0B0C}));
  ScalarRowRoutines().FillRow(row.data() + 1, 1, 0xDEADBEEF);
  EXPECT_EQ(row, (std::vector<TteColor>{0x80020304, 0xDEADBEEF, 0x090A0B0C}));
}

TEST(DrawRowOpsTest, ScalarCopyHandlesOverlappingRows) {
  std::vector<TteColor> row{1, 2, 3, 4, 5};
  ScalarRowRoutines().CopyRow(row.data() + 1, row.data(), 4);
  EXPECT_EQ(row, (std::vector<TteColor>{1, 1, 2, 3, 4}));
}

TEST(DrawRowOpsTest, BestLevelIsSupportedAndInUse) {
  const TRowRoutineLevel best = BestRowRoutineLevel();
  EXPECT_TRUE(RowRoutineLevelSupported(best));
  EXPECT_EQ(&RowRoutines(), &RowRoutinesFor(best));
#if defined(__SSE2__)
  EXPECT_NE(best, TRowRoutineLevel::Scalar);
#endif
}

// Rows made of runs, so that the wide variants meet whole blocks of alpha 0,
// whole blocks of alpha 255, mixed blocks and key pixels.
class RandomRows {
public:
  explicit RandomRows(std::uint32_t seed) : random_(seed) {}

  std::vector<TteColor> Make(std::size_t count) {
    std::vector<TteColor> row;
    while (row.size() < count) {
      const std::uint32_t kind = Next(5);
      // Now and then a run long enough to fill several vector blocks.
      const std::size_t run = 1 + Next(Next(4) == 0 ? 48 : 12);
      for (std::size_t i = 0; i < run && row.size() < count; ++i) row.push_back(Pixel(kind));
    }
    return row;
  }

  std::uint32_t Next(std::uint32_t bound) { return random_() % bound; }

private:
  TteColor Pixel(std::uint32_t kind) {
    const TteColor colour = random_() & kRgbMask;
    switch (kind) {
      case 0: return colour;                        // alpha 0
      case 1: return colour | kAlphaMask;           // alpha 255
      case 2: return (Next(256) << 24) | kTransparentKey;
      default: return (Next(256) << 24) | colour;   // any alpha
    }
  }

  std::mt19937 random_;
};

std::string LevelName(TRowRoutineLevel level) {
  switch (level) {
    case TRowRoutineLevel::Scalar: return "Scalar";
    case TRowRoutineLevel::Sse2: return "Sse2";
    case TRowRoutineLevel::Avx2: return "Avx2";
  }
  return "?";
}

class DrawRowVariantTest : public ::testing::TestWithParam<TRowRoutineLevel> {
protected:
  void SetUp() override {
    if (!RowRoutineLevelSupported(GetParam())) GTEST_SKIP() << "not on this processor";
  }
  const TRowRoutines& Variant() const { return RowRoutinesFor(GetParam()); }

  using RowRoutine = void (*)(TteColor*, const TteColor*, std::int32_t);

  // Every length 0..67 at every start offset 0..3, with guard pixels on both
  // sides that must come through unchanged.
  void ExpectSameAsScalar(RowRoutine (*pick)(const TRowRoutines&)) {
    RandomRows random(20261212);
    constexpr std::size_t kGuard = 8;
    for (std::int32_t length = 0; length <= 67; ++length) {
      for (std::size_t offset = 0; offset < 4; ++offset) {
        const std::size_t total = kGuard + offset + static_cast<std::size_t>(length) + kGuard;
        const std::vector<TteColor> source = random.Make(total);
        std::vector<TteColor> expected = random.Make(total);
        std::vector<TteColor> actual = expected;
        const std::size_t start = kGuard + offset;
        pick(ScalarRowRoutines())(expected.data() + start, source.data() + start, length);
        pick(Variant())(actual.data() + start, source.data() + start, length);
        ASSERT_EQ(actual, expected) << "length " << length << " offset " << offset;
      }
    }
  }
};

TEST_P(DrawRowVariantTest, BlendsLikeScalar) {
  ExpectSameAsScalar([](const TRowRoutines& r) -> RowRoutine { return r.BlendRow; });
}

TEST_P(DrawRowVariantTest, BlendsUnderLikeScalar) {
  ExpectSameAsScalar([](const TRowRoutines& r) -> RowRoutine { return r.BlendUnderRow; });
}

TEST_P(DrawRowVariantTest, BlendsUnderAtOneAlphaLikeScalar) {
  RandomRows random(1214);
  constexpr std::uint8_t kAlphas[] = {0, 1, 2, 127, 128, 200, 254, 255};
  for (const std::uint8_t alpha : kAlphas) {
    for (std::int32_t length = 0; length <= 67; ++length) {
      const std::size_t total = static_cast<std::size_t>(length) + 4;
      const std::vector<TteColor> lower = random.Make(total);
      std::vector<TteColor> expected = random.Make(total);
      std::vector<TteColor> actual = expected;
      ScalarRowRoutines().BlendUnderAlphaRow(expected.data() + 1, lower.data() + 1, length, alpha);
      Variant().BlendUnderAlphaRow(actual.data() + 1, lower.data() + 1, length, alpha);
      ASSERT_EQ(actual, expected) << "alpha " << int{alpha} << " length " << length;
    }
  }
}

TEST_P(DrawRowVariantTest, KeyedCopyLikeScalar) {
  ExpectSameAsScalar([](const TRowRoutines& r) -> RowRoutine { return r.CopyRowKeyed; });
}

TEST_P(DrawRowVariantTest, CopiesLikeScalar) {
  ExpectSameAsScalar([](const TRowRoutines& r) -> RowRoutine { return r.CopyRow; });
}

TEST_P(DrawRowVariantTest, HandWorkedBlendsInEveryLanePosition) {
  // Each case placed at every position of a 16-pixel row among opaque and
  // clear neighbours, so it lands in every lane of a vector block.
  for (const BlendCase& c : kBlendCases) {
    for (std::size_t at = 0; at < 16; ++at) {
      std::vector<TteColor> source(16, 0x00ABCDEF);
      std::vector<TteColor> target(16, 0x44556677);
      source[at] = c.Source;
      target[at] = c.Target;
      std::vector<TteColor> upper = source;
      Variant().BlendRow(target.data(), source.data(), 16);
      EXPECT_EQ(target[at], c.Expected) << "lane " << at;
      std::vector<TteColor> lower(16, 0x44556677);
      lower[at] = c.Target;
      Variant().BlendUnderRow(upper.data(), lower.data(), 16);
      EXPECT_EQ(upper[at], c.Expected) << "lane " << at << " kept above";
      EXPECT_EQ(Variant().BlendPixel(c.Source, c.Target), c.Expected);
    }
  }
}

TEST_P(DrawRowVariantTest, FillAndSetAlphaLikeScalar) {
  RandomRows random(7);
  for (std::int32_t length = 0; length <= 67; ++length) {
    std::vector<TteColor> expected = random.Make(static_cast<std::size_t>(length) + 3);
    std::vector<TteColor> actual = expected;
    const auto alpha = static_cast<std::uint8_t>(random.Next(256));
    ScalarRowRoutines().SetAlphaRow(expected.data() + 1, length, alpha);
    Variant().SetAlphaRow(actual.data() + 1, length, alpha);
    ScalarRowRoutines().FillRow(expected.data() + 2, length / 2, 0x12345678);
    Variant().FillRow(actual.data() + 2, length / 2, 0x12345678);
    ASSERT_EQ(actual, expected) << "length " << length;
  }
}

INSTANTIATE_TEST_SUITE_P(Wide, DrawRowVariantTest,
                         ::testing::Values(TRowRoutineLevel::Sse2, TRowRoutineLevel::Avx2),
                         [](const ::testing::TestParamInfo<TRowRoutineLevel>& info) {
                           return LevelName(info.param);
                         });

}  // namespace

void PrintTo(TRowRoutineLevel level, std::ostream* out) { *out << LevelName(level); }

}  // namespace kestrune
