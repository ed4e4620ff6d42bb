#pragma once
// What the catalogue's procedures share: the guard every one starts with,
// the Slide and Fade flavours of one shape and the inversion of an Out shape.
#include <cstdint>

#include "effects/EffectTypes.h"
#include "effects/MaskDrawing.h"

namespace kestrune::effects {

enum class TteFlavour { Slide, Fade };

// A shape drawn with one value over the whole of it.
using TteShape = void (*)(const TteMask& Mask, int P, std::uint8_t Value);
// A shape that computes its own values (the Smooth forms, random cells).
using TteValuedShape = void (*)(const TteMask& Mask, int P);

// The shape with the flavour's value; nothing at progress 0, nothing for an
// empty buffer.
void DrawFlavoured(std::uint8_t* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress, TteShape Shape,
                   TteFlavour Flavour);
// The same, but the shape is drawn at progress 0 too.
void DrawFlavouredFromZero(std::uint8_t* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress,
                           TteShape Shape, TteFlavour Flavour);
// A shape with its own values; nothing at progress 0 unless FromZero.
void DrawValued(std::uint8_t* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress, TteValuedShape Shape,
                bool FromZero = false);
// The Out procedure at 100 - p, then every cell replaced by Rule; nothing at
// progress 0.
void DrawInverted(std::uint8_t* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress, TteFadeProc Out,
                  TteInversion Rule);

// The same as procedures of the catalogue.
template <TteShape Shape, TteFlavour Flavour>
void Flavoured(std::uint8_t* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress) {
  DrawFlavoured(Cells, W, H, Progress, Shape, Flavour);
}
template <TteShape Shape, TteFlavour Flavour>
void FlavouredFromZero(std::uint8_t* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress) {
  DrawFlavouredFromZero(Cells, W, H, Progress, Shape, Flavour);
}
template <TteValuedShape Shape>
void Valued(std::uint8_t* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress) {
  DrawValued(Cells, W, H, Progress, Shape, false);
}
template <TteValuedShape Shape>
void ValuedFromZero(std::uint8_t* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress) {
  DrawValued(Cells, W, H, Progress, Shape, true);
}
template <TteFadeProc Out, TteInversion Rule>
void Inverted(std::uint8_t* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress) {
  DrawInverted(Cells, W, H, Progress, Out, Rule);
}

// Extents along the longer side: (1, H / W) when H < W, else (W / H, 1).
struct TteAspect {
  double X;
  double Y;
};
TteAspect AspectSteps(std::int32_t W, std::int32_t H);
// W when H < W, else H.
std::int32_t LongerSide(std::int32_t W, std::int32_t H);

}  // namespace kestrune::effects
