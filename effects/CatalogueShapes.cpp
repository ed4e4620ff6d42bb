// Shapes around a centre or a corner: crosses, rectangles, diamonds, discs,
// rings and the sweep round the bottom-left corner.
#include <algorithm>

#include "effects/CatalogueCommon.h"
#include "effects/EffectCatalogue.h"
#include "framework/core/MathUtils.h"

namespace kestrune::effects {

namespace {

std::int64_t CentreX(const TteMask& Mask) { return Mask.W() / 2; }
std::int64_t CentreY(const TteMask& Mask) { return Mask.H() / 2; }

// ---- crosses

void FilledCross(const TteMask& Mask, int P, std::uint8_t Value) {
  const std::int64_t cx = CentreX(Mask);
  const std::int64_t cy = CentreY(Mask);
  // a and b are twice P% of the width and height. The vertical bar spans f = ±a/4 columns and
  // reaches b above and below; the horizontal bar spans ±b/4 rows and reaches a to either side.
  // For example, W = 200, H = 100, P = 50 give columns cx ± 50 and rows cy ± 25.
  const std::int64_t a = MulDiv(P, 2 * Mask.W(), 100);
  const std::int64_t b = MulDiv(P, 2 * Mask.H(), 100);
  for (std::int64_t f = -(a / 4); f <= a / 4; ++f) Mask.Line(cx + f, cy - b, cx + f, cy + b, Value);
  for (std::int64_t l = -(b / 4); l <= b / 4; ++l) Mask.Line(cx - a, cy + l, cx + a, cy + l, Value);
}

void PlusOutlines(const TteMask& Mask, int P) {
  const std::int64_t cx = CentreX(Mask);
  const std::int64_t cy = CentreY(Mask);
  const std::int32_t side = LongerSide(Mask.W(), Mask.H());
  // n is half of P% of 2.5 × the longer side. Outline k has arms reaching t across and A up and
  // down, each half as thick as it is long. For example, W = 200, H = 100, k = 10 give t = 10, A =
  // 5, u = 5, e = 2.
  const std::int32_t n = MulDiv(P, static_cast<std::int32_t>(Round(side * 2.5)), 100) / 2;
  const TteAspect g = AspectSteps(Mask.W(), Mask.H());
  const TteSmoothRamp ramp(P, n);
  for (std::int32_t k = 0; k <= n; ++k) {
    const std::int64_t t = Round(g.X * k);
    const std::int64_t A = Round(g.Y * k);
    const std::int64_t u = t / 2;
    const std::int64_t e = A / 2;
    const std::int64_t corners[12][2] = {
        {cx - u, cy + A}, {cx - u, cy + e}, {cx - t, cy + e}, {cx - t, cy - e}, {cx - u, cy - e}, {cx - u, cy - A},
        {cx + u, cy - A}, {cx + u, cy - e}, {cx + t, cy - e}, {cx + t, cy + e}, {cx + u, cy + e}, {cx + u, cy + A}};
    const std::uint8_t value = ramp.Step(k);
    for (int c = 0; c < 12; ++c) {
      const auto& from = corners[c];
      // (c + 1) % 12 joins the last corner back to the first, closing the outline.
      const auto& to = corners[(c + 1) % 12];
      Mask.Line(from[0], from[1], to[0], to[1], value);
    }
  }
}

// ---- rectangles

void RectangleOutline(const TteMask& Mask, const TteAspect& G, std::int64_t K, std::uint8_t Value) {
  const std::int64_t cx = CentreX(Mask);
  const std::int64_t cy = CentreY(Mask);
  const std::int64_t top = cy - Round(G.Y * K);
  const std::int64_t bottom = cy + Round(G.Y * K);
  const std::int64_t left = cx - Round(G.X * K);
  const std::int64_t right = cx + Round(G.X * K);
  Mask.Line(left, bottom, left, top, Value);
  Mask.Line(left, top, right, top, Value);
  Mask.Line(right, top, right, bottom, Value);
  Mask.Line(right, bottom, left, bottom, Value);
}

void Rectangles(const TteMask& Mask, int P, std::uint8_t Value) {
  // n is half of P% of the longer side. For example, W = 200, H = 100, P = 100 give n = 100, and
  // the last rectangle has half-extents 100 and 50.
  const std::int32_t n = MulDiv(P, LongerSide(Mask.W(), Mask.H()), 100) / 2;
  const TteAspect g = AspectSteps(Mask.W(), Mask.H());
  for (std::int32_t k = 0; k <= n; ++k) RectangleOutline(Mask, g, k, Value);
}

void SmoothRectangles(const TteMask& Mask, int P) {
  const std::int32_t side = LongerSide(Mask.W(), Mask.H());
  // At full progress the ramp runs over 0.8 × the longer side of outlines.
  const std::int32_t n = MulDiv(P, static_cast<std::int32_t>(Round(side * 1.6)), 100) / 2;
  const TteAspect g = AspectSteps(Mask.W(), Mask.H());
  const TteSmoothRamp ramp(P, n);
  for (std::int32_t k = 0; k <= n; ++k) RectangleOutline(Mask, g, k, ramp.Step(k));
}

// ---- diamonds

void DiamondOutline(const TteMask& Mask, const TteAspect& G, std::int64_t K, std::uint8_t Value) {
  const std::int64_t cx = CentreX(Mask);
  const std::int64_t cy = CentreY(Mask);
  // Joins the points below, left of, above and right of the centre in that order, each g across or
  // h up or down.
  const std::int64_t g = Round(G.X * K);
  const std::int64_t h = Round(G.Y * K);
  Mask.Line(cx, cy + h, cx - g, cy, Value);
  Mask.Line(cx - g, cy, cx, cy - h, Value);
  Mask.Line(cx, cy - h, cx + g, cy, Value);
  Mask.Line(cx + g, cy, cx, cy + h, Value);
}

void Diamonds(const TteMask& Mask, int P, std::uint8_t Value) {
  // There is no halving here. With half-extents K × G.X and K × G.Y, the diamond reaches the
  // corner (cx + W/2, cy + H/2) when K equals the longer side, which is n at full progress.
  const std::int32_t n = MulDiv(P, LongerSide(Mask.W(), Mask.H()), 100);
  const TteAspect g = AspectSteps(Mask.W(), Mask.H());
  for (std::int32_t k = 0; k <= n; ++k) DiamondOutline(Mask, g, k, Value);
}

void SmoothDiamonds(const TteMask& Mask, int P) {
  const std::int32_t side = LongerSide(Mask.W(), Mask.H());
  // The ramp spans up to 1.25 × the longer side of outlines.
  const std::int32_t n = MulDiv(P, static_cast<std::int32_t>(Round(side * 2.5)), 100) / 2;
  const TteAspect g = AspectSteps(Mask.W(), Mask.H());
  const TteSmoothRamp ramp(P, n);
  for (std::int32_t k = 0; k <= n; ++k) DiamondOutline(Mask, g, k, ramp.Step(k));
}

// ---- discs and rings

void DiscFromCentre(const TteMask& Mask, int P, std::uint8_t Value) {
  // The disc is filled by rings of radius 0 to d/2, d being P% of the rounded diagonal. At P = 100
  // the radius is half the diagonal, the distance from the centre to a corner.
  const std::int32_t d = MulDiv(RoundedDiagonal(Mask.W(), Mask.H()), P, 100);
  for (std::int32_t r = 0; r <= d / 2; ++r) Mask.Ring(CentreX(Mask), CentreY(Mask), r, Value);
}

void SmoothRings(const TteMask& Mask, int P, double Reach, std::int64_t CX, std::int64_t CY) {
  const std::int32_t n = MulDiv(static_cast<std::int32_t>(Round(Diagonal(Mask.W(), Mask.H()) * Reach)), P, 100);
  const TteSmoothRamp ramp(P, n);
  for (std::int32_t r = 0; r <= n; ++r) Mask.Ring(CX, CY, r, ramp.Step(r));
}

void SmoothRingsFromCentre(const TteMask& Mask, int P) { SmoothRings(Mask, P, 0.9, CentreX(Mask), CentreY(Mask)); }

// From the bottom-left corner the far corner is a whole diagonal away, hence the larger reach than
// the 0.9 used from the centre.
void SmoothRingsFromCorner(const TteMask& Mask, int P) { SmoothRings(Mask, P, 1.5, 0, Mask.H() - 1); }

void RingBandClosingIn(const TteMask& Mask, int P, std::uint8_t Value) {
  const std::int32_t diagonal = RoundedDiagonal(Mask.W(), Mask.H());
  const std::int32_t outer = diagonal / 2;
  const std::int32_t d = MulDiv(diagonal, P, 100);
  // The outer ring has radius half the diagonal, reaching the corners. The band grows inward by
  // d/2, so at P = 100 it reaches radius 0 and covers the whole picture.
  for (std::int32_t j = d / 2; j >= 0; --j) Mask.Ring(CentreX(Mask), CentreY(Mask), outer - j, Value);
}

void DiscFromCorner(const TteMask& Mask, int P, std::uint8_t Value) {
  // Rings go up to the full P% of the diagonal around (0, H - 1), since the opposite corner is a
  // diagonal away.
  const std::int32_t d = MulDiv(RoundedDiagonal(Mask.W(), Mask.H()), P, 100);
  for (std::int32_t r = 0; r <= d; ++r) Mask.Ring(0, Mask.H() - 1, r, Value);
}

// ---- the sweep round the bottom-left corner

void CornerSweep(const TteMask& Mask, int P, std::uint8_t Value) {
  const std::int64_t W = Mask.W();
  const std::int64_t H = Mask.H();
  // All lines start at the bottom-left corner. The first H of them end on the right edge at y = H
  // - i, rising; the rest end on the top edge at x = W + i - E. For example, W = 100, H = 50, P =
  // 60 give E = 90, so the right edge is fully swept and the top is covered from x = 60 to x =
  // 100.
  const std::int64_t E = MulDiv(Mask.W() + Mask.H(), P, 100);
  for (std::int64_t i = 0; i <= E; ++i) {
    if (i < H) {
      Mask.Line(0, H - 1, W - 1, H - i, Value);
    } else {
      Mask.Line(0, H - 1, W + i - E, 0, Value);
    }
  }
}

void SmoothCornerSweep(const TteMask& Mask, int P) {
  const std::int64_t W = Mask.W();
  const std::int64_t H = Mask.H();
  // Unlike CornerSweep, the top-edge ends x = W + H - i do not depend on progress: they move left
  // from x = W once i passes H.
  const std::int32_t n = MulDiv(2 * (Mask.W() + Mask.H()), P, 100);
  const TteSmoothRamp ramp(P, n);
  for (std::int64_t i = 0; i <= n; ++i) {
    if (i < H) {
      Mask.Line(0, H - 1, W - 1, H - i, ramp.Step(i));
    } else {
      Mask.Line(0, H - 1, W + H - i, 0, ramp.Step(i));
    }
  }
}

}  // namespace

const TteFadeProc SmoothCrossOut = Valued<PlusOutlines>;
// Each In form draws its Out shape at 100 - p and then inverts it: Complement for the Smooth
// forms, Binary for Slide, Fade for Fade.
const TteFadeProc SmoothCrossIn = Inverted<Valued<PlusOutlines>, TteInversion::Complement>;
const TteFadeProc SmoothRectIn = Inverted<Valued<SmoothRectangles>, TteInversion::Complement>;
const TteFadeProc SmoothRectOut = Valued<SmoothRectangles>;
const TteFadeProc SlideCrossOut = Flavoured<FilledCross, TteFlavour::Slide>;
const TteFadeProc SlideCrossIn = Inverted<Flavoured<FilledCross, TteFlavour::Slide>, TteInversion::Binary>;
const TteFadeProc SlideRectOut = Flavoured<Rectangles, TteFlavour::Slide>;
const TteFadeProc SlideRectIn = Inverted<Flavoured<Rectangles, TteFlavour::Slide>, TteInversion::Binary>;
const TteFadeProc FadeCrossOut = Flavoured<FilledCross, TteFlavour::Fade>;
const TteFadeProc FadeCrossIn = Inverted<Flavoured<FilledCross, TteFlavour::Fade>, TteInversion::Fade>;
const TteFadeProc FadeRectOut = Flavoured<Rectangles, TteFlavour::Fade>;
const TteFadeProc FadeRectIn = Inverted<Flavoured<Rectangles, TteFlavour::Fade>, TteInversion::Fade>;
// These use FromZero, so at progress 0 the ring of radius 0 at the centre is still drawn.
const TteFadeProc CircleSlideOut = FlavouredFromZero<DiscFromCentre, TteFlavour::Slide>;
const TteFadeProc CircleFadeOut = FlavouredFromZero<DiscFromCentre, TteFlavour::Fade>;
const TteFadeProc CircleSmoothOut = Valued<SmoothRingsFromCentre>;
const TteFadeProc CircleSlideIn = FlavouredFromZero<RingBandClosingIn, TteFlavour::Slide>;
const TteFadeProc CircleFadeIn = FlavouredFromZero<RingBandClosingIn, TteFlavour::Fade>;
const TteFadeProc CircleSmoothIn = Inverted<Valued<SmoothRingsFromCentre>, TteInversion::Complement>;
const TteFadeProc CircleSlide = FlavouredFromZero<DiscFromCorner, TteFlavour::Slide>;
const TteFadeProc CircleFade = FlavouredFromZero<DiscFromCorner, TteFlavour::Fade>;
const TteFadeProc CircleSmooth = Valued<SmoothRingsFromCorner>;
const TteFadeProc DiamondSlideIn = Inverted<Flavoured<Diamonds, TteFlavour::Slide>, TteInversion::Binary>;
const TteFadeProc DiamondFadeIn = Inverted<Flavoured<Diamonds, TteFlavour::Fade>, TteInversion::Fade>;
const TteFadeProc DiamondSmoothIn = Inverted<Valued<SmoothDiamonds>, TteInversion::Complement>;
const TteFadeProc DiamondSlideOut = Flavoured<Diamonds, TteFlavour::Slide>;
const TteFadeProc DiamondFadeOut = Flavoured<Diamonds, TteFlavour::Fade>;
const TteFadeProc DiamondSmoothOut = Valued<SmoothDiamonds>;
const TteFadeProc RotateSlide = Flavoured<CornerSweep, TteFlavour::Slide>;
const TteFadeProc RotateFade = Flavoured<CornerSweep, TteFlavour::Fade>;
const TteFadeProc RotateSmooth = Valued<SmoothCornerSweep>;

}  // namespace kestrune::effects
