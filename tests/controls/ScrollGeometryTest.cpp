// The themed scroll bar's portable rules as tables: the range setters,
// the parts' rectangles, thumb size and place, drag positions (also over the
// whole 32-bit range), the steps and which parts a point is on.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "controls/ScrollGeometry.h"
#include "controls/ScrollRange.h"
#include "tests/support/GeometryPrint.h"

namespace kestrune {

namespace {

using Code = TTeScrollCode;
using Part = TTeScrollPart;
constexpr auto kHorizontal = TTeScrollOrientation::ksoHorizontal;
constexpr auto kVertical = TTeScrollOrientation::ksoVertical;
// The thumb length used when the range has no page.
constexpr std::int32_t kThumbMetric = 17;

// Buttons are shown and the border is 0 unless a case says otherwise.
TTeScrollBarShape Shape(TTeScrollOrientation orientation, int width, int height, int border = 0,
                        bool showButtons = true) {
  return {orientation, width, height, border, kThumbMetric, showButtons};
}

// The four values go through `Reconciled` together, so no setter clamps one against a value not
// yet set.
TTeScrollRange Range(int min, int max, int pageSize, int position) {
  return TTeScrollRange::Reconciled(min, max, pageSize, position);
}

TEST(ScrollRangeTest, NewRangeIsZeroToHundred) {
  const TTeScrollRange r;
  EXPECT_EQ(r.Min(), 0);
  EXPECT_EQ(r.Max(), 100);
  EXPECT_EQ(r.PageSize(), 0);
  EXPECT_EQ(r.Position(), 0);
}

TEST(ScrollRangeTest, Setters) {
  struct TCase {
    const char* name;
    TTeScrollRange start;
    // Each case names which setter it calls through a pointer to a member.
    TTeRangeChange (TTeScrollRange::*setter)(std::int32_t);
    std::int32_t value;
    TTeScrollRange result;
    TTeRangeChange change;
  };
  // `repaint` flags only a redraw, while `moved` also reports that the position changed.
  const TTeRangeChange none{};
  const TTeRangeChange repaint{.Repaint = true};
  const TTeRangeChange moved{.Repaint = true, .PositionChanged = true};
  // SetMax(5) below Min 10 leaves 10..10, and the position is already 10, so only a repaint.
  // SetMax(50) pulls position 80 down to 50. A page is cut to Max − Min + 1: 40 becomes 10 on 0..9
  // and 21 on 80..100. SetMin(200) is capped at Max 100 and drags position 0 up to it. A page of
  // INT_MAX over the full 32-bit span stays INT_MAX.
  const TCase cases[] = {
      {"position unchanged", Range(0, 100, 0, 40), &TTeScrollRange::SetPosition, 40, Range(0, 100, 0, 40), none},
      {"position set", Range(0, 100, 0, 40), &TTeScrollRange::SetPosition, 60, Range(0, 100, 0, 60), moved},
      // Clamped back to where it was, and still a change notice.
      {"position past Max", Range(0, 100, 0, 100), &TTeScrollRange::SetPosition, 120, Range(0, 100, 0, 100), moved},
      {"position below Min", Range(10, 100, 0, 50), &TTeScrollRange::SetPosition, -5, Range(10, 100, 0, 10), moved},
      {"max unchanged", Range(0, 100, 0, 0), &TTeScrollRange::SetMax, 100, Range(0, 100, 0, 0), none},
      {"max below min", Range(10, 100, 0, 10), &TTeScrollRange::SetMax, 5, Range(10, 10, 0, 10), repaint},
      {"max pulls position", Range(0, 100, 0, 80), &TTeScrollRange::SetMax, 50, Range(0, 50, 0, 50), moved},
      {"max clamps page", Range(0, 100, 40, 0), &TTeScrollRange::SetMax, 9, Range(0, 9, 10, 0), repaint},
      {"min above max", Range(0, 100, 0, 0), &TTeScrollRange::SetMin, 200, Range(100, 100, 0, 100), moved},
      {"min clamps page", Range(0, 100, 40, 90), &TTeScrollRange::SetMin, 80, Range(80, 100, 21, 90), repaint},
      {"page set", Range(0, 100, 0, 0), &TTeScrollRange::SetPageSize, 30, Range(0, 100, 30, 0), repaint},
      {"page negative ignored", Range(0, 100, 30, 0), &TTeScrollRange::SetPageSize, -1, Range(0, 100, 30, 0), none},
      {"page beyond range", Range(0, 9, 0, 0), &TTeScrollRange::SetPageSize, 50, Range(0, 9, 10, 0), repaint},
      {"page over whole 32-bit range", Range(INT_MIN, INT_MAX, 0, 0), &TTeScrollRange::SetPageSize, INT_MAX,
       Range(INT_MIN, INT_MAX, INT_MAX, 0), repaint},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TTeScrollRange r = c.start;
    EXPECT_EQ((r.*c.setter)(c.value), c.change);
    EXPECT_EQ(r, c.result);
  }
}

TEST(ScrollRangeTest, ReconciledKeepsAStoredRangeThatSettersOneByOneWouldLose) {
  TTeScrollRange oneByOne;
  // On the default 0..100, SetMin(200) is capped at 100, and SetMax(300) then leaves Min at 100.
  oneByOne.SetMin(200);
  oneByOne.SetMax(300);
  EXPECT_EQ(oneByOne.Min(), 100);  // why the values are reconciled as one

  const TTeScrollRange r = TTeScrollRange::Reconciled(200, 300, 20, 250);
  EXPECT_EQ(r.Min(), 200);
  EXPECT_EQ(r.Max(), 300);
  EXPECT_EQ(r.PageSize(), 20);
  EXPECT_EQ(r.Position(), 250);

  // Reversed range, negative page, position outside.
  EXPECT_EQ(TTeScrollRange::Reconciled(50, 10, -3, 0), Range(50, 50, 0, 50));
  // A page of 500 on 0..9 is cut to 10, and position 99 to 9.
  EXPECT_EQ(TTeScrollRange::Reconciled(0, 9, 500, 99).PageSize(), 10);
  EXPECT_EQ(TTeScrollRange::Reconciled(0, 9, 500, 99).Position(), 9);
}

TEST(ScrollRangeTest, StepsAreClampedToTheRange) {
  struct TCase {
    TTeScrollRange range;
    Code code;
    std::int32_t smallChange, largeChange, proposed;
  };
  // A LargeChange below 1 moves by 1: -4 takes 50 to 49. Steps at the 32-bit ends clamp without
  // overflowing: 32767 forward from INT_MAX stays INT_MAX, and a page of INT_MAX forward from 0
  // reaches INT_MAX.
  const TCase cases[] = {
      {Range(0, 100, 0, 50), Code::kscLineBack, 1, 1, 49},
      {Range(0, 100, 0, 50), Code::kscLineForward, 7, 1, 57},
      {Range(0, 100, 0, 50), Code::kscPageBack, 1, 20, 30},        // no page: LargeChange
      {Range(0, 100, 10, 50), Code::kscPageForward, 1, 20, 60},    // the page
      {Range(0, 100, 0, 95), Code::kscPageForward, 1, 20, 100},    // clamped
      {Range(0, 100, 0, 3), Code::kscLineBack, 5, 1, 0},
      {Range(-7, 100, 0, 50), Code::kscTop, 1, 1, -7},
      {Range(0, 77, 0, 50), Code::kscBottom, 1, 1, 77},
      {Range(0, 100, 0, 50), Code::kscThumbTrack, 1, 1, 50},       // not a step
      {Range(0, 100, 0, 50), Code::kscLineForward, 0, 1, 51},      // SmallChange 0 reads 1
      {Range(0, 100000, 0, 0), Code::kscPageForward, 1, 99999, 32767},  // read at most 32767
      {Range(0, 100, 0, 50), Code::kscPageBack, 1, -4, 49},
      {Range(INT_MIN, INT_MAX, 0, INT_MAX), Code::kscLineForward, 32767, 1, INT_MAX},
      {Range(INT_MIN, INT_MAX, INT_MAX, INT_MIN), Code::kscPageBack, 1, 1, INT_MIN},
      {Range(INT_MIN, INT_MAX, INT_MAX, 0), Code::kscPageForward, 1, 1, INT_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << static_cast<int>(c.code) << " at " << c.range.Position());
    // The result is already clamped to Min..Max.
    EXPECT_EQ(ProposedPosition(c.range, c.code, c.smallChange, c.largeChange), c.proposed);
  }
}

TEST(ScrollRangeTest, WheelNotches) {
  struct TCase {
    std::uint32_t lines;
    bool back;
    std::int32_t smallChange;
    TTeScrollRequest request;
  };
  // This lines value asks for a page step instead of lines.
  constexpr std::uint32_t kPage = 0xFFFFFFFFu;
  const TTeScrollRange r = Range(0, 1000, 0, 500);
  const TTeScrollRange paged = Range(0, 1000, 40, 500);
  // Lines are multiplied by SmallChange: 7 × 2 = 14 takes 500 to 514, and 3 back gives 497. 120 ×
  // 32767 forward clamps at Max 1000.
  const TCase cases[] = {
      {0, false, 1, {Code::kscLineForward, 501}},    // 0 lines counts as 1
      {1, false, 1, {Code::kscLineForward, 501}},
      {3, true, 1, {Code::kscLineBack, 497}},
      {7, false, 2, {Code::kscLineForward, 514}},
      {120, true, 1, {Code::kscLineBack, 380}},
      {121, true, 1, {Code::kscLineBack, 380}},      // above 120 counts as 120
      {100000, false, 32767, {Code::kscLineForward, 1000}},
      {kPage, true, 1, {Code::kscPageBack, 499}},    // no page: LargeChange 1
      {kPage, false, 0, {Code::kscPageForward, 501}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << (c.back ? " back" : " forward"));
    // The last argument is the LargeChange that page notches use when there is no page.
    EXPECT_EQ(WheelNotch(r, c.back, c.lines, c.smallChange, 1), c.request);
  }
  // With page 40, a page notch moves by the page, from 500 to 540.
  EXPECT_EQ(WheelNotch(paged, false, kPage, 1, 1), (TTeScrollRequest{Code::kscPageForward, 540}));
  // Going back from INT_MIN by 120 × 32767 stays at INT_MIN without overflowing.
  EXPECT_EQ(WheelNotch(Range(INT_MIN, INT_MAX, 0, INT_MIN), true, 120, 32767, 1),
            (TTeScrollRequest{Code::kscLineBack, INT_MIN}));
}

TEST(ScrollGeometryTest, Rectangles) {
  struct TCase {
    const char* name;
    TTeScrollBarShape shape;
    TTeScrollRange range;
    std::int32_t buttonSize;
    TRect first, second, track, thumb, pageBack, pageForward;
  };
  // On a 121-pixel bar, 17-pixel buttons leave track 17..104. The 17-pixel thumb at 50 of 0..100
  // starts at 17 + 70 × 50 / 100 = 52. Border 2 insets every part by 2. Without shown buttons,
  // their rectangles stay at the ends while the track spans the bar. At 30 wide the buttons shrink
  // to 15 and the track and thumb are empty at 15. An empty range puts the thumb at 17..34.
  const TCase cases[] = {
      {"new horizontal bar at 50 of 0..100", Shape(kHorizontal, 121, 17), Range(0, 100, 0, 50), 17,
       Rect(0, 0, 17, 17), Rect(104, 0, 121, 17), Rect(17, 0, 104, 17), Rect(52, 0, 69, 17), Rect(17, 0, 52, 17),
       Rect(69, 0, 104, 17)},
      {"the same bar upright", Shape(kVertical, 17, 121), Range(0, 100, 0, 50), 17, Rect(0, 0, 17, 17),
       Rect(0, 104, 17, 121), Rect(0, 17, 17, 104), Rect(0, 52, 17, 69), Rect(0, 17, 17, 52), Rect(0, 69, 17, 104)},
      {"border 2", Shape(kHorizontal, 121, 21, 2), Range(0, 100, 0, 0), 17, Rect(2, 2, 19, 19),
       Rect(102, 2, 119, 19), Rect(19, 2, 102, 19), Rect(19, 2, 36, 19), Rect(19, 2, 19, 19),
       Rect(36, 2, 102, 19)},
      {"no buttons shown: the track is the whole bar", Shape(kHorizontal, 121, 17, 0, false), Range(0, 100, 0, 100),
       17, Rect(0, 0, 17, 17), Rect(104, 0, 121, 17), Rect(0, 0, 121, 17), Rect(104, 0, 121, 17),
       Rect(0, 0, 104, 17), Rect(121, 0, 121, 17)},
      {"30 wide: buttons of 15, no track, no thumb", Shape(kHorizontal, 30, 17), Range(0, 100, 0, 50), 15,
       Rect(0, 0, 15, 17), Rect(15, 0, 30, 17), Rect(15, 0, 15, 17), Rect(15, 0, 15, 17), Rect(15, 0, 15, 17),
       Rect(15, 0, 15, 17)},
      {"borders wider than the bar: empty, not inverted", Shape(kVertical, 10, 10, 8), Range(0, 100, 0, 50), 0,
       Rect(8, 8, 8, 8), Rect(8, 2, 8, 2), Rect(8, 8, 8, 8), Rect(8, 8, 8, 8), Rect(8, 8, 8, 8), Rect(8, 8, 8, 8)},
      {"empty range: thumb at the track's start", Shape(kHorizontal, 121, 17), Range(5, 5, 0, 5), 17,
       Rect(0, 0, 17, 17), Rect(104, 0, 121, 17), Rect(17, 0, 104, 17), Rect(17, 0, 34, 17), Rect(17, 0, 17, 17),
       Rect(34, 0, 104, 17)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TTeScrollGeometry g(c.shape, c.range);
    EXPECT_EQ(g.ButtonSize(), c.buttonSize);
    EXPECT_EQ(g.FirstButtonRect(), c.first);
    EXPECT_EQ(g.SecondButtonRect(), c.second);
    EXPECT_EQ(g.TrackRect(), c.track);
    EXPECT_EQ(g.ThumbRect(), c.thumb);
    EXPECT_EQ(g.PageBackRect(), c.pageBack);
    EXPECT_EQ(g.PageForwardRect(), c.pageForward);
    // `HasThumb` must agree with whether the thumb rectangle is empty.
    EXPECT_EQ(g.HasThumb(), !c.thumb.IsEmpty());
  }
}

TEST(ScrollGeometryTest, ThumbSize) {
  struct TCase {
    std::int32_t trackLength;
    TTeScrollRange range;
    std::int32_t thumb;
  };
  // The thumb is track × page / (Max − Min + 1), rounded half to even and not below the minimum of
  // 10. It is 0 when it would fill the track. In the last case INT_MAX × INT_MAX / 2^32 is just
  // above 1073741823, which needs arithmetic wider than 32 bits.
  const TCase cases[] = {
      {200, Range(0, 99, 10, 0), 20},    // 200 x 10 / 100
      {200, Range(0, 999, 1, 0), 10},    // the minimum, (17 div 3) x 2
      {200, Range(0, 100, 0, 0), 17},    // no page: the metric
      {200, Range(0, 99, 100, 0), 0},    // as long as the track: no thumb
      {17, Range(0, 100, 0, 0), 0},      // the metric fills the track
      {3, Range(0, 1, 1, 0), 0},         // Round(1.5) = 2 but the minimum 10 does not fit
      {25, Range(0, 9, 1, 0), 10},       // 2.5 rounds to 2, then the minimum
      {200, Range(0, 7, 1, 0), 25},      // 200 / 8
      {203, Range(0, 1, 1, 0), 102},     // 101.5 -> 102 (halves to even)
      {205, Range(0, 1, 1, 0), 102},     // 102.5 -> 102
      {INT_MAX, Range(INT_MIN, INT_MAX, INT_MAX, 0), 1073741823},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.trackLength << " page " << c.range.PageSize());
    // Without buttons, the whole 17-wide bar's height is the track.
    const TTeScrollGeometry g(Shape(kVertical, 17, c.trackLength, 0, false), c.range);
    EXPECT_EQ(g.ThumbSize(), c.thumb);
  }
}

TEST(ScrollGeometryTest, ThumbStartAndDragPosition) {
  // A 200-pixel track (no buttons), page 10 on 0..99: a 20-pixel thumb
  // travels 180 pixels over 90 positions.
  const TTeScrollGeometry paged(Shape(kVertical, 17, 200, 0, false), Range(0, 99, 10, 0));
  struct TCase {
    std::int32_t position, thumbStart;
  };
  // The thumb travels 180 pixels over positions 0..90, so 45 maps to 90. Positions past 90, the
  // last one a drag reaches, stay at 180.
  for (const TCase c : {TCase{0, 0}, TCase{45, 90}, TCase{90, 180}, TCase{91, 180}, TCase{99, 180}}) {
    EXPECT_EQ(paged.ThumbStartFor(c.position), c.thumbStart) << c.position;
  }
  struct TDrag {
    std::int64_t coordinate;
    std::int32_t position;
  };
  // Dragged to the end of the track: 90, not beyond; the arrows go on to 99.
  for (const TDrag d : {TDrag{0, 0}, TDrag{-50, 0}, TDrag{90, 45}, TDrag{180, 90}, TDrag{200, 90}, TDrag{1LL << 40, 90},
                        TDrag{3, 2}, TDrag{5, 2}, TDrag{7, 4}}) {
    // A coordinate maps to coordinate × 90 / 180, rounded half to even: 3 gives 2, 5 gives 2 and 7
    // gives 4. Coordinates below 0 give 0, and 2^40 gives 90.
    EXPECT_EQ(paged.PositionFor(d.coordinate), d.position) << d.coordinate;
  }

  // A span of 4 over travel 2: the halves round to even on the sum with Min.
  const TTeScrollGeometry fromZero(Shape(kHorizontal, 21, 17, 0, false), Range(0, 2, 0, 0));
  const TTeScrollGeometry fromOne(Shape(kHorizontal, 21, 17, 0, false), Range(1, 3, 0, 1));
  EXPECT_EQ(fromZero.PositionFor(1), 0);  // 0.5
  EXPECT_EQ(fromZero.PositionFor(3), 2);  // 1.5
  EXPECT_EQ(fromOne.PositionFor(1), 2);   // 1.5
  EXPECT_EQ(fromOne.PositionFor(3), 2);   // 2.5
  // Position 1 of 0..2 puts the thumb 2 pixels in, half of the 4 pixels the 17-pixel thumb leaves
  // in the 21-pixel track.
  EXPECT_EQ(fromZero.ThumbStartFor(1), 2);

  // Without a page a drag to the track's end proposes Max + 1, which the
  // position setter clamps.
  EXPECT_EQ(fromZero.PositionFor(21), 3);

  // An empty range: every drag position is Min, also below zero.
  for (const TTeScrollRange range : {Range(-4, -4, 0, -4), Range(10, 10, 0, 10), Range(-9, 0, 10, -9)}) {
    const TTeScrollGeometry empty(Shape(kHorizontal, 121, 17), range);
    EXPECT_EQ(empty.PositionFor(60), range.Min());
    // The thumb of an empty range starts at 17, just after the first button.
    EXPECT_EQ(empty.ThumbStartFor(range.Position()), 17);
  }
}

TEST(ScrollGeometryTest, DragOverTheWhole32BitRangeIsMonotonicAndInRange) {
  for (const TTeScrollRange range : {Range(INT_MIN, INT_MAX, 0, 0), Range(INT_MIN, INT_MAX, 1, 0),
                                     Range(INT_MIN, INT_MAX, INT_MAX, 0), Range(-1, INT_MAX, 1, 0)}) {
    SCOPED_TRACE(range.PageSize());
    const TTeScrollGeometry g(Shape(kVertical, 17, 1000), range);
    const TRect track = g.TrackRect();
    // Starts at INT64_MIN so the first position passes the order check.
    std::int64_t previous = INT64_MIN;
    // Walks 3 pixels past each end of the track to check clamping there too.
    for (std::int32_t c = track.Top - 3; c <= track.Bottom + 3; ++c) {
      const std::int32_t p = g.PositionFor(c);
      EXPECT_GE(p, range.Min());
      // With page 0, `LastDragPosition` can be INT_MAX + 1. It is therefore compared as 64-bit and
      // capped at INT_MAX at the track's end.
      EXPECT_LE(std::int64_t{p}, range.LastDragPosition());
      EXPECT_GE(p, previous) << c;
      previous = p;
    }
    EXPECT_EQ(g.PositionFor(track.Top), range.Min());
    EXPECT_EQ(std::int64_t{g.PositionFor(track.Bottom - g.ThumbSize())},
              std::min<std::int64_t>(range.LastDragPosition(), INT_MAX));
    // And back: the thumb of every position lies in the track, in order.
    std::int32_t previousStart = INT_MIN;
    // Steps of 2^27 − 1 sample the 32-bit range 33 times, from INT_MIN upward.
    for (std::int64_t p = INT_MIN; p <= INT_MAX; p += (1LL << 27) - 1) {
      const std::int32_t start = g.ThumbStartFor(static_cast<std::int32_t>(p));
      EXPECT_GE(start, track.Top);
      EXPECT_LE(start + g.ThumbSize(), track.Bottom);
      EXPECT_GE(start, previousStart);
      previousStart = start;
    }
  }
}

TEST(ScrollGeometryTest, PartsAtAPoint) {
  const TTeScrollGeometry buttons(Shape(kHorizontal, 121, 17), Range(0, 100, 0, 50));
  const TTeScrollGeometry noButtons(Shape(kHorizontal, 121, 17, 0, false), Range(0, 100, 0, 50));
  const TTeScrollGeometry noThumb(Shape(kHorizontal, 30, 17), Range(0, 100, 0, 50));
  struct TCase {
    const TTeScrollGeometry* geometry;
    TPoint point;
    // The parts form a set, compared through their bits.
    TTeScrollParts parts;
  };
  // With buttons, the first button covers 0..17, page back 17..52, the thumb 52..69, page forward
  // 69..104 and the second button 104..121, each with its right and bottom edges excluded. The
  // 30-wide bar has no track, so 15 is only on the second button.
  const TCase cases[] = {
      {&buttons, Point(5, 5), {Part::kspFirstButton}},
      {&buttons, Point(16, 16), {Part::kspFirstButton}},
      {&buttons, Point(17, 5), {Part::kspPageBack}},
      {&buttons, Point(52, 0), {Part::kspThumb}},
      {&buttons, Point(68, 16), {Part::kspThumb}},
      {&buttons, Point(69, 5), {Part::kspPageForward}},
      {&buttons, Point(104, 5), {Part::kspSecondButton}},
      {&buttons, Point(121, 5), {}},  // right edge excluded
      {&buttons, Point(50, 17), {}},  // bottom edge excluded
      {&buttons, Point(-1, 5), {}},
      // Without shown buttons their places overlap the track.
      {&noButtons, Point(5, 5), {Part::kspFirstButton, Part::kspPageBack}},
      {&noButtons, Point(110, 5), {Part::kspSecondButton, Part::kspPageForward}},
      {&noThumb, Point(15, 5), {Part::kspSecondButton}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.X << "," << c.point.Y);
    EXPECT_EQ(c.geometry->PartsAt(c.point).Bits(), c.parts.Bits());
  }
}

TEST(ScrollGeometryTest, DragCoordinateStaysInTheTrack) {
  const TTeScrollGeometry g(Shape(kVertical, 17, 121), Range(0, 100, 0, 0));
  // The point's y minus the grab offset 4 gives 56. Results are clamped to the track, 17..104, and
  // INT_MIN minus INT_MAX must not overflow.
  EXPECT_EQ(g.DragCoordinate(Point(5, 60), 4), 56);
  EXPECT_EQ(g.DragCoordinate(Point(5, -1000), 4), 17);
  EXPECT_EQ(g.DragCoordinate(Point(5, 1000), 4), 104);
  EXPECT_EQ(g.DragCoordinate(Point(5, INT_MIN), INT_MAX), 17);
  // `Along` takes the coordinate along the bar's axis, which is y on a vertical bar.
  EXPECT_EQ(g.Along(Point(3, 9)), 9);
}

}  // namespace

}  // namespace kestrune
