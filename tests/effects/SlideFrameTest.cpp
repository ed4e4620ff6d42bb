// The displacement frame against the rule written out pixel by pixel.
#include <gtest/gtest.h>

#include "EffectTesting.h"
#include "bitmap/BitmapBlendPixel.h"
#include "effects/EffectRegistry.h"
#include "effects/Transition.h"

namespace kestrune {
namespace {

using namespace testing;

// Every pixel of every cell, R + 1 each way, later cells winning; a cell
// that shows nothing leaves the pixels alone.
void ReferenceSlideFrame(const std::vector<TteSlideCell>& Cells, int W, int H, int R, int Tiles, TteRotation Rotation,
                         const TteBitmap& To, TteBitmap& Work) {
  // Tile pitch is the size divided by the tile count plus one: 29 wide with 3 tiles gives TW = 10,
  // so the tiles start at x = 0, 10 and 20.
  const int TW = Work.Width() / Tiles + 1, TH = Work.Height() / Tiles + 1;
  for (int m = 0; m < Tiles; ++m)
    for (int t = 0; t < Tiles; ++t)
      for (int i = 0; i < W; ++i)
        for (int j = 0; j < H; ++j) {
          TteSlideCell c;
          int sx = 0, sy = 0;
          // Cells are indexed in the grid the proc filled. For the sideways rotations that grid is
          // H wide and W high. Each case maps the screen cell (i, j) to its grid cell and turns
          // the cell's source back into screen cells: under krRotate90, screen cell (i, j) reads
          // grid row W-1-i, column j.
          switch (Rotation) {
            case TteRotation::krNone: c = Cells[j * W + i]; sx = c.SrcX; sy = c.SrcY; break;
            case TteRotation::krRotate90: c = Cells[(W - 1 - i) * H + j]; sx = W - 1 - c.SrcY; sy = c.SrcX; break;
            case TteRotation::krRotate180: c = Cells[(H - 1 - j) * W + (W - 1 - i)]; sx = W - 1 - c.SrcX; sy = H - 1 - c.SrcY; break;
            case TteRotation::krRotate270: c = Cells[i * H + (H - 1 - j)]; sx = c.SrcY; sy = H - 1 - c.SrcX; break;
          }
          // A cell with alpha 0 draws nothing, so the pixels keep what Work already holds.
          if (c.Alpha == 0) continue;
          // The ranges are inclusive, so a cell spans R + 1 pixels each way and shares its edge
          // with the next cell. With R = 2, cell 1 covers 2..4 and cell 2 covers 4..6, and the
          // later cell overwrites the shared pixel.
          for (int k = i * R; k <= (i + 1) * R; ++k)
            for (int l = j * R; l <= (j + 1) * R; ++l) {
              const int dx = m * TW + k, dy = t * TH + l;
              // The source pixel keeps the same offset inside the source cell that the destination
              // pixel has inside its own cell.
              const int px = m * TW + sx * R + (k - i * R), py = t * TH + sy * R + (l - j * R);
              if (!To.Contains(dx, dy) || !Work.Contains(dx, dy) || !To.Contains(px, py)) continue;
              // The source must lie within its own tile, with both ends inclusive, the same span
              // the tile pitch gives.
              if (px < m * TW || px > (m + 1) * TW || py < t * TH || py > (t + 1) * TH) continue;
              const TteColor s = To.Pixels(px, py);
              if (TeAlpha(s) == 0) continue;
              // A fully opaque cell copies the source pixel. Otherwise the source colour, with the
              // cell's alpha put in the top byte, is blended over what Work already holds.
              Work.SetPixels(dx, dy, c.Alpha == 255 ? s : BlendPixelOver((s & 0xFFFFFF) | (TteColor{c.Alpha} << 24), Work.Pixels(dx, dy)));
            }
        }
}

// Half the cells half see-through, each showing the cell to its right.
void HalfShown(TteSlideCell* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress) {
  for (std::int32_t j = 0; j < H; ++j)
    for (std::int32_t i = 0; i + 1 < W; ++i) {
      // Cells where i + j is a multiple of 3 are skipped. The last column is never written,
      // because it has no cell to its right.
      if ((i + j) % 3 == 0) continue;
      // Cells with odd i + j are opaque; the others take Progress as their alpha. For example,
      // (1,0) shows (2,0) fully, (2,0) shows (3,0) at Progress, and (0,0) and (3,0) are skipped.
      Cells[j * W + i] = {static_cast<std::uint8_t>((i + j) % 2 ? 255 : Progress), static_cast<std::int16_t>(i + 1),
                          static_cast<std::int16_t>(j)};
    }
}

// Each of the 324 combinations (3 effects, 4 rotations, 3 resolutions, 3 tile counts, 3 progress
// values) builds a fresh transition, composes one frame and compares all 29 x 17 pixels with the
// reference.
TEST(SlideFrame, MatchesThePixelRule) {
  // The static initialiser registers the proc once per process, however often the test runs.
  static const bool registered = [] {
    RegisterProc("HalfShown", TteProcKind::pkSlide, HalfShown);
    return true;
  }();
  ASSERT_TRUE(registered);
  const TteRotation rotations[] = {TteRotation::krNone, TteRotation::krRotate90, TteRotation::krRotate180,
                                   TteRotation::krRotate270};
  for (const char* effect : {"Corner", "Interlace", "HalfShown"})
    for (TteRotation rotation : rotations)
      for (int r : {1, 2, 3})
        for (int tiles : {1, 2, 3})
          for (int p : {13, 50, 87}) {
            TteBitmap from, to;
            MakeSolid(from, 29, 17, 0xFF000000);
            to.SetSize(29, 17);
            for (int y = 0; y < 17; ++y)
              for (int x = 0; x < 29; ++x) to.SetPixels(x, y, TeColor(static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 14), 77));
            TteAnimationRec rec(nullptr);
            rec.SetEffect(effect);
            rec.SetRotation(rotation);
            rec.SetResolution(r);
            rec.SetTileCount(tiles);
            auto transition = TteTransition::Create(from, to, rec);
            transition->ComposeFrame(p);

            const bool sideways = rotation == TteRotation::krRotate90 || rotation == TteRotation::krRotate270;
            const int W = transition->W(), H = transition->H();
            // The proc fills a gw x gh grid, which is transposed for the sideways rotations. The
            // vector holds W * H cells either way.
            const int gw = sideways ? H : W, gh = sideways ? W : H;
            std::vector<TteSlideCell> cells(static_cast<std::size_t>(W * H));
            ProcList().FindProc(effect)->SlideProc()(cells.data(), gw, gh, static_cast<std::uint8_t>(p));
            TteBitmap expected;
            // The expected picture starts as the from-picture, because the reference only
            // overwrites pixels that some cell shows.
            expected.Assign(from);
            ReferenceSlideFrame(cells, W, H, r, tiles, rotation, to, expected);
            for (int y = 0; y < 17; ++y)
              for (int x = 0; x < 29; ++x)
                ASSERT_EQ(transition->Work().Pixels(x, y), expected.Pixels(x, y))
                    << effect << " rotation " << static_cast<int>(rotation) << " R " << r << " tiles " << tiles
                    << " p " << p << " at " << x << "," << y;
          }
}

}  // namespace
}  // namespace kestrune
