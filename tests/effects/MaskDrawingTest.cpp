/*
 * Checks the mask's line and ring drawing and the smooth ramp against steppers rebuilt in the
 * tests, cell by cell, including lines and circles that cross or miss the mask's edges. TteMask
 * draws into a byte buffer held beside it, so each test keeps that buffer together with the mask.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "effects/MaskDrawing.h"

namespace kestrune {
namespace {

using TCellSet = std::set<std::pair<int, int>>;

struct TMaskBuffer {
  // Cells is declared before Mask, so it is built first and Mask receives a valid data pointer;
  // swapping the two members would hand Mask a pointer into an empty vector.
  TMaskBuffer(int W, int H) : Cells(static_cast<std::size_t>(W * H), 0), Mask(Cells.data(), W, H) {}
  // Collects the coordinates of every non-zero cell, so written shapes can be compared as sets.
  TCellSet Written() const {
    TCellSet cells;
    for (int y = 0; y < Mask.H(); ++y)
      for (int x = 0; x < Mask.W(); ++x)
        if (Mask.At(x, y) != 0) cells.insert({x, y});
    return cells;
  }
  std::vector<std::uint8_t> Cells;
  TteMask Mask;
};

TEST(MaskLine, StepsToTheEndPoint) {
  TMaskBuffer b(8, 4);
  // The longer axis of this line has 3 steps, so 4 cells are written, with the single step down
  // made on the last one.
  b.Mask.Line(0, 0, 3, 1, 9);
  EXPECT_EQ(b.Written(), (TCellSet{{0, 0}, {1, 0}, {2, 0}, {3, 1}}));
}

TEST(MaskLine, PointsOutsideAreSkipped) {
  TMaskBuffer b(4, 4);
  b.Mask.Line(-10, -3, -2, -50, 255);
  b.Mask.Line(10, 10, 40, 12, 255);
  b.Mask.Line(-5, 2, 100, 2, 255);  // a row crossing the mask is clipped, not dropped
  b.Mask.Line(1, -100, 1, 100, 255);
  EXPECT_EQ(b.Written(), (TCellSet{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {1, 0}, {1, 1}, {1, 3}}));
}

TEST(MaskLine, HasOnePointPerStepOfTheLongerAxis) {
  const std::pair<int, int> ends[][2] = {{{0, 0}, {7, 3}}, {{7, 0}, {0, 5}}, {{2, 6}, {5, 0}}, {{6, 6}, {0, 0}}};
  for (const auto& e : ends) {
    TMaskBuffer b(8, 8);
    b.Mask.Line(e[0].first, e[0].second, e[1].first, e[1].second, 1);
    const int m = std::max(std::abs(e[1].first - e[0].first), std::abs(e[1].second - e[0].second));
    // A line whose longer axis spans m writes m + 1 cells, and both end points are included.
    EXPECT_EQ(static_cast<int>(b.Written().size()), m + 1);
    EXPECT_EQ(b.Mask.At(e[1].first, e[1].second), 1);
    EXPECT_EQ(b.Mask.At(e[0].first, e[0].second), 1);
  }
}

// The stepping exactly as described, every point visited.
void ReferenceLine(std::vector<std::uint8_t>& Cells, int W, int H, int X1, int Y1, int X2, int Y2) {
  auto plot = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < W && y < H) Cells[y * W + x] = 1;
  };
  // The start is always plotted; after that a point is plotted only when a step moves x or y.
  plot(X1, Y1);
  const int dx = std::abs(X2 - X1), dy = std::abs(Y2 - Y1), m = std::max(dx, dy);
  int x = X1, y = Y1, ax = 0, ay = 0;
  for (int n = 0; n <= m; ++n) {
    bool moved = false;
    ax += dx;
    // Each axis adds its delta to an accumulator and moves once the sum passes m: with dx = 3 and
    // m = 7 the sums 3, 6, 9 move x on the third step. A zero delta picks -1 as its direction but
    // never moves.
    if (ax > m) { ax -= m; x += X2 - X1 < 1 ? -1 : 1; moved = true; }
    ay += dy;
    if (ay > m) { ay -= m; y += Y2 - Y1 < 1 ? -1 : 1; moved = true; }
    if (moved) plot(x, y);
  }
}

TEST(MaskLine, SkipsOutsideStepsWithoutChangingThePoints) {
  std::uint32_t seed = 12345;
  auto next = [&](int range) {
    // A fixed-seed linear congruential generator, so every run draws the same 4000 lines, with
    // coordinates from -30 to 30 that mostly leave these small masks.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(2 * range + 1)) - range;
  };
  for (int i = 0; i < 4000; ++i) {
    const int W = 1 + (i % 13), H = 1 + (i % 7) * 2;
    TMaskBuffer b(W, H);
    std::vector<std::uint8_t> expected(static_cast<std::size_t>(W * H), 0);
    const int x1 = next(30), y1 = next(30), x2 = next(30), y2 = next(30);
    b.Mask.Line(x1, y1, x2, y2, 1);
    ReferenceLine(expected, W, H, x1, y1, x2, y2);
    ASSERT_EQ(b.Cells, expected) << x1 << "," << y1 << " - " << x2 << "," << y2 << " in " << W << "x" << H;
  }
}

TEST(MaskRing, RadiusZeroIsThreeCells) {
  TMaskBuffer b(11, 11);
  // Radius 0 plots the centre and its left and right neighbours, at value 7.
  b.Mask.Ring(5, 5, 0, 7);
  EXPECT_EQ(b.Written(), (TCellSet{{4, 5}, {5, 5}, {6, 5}}));
}

TEST(MaskRing, PlotsTheMidpointCircleWithADoubledStroke) {
  for (int r = 0; r < 40; ++r) {
    // Centres run from -5 to 17 across and from -3 to 13 down, so many rings are clipped by the 19
    // x 13 mask.
    const int cx = (r * 7) % 23 - 5, cy = (r * 5) % 17 - 3;
    TMaskBuffer b(19, 13);
    b.Mask.Ring(cx, cy, r, 1);
    std::vector<std::uint8_t> expected(19 * 13, 0);
    auto plot = [&](int x, int y) {
      if (x >= 0 && y >= 0 && x < 19 && y < 13) expected[y * 19 + x] = 1;
    };
    auto eight = [&](int a, int c) {
      // Each octant point is doubled along one axis, with k taking a and a + 1, which makes the
      // stroke two cells wide; for radius 0 this leaves exactly the three cells of the previous
      // test.
      for (int k = a; k <= a + 1; ++k) {
        plot(cx + k, cy + c); plot(cx + k, cy - c); plot(cx - k, cy - c); plot(cx - k, cy + c);
      }
      for (int k = c; k <= c + 1; ++k) {
        plot(cx + k, cy + a); plot(cx + k, cy - a); plot(cx - k, cy - a); plot(cx - k, cy + a);
      }
    };
    int x = 0, y = r, d = 3 - 2 * r;
    while (x < y) {
      eight(x, y);
      if (d < 0) { d += 4 * x + 6; } else { d += 4 * x + 10 - 4 * y; --y; }
      ++x;
    }
    if (x == y) eight(x, y);
    ASSERT_EQ(b.Cells, expected) << "radius " << r;
  }
}

TEST(MaskRing, ConsecutiveRadiiCoverADisc) {
  TMaskBuffer b(41, 41);
  // Rings of radius 0 to 15 must leave no gap anywhere inside radius 14.
  for (int r = 0; r <= 15; ++r) b.Mask.Ring(20, 20, r, 255);
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 41; ++x)
      if ((x - 20) * (x - 20) + (y - 20) * (y - 20) <= 14 * 14) EXPECT_EQ(b.Mask.At(x, y), 255) << x << "," << y;
}

TEST(SmoothRamp, FallsFromTwiceTheProgressToZero) {
  // At progress 40 the ramp starts at 80 percent of 255 and falls to 0 at the last of its 10
  // steps.
  const TteSmoothRamp ramp(40, 10);
  EXPECT_EQ(ramp.Step(0), 204);  // MulDiv(80, 255, 100)
  EXPECT_EQ(ramp.Step(10), 0);
  EXPECT_GT(ramp.Step(3), ramp.Step(6));
  // Twice 60 is over 100 percent, so the first step is capped at 255; at 100 even the last step is
  // 255.
  EXPECT_EQ(TteSmoothRamp(60, 10).Step(0), 255);
  EXPECT_EQ(TteSmoothRamp(100, 10).Step(10), 255);
  EXPECT_EQ(TteSmoothRamp(30, 0).Step(0), 153);
}

}  // namespace
}  // namespace kestrune
