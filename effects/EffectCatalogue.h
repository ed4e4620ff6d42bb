#pragma once
// The built-in effect procedures, each a function of its buffer, its size,
// the progress and (the random ones) the shared generator. Registered in the
// catalogue's order by RegisterBuiltInEffects.
#include <cstdint>
#include <span>
#include <string_view>

#include "effects/EffectTypes.h"

namespace kestrune {

// One entry of the built-in catalogue; exactly one procedure is set.
struct TteCatalogueEntry {
  std::string_view Name;
  TteProcKind Kind;
  TteFadeProc Fade = nullptr;
  TteSlideProc Slide = nullptr;
  TteManualProc Manual = nullptr;
};

// The 58 built-in effects in registration order.
std::span<const TteCatalogueEntry> BuiltInEffects();

namespace effects {

// Mask effects (CatalogueLines.cpp): rows and diagonals.
extern const TteFadeProc SmoothDiagonal;
extern const TteFadeProc SmoothDiagonalIn;
extern const TteFadeProc SmoothDiagonalOut;
extern const TteFadeProc SmoothDown;
extern const TteFadeProc SmoothIn;
extern const TteFadeProc SmoothOut;
extern const TteFadeProc SlideDiagonal;
extern const TteFadeProc SlideDiagonalIn;
extern const TteFadeProc SlideDiagonalOut;
extern const TteFadeProc SlideDown;
extern const TteFadeProc SlideIn;
extern const TteFadeProc SlideOut;
extern const TteFadeProc Fade;
extern const TteFadeProc FadeDiagonal;
extern const TteFadeProc FadeDiagonalIn;
extern const TteFadeProc FadeDiagonalOut;
extern const TteFadeProc FadeDown;
extern const TteFadeProc FadeIn;
extern const TteFadeProc FadeOut;

// Mask effects (CatalogueShapes.cpp): crosses, rectangles, diamonds,
// circles and the corner sweep.
extern const TteFadeProc SmoothCrossOut;
extern const TteFadeProc SmoothCrossIn;
extern const TteFadeProc SmoothRectIn;
extern const TteFadeProc SmoothRectOut;
extern const TteFadeProc SlideCrossOut;
extern const TteFadeProc SlideCrossIn;
extern const TteFadeProc SlideRectOut;
extern const TteFadeProc SlideRectIn;
extern const TteFadeProc FadeCrossOut;
extern const TteFadeProc FadeCrossIn;
extern const TteFadeProc FadeRectOut;
extern const TteFadeProc FadeRectIn;
extern const TteFadeProc CircleSlideOut;
extern const TteFadeProc CircleFadeOut;
extern const TteFadeProc CircleSmoothOut;
extern const TteFadeProc CircleSlideIn;
extern const TteFadeProc CircleFadeIn;
extern const TteFadeProc CircleSmoothIn;
extern const TteFadeProc CircleSlide;
extern const TteFadeProc CircleFade;
extern const TteFadeProc CircleSmooth;
extern const TteFadeProc DiamondSlideIn;
extern const TteFadeProc DiamondFadeIn;
extern const TteFadeProc DiamondSmoothIn;
extern const TteFadeProc DiamondSlideOut;
extern const TteFadeProc DiamondFadeOut;
extern const TteFadeProc DiamondSmoothOut;
extern const TteFadeProc RotateSlide;
extern const TteFadeProc RotateFade;
extern const TteFadeProc RotateSmooth;

// Mask effects (CatalogueRandom.cpp): random cells, falling columns, plasma.
extern const TteFadeProc Pixel;
extern const TteFadeProc PixelFade;
extern const TteFadeProc PixelLine;
extern const TteFadeProc Stream;
extern const TteFadeProc Plasma;

// Displacement and drawn effects (CatalogueMoves.cpp).
void Interlace(TteSlideCell* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void Corner(TteSlideCell* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void Slide(TteBitmap& Work, TteBitmap& ToBitmap, const TteAnimationRec& Rec, std::uint8_t Progress);
void Push(TteBitmap& Work, TteBitmap& ToBitmap, const TteAnimationRec& Rec, std::uint8_t Progress);

}  // namespace effects
}  // namespace kestrune
