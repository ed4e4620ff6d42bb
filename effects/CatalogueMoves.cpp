// Effects that move the to-picture: the two displacement grids and the two
// effects that draw it onto the work picture themselves.
#include <algorithm>
#include <cstring>

#include "bitmap/TteBitmap.h"
#include "effects/AnimationRec.h"
#include "effects/EffectCatalogue.h"
#include "effects/MaskDrawing.h"
#include "framework/core/MathUtils.h"

namespace kestrune::effects {

namespace {

bool UsableGrid(const TteSlideCell* Cells, std::int32_t W, std::int32_t H) { return Cells && W > 0 && H > 0; }

// Cell (X, Y) shows source cell (SrcX, SrcY); sources outside the grid show
// nothing, so such cells stay unwritten.
void ShowSource(TteSlideCell* Cells, std::int32_t W, std::int32_t H, std::int64_t X, std::int64_t Y,
                std::int64_t SrcX, std::int64_t SrcY) {
  if (X < 0 || Y < 0 || X >= W || Y >= H) return;
  if (SrcX < 0 || SrcY < 0 || SrcX >= W || SrcY >= H) return;
  TteSlideCell& cell = Cells[Y * W + X];
  cell.Alpha = 255;
  cell.SrcX = static_cast<std::int16_t>(SrcX);
  cell.SrcY = static_cast<std::int16_t>(SrcY);
}

// Moves the whole picture by (DX, DY) within itself; what moves off is lost,
// the uncovered strip keeps its old pixels.
void ShiftWithin(TteBitmap& Picture, std::int32_t DX, std::int32_t DY) {
  const std::int32_t W = Picture.Width();
  const std::int32_t H = Picture.Height();
  if (Picture.Empty() || std::abs(std::int64_t{DX}) >= W || std::abs(std::int64_t{DY}) >= H) return;
  const auto kept = static_cast<std::size_t>(W - std::abs(DX));
  auto shiftRow = [&](std::int32_t From, std::int32_t To) {
    TteColor* target = Picture.PixelPtr(std::max(DX, 0), To);
    const TteColor* source = Picture.PixelPtr(std::max(-DX, 0), From);
    std::memmove(target, source, kept * sizeof(TteColor));
  };
  if (DY > 0) {
    for (std::int32_t y = H - 1; y >= DY; --y) shiftRow(y - DY, y);
  } else {
    for (std::int32_t y = 0; y < H + DY; ++y) shiftRow(y - DY, y);
  }
}

struct TteEntry {
  std::int32_t X;
  std::int32_t Y;
};

// Where the to-picture stands when a of it has entered, by rotation: from
// the left, the bottom, the right or the top.
TteEntry EntryPosition(const TteBitmap& Work, TteRotation Rotation, std::int32_t A) {
  switch (Rotation) {
    case TteRotation::krRotate90:
      return {0, Work.Height() - A};
    case TteRotation::krRotate180:
      return {Work.Width() - A, 0};
    case TteRotation::krRotate270:
      return {0, A - Work.Height()};
    case TteRotation::krNone:
      break;
  }
  return {A - Work.Width(), 0};
}

std::int32_t EnteredExtent(const TteBitmap& Work, TteRotation Rotation, int P) {
  const bool across = Rotation == TteRotation::krNone || Rotation == TteRotation::krRotate180;
  return MulDiv(across ? Work.Width() : Work.Height(), P, 100);
}

void DrawEntering(TteBitmap& Work, TteBitmap& ToBitmap, TteRotation Rotation, std::int32_t A) {
  const TteEntry at = EntryPosition(Work, Rotation, A);
  ToBitmap.SetAlphaBlend(true);
  ToBitmap.Draw(Work, at.X, at.Y);
}

}  // namespace

void Interlace(TteSlideCell* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress) {
  const int p = ClampProgress(Progress);
  if (!UsableGrid(Cells, W, H) || p == 0) return;
  const std::int64_t d = MulDiv(100 - p, W, 100);
  for (std::int64_t j = 0; j < H; ++j) {
    const std::int64_t shift = j % 2 == 0 ? d : -d;
    for (std::int64_t i = 0; i < W; ++i) ShowSource(Cells, W, H, i, j, i + shift, j);
  }
}

void Corner(TteSlideCell* Cells, std::int32_t W, std::int32_t H, std::uint8_t Progress) {
  const int p = ClampProgress(Progress);
  if (!UsableGrid(Cells, W, H) || p == 0) return;
  const std::int64_t a = MulDiv(W - 1, p, 100);
  const std::int64_t b = MulDiv(H - 1, p, 100);
  // Each cell is written once, so rows may go first (the buffer's order).
  for (std::int64_t j = 0; j <= b; ++j) {
    for (std::int64_t i = 0; i <= a; ++i) ShowSource(Cells, W, H, i, j, W - 1 - a + i, H - 1 - b + j);
  }
}

void Slide(TteBitmap& Work, TteBitmap& ToBitmap, const TteAnimationRec& Rec, std::uint8_t Progress) {
  const int p = ClampProgress(Progress);
  DrawEntering(Work, ToBitmap, Rec.Rotation(), EnteredExtent(Work, Rec.Rotation(), p));
}

void Push(TteBitmap& Work, TteBitmap& ToBitmap, const TteAnimationRec& Rec, std::uint8_t Progress) {
  const int p = ClampProgress(Progress);
  const std::int32_t a = EnteredExtent(Work, Rec.Rotation(), p);
  switch (Rec.Rotation()) {
    case TteRotation::krNone:
      ShiftWithin(Work, a, 0);
      break;
    case TteRotation::krRotate90:
      ShiftWithin(Work, 0, -a);
      break;
    case TteRotation::krRotate180:
      ShiftWithin(Work, -a, 0);
      break;
    case TteRotation::krRotate270:
      ShiftWithin(Work, 0, a);
      break;
  }
  DrawEntering(Work, ToBitmap, Rec.Rotation(), a);
}

}  // namespace kestrune::effects
