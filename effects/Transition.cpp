/*
 * Plays a transition between two pictures by composing frames into a work picture. Create resolves
 * the effect name (a registry entry, a random draw or the bitmap guide), sizes a small cell grid
 * and allocates only the buffers that kind needs. Each frame redraws the from-picture; mask
 * effects and the guide then write byte levels that are stretched into the to-picture's alpha tile
 * by tile and blended over it, displacement effects copy blocks of the to-picture, and manual
 * effects draw themselves. Rotations run the procedure on a grid with swapped sides and map the
 * result back.
 */
#include "effects/Transition.h"

#include <algorithm>
#include <new>

#include "bitmap/BitmapRowOps.h"
#include "framework/core/MathUtils.h"
#include "framework/core/Random.h"

namespace kestrune {

namespace {

// a * b / c rounded to nearest, halves away from zero, for products that
// stay well inside 64 bits (sizes of at most 2^16 times 2^16 times 2^20).
std::int64_t MulDiv64(std::int64_t A, std::int64_t B, std::int64_t C) {
  // Rounding example: 7 * 1 / 2 gives (7 + 1) / 2 = 4, and -7 * 1 / 2 gives -4.
  const std::int64_t product = A * B;
  const std::int64_t half = C / 2;
  return product >= 0 ? (product + half) / C : -((-product + half) / C);
}

// Every element is value-initialised, so masks start at 0 and cells at their defaults; an
// allocation failure surfaces as EOutOfResources instead of std::bad_alloc.
template <typename T>
std::vector<T> CellBuffer(std::int64_t Count) {
  try {
    return std::vector<T>(static_cast<std::size_t>(Count));
  } catch (const std::bad_alloc&) {
    throw EOutOfResources("Not enough memory for the effect's buffer");
  }
}

// A quarter turn swaps the grid's width and height as the procedure sees it.
bool RotatedSideways(TteRotation Rotation) {
  return Rotation == TteRotation::krRotate90 || Rotation == TteRotation::krRotate270;
}

// The effect Rec names, with "[ RANDOM ]" drawing one of the registry.
const TteProcItem* ChooseEffect(const std::string& Effect) {
  const TteProcList& registry = ProcList();
  if (Effect == kRandomEffectName) {
    // Items checks the drawn index, so an index outside the list yields null and Create then
    // returns no transition.
    const TteProcItem* item = registry.Items(Random(registry.Count()));
    // The drawn item is found again by its display name, which returns the first item carrying
    // that name.
    return item ? registry.FindProc(item->Name) : nullptr;
  }
  return registry.FindProc(Effect);
}

}  // namespace

// Nearest-neighbour stretch of the W x H mask over DstRect, writing only the fourth byte of each
// 32-bit pixel in the part of DstRect inside the picture; mask positions advance in 16.16 fixed
// point.
void StretchMaskToAlpha(TteBitmap& Picture, const TRect& DstRect, const std::uint8_t* Mask, std::int32_t W,
                        std::int32_t H) {
  if (DstRect.IsEmpty() || Picture.Empty() || !Mask || W <= 0 || H <= 0) return;
  const TRect clip{std::max(DstRect.Left, 0), std::max(DstRect.Top, 0), std::min(DstRect.Right, Picture.Width()),
                   std::min(DstRect.Bottom, Picture.Height())};
  if (clip.IsEmpty()) return;
  const std::int64_t dW = std::int64_t{DstRect.Right} - DstRect.Left;
  const std::int64_t dH = std::int64_t{DstRect.Bottom} - DstRect.Top;
  // When DstRect starts left of or above the picture, the accumulators begin at the mask position
  // of the first visible pixel instead of 0.
  const std::int64_t x0 = MulDiv64(std::int64_t{W} * (clip.Left - DstRect.Left), 65535, dW);
  const std::int64_t y0 = MulDiv64(std::int64_t{H} * (clip.Top - DstRect.Top), 65535, dH);
  // Example: W = 10 over dW = 40 pixels steps 10 * 65536 / 40 = 16384, a quarter cell per pixel,
  // so each mask column covers four picture columns.
  const std::int64_t xs = std::int64_t{W} * 65536 / dW;
  const std::int64_t ys = std::int64_t{H} * 65536 / dH;
  // The mask column of every picture column is the same on every row.
  std::vector<std::int32_t> column(static_cast<std::size_t>(clip.Width()));
  std::int64_t xacc = x0;
  for (auto& c : column) {
    // Clamping to W - 1 (and to H - 1 for rows below) keeps accumulated rounding from reading past
    // the mask's last cell.
    c = static_cast<std::int32_t>(std::min<std::int64_t>(xacc >> 16, W - 1));
    xacc += xs;
  }
  std::int64_t yacc = y0;
  for (std::int32_t y = clip.Top; y < clip.Bottom; ++y, yacc += ys) {
    const std::uint8_t* maskRow = Mask + std::min<std::int64_t>(yacc >> 16, H - 1) * W;
    auto* pixel = reinterpret_cast<std::uint8_t*>(Picture.PixelPtr(clip.Left, y));
    for (std::size_t x = 0; x < column.size(); ++x) pixel[x * 4 + 3] = maskRow[column[x]];
  }
}

// Key pixels keep their colour but lose their alpha, so alpha blending and the see-through checks
// of the displacement frames both pass over them.
void ClearKeyAlpha(TteBitmap& Picture) {
  if (Picture.Empty()) return;
  TteColor* pixel = Picture.Bits();
  const std::int64_t count = std::int64_t{Picture.Width()} * Picture.Height();
  for (std::int64_t n = 0; n < count; ++n) {
    if (IsTransparentKey(pixel[n])) pixel[n] &= kRgbMask;
  }
}

// P is the procedure's buffer; for a quarter turn it is h cells wide and w tall, so P[i * h + j]
// is its row i, column j. Example for krRotate90 with w = 3, h = 2: P[0] lands in Mask[(2 - 1 - 0)
// * 3 + 0] = Mask[3], the bottom row's first cell.
void RotateIntoMask(const std::uint8_t* P, std::uint8_t* Mask, std::int32_t W, std::int32_t H, TteRotation Rotation) {
  const std::int64_t w = W;
  const std::int64_t h = H;
  for (std::int64_t j = 0; j < h; ++j) {
    for (std::int64_t i = 0; i < w; ++i) {
      switch (Rotation) {
        case TteRotation::krRotate90:
          Mask[(h - 1 - j) * w + i] = P[i * h + j];
          break;
        case TteRotation::krRotate180:
          Mask[(h - 1 - j) * w + (w - 1 - i)] = P[j * w + i];
          break;
        case TteRotation::krRotate270:
          Mask[j * w + (w - 1 - i)] = P[i * h + j];
          break;
        case TteRotation::krNone:
          Mask[j * w + i] = P[j * w + i];
          break;
      }
    }
  }
}

// ---- start

std::unique_ptr<TteTransition> TteTransition::Create(const TteBitmap& From, TteBitmap& To, const TteAnimationRec& Rec) {
  // No transition for an empty picture, nor for a name that finds no procedure whose stored
  // alternative matches its kind.
  if (From.Empty() || To.Empty()) return nullptr;
  const bool bitmapGuided = Rec.Effect() == kBitmapEffectName;
  const TteProcItem* proc = ChooseEffect(Rec.Effect());
  if (!bitmapGuided && (!proc || !proc->HasProc())) return nullptr;
  // In guided mode proc_ is null; every later use of proc_ sits behind a bitmapGuided_ check.
  std::unique_ptr<TteTransition> transition(new TteTransition(From, To, Rec, bitmapGuided ? nullptr : proc, bitmapGuided));
  // The buffers must exist before LoadGuide, which copies into both masks.
  transition->AllocateBuffers();
  if (bitmapGuided) transition->LoadGuide(Rec);
  // Key pixels of the to-picture never show: the displacement frames skip
  // see-through source pixels, so the key ones are made see-through once.
  if (!bitmapGuided && proc->Kind == TteProcKind::pkSlide) ClearKeyAlpha(To);
  return transition;
}

TteTransition::TteTransition(const TteBitmap& From, TteBitmap& To, const TteAnimationRec& Rec, const TteProcItem* Proc,
                             bool BitmapGuided)
    : from_(From), to_(To), proc_(Proc), bitmapGuided_(BitmapGuided) {
  // A running transition keeps the settings it started with.
  settings_.SetEffect(Rec.Effect());
  settings_.SetTime(Rec.Time());
  settings_.SetResolution(Rec.Resolution());
  settings_.SetTileCount(Rec.TileCount());
  settings_.SetRotation(Rec.Rotation());
  work_.SetSize(From.Width(), From.Height());
  // The +1 covers the remainder of the integer divisions: 800 pixels at Resolution 4 and TileCount
  // 2 give 800 / 4 / 2 + 1 = 101 cells.
  w_ = From.Width() / settings_.Resolution() / settings_.TileCount() + 1;
  h_ = From.Height() / settings_.Resolution() / settings_.TileCount() + 1;
}

void TteTransition::AllocateBuffers() {
  const std::int64_t count = std::int64_t{w_} * h_;
  if (bitmapGuided_) {
    mask_ = CellBuffer<std::uint8_t>(count);
    mask2_ = CellBuffer<std::uint8_t>(count);
    return;
  }
  switch (proc_->Kind) {
    case TteProcKind::pkFade:
      mask_ = CellBuffer<std::uint8_t>(count);
      // The second mask is the procedure's target only when a rotation has to be mapped back.
      if (settings_.Rotation() != TteRotation::krNone) mask2_ = CellBuffer<std::uint8_t>(count);
      break;
    case TteProcKind::pkSlide:
      cells_ = CellBuffer<TteSlideCell>(count);
      grid_ = CellBuffer<TteGridCell>(count);
      break;
    case TteProcKind::pkManual:
      break;
  }
}

// The guide is stretched to the grid in the procedure's orientation (h_ x w_ for quarter turns)
// and its blue channel becomes each cell's level; mask2_ keeps these levels for every frame while
// BitmapFrame rewrites mask_.
void TteTransition::LoadGuide(const TteAnimationRec& Rec) {
  TteBitmap grey;
  if (RotatedSideways(settings_.Rotation())) {
    grey.SetSize(h_, w_);
  } else {
    grey.SetSize(w_, h_);
  }
  GuidePictureBinding().StretchInto(Rec.Bitmap(), grey);
  const TteColor* pixel = grey.Bits();
  for (std::size_t n = 0; n < mask_.size(); ++n) mask2_[n] = mask_[n] = TeBlue(pixel[n]);
}

// ---- frames

int TteTransition::ProgressAt(double Clock) const {
  // Example: Time 2000 and Clock 500 give Round(25) = 25; a clock past Time still gives 100.
  const std::int64_t p = Round(Clock / settings_.Time() * 100);
  return static_cast<int>(std::clamp<std::int64_t>(p, 0, 100));
}

void TteTransition::ComposeFrame(int P) {
  P = std::clamp(P, 0, 100);
  // Each frame first redraws the from-picture into the work picture, which the effect then draws
  // over.
  from_.Draw(work_, 0, 0);
  if (bitmapGuided_) return BitmapFrame(P);
  switch (proc_->Kind) {
    case TteProcKind::pkFade:
      return MaskFrame(P);
    case TteProcKind::pkSlide:
      return SlideFrame(P);
    case TteProcKind::pkManual:
      return ManualFrame(P);
  }
}

void TteTransition::ComposeFinal() {
  // The to-picture complete: every pixel but the key ones fully opaque,
  // whatever alpha the last frame left in it.
  TteColor* pixel = to_.Bits();
  const std::int64_t count = std::int64_t{to_.Width()} * to_.Height();
  // Key pixels stay see-through and every other pixel becomes fully opaque, whatever the last mask
  // left in its alpha.
  for (std::int64_t n = 0; n < count; ++n) pixel[n] = IsTransparentKey(pixel[n]) ? pixel[n] & kRgbMask : pixel[n] | kAlphaMask;
  to_.SetAlphaBlend(true);
  to_.Draw(work_, 0, 0);
}

void TteTransition::MaskFrame(int P) {
  const TteRotation rotation = settings_.Rotation();
  const auto progress = static_cast<std::uint8_t>(P);
  const TteFadeProc proc = proc_->FadeProc();
  if (rotation == TteRotation::krNone) {
    std::fill(mask_.begin(), mask_.end(), std::uint8_t{0});
    proc(mask_.data(), w_, h_, progress);
  } else {
    std::fill(mask2_.begin(), mask2_.end(), std::uint8_t{0});
    if (RotatedSideways(rotation)) {
      // The procedure draws an h_-wide, w_-tall pattern that RotateIntoMask turns back to w_ x h_.
      proc(mask2_.data(), h_, w_, progress);
    } else {
      proc(mask2_.data(), w_, h_, progress);
    }
    RotateIntoMask(mask2_.data(), mask_.data(), w_, h_, rotation);
  }
  ApplyMask();
}

void TteTransition::BitmapFrame(int P) {
  const std::int64_t w = w_;
  const std::int64_t h = h_;
  // lift runs from -255 at p = 0 through 0 at p = 50 to +255 at p = 100, so lighter guide cells
  // reach full opacity first; a level of 128 gives 0 at p = 0, 128 at p = 50 and 255 at p = 100.
  const int lift = MulDiv(510, P, 100) - 255;
  for (std::int64_t i = 0; i < w; ++i) {
    for (std::int64_t j = 0; j < h; ++j) {
      std::int64_t index = j * w + i;
      // The index reads mask2_ in the guide's own orientation, which for quarter turns is h_ wide,
      // so the mask comes out rotated.
      switch (settings_.Rotation()) {
        case TteRotation::krRotate90:
          index = i * h + j;
          break;
        case TteRotation::krRotate180:
          index = (h - 1 - j) * w + (w - 1 - i);
          break;
        case TteRotation::krRotate270:
          index = i * h + (h - 1 - j);
          break;
        case TteRotation::krNone:
          break;
      }
      mask_[static_cast<std::size_t>(j * w + i)] = static_cast<std::uint8_t>(std::clamp(mask2_[static_cast<std::size_t>(index)] + lift, 0, 255));
    }
  }
  ApplyMask();
}

// The mask over every tile of the to-picture's alpha, key pixels hidden, and
// the to-picture blended onto the work picture.
void TteTransition::ApplyMask() {
  // Example: Resolution 4 and w_ = 101 give 404-pixel tiles; with TileCount 2 the second tile
  // starts at 404 and its overhang past an 800-pixel picture is clipped by StretchMaskToAlpha.
  const std::int32_t tiles = settings_.TileCount();
  const std::int64_t tileW = std::int64_t{settings_.Resolution()} * w_;
  const std::int64_t tileH = std::int64_t{settings_.Resolution()} * h_;
  for (std::int32_t c = 0; c < tiles; ++c) {
    for (std::int32_t r = 0; r < tiles; ++r) {
      const std::int64_t left = c * tileW;
      const std::int64_t top = r * tileH;
      if (left >= to_.Width() || top >= to_.Height()) continue;
      const TRect tile{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                       static_cast<std::int32_t>(std::min<std::int64_t>(left + tileW, INT32_MAX)),
                       static_cast<std::int32_t>(std::min<std::int64_t>(top + tileH, INT32_MAX))};
      StretchMaskToAlpha(to_, tile, mask_.data(), w_, h_);
    }
  }
  // The stretched mask overwrote the key pixels' alpha too, so they are made see-through again
  // before blending.
  ClearKeyAlpha(to_);
  to_.SetAlphaBlend(true);
  to_.Draw(work_, 0, 0);
}

// The procedure's cells turned into the picture's grid: cell (I, J) with
// the source cell it shows, both in the picture's grid.
bool TteTransition::OrientCells() {
  // Returns true only when every cell shows nothing or is fully opaque, which lets SlideFrame take
  // the ResolveTile path. For quarter turns cells_ is h wide, and each source position is rotated
  // the same way as the cell itself.
  const std::int64_t w = w_;
  const std::int64_t h = h_;
  bool opaque = true;
  for (std::int64_t j = 0; j < h; ++j) {
    for (std::int64_t i = 0; i < w; ++i) {
      TteGridCell& out = grid_[static_cast<std::size_t>(j * w + i)];
      switch (settings_.Rotation()) {
        case TteRotation::krRotate90: {
          const TteSlideCell& cell = cells_[static_cast<std::size_t>((w - 1 - i) * h + j)];
          out = {cell.Alpha, static_cast<std::int32_t>(w - 1 - cell.SrcY), cell.SrcX};
          break;
        }
        case TteRotation::krRotate180: {
          const TteSlideCell& cell = cells_[static_cast<std::size_t>((h - 1 - j) * w + (w - 1 - i))];
          // Example with w = 5: a cell showing source column 0 before the half turn shows column 4
          // after it.
          out = {cell.Alpha, static_cast<std::int32_t>(w - 1 - cell.SrcX), static_cast<std::int32_t>(h - 1 - cell.SrcY)};
          break;
        }
        case TteRotation::krRotate270: {
          const TteSlideCell& cell = cells_[static_cast<std::size_t>(i * h + (h - 1 - j))];
          out = {cell.Alpha, cell.SrcY, static_cast<std::int32_t>(h - 1 - cell.SrcX)};
          break;
        }
        case TteRotation::krNone: {
          const TteSlideCell& cell = cells_[static_cast<std::size_t>(j * w + i)];
          out = {cell.Alpha, cell.SrcX, cell.SrcY};
          break;
        }
      }
      opaque = opaque && (out.Alpha == 0 || out.Alpha == 255);
    }
  }
  return opaque;
}

void TteTransition::SlideFrame(int P) {
  // Cells reset to Alpha 0 before each call, so a cell the procedure leaves alone shows nothing
  // new.
  std::fill(cells_.begin(), cells_.end(), TteSlideCell{});
  if (RotatedSideways(settings_.Rotation())) {
    proc_->SlideProc()(cells_.data(), h_, w_, static_cast<std::uint8_t>(P));
  } else {
    proc_->SlideProc()(cells_.data(), w_, h_, static_cast<std::uint8_t>(P));
  }
  const bool opaqueCells = OrientCells();
  const std::int32_t tiles = settings_.TileCount();
  // Displacement tiles are sized from the work picture, unlike ApplyMask's Resolution-times-grid
  // tiles: 800 pixels in 2 tiles gives 401.
  const std::int64_t tileW = work_.Width() / tiles + 1;
  const std::int64_t tileH = work_.Height() / tiles + 1;
  for (std::int64_t m = 0; m < tiles; ++m) {
    for (std::int64_t t = 0; t < tiles; ++t) {
      const TteTile tile{m * tileW, t * tileH, tileW, tileH};
      // Both paths produce the same pixels; ResolveTile visits each pixel once instead of each
      // cell's block.
      if (opaqueCells) {
        ResolveTile(tile);
      } else {
        DrawTileCells(tile);
      }
    }
  }
}

// Cell by cell, each over R + 1 pixels each way, later cells winning; a
// cell that shows nothing leaves the work picture and the to-picture alone.
void TteTransition::DrawTileCells(const TteTile& Tile) {
  // Columns in the outer loop make the later cells those with the larger column, then the larger
  // row, the priority ResolveTile reproduces.
  for (std::int64_t i = 0; i < w_; ++i) {
    for (std::int64_t j = 0; j < h_; ++j) {
      const TteGridCell& cell = grid_[static_cast<std::size_t>(j * w_ + i)];
      if (cell.Alpha != 0) CopyCellPixels(cell, i, j, Tile);
    }
  }
}

// The same result when every cell is opaque or shows nothing: each pixel
// takes the source of the last cell that would have written it. A pixel lies
// in at most two cells each way (on shared edges), and the later cell is the
// one with the larger column, then the larger row.
void TteTransition::ResolveTile(const TteTile& Tile) {
  const std::int64_t r = settings_.Resolution();
  // Steps run tile-relative up to w_ * r inclusive, since a cell covers r + 1 steps, and stop at
  // the last pixel both pictures share.
  const std::int64_t lastK = std::min<std::int64_t>(std::int64_t{w_} * r, std::min(work_.Width(), to_.Width()) - 1 - Tile.Left);
  const std::int64_t lastL = std::min<std::int64_t>(std::int64_t{h_} * r, std::min(work_.Height(), to_.Height()) - 1 - Tile.Top);
  const std::int64_t firstK = std::max<std::int64_t>(0, -Tile.Left);
  const std::int64_t firstL = std::max<std::int64_t>(0, -Tile.Top);
  if (firstK > lastK || firstL > lastL) return;
  const std::int64_t sourceLeft = std::max<std::int64_t>(0, Tile.Left);
  const std::int64_t sourceRight = std::min<std::int64_t>(to_.Width() - 1, Tile.Left + Tile.W);
  const std::int64_t sourceTop = std::max<std::int64_t>(0, Tile.Top);
  const std::int64_t sourceBottom = std::min<std::int64_t>(to_.Height() - 1, Tile.Top + Tile.H);
  // The cells covering pixel step n of a grid of Count cells, the later one
  // first (-1 where there is none), and the step's offset inside each.
  struct TteCover {
    std::int32_t Cell[2];
    std::int32_t Offset[2];
  };
  // Example with r = 4: step 8 lies in cell 2 at offset 0 and in cell 1 at offset 4, its last
  // step; step 9 lies only in cell 2 at offset 1. A step past the last cell keeps only the earlier
  // one.
  auto covering = [r](std::int64_t N, std::int64_t Count) {
    const std::int64_t later = N / r;
    const std::int64_t earlier = N % r == 0 ? later - 1 : -1;
    return TteCover{{static_cast<std::int32_t>(later < Count ? later : -1), static_cast<std::int32_t>(earlier)},
                    {static_cast<std::int32_t>(N % r), static_cast<std::int32_t>(r)}};
  };
  std::vector<TteCover> columns(static_cast<std::size_t>(lastK - firstK + 1));
  for (std::int64_t k = firstK; k <= lastK; ++k) columns[static_cast<std::size_t>(k - firstK)] = covering(k, w_);
  // Casting the difference to unsigned turns a negative into a huge value, so one comparison
  // checks both ends of the window.
  const auto sourceWidth = static_cast<std::uint64_t>(sourceRight - sourceLeft);
  const auto sourceHeight = static_cast<std::uint64_t>(sourceBottom - sourceTop);
  const TteColor* toPixels = to_.Bits();
  const std::int64_t toWidth = to_.Width();
  for (std::int64_t l = firstL; l <= lastL; ++l) {
    const TteCover row = covering(l, h_);
    const TteGridCell* rows[2] = {row.Cell[0] >= 0 ? &grid_[static_cast<std::size_t>(row.Cell[0]) * w_] : nullptr,
                                  row.Cell[1] >= 0 ? &grid_[static_cast<std::size_t>(row.Cell[1]) * w_] : nullptr};
    TteColor* target = work_.PixelPtr(static_cast<std::int32_t>(Tile.Left + firstK), static_cast<std::int32_t>(Tile.Top + l));
    // The source pixel of the cell in column A, row B of the candidates.
    auto sourceOf = [&](const TteCover& Column, int A, int B, TteColor& Source) {
      if (Column.Cell[A] < 0 || !rows[B]) return false;
      const TteGridCell& cell = rows[B][Column.Cell[A]];
      if (cell.Alpha == 0) return false;
      const std::int64_t px = Tile.Left + cell.SX * r + Column.Offset[A];
      const std::int64_t py = Tile.Top + cell.SY * r + row.Offset[B];
      if (static_cast<std::uint64_t>(px - sourceLeft) > sourceWidth ||
          static_cast<std::uint64_t>(py - sourceTop) > sourceHeight) {
        return false;
      }
      Source = toPixels[py * toWidth + px];
      // A see-through source pixel counts as no write, so the next candidate is tried, as
      // CopyCellPixels skips such a pixel.
      return TeAlpha(Source) != 0;
    };
    for (const TteCover* column = &columns.front(); column <= &columns.back(); ++column, ++target) {
      TteColor source = 0;
      // Candidates are tried latest first: later column with later row, later column with earlier
      // row, then the earlier column; a pixel no candidate claims keeps the from-picture.
      if (sourceOf(*column, 0, 0, source) || sourceOf(*column, 0, 1, source) || sourceOf(*column, 1, 0, source) ||
          sourceOf(*column, 1, 1, source)) {
        *target = source;
      }
    }
  }
}

namespace {
// The cell's pixel steps First..Last (one axis) narrowed to those whose
// destination lies in [0, Extent) and whose source lies in the to-picture
// (SourceExtent) and within its tile, ends included.
struct TteSpan {
  std::int64_t First;
  std::int64_t Last;
};
// Example with r = 4 and I = 2: the cell's steps 8..12 lose those whose destination falls outside
// the picture or whose source falls outside the to-picture or its tile.
TteSpan ClipSpan(TteSpan Cell, std::int64_t TileStart, std::int64_t TileSize, std::int64_t Extent,
                 std::int64_t SourceOffset, std::int64_t SourceExtent) {
  const std::int64_t sourceLo = std::max<std::int64_t>(0, TileStart);
  const std::int64_t sourceHi = std::min(SourceExtent - 1, TileStart + TileSize);
  return {std::max({Cell.First, -TileStart, sourceLo - SourceOffset}),
          std::min({Cell.Last, Extent - 1 - TileStart, sourceHi - SourceOffset})};
}
}  // namespace

void TteTransition::CopyCellPixels(const TteGridCell& Cell, std::int64_t I, std::int64_t J, const TteTile& Tile) {
  const std::int64_t TileLeft = Tile.Left;
  const std::int64_t TileTop = Tile.Top;
  const std::int64_t SX = Cell.SX;
  const std::int64_t SY = Cell.SY;
  const std::int64_t r = settings_.Resolution();
  const std::int64_t width = std::min(work_.Width(), to_.Width());
  const std::int64_t height = std::min(work_.Height(), to_.Height());
  // Pixel step k of the cell shows source pixel k + offset.
  const std::int64_t offsetX = TileLeft + SX * r - I * r;
  const std::int64_t offsetY = TileTop + SY * r - J * r;
  // Example: r = 4, tile at 0, I = 2 and SX = 5 give offsetX = 20 - 8 = 12, so step 8 reads source
  // pixel 20, the first pixel of cell 5.
  const TteSpan ks = ClipSpan({I * r, (I + 1) * r}, TileLeft, Tile.W, width, offsetX, to_.Width());
  const TteSpan ls = ClipSpan({J * r, (J + 1) * r}, TileTop, Tile.H, height, offsetY, to_.Height());
  if (ks.First > ks.Last) return;
  const TRowRoutines& rows = RowRoutines();
  // The cell's alpha replaces the source pixel's alpha for blending; fully opaque cells copy the
  // pixel as it is.
  const TteColor cellAlpha = TteColor{Cell.Alpha} << 24;
  for (std::int64_t l = ls.First; l <= ls.Last; ++l) {
    const TteColor* source = to_.PixelPtr(static_cast<std::int32_t>(ks.First + offsetX), static_cast<std::int32_t>(l + offsetY));
    TteColor* target = work_.PixelPtr(static_cast<std::int32_t>(TileLeft + ks.First), static_cast<std::int32_t>(TileTop + l));
    for (std::int64_t k = ks.First; k <= ks.Last; ++k, ++source, ++target) {
      // See-through source pixels, including key pixels cleared in Create, leave the work pixel
      // unchanged.
      if (TeAlpha(*source) == 0) continue;
      *target = Cell.Alpha == 255 ? *source : rows.BlendPixel((*source & kRgbMask) | cellAlpha, *target);
    }
  }
}

void TteTransition::ManualFrame(int P) {
  // Key pixels are made see-through before each call, and the procedure receives the settings
  // copied at construction, not the caller's record.
  ClearKeyAlpha(to_);
  proc_->ManualProc()(work_, to_, settings_, static_cast<std::uint8_t>(P));
}

}  // namespace kestrune
