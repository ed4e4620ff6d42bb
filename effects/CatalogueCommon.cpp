/*
 * Turns the catalogue's raw (cells, width, height, progress) calls into shape calls: progress is
 * clamped, a null or non-positive-size buffer returns early, and the buffer is wrapped in a
 * TteMask for the shape. Slide draws with 255 and Fade with FadeValue of the progress.
 */
#include "effects/CatalogueCommon.h"

namespace kestrune::effects {

namespace {
bool Usable(const std::uint8_t* Cells, std::int32_t W, std::int32_t H) { return Cells && W > 0 && H > 0; }

std::uint8_t FlavourValue(TteFlavour Flavour, int P) { return Flavour == TteFlavour::Slide ? 255 : FadeValue(P); }
}  // namespace

void DrawFlavouredFromZero(std::uint8_t* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress,
                           TteShape Shape, TteFlavour Flavour) {
  if (!Usable(Cells, W, H)) return;
  const int p = ClampProgress(Progress);
  Shape(TteMask(Cells, W, H), p, FlavourValue(Flavour, p));
}

void DrawFlavoured(std::uint8_t* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress, TteShape Shape,
                   TteFlavour Flavour) {
  // This check runs before the buffer guard in DrawFlavouredFromZero, so progress 0 returns here
  // whatever the buffer holds.
  if (ClampProgress(Progress) == 0) return;
  DrawFlavouredFromZero(Cells, W, H, Progress, Shape, Flavour);
}

void DrawValued(std::uint8_t* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress, TteValuedShape Shape,
                bool FromZero) {
  const int p = ClampProgress(Progress);
  if (!Usable(Cells, W, H) || (p == 0 && !FromZero)) return;
  Shape(TteMask(Cells, W, H), p);
}

void DrawInverted(std::uint8_t* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress, TteFadeProc Out,
                  TteInversion Rule) {
  const int p = ClampProgress(Progress);
  if (!Usable(Cells, W, H) || p == 0) return;
  // The Out form runs at the complementary progress and is then inverted: at p = 30 the Out shape
  // is drawn at 70 and InvertMask gets 30.
  Out(Cells, W, H, static_cast<std::uint8_t>(100 - p));
  InvertMask(TteMask(Cells, W, H), Rule, p);
}

TteAspect AspectSteps(std::int32_t W, std::int32_t H) {
  if (H < W) return {1.0, static_cast<double>(H) / W};
  return {static_cast<double>(W) / H, 1.0};
}

std::int32_t LongerSide(std::int32_t W, std::int32_t H) { return H < W ? W : H; }

}  // namespace kestrune::effects
