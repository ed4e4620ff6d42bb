/*
 * Runs one effect procedure into a fresh buffer of exactly W x H, counts mask values, looks up
 * catalogue entries by name and builds solid pictures for the effect tests.
 */
#include "EffectTesting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrune::testing {

std::vector<std::uint8_t> RunMask(TteFadeProc Proc, int W, int H, int P) {
  // The buffer is zero-filled, so only what the procedure writes shows; P is narrowed to a byte,
  // so 256 would wrap to 0.
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(W) * H, 0);
  Proc(mask.data(), W, H, static_cast<std::uint8_t>(P));
  return mask;
}

std::vector<TteSlideCell> RunCells(TteSlideProc Proc, int W, int H, int P) {
  std::vector<TteSlideCell> cells(static_cast<std::size_t>(W) * H);
  Proc(cells.data(), W, H, static_cast<std::uint8_t>(P));
  return cells;
}

int CountValue(const std::vector<std::uint8_t>& Mask, std::uint8_t Value) {
  return static_cast<int>(std::count(Mask.begin(), Mask.end(), Value));
}

int CountNonZero(const std::vector<std::uint8_t>& Mask) {
  return static_cast<int>(Mask.size()) - CountValue(Mask, 0);
}

const TteCatalogueEntry& Entry(std::string_view Name) {
  for (const TteCatalogueEntry& entry : BuiltInEffects()) {
    if (entry.Name == Name) return entry;
  }
  ADD_FAILURE() << "no effect " << Name;
  // After reporting the failure it returns the first entry, so callers still get a usable
  // reference.
  return BuiltInEffects().front();
}

void MakeSolid(TteBitmap& Picture, int W, int H, TteColor Color) {
  Picture.SetSize(W, H);
  Picture.Fill(Color);
}

}  // namespace kestrune::testing
