// Rows and diagonals: the effects whose shapes are whole rows or families of
// straight lines from the edges and corners.
#include <algorithm>

#include "effects/CatalogueCommon.h"
#include "effects/EffectCatalogue.h"
#include "framework/core/MathUtils.h"

namespace kestrune::effects {

namespace {

// ---- rows

void RowsFromTop(const TteMask& Mask, int P, std::uint8_t Value) {
  // Rows 0 to last inclusive take the value. For example, H = 101 and P = 50 give last = 50, so 51
  // rows, and P = 100 reaches the bottom row.
  const std::int32_t last = MulDiv(P, Mask.H() - 1, 100);
  for (std::int32_t y = 0; y <= last; ++y) Mask.Row(y, Value);
}

void RowsFromTopAndBottom(const TteMask& Mask, int P, std::uint8_t Value) {
  // Each side covers depth + 1 rows. For H = 10 at P = 100 (depth 5) the sides overlap on rows 4
  // and 5, so no row is left out.
  const std::int32_t depth = MulDiv(P, Mask.H() / 2, 100);
  for (std::int32_t y = Mask.H() - 1; y >= Mask.H() - 1 - depth; --y) Mask.Row(y, Value);
  for (std::int32_t y = 0; y <= depth; ++y) Mask.Row(y, Value);
}

void RowsFromMiddle(const TteMask& Mask, int P, std::uint8_t Value) {
  const std::int32_t middle = Mask.H() / 2;
  const std::int32_t depth = MulDiv(P, middle, 100);
  for (std::int32_t k = 0; k <= depth; ++k) {
    Mask.Row(middle - k, Value);
    Mask.Row(middle + k, Value);
  }
}

void SmoothRowsFromTop(const TteMask& Mask, int P) {
  // The ramp runs over n + 1 rows, with n up to 1.5 × H at full progress. For example, H = 100 and
  // P = 40 give n = 60.
  const std::int32_t n = MulDiv(static_cast<std::int32_t>(Round(Mask.H() * 1.5)), P, 100);
  const TteSmoothRamp ramp(P, n);
  for (std::int32_t k = 0; k <= n; ++k) Mask.Row(k, ramp.Step(k));
}

std::int32_t SmoothRowsExtent(const TteMask& Mask, int P) {
  return MulDiv(static_cast<std::int32_t>(Round(Mask.H() * 0.8)), P, 100);
}

void SmoothRowsFromTopAndBottom(const TteMask& Mask, int P) {
  const std::int32_t n = SmoothRowsExtent(Mask, P);
  const TteSmoothRamp ramp(P, n);
  // k also stops at H / 2, so each side ends at the middle however far the ramp reaches.
  for (std::int32_t k = 0; k <= n && k <= Mask.H() / 2; ++k) {
    Mask.Row(Mask.H() - 1 - k, ramp.Step(k));
    Mask.Row(k, ramp.Step(k));
  }
}

void SmoothRowsFromMiddle(const TteMask& Mask, int P) {
  const std::int32_t n = SmoothRowsExtent(Mask, P);
  const std::int32_t cy = Mask.H() / 2;
  const TteSmoothRamp ramp(P, n);
  for (std::int32_t k = 0; k <= n && k <= cy; ++k) {
    Mask.Row(cy - k, ramp.Step(k));
    Mask.Row(cy + k, ramp.Step(k));
  }
}

// ---- diagonals

// Count + 1 lines Line(n, g) for n = 0..Count, with g starting at 0 and
// growing by one after each line while it is below Limit: the families of
// lines the diagonal effects are made of.
template <typename DrawLine>
void LineFamily(std::int64_t Count, std::int64_t Limit, DrawLine Line) {
  // For Count = 4 and Limit = 2 the calls are (0,0), (1,1), (2,2), (3,2), (4,2): g follows n until
  // it reaches Limit, then holds.
  std::int64_t g = 0;
  for (std::int64_t n = 0; n <= Count; ++n) {
    Line(n, g);
    if (g < Limit) ++g;
  }
}

// Lines from the left edge to the top edge, growing from the top-left corner.
void DiagonalSweep(const TteMask& Mask, int P, std::uint8_t Value) {
  // These are twice the P% extents along each side. For example, W = 201, H = 101, P = 100 give a2
  // = 400 and b2 = 200.
  const std::int64_t a2 = 2 * std::int64_t{MulDiv(Mask.W() - 1, P, 100)};
  const std::int64_t b2 = 2 * std::int64_t{MulDiv(Mask.H() - 1, P, 100)};
  // The longer extent sets the line count and the shorter one caps g. In either branch each line
  // runs from (0, j) on the left edge to (i, 0) on the top edge.
  if (b2 < a2) {
    LineFamily(a2, b2, [&](std::int64_t i, std::int64_t j) { Mask.Line(0, j, i, 0, Value); });
  } else {
    LineFamily(b2, a2, [&](std::int64_t j, std::int64_t i) { Mask.Line(0, j, i, 0, Value); });
  }
}

struct TteCornerExtent {
  std::int64_t X;
  std::int64_t Y;
};
TteCornerExtent CornerExtent(const TteMask& Mask, int P) {
  return {Round(P / 100.0 * (Mask.W() - 1)), Round(P / 100.0 * (Mask.H() - 1))};
}

// Lines from the bottom-left and the top-right corner toward the diagonal
// between the other two.
void TwoCornersToDiagonal(const TteMask& Mask, int P, std::uint8_t Value) {
  const std::int64_t W = Mask.W();
  const std::int64_t H = Mask.H();
  const auto [ax, ay] = CornerExtent(Mask, P);
  // The first family joins the left edge to the bottom edge near the bottom-left corner, and the
  // second joins the top edge to the right edge near the top-right corner. The longer extent
  // counts the lines of both.
  if (ay < ax) {
    LineFamily(ax, ay, [&](std::int64_t j, std::int64_t k) { Mask.Line(0, H - 1 - k, j, H - 1, Value); });
    LineFamily(ax, ay, [&](std::int64_t n, std::int64_t j) { Mask.Line(W - 1 - n, 0, W - 1, j, Value); });
  } else {
    LineFamily(ay, ax, [&](std::int64_t k, std::int64_t j) { Mask.Line(0, H - 1 - k, j, H - 1, Value); });
    // d starts at W - 1 and falls while it is above W - ax - 1.
    LineFamily(ay, ax, [&](std::int64_t j, std::int64_t n) { Mask.Line(W - 1 - n, 0, W - 1, j, Value); });
  }
}

// A band that starts on the diagonal from the top-left to the bottom-right
// corner and widens toward the other two corners.
void DiagonalBandOutward(const TteMask& Mask, int P, std::uint8_t Value) {
  const std::int64_t W = Mask.W();
  const std::int64_t H = Mask.H();
  const auto [ax, ay] = CornerExtent(Mask, P);
  if (ay < ax) {
    // At n = 0 both lines lie on the diagonal from the top-left to the bottom-right corner. As n
    // grows, the first family moves toward the bottom-left corner and the second toward the
    // top-right.
    LineFamily(ax, ay, [&](std::int64_t c, std::int64_t i) { Mask.Line(0, i, W - 1 - c, H - 1, Value); });
    LineFamily(ax, ay, [&](std::int64_t i, std::int64_t j) { Mask.Line(i, 0, W, H - j, Value); });
  } else {
    LineFamily(ay, ax, [&](std::int64_t c, std::int64_t i) { Mask.Line(i, 0, W - 1, H - 1 - c, Value); });
    LineFamily(ay, ax, [&](std::int64_t j, std::int64_t i) { Mask.Line(0, j, W - 1 - i, H - 1, Value); });
  }
}

void SmoothDiagonalSweep(const TteMask& Mask, int P) {
  // The sweep spans up to 2.5 × the diagonal, and AspectSteps keeps its front in the picture's
  // proportion: for W = 200, H = 100, step 10 draws from (0, 5) to (10, 0).
  const std::int32_t n = MulDiv(static_cast<std::int32_t>(Round(Diagonal(Mask.W(), Mask.H()) * 2.5)), P, 100);
  const TteSmoothRamp ramp(P, n);
  const TteAspect r = AspectSteps(Mask.W(), Mask.H());
  for (std::int32_t k = 0; k <= n; ++k) Mask.Line(0, Round(k * r.Y), Round(k * r.X), 0, ramp.Step(k));
}

// The smooth forms of the two corners and of the band: pairs of lines whose
// value falls over 2b steps.
template <typename DrawPair>
void SmoothDiagonalPairs(const TteMask& Mask, int P, DrawPair Draw) {
  const std::int32_t W = Mask.W();
  const std::int32_t H = Mask.H();
  // Over n = 2b steps the level 2P - i·s/2 falls from 2P to exactly 0 at step 2b. When b = 0, s
  // falls back to 2P, so nothing divides by zero.
  const std::int32_t b = MulDiv(RoundedDiagonal(W, H), P, 100);
  const std::int64_t n = 2 * std::int64_t{b};
  const double s = b == 0 ? 2.0 * P : 2.0 * P / b;
  const std::int32_t longer = std::max(W, H);
  const double vStep = W < H ? 1.0 : static_cast<double>(H) / W;
  const double hStep = W < H ? static_cast<double>(W) / H : 1.0;
  double gv = 0;
  double gh = 0;
  for (std::int64_t i = 0; i <= n; ++i) {
    // Steps past the longer side draw nothing, but they still advance gh and gv.
    if (i < longer) {
      // For example, with P = 50 and b = 100 the level is 100 at step 0, which gives 255, and 0 at
      // step 200. The clamp keeps the level inside int32 before MulDiv.
      const std::int64_t level = std::clamp<std::int64_t>(Round(2.0 * P - static_cast<double>(i) * s / 2), -1000, 1000);
      const std::int32_t e = std::max(0, MulDiv(static_cast<std::int32_t>(level), 255, 100));
      // Levels past 100 push e to 256 or more and saturate at 255; at full progress every pair is
      // drawn at 255.
      const std::uint8_t value = (e >= 256 || P == 100) ? 255 : static_cast<std::uint8_t>(e);
      Draw(Mask, Round(gh), Round(gv), value);
    }
    gv += vStep;
    gh += hStep;
  }
}

void SmoothCornersToDiagonal(const TteMask& Mask, int P) {
  SmoothDiagonalPairs(Mask, P, [](const TteMask& M, std::int64_t f, std::int64_t g, std::uint8_t v) {
    const std::int64_t W = M.W();
    const std::int64_t H = M.H();
    // One line cuts off the bottom-left corner, from (0, H-1-g) to (f, H-1); the other cuts off
    // the top-right corner, from (W-f, 0) to (W-1, g).
    M.Line(0, H - 1 - g, f, H - 1, v);
    M.Line(W - f, 0, W - 1, g, v);
  });
}

void SmoothBandOutward(const TteMask& Mask, int P) {
  SmoothDiagonalPairs(Mask, P, [](const TteMask& M, std::int64_t f, std::int64_t g, std::uint8_t v) {
    const std::int64_t W = M.W();
    const std::int64_t H = M.H();
    // One line runs from the left edge to the top edge, the other from the bottom edge to the
    // right edge.
    M.Line(0, H - 1 - g, W - f, 0, v);
    M.Line(f, H - 1, W - 1, g, v);
  });
}

void WholeMask(const TteMask& Mask, int P) { Mask.Fill(RoundedFadeValue(P)); }

}  // namespace

// Valued forms draw nothing at progress 0. The Slide forms draw with 255 and the Fade forms with
// FadeValue of the progress.
const TteFadeProc SmoothDiagonal = Valued<SmoothDiagonalSweep>;
const TteFadeProc SmoothDiagonalIn = Valued<SmoothCornersToDiagonal>;
const TteFadeProc SmoothDiagonalOut = Valued<SmoothBandOutward>;
const TteFadeProc SmoothDown = Valued<SmoothRowsFromTop>;
const TteFadeProc SmoothIn = Valued<SmoothRowsFromTopAndBottom>;
const TteFadeProc SmoothOut = Valued<SmoothRowsFromMiddle>;
const TteFadeProc SlideDiagonal = Flavoured<DiagonalSweep, TteFlavour::Slide>;
const TteFadeProc SlideDiagonalIn = Flavoured<TwoCornersToDiagonal, TteFlavour::Slide>;
const TteFadeProc SlideDiagonalOut = Flavoured<DiagonalBandOutward, TteFlavour::Slide>;
const TteFadeProc SlideDown = Flavoured<RowsFromTop, TteFlavour::Slide>;
const TteFadeProc SlideIn = Flavoured<RowsFromTopAndBottom, TteFlavour::Slide>;
const TteFadeProc SlideOut = Flavoured<RowsFromMiddle, TteFlavour::Slide>;
const TteFadeProc Fade = Valued<WholeMask>;
const TteFadeProc FadeDiagonal = Flavoured<DiagonalSweep, TteFlavour::Fade>;
const TteFadeProc FadeDiagonalIn = Flavoured<TwoCornersToDiagonal, TteFlavour::Fade>;
const TteFadeProc FadeDiagonalOut = Flavoured<DiagonalBandOutward, TteFlavour::Fade>;
const TteFadeProc FadeDown = Flavoured<RowsFromTop, TteFlavour::Fade>;
const TteFadeProc FadeIn = Flavoured<RowsFromTopAndBottom, TteFlavour::Fade>;
const TteFadeProc FadeOut = Flavoured<RowsFromMiddle, TteFlavour::Fade>;

}  // namespace kestrune::effects
