#pragma once
// Helpers of the effect tests: masks run through one procedure, solid test
// pictures and the catalogue looked up by name.
#include <cstdint>
#include <string_view>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "effects/EffectCatalogue.h"

namespace kestrune::testing {

// The mask a procedure writes at progress P into a fresh W x H buffer of
// exactly that size (so a write outside it is caught by the sanitizer).
std::vector<std::uint8_t> RunMask(TteFadeProc Proc, int W, int H, int P);
std::vector<TteSlideCell> RunCells(TteSlideProc Proc, int W, int H, int P);
int CountValue(const std::vector<std::uint8_t>& Mask, std::uint8_t Value);
int CountNonZero(const std::vector<std::uint8_t>& Mask);
// The catalogue entry of that name (fails the test when there is none).
const TteCatalogueEntry& Entry(std::string_view Name);
// A W x H picture of one opaque colour.
void MakeSolid(TteBitmap& Picture, int W, int H, TteColor Color);

}  // namespace kestrune::testing
