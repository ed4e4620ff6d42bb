// The catalogue's own golden cases, effect by effect.
#include <gtest/gtest.h>

#include "EffectTesting.h"
#include "effects/EffectRegistry.h"
#include "framework/core/MathUtils.h"

namespace kestrune {
namespace {

using namespace testing;
using namespace effects;

// Flattens the rows into one row-major mask, as RunMask returns it; a row whose length differs
// from W is reported as a failure but is still appended.
std::vector<std::uint8_t> Rows(int W, const std::vector<std::vector<int>>& Rows) {
  std::vector<std::uint8_t> mask;
  for (const auto& row : Rows) {
    EXPECT_EQ(static_cast<int>(row.size()), W);
    for (int v : row) mask.push_back(static_cast<std::uint8_t>(v));
  }
  return mask;
}

// Checks the count and a sample of names and kinds by position, since other tests address effects
// by catalogue index from 0 to 57.
TEST(Catalogue, HasFiftyEightEffectsInOrder) {
  const auto effects = BuiltInEffects();
  ASSERT_EQ(effects.size(), 58u);
  EXPECT_EQ(effects[0].Name, "SmoothDiagonal");
  EXPECT_EQ(effects[13].Name, "SlideDown");
  EXPECT_EQ(effects[13].Kind, TteProcKind::pkFade);
  EXPECT_EQ(effects[20].Name, "Fade");
  EXPECT_EQ(effects[32].Name, "Pixel fade");
  EXPECT_EQ(effects[52].Name, "Stream");
  EXPECT_EQ(effects[54].Name, "Interlace");
  EXPECT_EQ(effects[54].Kind, TteProcKind::pkSlide);
  EXPECT_EQ(effects[57].Name, "Push");
  EXPECT_EQ(effects[57].Kind, TteProcKind::pkManual);
}

TEST(Catalogue, FadeRoundsAndFadeDownUsesMulDiv) {
  // At 30 the exact share is 30 * 255 / 100 = 76.5: Fade puts 76 in all 15 cells of the 5 x 3
  // mask, while FadeDown's first cell holds 77.
  const auto fade = RunMask(Fade, 5, 3, 30);
  EXPECT_EQ(CountValue(fade, 76), 15);
  const auto down = RunMask(FadeDown, 5, 3, 30);
  EXPECT_EQ(down[0], 77);
}

TEST(Catalogue, SlideDownWritesRowsUpToTheProgress) {
  // On 5 rows at 50, rows 0 to 2 are full and rows 3 and 4 stay untouched, across every column.
  const auto mask = RunMask(SlideDown, 10, 5, 50);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(mask[y * 10 + x], y <= 2 ? 255 : 0) << x << "," << y;
}

TEST(Catalogue, SlideDiagonalGrowsFromTheTopLeft) {
  // The filled run shortens from row to row going down (6, 6, 4, 3), so the front lies diagonally.
  EXPECT_EQ(RunMask(SlideDiagonal, 6, 4, 50), Rows(6, {{255, 255, 255, 255, 255, 255},
                                                       {255, 255, 255, 255, 255, 255},
                                                       {255, 255, 255, 255, 0, 0},
                                                       {255, 255, 255, 0, 0, 0}}));
}

TEST(Catalogue, SlideRectOutFillsTheCentre) {
  // At 60 on 7 x 5 only the outer ring of cells stays 0; the 5 x 3 block inside is full.
  const auto mask = RunMask(SlideRectOut, 7, 5, 60);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      EXPECT_EQ(mask[y * 7 + x], (x >= 1 && x <= 5 && y >= 1 && y <= 3) ? 255 : 0) << x << "," << y;
}

TEST(Catalogue, PixelChoosesTheSameGrowingSet) {
  EXPECT_EQ(CountValue(RunMask(Pixel, 4, 4, 100), 255), 16);
  // The chosen cells are fixed: a repeat run at 50 gives the same 8 of 16 cells, and every cell
  // set at 50 is still set at 75, so the set only grows.
  const auto half = RunMask(Pixel, 4, 4, 50);
  EXPECT_EQ(CountValue(half, 255), 8);
  EXPECT_EQ(RunMask(Pixel, 4, 4, 50), half);
  const auto more = RunMask(Pixel, 4, 4, 75);
  for (std::size_t i = 0; i < half.size(); ++i)
    if (half[i]) EXPECT_EQ(more[i], 255);
}

TEST(Catalogue, PixelFadeCarriesTheCurrentValue) {
  // 30 of the 100 cells are chosen and each carries the current fade value 76 instead of 255; the
  // other 70 stay 0.
  const auto mask = RunMask(PixelFade, 10, 10, 30);
  EXPECT_EQ(CountValue(mask, 76), 30);
  EXPECT_EQ(CountValue(mask, 0), 70);
}

TEST(Catalogue, PixelLineGradesByColumnAndDrawsNothingAtZero) {
  EXPECT_EQ(CountNonZero(RunMask(PixelLine, 8, 8, 0)), 0);
  // At 100 a 744-wide mask still holds some values strictly between 0 and 255, so this effect can
  // end short of a full mask.
  const auto wide = RunMask(PixelLine, 744, 4, 100);
  int partial = 0;
  for (std::uint8_t v : wide) partial += v > 0 && v < 255;
  EXPECT_GT(partial, 0);
  for (int x = 0; x <= 134; ++x) EXPECT_TRUE(wide[x] == 0 || wide[x] == 255) << x;  // 2p - x * l >= 100 up to 134
}

TEST(Catalogue, SmoothStepZeroAtFortyIs204) {
  // (in RotateSmooth the second line overwrites most of the first: not listed)
  for (auto proc : {SmoothDown, SmoothIn, SmoothOut, SmoothDiagonal, CircleSmooth, SmoothRectOut}) {
    // The ramp's first step is 2 * 40 = 80 percent of 255, that is 204, and no cell goes above it.
    const auto mask = RunMask(proc, 30, 20, 40);
    EXPECT_EQ(*std::max_element(mask.begin(), mask.end()), 204);
  }
}

TEST(Catalogue, SmoothShapesAreOpaqueWhereverTheyReachAtTheEnd) {
  for (auto proc : {SmoothDown, SmoothIn, SmoothOut, SmoothDiagonal, SmoothDiagonalIn, SmoothDiagonalOut,
                    SmoothCrossOut, SmoothRectOut, CircleSmoothOut, CircleSmooth, DiamondSmoothOut, RotateSmooth}) {
    // At 100 every cell is either 0 or 255, and at least one is fully opaque.
    const auto mask = RunMask(proc, 23, 17, 100);
    for (std::uint8_t v : mask) EXPECT_TRUE(v == 0 || v == 255);
    EXPECT_GT(CountValue(mask, 255), 0);
  }
}

TEST(Catalogue, SmoothCrossInIsOpaqueAtTheEnd) {
  EXPECT_EQ(CountValue(RunMask(SmoothCrossIn, 13, 9, 100), 255), 13 * 9);
}

TEST(Catalogue, InversionsFollowTheirRules) {
  // binary: the cells the Out shape writes at 100 - p are 0, the rest 255
  const auto out = RunMask(SlideRectOut, 15, 11, 70);
  // Each In shape at p is paired with its Out shape at 100 - p, here 30 against 70.
  const auto in = RunMask(SlideRectIn, 15, 11, 30);
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(in[i], out[i] ? 0 : 255);
  // fade: the rest carry v(p)
  const auto fadeOut = RunMask(FadeCrossOut, 15, 11, 60);
  const auto fadeIn = RunMask(FadeCrossIn, 15, 11, 40);
  // 102 is 40 percent of 255, the fade value at the In shape's own progress.
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(fadeIn[i], fadeOut[i] ? 0 : 102);
  // complement
  const auto smoothOut = RunMask(DiamondSmoothOut, 15, 11, 45);
  const auto smoothIn = RunMask(DiamondSmoothIn, 15, 11, 55);
  // For the smooth shapes every In cell is 255 minus the Out cell at the mirrored progress.
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(smoothIn[i], 255 - smoothOut[i]);
  EXPECT_EQ(CountNonZero(RunMask(DiamondSlideIn, 15, 11, 0)), 0);
}

TEST(Catalogue, ZeroExtentUsesTheFirstStep) {
  // a 1 x 1 mask: n is 0 and the single ring or line gets step 0 = 2p%
  EXPECT_EQ(RunMask(CircleSmooth, 1, 1, 30)[0], 153);
  EXPECT_EQ(RunMask(RotateSmooth, 1, 1, 10)[0], 51);
}

TEST(Catalogue, CirclesWriteAtProgressZero) {
  // At 0 the disc is the radius-zero ring: three cells in row 4 around column 5, the centre of 11
  // x 9.
  const auto disc = RunMask(CircleSlideOut, 11, 9, 0);
  EXPECT_EQ(CountValue(disc, 255), 3);
  EXPECT_EQ(disc[4 * 11 + 4], 255);
  EXPECT_EQ(disc[4 * 11 + 5], 255);
  EXPECT_EQ(disc[4 * 11 + 6], 255);
  EXPECT_EQ(CountNonZero(RunMask(CircleFadeOut, 11, 9, 0)), 0);
  // the ring of radius E = D div 2 = 10 about (10, 2) touches the left edge
  const auto ring = RunMask(CircleSlideIn, 20, 5, 0);
  EXPECT_EQ(ring[2 * 20 + 0], 255);
  EXPECT_EQ(ring[2 * 20 + 10], 0);
  // CircleSlide already fills the bottom-left corner (0, 8) at progress 0.
  EXPECT_EQ(RunMask(CircleSlide, 11, 9, 0)[8 * 11 + 0], 255);
}

TEST(Catalogue, StreamFillsEveryColumnAtTheEnd) {
  EXPECT_EQ(CountValue(RunMask(Stream, 37, 23, 100), 255), 37 * 23);
  // At 0 only row 0 may be written; rows 1 to 9 stay 0 in every column.
  const auto start = RunMask(Stream, 300, 10, 0);
  for (int y = 1; y < 10; ++y)
    for (int x = 0; x < 300; ++x) EXPECT_EQ(start[y * 300 + x], 0);
}

TEST(Catalogue, PlasmaRunsFromNothingToEverything) {
  EXPECT_EQ(CountNonZero(RunMask(Plasma, 40, 30, 0)), 0);
  EXPECT_EQ(CountValue(RunMask(Plasma, 40, 30, 100), 255), 40 * 30);
  const auto half = RunMask(Plasma, 40, 30, 50);
  EXPECT_GT(CountValue(half, 0), 0);
  EXPECT_GT(CountValue(half, 255), 0);
}

TEST(Catalogue, CornerAndInterlaceEndOnTheIdentity) {
  for (auto proc : {Corner, Interlace}) {
    // At 100 every cell is opaque and takes its source from its own position; at 0 every cell is
    // transparent.
    const auto cells = RunCells(proc, 9, 7, 100);
    for (int j = 0; j < 7; ++j)
      for (int i = 0; i < 9; ++i) {
        const TteSlideCell& c = cells[j * 9 + i];
        EXPECT_EQ(c.Alpha, 255);
        EXPECT_EQ(c.SrcX, i);
        EXPECT_EQ(c.SrcY, j);
      }
    for (const TteSlideCell& c : RunCells(proc, 9, 7, 0)) EXPECT_EQ(c.Alpha, 0);
  }
}

TEST(Catalogue, InterlaceSlidesAlternateRowsFromBothSides) {
  const auto cells = RunCells(Interlace, 10, 2, 80);  // d = MulDiv(20, 10, 100) = 2
  // Row 0 reads its source d cells to the right: cell 0 from 2, cell 7 from 9, while cell 8 would
  // need 10, past the last column. Row 1 reads d cells to the left: cell 0 would need -2, and cell
  // 2 reads 0.
  EXPECT_EQ(cells[0].SrcX, 2);
  EXPECT_EQ(cells[7].SrcX, 9);
  EXPECT_EQ(cells[8].Alpha, 0);  // source 10 is outside the grid
  EXPECT_EQ(cells[10 + 0].Alpha, 0);
  EXPECT_EQ(cells[10 + 2].SrcX, 0);
}

TEST(Catalogue, ProgressBeyondTheEndCountsAsTheEnd) {
  // Any progress above 100, here 250, must give the same mask as 100, for every entry that has a
  // fade procedure.
  for (const TteCatalogueEntry& entry : BuiltInEffects()) {
    if (!entry.Fade) continue;
    EXPECT_EQ(RunMask(entry.Fade, 12, 7, 250), RunMask(entry.Fade, 12, 7, 100)) << entry.Name;
  }
}

}  // namespace
}  // namespace kestrune
