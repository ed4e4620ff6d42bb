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
void SmoothDiagonal(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SmoothDiagonalIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SmoothDiagonalOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SmoothDown(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SmoothIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SmoothOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SlideDiagonal(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SlideDiagonalIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SlideDiagonalOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SlideDown(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SlideIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SlideOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void Fade(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void FadeDiagonal(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void FadeDiagonalIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void FadeDiagonalOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void FadeDown(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void FadeIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void FadeOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);

// Mask effects (CatalogueShapes.cpp): crosses, rectangles, diamonds,
// circles and the corner sweep.
void SmoothCrossOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SmoothCrossIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SmoothRectIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SmoothRectOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SlideCrossOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SlideCrossIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SlideRectOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void SlideRectIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void FadeCrossOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void FadeCrossIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void FadeRectOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void FadeRectIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void CircleSlideOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void CircleFadeOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void CircleSmoothOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void CircleSlideIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void CircleFadeIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void CircleSmoothIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void CircleSlide(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void CircleFade(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void CircleSmooth(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void DiamondSlideIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void DiamondFadeIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void DiamondSmoothIn(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void DiamondSlideOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void DiamondFadeOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void DiamondSmoothOut(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void RotateSlide(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void RotateFade(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void RotateSmooth(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);

// Mask effects (CatalogueRandom.cpp): random cells, falling columns, plasma.
void Pixel(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void PixelFade(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void PixelLine(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void Stream(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void Plasma(std::uint8_t* Mask, std::int32_t W, std::int32_t H, std::uint8_t Progress);

// Displacement and drawn effects (CatalogueMoves.cpp).
void Interlace(TteSlideCell* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void Corner(TteSlideCell* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress);
void Slide(TteBitmap& Work, TteBitmap& ToBitmap, const TteAnimationRec& Rec, std::uint8_t Progress);
void Push(TteBitmap& Work, TteBitmap& ToBitmap, const TteAnimationRec& Rec, std::uint8_t Progress);

}  // namespace effects
}  // namespace kestrune
