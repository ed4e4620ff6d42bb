#include "effects/MaskDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/core/MathUtils.h"

namespace kestrune {

namespace {
std::int64_t StepToward(std::int64_t From, std::int64_t To) { return To - From < 1 ? -1 : 1; }
}  // namespace

void TteMask::HorizontalRun(std::int64_t Y, std::int64_t X1, std::int64_t X2, std::uint8_t Value) const {
  if (Y < 0 || Y >= h_) return;
  const std::int64_t left = std::max<std::int64_t>(std::min(X1, X2), 0);
  const std::int64_t right = std::min<std::int64_t>(std::max(X1, X2), w_ - 1);
  if (left > right) return;
  std::memset(cells_ + Y * w_ + left, Value, static_cast<std::size_t>(right - left + 1));
}

void TteMask::VerticalRun(std::int64_t X, std::int64_t Y1, std::int64_t Y2, std::uint8_t Value) const {
  if (X < 0 || X >= w_) return;
  const std::int64_t top = std::max<std::int64_t>(std::min(Y1, Y2), 0);
  const std::int64_t bottom = std::min<std::int64_t>(std::max(Y1, Y2), h_ - 1);
  for (std::int64_t y = top; y <= bottom; ++y) cells_[y * w_ + X] = Value;
}

namespace {

std::int64_t FloorDiv(std::int64_t A, std::int64_t B) { return A / B - ((A % B != 0) && ((A < 0) != (B < 0))); }
std::int64_t CeilDiv(std::int64_t A, std::int64_t B) { return -FloorDiv(-A, B); }

// The stepping of one axis of a line: in round n (1..m+1) the accumulator
// grows by D and, whenever it passes M, the coordinate moves one step. After
// round n it has moved Moves(n) = floor((n D - 1) / M) times (0 while D = 0).
struct TteAxisSteps {
  std::int64_t D;
  std::int64_t M;
  std::int64_t Moves(std::int64_t N) const { return N <= 0 || D == 0 ? 0 : FloorDiv(N * D - 1, M); }
  // The rounds 1..M+1 in which the number of moves lies in [Lo, Hi].
  void Rounds(std::int64_t Lo, std::int64_t Hi, std::int64_t& First, std::int64_t& Last) const {
    if (D == 0) {
      if (Lo > 0 || Hi < 0) First = M + 2;
      return;
    }
    First = std::max(First, CeilDiv(Lo * M + 1, D));
    Last = std::min(Last, FloorDiv((Hi + 1) * M, D));
  }
};

// The range of moves that keeps a coordinate starting at From, stepping by
// Step, inside [0, Size).
void MovesInside(std::int64_t From, std::int64_t Step, std::int64_t Size, std::int64_t& Lo, std::int64_t& Hi) {
  if (Step > 0) {
    Lo = -From;
    Hi = Size - 1 - From;
  } else {
    Lo = From - (Size - 1);
    Hi = From;
  }
}

}  // namespace

void TteMask::Line(std::int64_t X1, std::int64_t Y1, std::int64_t X2, std::int64_t Y2, std::uint8_t Value) const {
  // Straight runs write the same cells as the stepping below, without
  // visiting the points that lie outside.
  if (Y1 == Y2) return HorizontalRun(Y1, X1, X2, Value);
  if (X1 == X2) return VerticalRun(X1, Y1, Y2, Value);
  Plot(X1, Y1, Value);
  const std::int64_t dx = X2 > X1 ? X2 - X1 : X1 - X2;
  const std::int64_t dy = Y2 > Y1 ? Y2 - Y1 : Y1 - Y2;
  const std::int64_t m = std::max(dx, dy);
  const std::int64_t sx = StepToward(X1, X2);
  const std::int64_t sy = StepToward(Y1, Y2);
  // Only the rounds whose point lies inside the mask are stepped through.
  const TteAxisSteps xs{dx, m};
  const TteAxisSteps ys{dy, m};
  std::int64_t first = 1;
  std::int64_t last = m + 1;
  std::int64_t lo = 0;
  std::int64_t hi = 0;
  MovesInside(X1, sx, w_, lo, hi);
  xs.Rounds(lo, hi, first, last);
  MovesInside(Y1, sy, h_, lo, hi);
  ys.Rounds(lo, hi, first, last);
  if (first > last) return;
  std::int64_t x = X1 + sx * xs.Moves(first - 1);
  std::int64_t y = Y1 + sy * ys.Moves(first - 1);
  std::int64_t ax = (first - 1) * dx - xs.Moves(first - 1) * m;
  std::int64_t ay = (first - 1) * dy - ys.Moves(first - 1) * m;
  for (std::int64_t n = first; n <= last; ++n) {
    bool moved = false;
    ax += dx;
    if (ax > m) {
      ax -= m;
      x += sx;
      moved = true;
    }
    ay += dy;
    if (ay > m) {
      ay -= m;
      y += sy;
      moved = true;
    }
    if (moved) Plot(x, y, Value);
  }
}

void TteMask::Eight(std::int64_t CX, std::int64_t CY, std::int64_t A, std::int64_t B, std::uint8_t Value) const {
  // The eight mirror images of (A, B) and of (A + 1, B), (A, B + 1), plotted
  // row by row so that a row outside the mask is skipped at once.
  auto plotPair = [&](std::int64_t Y, std::int64_t DX) {
    if (Y < 0 || Y >= h_) return;
    std::uint8_t* row = cells_ + Y * w_;
    if (CX + DX >= 0 && CX + DX < w_) row[CX + DX] = Value;
    if (CX - DX >= 0 && CX - DX < w_) row[CX - DX] = Value;
  };
  for (std::int64_t k = A; k <= A + 1; ++k) {
    plotPair(CY + B, k);
    plotPair(CY - B, k);
  }
  for (std::int64_t k = B; k <= B + 1; ++k) {
    plotPair(CY + A, k);
    plotPair(CY - A, k);
  }
}

void TteMask::Ring(std::int64_t CX, std::int64_t CY, std::int64_t R, std::uint8_t Value) const {
  // A ring that misses the mask altogether writes nothing.
  if (CX + R + 1 < 0 || CY + R + 1 < 0 || CX - R - 1 >= w_ || CY - R - 1 >= h_) return;
  std::int64_t x = 0;
  std::int64_t y = R;
  std::int64_t d = 3 - 2 * R;
  while (x < y) {
    Eight(CX, CY, x, y, Value);
    if (d < 0) {
      d += 4 * x + 6;
    } else {
      d += 4 * x + 10 - 4 * y;
      --y;
    }
    ++x;
  }
  if (x == y) Eight(CX, CY, x, y, Value);
}

void TteMask::Row(std::int64_t Y, std::uint8_t Value) const { HorizontalRun(Y, 0, w_ - 1, Value); }

void TteMask::Fill(std::uint8_t Value) const {
  if (Count() > 0) std::memset(cells_, Value, static_cast<std::size_t>(Count()));
}

std::uint8_t FadeValue(int P) { return static_cast<std::uint8_t>(MulDiv(P, 255, 100)); }

std::uint8_t RoundedFadeValue(int P) { return static_cast<std::uint8_t>(Round(P / 100.0 * 255)); }

TteSmoothRamp::TteSmoothRamp(int P, std::int64_t N) : p_(P), s_(N == 0 ? 2.0 * P : 2.0 * P / static_cast<double>(N)) {}

std::uint8_t TteSmoothRamp::Step(std::int64_t K) const {
  if (p_ == 100) return 255;
  const std::int64_t level = Round(2.0 * p_ - static_cast<double>(K) * s_);
  const std::int64_t e = MulDiv(static_cast<std::int32_t>(std::clamp<std::int64_t>(level, -1000, 1000)), 255, 100);
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(e, 0, 255));
}

void InvertMask(const TteMask& Mask, TteInversion Rule, int P) {
  std::uint8_t* cell = Mask.Cells();
  const std::uint8_t rest = Rule == TteInversion::Fade ? FadeValue(P) : 255;
  for (std::int64_t n = 0; n < Mask.Count(); ++n) {
    if (Rule == TteInversion::Complement) {
      cell[n] = static_cast<std::uint8_t>(255 - cell[n]);
    } else {
      cell[n] = cell[n] != 0 ? 0 : rest;
    }
  }
}

double Diagonal(std::int32_t W, std::int32_t H) {
  return std::sqrt(static_cast<double>(std::int64_t{W} * W + std::int64_t{H} * H));
}

std::int32_t RoundedDiagonal(std::int32_t W, std::int32_t H) { return static_cast<std::int32_t>(Round(Diagonal(W, H))); }

}  // namespace kestrune
