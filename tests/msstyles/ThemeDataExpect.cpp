/*
 * Checks that two theme data sets hold the same name, the same ini text and the same images, pair
 * by pair and in list order: name, size, flags and raw pixels. The counts and sizes are checked
 * with ASSERT, which ends this function on a mismatch, because the loop and the pixel comparison
 * index both lists and read Width × Height values from both buffers.
 */
#include "tests/msstyles/ThemeDataExpect.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrune::test {

void ExpectSameThemeData(const TMsStylesData& Expected, const TMsStylesData& Actual) {
  EXPECT_EQ(Expected.ThemeName(), Actual.ThemeName());
  EXPECT_EQ(Expected.Ini().Text(), Actual.Ini().Text());
  ASSERT_EQ(Expected.Bitmaps().Count(), Actual.Bitmaps().Count());
  for (std::int32_t i = 0; i < Expected.Bitmaps().Count(); ++i) {
    const TteBitmap& a = *Expected.Bitmaps().Bitmaps(i);
    const TteBitmap& b = *Actual.Bitmaps().Bitmaps(i);
    EXPECT_EQ(a.Name(), b.Name());
    ASSERT_EQ(a.Width(), b.Width()) << a.Name();
    ASSERT_EQ(a.Height(), b.Height()) << a.Name();
    EXPECT_EQ(a.Transparent(), b.Transparent()) << a.Name();
    EXPECT_EQ(a.AlphaBlend(), b.AlphaBlend()) << a.Name();
    ASSERT_EQ(a.Empty(), b.Empty()) << a.Name();
    if (a.Empty()) continue;
    // The size is widened to size_t before multiplying, so large dimensions cannot overflow int32.
    const std::size_t count = static_cast<std::size_t>(a.Width()) * static_cast<std::size_t>(a.Height());
    EXPECT_TRUE(std::equal(a.Bits(), a.Bits() + count, b.Bits())) << a.Name();
  }
}

}  // namespace kestrune::test
