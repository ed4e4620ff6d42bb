// The splitter's arithmetic as tables: the probe point and which sibling it
// finds, the largest size, the pending size and line offset, snapping and
// the bounds a size gives.
#include <gtest/gtest.h>

#include <climits>

#include "controls/SplitterSizes.h"
#include "tests/support/GeometryPrint.h"

namespace kestrune {

namespace {

TEST(SplitterSizesTest, ProbeFindsTheNeighbour) {
  const TRect splitter = Rect(100, 0, 103, 200);
  EXPECT_EQ(SplitterProbePoint(TAlign::alLeft, splitter), Point(99, 0));
  EXPECT_EQ(SplitterProbePoint(TAlign::alRight, splitter), Point(103, 0));
  EXPECT_EQ(SplitterProbePoint(TAlign::alTop, splitter), Point(100, -1));
  EXPECT_EQ(SplitterProbePoint(TAlign::alBottom, splitter), Point(100, 200));
  EXPECT_FALSE(SplitterProbePoint(TAlign::alClient, splitter));
  EXPECT_FALSE(SplitterProbePoint(TAlign::alNone, splitter));

  struct TCase {
    TAlign align;
    TRect sibling;
    TPoint probe;
    bool hit;
  };
  const TCase cases[] = {
      {TAlign::alLeft, Rect(0, 0, 100, 200), {99, 0}, true},
      {TAlign::alLeft, Rect(0, 0, 99, 200), {99, 0}, false},
      // Collapsed to nothing: still found, one pixel toward the probe.
      {TAlign::alLeft, Rect(100, 0, 100, 200), {99, 0}, true},
      {TAlign::alRight, Rect(103, 0, 103, 200), {103, 0}, true},
      {TAlign::alTop, Rect(0, 50, 300, 50), {0, 49}, true},
      {TAlign::alBottom, Rect(0, 200, 300, 200), {0, 200}, true},
      {TAlign::alBottom, Rect(0, 201, 300, 260), {0, 200}, false},
  };
  for (const TCase& c : cases) EXPECT_EQ(SplitterProbeHits(c.align, c.sibling, c.probe), c.hit);
}

TEST(SplitterSizesTest, LargestSize) {
  // 400 wide parent, MinSize 30, panel 100 and splitter 3 aligned left.
  EXPECT_EQ(SplitterLargestSize(400, 30, 103, 100), 367);
  // A parent too crowded for MinSize still lets the control keep MinSize.
  EXPECT_EQ(SplitterLargestSize(50, 30, 300, 100), 30);
  EXPECT_EQ(SplitterLargestSize(0, 30, 0, 0), 30);
  EXPECT_EQ(SplitterLargestSize(INT64_MAX / 2, 30, 0, INT_MAX), INT_MAX);
}

TEST(SplitterSizesTest, PendingSize) {
  struct TCase {
    TAlign align;
    int extent;
    std::int64_t delta;
    TTeSplitterMove move;
  };
  // MinSize 30, largest 367.
  const TCase cases[] = {
      {TAlign::alLeft, 100, 40, {140, 40}},
      {TAlign::alLeft, 100, -80, {30, -70}},
      {TAlign::alLeft, 100, 1000, {367, 267}},
      {TAlign::alTop, 100, -10, {90, -10}},
      {TAlign::alRight, 100, 40, {60, 40}},
      {TAlign::alRight, 100, -40, {140, -40}},
      {TAlign::alBottom, 100, 90, {30, 70}},
      {TAlign::alLeft, 100, INT64_MIN / 2, {30, -70}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(SplitterPendingSize(c.align, c.extent, c.delta, 30, 367), c.move) << c.delta;
  }
}

TEST(SplitterSizesTest, SnapLineAndBounds) {
  EXPECT_EQ(SplitterSnappedSize(30, 30, true), 0);
  EXPECT_EQ(SplitterSnappedSize(31, 30, true), 31);
  EXPECT_EQ(SplitterSnappedSize(30, 30, false), 30);

  const TRect s = Rect(100, 0, 103, 200);
  EXPECT_EQ(SplitterLineRect(TAlign::alLeft, s, 40), Rect(140, 0, 143, 200));
  EXPECT_EQ(SplitterLineRect(TAlign::alBottom, Rect(0, 150, 300, 153), -20), Rect(0, 130, 300, 133));

  const TRect c = Rect(10, 20, 110, 120);
  EXPECT_EQ(SplitterAppliedBounds(TAlign::alLeft, c, 140), Rect(10, 20, 150, 120));
  EXPECT_EQ(SplitterAppliedBounds(TAlign::alTop, c, 0), Rect(10, 20, 110, 20));
  EXPECT_EQ(SplitterAppliedBounds(TAlign::alRight, c, 40), Rect(70, 20, 110, 120));
  EXPECT_EQ(SplitterAppliedBounds(TAlign::alBottom, c, 130), Rect(10, -10, 110, 120));
}

}  // namespace

}  // namespace kestrune
