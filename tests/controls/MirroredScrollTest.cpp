// A themed bar over a platform scroll bar: the mirrored range, and when a
// platform edit is scrolled by lines because the position does not fit the
// scroll message.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "controls/MirroredScroll.h"

namespace kestrune {

namespace {

TEST(MirroredScrollTest, Range) {
  struct TCase {
    const char* name;
    TTePlatformScrollInfo info;
    std::optional<std::int32_t> keep;
    std::int32_t min, max, pageSize, position;
  };
  const TCase cases[] = {
      {"a 100-line edit, 20 in view", {0, 99, 20, 30}, std::nullopt, 0, 100, 20, 30},
      {"a request on its way keeps the bar's position", {0, 99, 20, 30}, 45, 0, 100, 20, 45},
      {"maximum at the 32-bit end", {0, INT_MAX, 0, INT_MAX}, std::nullopt, 0, INT_MAX, 0, INT_MAX},
      {"a page beyond the 32-bit range", {INT_MIN, INT_MAX, 0xFFFFFFFFu, 0}, std::nullopt, INT_MIN, INT_MAX, INT_MAX,
       0},
      {"reversed: Max meets Min", {50, 10, 5, 70}, std::nullopt, 50, 50, 1, 50},
      {"70,000 lines", {0, 69999, 30, 69970}, std::nullopt, 0, 70000, 30, 69970},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TTeScrollRange r = MirroredRange(c.info, c.keep);
    EXPECT_EQ(r.Min(), c.min);
    EXPECT_EQ(r.Max(), c.max);
    EXPECT_EQ(r.PageSize(), c.pageSize);
    EXPECT_EQ(r.Position(), c.position);
  }
}

TEST(MirroredScrollTest, EditLinesOnlyWherePositionsPassTheMessagesWord) {
  struct TCase {
    std::int32_t requested, current;
    std::optional<std::int32_t> lines;
  };
  const TCase cases[] = {
      {0, 500, std::nullopt},
      {65535, 0, std::nullopt},
      {65536, 65000, 536},
      {69970, 0, 69970},
      {100, 70000, std::nullopt},
      {-1, 5, -6},
      {INT_MAX, INT_MIN, INT_MAX},
      {INT_MIN, INT_MAX, INT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.requested << " from " << c.current);
    EXPECT_EQ(EditLinesFor(c.requested, c.current), c.lines);
  }
}

}  // namespace

}  // namespace kestrune
