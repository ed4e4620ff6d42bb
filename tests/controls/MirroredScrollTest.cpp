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
    // The platform info is given as min, max, page and position. `keep` is the position of a
    // request still on its way.
    TTePlatformScrollInfo info;
    std::optional<std::int32_t> keep;
    std::int32_t min, max, pageSize, position;
  };
  // A platform Max of 99 becomes a mirrored Max of 100, but INT_MAX stays at INT_MAX rather than
  // wrapping. An unsigned page of 0xFFFFFFFF is read as INT_MAX. A reversed 50..10 collapses to
  // 50..50, with the page cut to 1 and the position to 50. A `keep` of 45 replaces the platform
  // position 30.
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
  // Lines come only when the requested position lies outside 0..65535. 65536 from 65000 gives 536,
  // while 100 from 70000 gives none because 100 fits. The difference saturates: INT_MAX minus
  // INT_MIN gives INT_MAX.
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

TEST(MirroredScrollTest, ForwardingRulesByHostViewAndCode) {
  using K = TTeForwardAction::TKind;
  using C = TTeScrollCode;
  // A default action means the scroll message is passed on as it is.
  const TTeForwardAction message{};
  // `lines(n)` scrolls an edit by n lines. `scroll(dx, dy)` scrolls a list view by that many
  // units.
  auto lines = [](std::int32_t n) { return TTeForwardAction{K::kEditLines, n, 0, 0}; };
  auto scroll = [](std::int32_t dx, std::int32_t dy) { return TTeForwardAction{K::kListScroll, 0, dx, dy}; };
  // The range max defaults to 69999, which lies past 65535. The cases read 19 as the vertical line
  // step of report and icon views, 17 as the pixels per row in report drags and pages, and 40 as
  // the small icon view's horizontal step.
  auto host = [](TTeMirroredKind kind, TTeListViewLayout layout, std::int32_t current,
                 std::int32_t rangeMax = 69999) { return TTeMirroredHost{kind, layout, current, rangeMax, 19, 17, 40}; };
  const auto edit = TTeMirroredKind::kEdit;
  const auto list = TTeMirroredKind::kListView;
  const auto other = TTeMirroredKind::kOther;
  const auto icon = TTeListViewLayout::kIcon;
  const auto small = TTeListViewLayout::kSmallIcon;
  const auto report = TTeListViewLayout::kReport;
  const auto listLayout = TTeListViewLayout::kList;
  struct TCase {
    const char* name;
    TTeMirroredHost host;
    bool vertical;
    TTeScrollCode code;
    std::int32_t requested;
    TTeForwardAction action;
  };
  // An edit whose range max is 65535 keeps messages. With max 69999 every thumb track or position
  // goes by lines, even to 0: 0 minus 10 gives -10, and -2 from 3 gives -5. Page steps, horizontal
  // bars and other controls keep the message.
  const TCase cases[] = {
      {"edit, drag over a range within the word", host(edit, icon, 10, 65535), true, C::kscThumbTrack, 65535,
       message},
      {"edit, a drag over a longer range goes by lines throughout", host(edit, icon, 10), true, C::kscThumbTrack, 0,
       lines(-10)},
      {"edit, and its final position", host(edit, icon, 10), true, C::kscThumbPosition, 10, lines(0)},
      {"edit, a position below the word", host(edit, icon, 3, 100), true, C::kscThumbPosition, -2, lines(-5)},
      {"edit, drag past the word", host(edit, icon, 10), true, C::kscThumbTrack, 69970, lines(69960)},
      {"edit, final drag position back", host(edit, icon, 70000), true, C::kscThumbPosition, 65536, lines(-4464)},
      {"edit, page steps carry no position", host(edit, icon, 0), true, C::kscPageForward, 70000, message},
      {"edit, horizontal", host(edit, icon, 0), false, C::kscThumbTrack, 70000, message},
      {"other control", host(other, icon, 0), true, C::kscThumbTrack, 70000, message},
      {"report, line down: the top item's height", host(list, report, 5), true, C::kscLineForward, 6, scroll(0, 19)},
      {"icon, line up", host(list, icon, 5), true, C::kscLineBack, 4, scroll(0, -19)},
      {"small icon, line left: a page", host(list, small, 5), false, C::kscLineBack, 4, scroll(-40, 0)},
      {"report, line right: the difference", host(list, report, 30), false, C::kscLineForward, 31, scroll(1, 0)},
      {"list layout, lines go as messages", host(list, listLayout, 3), true, C::kscLineForward, 4, message},
      {"list layout, line right", host(list, listLayout, 3), false, C::kscLineForward, 4, message},
      {"report, drag down in rows", host(list, report, 10), true, C::kscThumbTrack, 990, scroll(0, 980 * 17)},
      {"report, page up", host(list, report, 10), true, C::kscPageBack, 0, scroll(0, -170)},
      {"icon, drag in pixels", host(list, icon, 100), true, C::kscThumbTrack, 40, scroll(0, -60)},
      {"list layout, drag right in columns", host(list, listLayout, 2), false, C::kscThumbTrack, 9, scroll(7, 0)},
      {"report, end of scroll where it is", host(list, report, 10), true, C::kscEndScroll, 10, scroll(0, 0)},
      {"report, extreme rows saturate", host(list, report, INT_MIN), true, C::kscBottom, INT_MAX,
       scroll(0, INT_MAX)},
      {"icon, extreme difference saturates", host(list, icon, INT_MAX), false, C::kscTop, INT_MIN,
       scroll(INT_MIN, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Report rows: a drag from 10 to 990 is 980 rows of 17 pixels, and a page up to 0 is -10 × 17.
    // Icon drags move in pixels: 40 minus 100 gives -60. List layout moves 7 columns horizontally
    // but passes vertical lines on. End of scroll at the current place is scroll(0, 0). Extreme
    // differences saturate.
    const TTeForwardAction a = ForwardAction(c.host, c.vertical, c.code, c.requested);
    EXPECT_EQ(static_cast<int>(a.Kind), static_cast<int>(c.action.Kind));
    EXPECT_EQ(a.Lines, c.action.Lines);
    EXPECT_EQ(a.Dx, c.action.Dx);
    EXPECT_EQ(a.Dy, c.action.Dy);
  }
}

}  // namespace

}  // namespace kestrune
