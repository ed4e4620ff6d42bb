// The built-in catalogue in registration order.
#include <array>

#include "effects/EffectCatalogue.h"

namespace kestrune {

namespace {

using namespace effects;

// Each helper fills the one procedure slot that matches its kind and leaves the other two null, so
// the kind names the only non-null slot: Mask sets the fade procedure under pkFade.
constexpr TteCatalogueEntry Mask(std::string_view Name, TteFadeProc Proc) {
  return {Name, TteProcKind::pkFade, Proc, nullptr, nullptr};
}
// A slide-kind entry: only the second slot, the displacement-grid procedure, is set.
constexpr TteCatalogueEntry Cells(std::string_view Name, TteSlideProc Proc) {
  return {Name, TteProcKind::pkSlide, nullptr, Proc, nullptr};
}
// A manual-kind entry: only the last slot is set, for procedures that draw onto the pictures
// themselves.
constexpr TteCatalogueEntry Drawn(std::string_view Name, TteManualProc Proc) {
  return {Name, TteProcKind::pkManual, nullptr, nullptr, Proc};
}

// The element type and count are deduced from the list: 54 fade entries, then 2 slide and 2 manual
// ones. Names are used exactly as written, spaces included, as in "Pixel fade".
const std::array kBuiltIn = {
    Mask("SmoothDiagonal", SmoothDiagonal),
    Mask("SmoothDiagonalIn", SmoothDiagonalIn),
    Mask("SmoothDiagonalOut", SmoothDiagonalOut),
    Mask("SmoothDown", SmoothDown),
    Mask("SmoothIn", SmoothIn),
    Mask("SmoothOut", SmoothOut),
    Mask("SmoothCrossOut", SmoothCrossOut),
    Mask("SmoothCrossIn", SmoothCrossIn),
    Mask("SmoothRectIn", SmoothRectIn),
    Mask("SmoothRectOut", SmoothRectOut),
    Mask("SlideDiagonal", SlideDiagonal),
    Mask("SlideDiagonalIn", SlideDiagonalIn),
    Mask("SlideDiagonalOut", SlideDiagonalOut),
    Mask("SlideDown", SlideDown),
    Mask("SlideIn", SlideIn),
    Mask("SlideOut", SlideOut),
    Mask("SlideCrossOut", SlideCrossOut),
    Mask("SlideCrossIn", SlideCrossIn),
    Mask("SlideRectOut", SlideRectOut),
    Mask("SlideRectIn", SlideRectIn),
    Mask("Fade", Fade),
    Mask("FadeDiagonal", FadeDiagonal),
    Mask("FadeDiagonalIn", FadeDiagonalIn),
    Mask("FadeDiagonalOut", FadeDiagonalOut),
    Mask("FadeDown", FadeDown),
    Mask("FadeIn", FadeIn),
    Mask("FadeOut", FadeOut),
    Mask("FadeCrossOut", FadeCrossOut),
    Mask("FadeCrossIn", FadeCrossIn),
    Mask("FadeRectOut", FadeRectOut),
    Mask("FadeRectIn", FadeRectIn),
    Mask("Pixel", Pixel),
    Mask("Pixel fade", PixelFade),
    Mask("Pixel line", PixelLine),
    Mask("CircleSlideOut", CircleSlideOut),
    Mask("CircleFadeOut", CircleFadeOut),
    Mask("CircleSmoothOut", CircleSmoothOut),
    Mask("CircleSlideIn", CircleSlideIn),
    Mask("CircleFadeIn", CircleFadeIn),
    Mask("CircleSmoothIn", CircleSmoothIn),
    Mask("CircleSlide", CircleSlide),
    Mask("CircleFade", CircleFade),
    Mask("CircleSmooth", CircleSmooth),
    Mask("DiamondSlideIn", DiamondSlideIn),
    Mask("DiamondFadeIn", DiamondFadeIn),
    Mask("DiamondSmoothIn", DiamondSmoothIn),
    Mask("DiamondSlideOut", DiamondSlideOut),
    Mask("DiamondFadeOut", DiamondFadeOut),
    Mask("DiamondSmoothOut", DiamondSmoothOut),
    Mask("RotateSlide", RotateSlide),
    Mask("RotateFade", RotateFade),
    Mask("RotateSmooth", RotateSmooth),
    Mask("Stream", Stream),
    Mask("Plasma", Plasma),
    Cells("Interlace", Interlace),
    Cells("Corner", Corner),
    Drawn("Slide", Slide),
    Drawn("Push", Push),
};
// Adding or removing an entry without changing this count stops the build, so 58 stays the size of
// the list.
static_assert(std::tuple_size_v<decltype(kBuiltIn)> == 58);

}  // namespace

// The span views the namespace-scope array, so it stays valid for the whole run, and callers see
// the entries in the order listed.
std::span<const TteCatalogueEntry> BuiltInEffects() { return kBuiltIn; }

}  // namespace kestrune
